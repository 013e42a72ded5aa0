// The menu's online paths against vurn-testserver, as a person meets them:
// logging in on the profile page, the refusals the account server answers,
// creating an account, the consent window of an account whose terms are
// not accepted, the link question, the colour sent to the account, the
// leaderboard page and the accounts connected to the device.
#include "MenuWorld.h"

#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "QORAchievements.h"
#include "QORUICheckBox.h"
#include "QORUIEvents.h"
#include "QORUITextButton.h"
#include "RecordingOpener.h"
#include "TestServerClient.h"
#include "VURNAchievSyncDialog.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNConnectedAccountsDialog.h"
#include "VURNProfileListAdapter.h"
#include "VURNGDPRWindow.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNProfileScene.h"
#include "VURNSettingsButton.h"
#include "VURNShownPopup.h"
#include "VURNSimplePopupMessage.h"
#include "netlib.h"
#include "s3eSurface.h"
#include "s3eTextInput.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using Brask::LoginServer;
using VURN::ProfileScene;

namespace {

// One password for the accounts that AddAccount creates, so the login forms, the stored MD5 hashes
// and AccountSays all match the server's record.
constexpr const char* kPassword = "secret";

class OnlineMenu : public MenuTest::MenuWorld {
protected:
    // The certificate and the login server are in place before the menu opens, so that no request
    // can go out without them. OpenMenu comes last for this reason.
    void SetUp() override {
        MenuWorld::SetUp();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        // Starts from the built-in servers alone, so a server added by an earlier test does not
        // linger. The index of the added one must therefore lie at or beyond the number of
        // built-in ones.
        LoginServer::ResetLoginServerList_internal();
        serverIndex = LoginServer::AddCustomLoginServerURL((server.baseUrl + "/vazoriviz.eva").c_str(), true);
        ASSERT_GE(serverIndex, LoginServer::kBuiltInServerCount);
        game->clientApiVersion = server.protocol; // as the configuration gives it
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        // The running program's start-up makes the game hear its net client.
        game->GetNetClient()->RegisterListener(Brask::WeakPtr<Brask::DataListener>(game.get()));
        opener = std::make_unique<QORTest::RecordingOpener>(root);
        OpenMenu();
    }
    void TearDown() override {
        // The connection is closed first, while the game, the server list and the extra
        // certificate it works with are still there.
        game->GetNetClient()->CloseConnection();
        opener.reset();
        LoginServer::ResetLoginServerList_internal();
        qorhttp_set_extra_root_certificates(nullptr);
        MenuWorld::TearDown();
    }

    // A new account "stem-N" with the password, and `extra` JSON members.
    std::string AddAccount(const char* stem, const std::string& extra = "") {
        const std::string login = TestServerClient::UniqueUser(stem);
        const TestServerClient::Reply reply = TestServerClient::Control(
            "{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) + ",\"password\":\"" + kPassword +
            "\",\"email\":" + TestServerClient::Quoted(login + "@example.test") + extra + "}");
        EXPECT_EQ(reply.status, 200) << reply.body;
        return login;
    }
    // A frame with the net client's part of the main loop: its update,
    // then the game told when it has just failed.
    void NetFrame() {
        Brask::NetClient& net = *game->GetNetClient();
        // The state is taken before the update so that the change into FAILED is seen once. Asking
        // for FAILED alone would tell the game again in each later frame for as long as the state
        // lasts.
        const Brask::NetClient::State before = net.GetState();
        net.Update(16);
        if (before != Brask::NetClient::FAILED && net.GetState() == Brask::NetClient::FAILED)
            game->OnNetClientFailed();
        Frame(16);
    }
    // Frames until `done`, the network threads given time between them.
    bool Until(const std::function<bool()>& done, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            NetFrame();
            // Without this pause the loop would run its 16 ms frames back to back and leave little
            // room for the network threads.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void TypeInto(QOR::Component* input, const std::string& text) {
        TapOn(input);
        // Text without a typing session would go nowhere, so the tap is checked first. A failed
        // check ends this helper alone; the calling test goes on unless it asks for fatal
        // failures.
        ASSERT_TRUE(s3eTextInputIsActive()) << "the tap opened a typing session";
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        // SDL's text buffer holds 32 bytes. At most 31 are copied, and as the event was zeroed the
        // last one stays the terminator.
        std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
        // Handed straight to the platform layer, so no SDL window or event loop is needed.
        s3eTextInputHandleSDLEvent(event);
        Frames(3);
    }
    ProfileScene& Screen() { return *menu->GetProfileScene(); }
    // The new-account form from the profile page, filled with `login`,
    // `email` and a password typed twice, the privacy box ticked and sent.
    void SubmitNewAccount(const std::string& login, const std::string& email) {
        TapOn(menu->GetToProfileButton());
        TapOn(menu->GetTapToLoginButton());
        TapOn(Screen().GetSecondButton());
        // The wrong form would lack the fields used below. As the check leaves only this helper,
        // the tests call it within ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(VURN::PVS_ACCOUNT_NEW, Screen().GetVisualizationStyle());
        TypeInto(Screen().GetNameInput(), login);
        TypeInto(Screen().GetEmailInput(), email);
        // Both password fields get the same text, so that the form itself has no reason to refuse
        // and the answer comes from the server.
        TypeInto(Screen().GetPasswordInput(), "abcde");
        TypeInto(Screen().GetRepeatInput(), "abcde");
        TapOn(Screen().GetPrivacyCheck());
        TapOn(Screen().GetConfirmButton());
    }
    // The profile page's "Tap to log in", then the login typed over the
    // profile's name and the password, and the confirm button.
    void LogIn(const std::string& login, const char* password) {
        TapOn(menu->GetToProfileButton());
        TapOn(menu->GetTapToLoginButton());
        ASSERT_TRUE(menu->GetProfileScene());
        ASSERT_EQ(VURN::PVS_LOGIN, Screen().GetVisualizationStyle());
        Screen().GetNameInput()->SetText(""); // the profile's name stands there
        TypeInto(Screen().GetNameInput(), login);
        TypeInto(Screen().GetPasswordInput(), password);
        TapOn(Screen().GetConfirmButton());
    }
    // The profile signed in to a new account "stem-N" by the client itself,
    // as after a start; its first login meets a server error, so the client
    // is still connecting when this returns and tries again a moment later.
    void ConnectAfterAFailedLogin(const char* stem) {
        const std::string login = AddAccount(stem);
        // A single scripted 500: the client's first login fails and its next one succeeds, which
        // gives the tests a stretch of time in which the client is connecting.
        ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" +
                                            TestServerClient::Quoted(login) + ",\"status\":500,\"times\":1}")
                      .status,
                  200);
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = login.c_str();
        // The automatic login works from the stored account, which keeps the password as an MD5
        // hash and not as the text a person types.
        profile->onlineAccount->hashedPassword = Brask::String(kPassword).GetMD5();
        profile->onlineAccount->loginServerIndex = serverIndex;
        profile->onlineAccount->termsAgreement = 0;
        game->GetNetClient()->OpenConnectionAutomatic(profile.get());
        // One frame gets the attempt going. The check after it keeps a test from passing when the
        // connection is already there and there is nothing left to wait for.
        NetFrame();
        ASSERT_FALSE(Connected());
    }
    bool LoginEnded() { return !Screen().IsLoginRunning(); }
    std::string ErrorLine() { return Screen().GetErrorLabel()->GetText(); }
    bool Connected() { return game->GetNetClient()->IsConnected(); }
    std::string Notice() { return VURNTest::ShownPopupText(game->GetPopupScene()); }
    // The account-link question answered: "Yes" or "No", then its notice's OK.
    void AnswerLink(bool yes) {
        VURN::AchievSyncDialog* dialog = menu->GetAchievSyncDialog();
        ASSERT_NE(nullptr, dialog);
        Frames(40); // the window opens
        TapOn(yes ? dialog->GetYesButton() : dialog->GetNoButton());
        ASSERT_EQ(yes ? 3 : 2, dialog->GetState());
        TapOn(yes ? dialog->GetYesButton() : dialog->GetNoButton());
        ASSERT_TRUE(Until([&] { return !menu->GetAchievSyncDialog(); }, 3000)) << "the notice's OK closes";
    }
    // Looks the window up by name at each call and gives null when there is none. The pointer
    // returned does not keep the window alive, so the tests ask again after a step that may close
    // it.
    VURN::GDPRWindow* Consent() {
        Brask::Ptr<QOR::Component> window = menu->GetRootArea()->GetChildrenByName("gdpr_window");
        return window ? static_cast<VURN::GDPRWindow*>(window.get()) : nullptr;
    }
    // Asks the server itself by a login of its own, apart from the game's connection, so the
    // answer shows what the account holds and not what the client believes. A further call logs in
    // anew and sees later changes. "color" is the one key it knows; for others it returns false.
    bool AccountSays(const std::string& login, const char* key, const std::string& value) {
        LoginServer::AuthData auth;
        auth.login = login.c_str();
        auth.password = kPassword;
        LoginServer::LoginRequest request = LoginServer::RequestLogin(LoginServer::CreateCommonRequestData(nullptr), auth, 0);
        // The request moves on only when it is updated, so the update itself is the condition that
        // is polled.
        Until([&] { return request.UpdateLoginRequest(false, nullptr) == LoginServer::PROGRESS_FINISHED; });
        const LoginServer::LoginResult& result = request.GetResult();
        if (std::strcmp(key, "color") == 0)
            return Brask::Utils::GetColorAsString(result.color).c_str() == value;
        return false;
    }

    // Valid after SetUp, which puts in the index of the test server.
    int serverIndex = -1;
    std::unique_ptr<QORTest::RecordingOpener> opener;
};

// Signing in has three results that must agree: the active profile carries the account, the menu
// shows it, and the stored profiles contain it.
TEST_F(OnlineMenu, TheRightPasswordSignsTheProfileInAndConnectsOnce) {
    const std::string login = AddAccount("ann");
    LogIn(login, kPassword);
    EXPECT_TRUE(Screen().GetPasswordInput()->GetText().isEmpty()) << "emptied once sent";
    // The login and the connection are two steps: the login request ends first and the net client
    // connects with its result, so both are awaited.
    ASSERT_TRUE(Until([&] { return LoginEnded() && Connected(); }))
        << "login running " << Screen().IsLoginRunning() << ", net state "
        << Brask::NetClient::ToString(game->GetNetClient()->GetState()) << ", error line '" << ErrorLine() << "'";
    Brask::Ptr<QOR::Profile> active = game->GetActiveProfile();
    ASSERT_TRUE(active && active->onlineAccount);
    EXPECT_EQ("ann", std::string(active->name.c_str())) << "the profile keeps its name";
    EXPECT_EQ(login, std::string(active->onlineAccount->login.c_str()));
    EXPECT_EQ(serverIndex, active->onlineAccount->loginServerIndex);
    EXPECT_FALSE(Screen().IsActive()) << "the scene closed";
    EXPECT_EQ(active->onlineAccount->rank, menu->GetAvatar()->GetRankValue());
    EXPECT_NE(nullptr, menu->GetAchievSyncDialog()) << "a first login asks about linking";
    Frames(20);
    EXPECT_EQ("prof_state_online", std::string(menu->GetStatusLabel()->GetText().c_str()));
    // A fresh object loaded from storage shows what was really saved; the game's own list would
    // show the account even if it had never been written.
    Brask::Ptr<QOR::Profiles> stored(new VURN::Profiles());
    stored->LoadProfilesFromMemory();
    ASSERT_TRUE(stored->GetProfile("ann") && stored->GetProfile("ann")->onlineAccount) << "saved with its account";
}

TEST_F(OnlineMenu, RefusedLoginsSayWhyAndOfferTheRecovery) {
    const std::string login = AddAccount("bob");
    const std::string failing = AddAccount("cid");
    // Nine failures and not one, so that further tries within the same login meet the error too
    // and the refusal is what the page shows in the end.
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" +
                                        TestServerClient::Quoted(failing) + ",\"status\":500,\"times\":9}")
                  .status,
              200);
    struct Case {
        std::string login;
        const char* password;
        std::string error;
    };
    const Case cases[] = {
        {login, "wrong", "err_connection_wrong_password"},
        {login + "-nobody", kPassword, "err_connection_wrong_login"},
        {failing, kPassword, "err_connection_failed err_reason_server_down"},
    };
    // The three refusals run on one menu. They show that the page can be used again after an error
    // and that no earlier message stands in for a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // After a refusal the profile page stays open. It is put away so that LogIn, which starts
        // from the menu's buttons, finds the menu as it was in the first round.
        if (menu->GetProfileScene())
            Screen().SetVisualizationStyle(VURN::PVS_NONE);
        LogIn(c.login, c.password);
        ASSERT_TRUE(Until([&] { return LoginEnded(); }, 20000));
        EXPECT_EQ(c.error, ErrorLine());
        // The emptied password field asks for the password again.
        QOR::UIInputBox& password = *Screen().GetPasswordInput();
        EXPECT_TRUE(password.GetText().isEmpty());
        ASSERT_NE(nullptr, password.GetHintLabel());
        EXPECT_TRUE(password.GetHintLabel()->IsVisible() && !password.GetHint().isEmpty()) << "its hint shows";
        EXPECT_TRUE(Screen().GetThirdButton()->IsVisible());
        EXPECT_TRUE(Screen().IsActive());
        EXPECT_FALSE(game->GetActiveProfile()->onlineAccount) << "nothing signed in";
    }
    // Still the page of the last refusal: the third button has been visible since then.
    TapOn(Screen().GetThirdButton());
    EXPECT_TRUE(Logged("OLXR")) << "the recovery page is asked for";
}

TEST_F(OnlineMenu, ATakenLoginIsToldByTheServer) {
    const std::string taken = AddAccount("dan");
    // The email is a new one, so the login is the one thing the server can object to.
    ASSERT_NO_FATAL_FAILURE(SubmitNewAccount(taken, "other@example.test"));
    EXPECT_TRUE(Screen().GetRepeatInput()->GetText().isEmpty()) << "emptied once sent";
    ASSERT_TRUE(Until([&] { return LoginEnded(); }));
    EXPECT_EQ("login_taken", ErrorLine());
}

TEST_F(OnlineMenu, ANewAccountIsTaggedWithItsLogin) {
    const std::string login = TestServerClient::UniqueUser("nia");
    // The menu has logged events before this point; the count marks where those of the new account
    // begin.
    const size_t before = events.events.size();
    ASSERT_NO_FATAL_FAILURE(SubmitNewAccount(login, login + "@example.test"));
    ASSERT_TRUE(Until([&] { return LoginEnded(); }));
    EXPECT_TRUE(Logged("OACRE AN=" + login)) << ErrorLine();
    EXPECT_TRUE(Logged("NAXN AN=" + login));
    // The creation is told first and the created account last; the stored
    // profile that takes the account was active already: no change of
    // profile is told.
    const std::vector<std::string> since(events.events.begin() + long(before), events.events.end());
    // Gives the position of the first event that starts with the prefix, or the number of events
    // when there is none. With three events, the last two starting with OACRE and NAXN, these are
    // at 1 and 2, and PRCH, which is absent, gives 3.
    auto at = [&](const std::string& prefix) {
        return std::find_if(since.begin(), since.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }) -
               since.begin();
    };
    // Fails as well when both are missing, because then both positions equal the number of events
    // and neither is smaller.
    EXPECT_LT(at("OACRE"), at("NAXN"));
    EXPECT_EQ(long(since.size()) - 1, at("NAXN")) << "the created account is the last told";
    EXPECT_EQ(long(since.size()), at("PRCH")) << "no change of profile";
}

// An account created while a stored profile is active signs that profile
// in under its own name: renamed to the login it would stand in the store
// twice, its folder left under the old name.
TEST_F(OnlineMenu, AnAccountCreatedFromAStoredProfileKeepsTheProfilesName) {
    const std::string login = TestServerClient::UniqueUser("kit");
    ASSERT_NO_FATAL_FAILURE(SubmitNewAccount(login, login + "@example.test"));
    ASSERT_TRUE(Until([&] { return LoginEnded() && !Screen().IsActive(); })) << "error line '" << ErrorLine() << "'";
    Brask::Ptr<QOR::Profiles> store = game->GetProfiles();
    // Compares the objects themselves: the account went into the very profile that was active, not
    // into a copy with the same name.
    EXPECT_EQ(profile.get(), game->GetActiveProfile().get());
    EXPECT_EQ("ann", std::string(profile->name.c_str()));
    ASSERT_TRUE(profile->onlineAccount);
    EXPECT_EQ(login, std::string(profile->onlineAccount->login.c_str()));
    EXPECT_EQ(1u, store->GetProfilesCount());
    // A second entry under the login would show here; the count of 1 above rules out one under any
    // other name.
    EXPECT_EQ(nullptr, store->GetProfile(login.c_str()));
    // The same two facts are asked of the storage, read afresh, because a profile could be right
    // in memory and wrong or doubled on disk.
    Brask::Ptr<QOR::Profiles> stored(new VURN::Profiles());
    stored->LoadProfilesFromMemory();
    EXPECT_EQ(1u, stored->GetProfilesCount());
    ASSERT_TRUE(stored->GetProfile("ann") && stored->GetProfile("ann")->onlineAccount) << "saved with its account";
}

TEST_F(OnlineMenu, TermsNotAcceptedAskForConsentBeforeAnyConnection) {
    // This account differs from the others in one flag on the server, which is what brings up the
    // consent window after the login.
    const std::string login = AddAccount("eve", ",\"terms_accepted\":false");
    LogIn(login, kPassword);
    ASSERT_TRUE(Until([&] { return LoginEnded() && menu->GetAchievSyncDialog(); }));
    EXPECT_EQ(nullptr, Consent()) << "the link question comes first";
    // The consent window follows once the link question is answered, so the answer has to come
    // before Consent is asked for.
    AnswerLink(false);
    VURN::GDPRWindow* consent = Consent();
    ASSERT_NE(nullptr, consent);
    Frames(40); // the window opens
    EXPECT_EQ(Brask::NetClient::INACTIVE, game->GetNetClient()->GetState()) << "no connection before consent";
    // Tapped once without the tick and once with it: the first tap must leave the window open, the
    // second lets the client connect.
    TapOn(consent->GetOkButton());
    EXPECT_NE(nullptr, Consent()) << "OK waits for the box";
    TapOn(consent->GetAgreementCheckBox());
    TapOn(consent->GetOkButton());
    ASSERT_TRUE(Until([&] { return Connected(); }));
    // 0 stands for accepted terms here, the same value that the ready-made accounts of other tests
    // are given.
    EXPECT_EQ(0, game->GetActiveProfile()->onlineAccount->termsAgreement);
    EXPECT_FALSE(game->GetActiveProfile()->offlineMode);
    // The default passed in is true, so false can only come from a stored choice; an option that
    // was never written would fail this check.
    EXPECT_FALSE(game->GetOptions()->GetBool(VURN::GDPRWindow::ANALYTICS_OPTION, true)) << "statistics not ticked";
}

// Counts the consent window's sign-out events.
class LogoutCounter : public Brask::RefCount, public Brask::RemoveSoftLinks, public QOR::UIListener {
public:
    bool ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) override {
        // A null event counts as 0 and so does any other kind, so the sum is exactly the number of
        // sign-outs told.
        count += event && event->Is(VURN::UIGDPRLogoutEvent::CLASS_NAME) ? 1 : 0;
        return false;
    }
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override { return this; }
    int count = 0;
};

TEST_F(OnlineMenu, ARefusedConsentSignsOutAndIsSaved) {
    const std::string login = AddAccount("fay", ",\"terms_accepted\":false");
    // With the link question marked as asked, no dialog stands before the consent window and the
    // test can wait for it directly.
    profile->linkAttempt = true; // asked before: the consent window comes at once
    LogIn(login, kPassword);
    ASSERT_TRUE(Until([&] { return LoginEnded() && Consent(); }));
    Frames(40); // the window opens
    // Held by a counted pointer for the rest of the test, so the counter can still be read after
    // the consent window has gone.
    Brask::Ptr<LogoutCounter> counter(new LogoutCounter());
    Consent()->RegisterListener(VURN::UIGDPRLogoutEvent::CLASS_NAME, counter.get());
    TapOn(Consent()->GetDisagreeButton());
    // Disagreeing does not sign out yet: the window changes to mode 1, in which the box is hidden
    // and OK confirms the refusal.
    ASSERT_EQ(1, Consent()->GetMode());
    EXPECT_FALSE(Consent()->GetAgreementCheckBox()->IsVisible());
    TapOn(Consent()->GetOkButton());
    // Exactly one event: neither the Disagree tap nor a repeated notice may add another.
    EXPECT_EQ(1, counter->count);
    Frames(30);
    EXPECT_EQ(Brask::NetClient::INACTIVE, game->GetNetClient()->GetState());
    EXPECT_FALSE(game->GetActiveProfile()->onlineAccount) << "an unlinked profile is signed out";
    Brask::Ptr<QOR::Profiles> stored(new VURN::Profiles());
    stored->LoadProfilesFromMemory();
    // The profile itself must survive the sign-out in storage; what has to be gone is its account.
    ASSERT_TRUE(stored->GetProfile("ann"));
    EXPECT_FALSE(stored->GetProfile("ann")->onlineAccount);
    EXPECT_FALSE(game->GetOptions()->GetBool(VURN::GDPRWindow::ANALYTICS_OPTION, true));
}

TEST_F(OnlineMenu, YesToTheFirstLinkQuestionLinksAndStartsTheSync) {
    Brask::Ptr<QOR::Achievements> achievements(new QOR::Achievements());
    // Registered before the login, so the achievements are there when the answer to the link
    // question switches their sync on.
    game->AddDataProvider(achievements.get());
    const std::string login = AddAccount("gus");
    LogIn(login, kPassword);
    ASSERT_TRUE(Until([&] { return Connected() && menu->GetAchievSyncDialog(); }));
    VURN::AchievSyncDialog* dialog = menu->GetAchievSyncDialog();
    Frames(40); // the window opens
    TapOn(dialog->GetYesButton());
    ASSERT_EQ(3, dialog->GetState());
    // State 3 is the notice that confirms the link, recognised by its text key; the link is
    // checked after this notice has closed.
    EXPECT_NE(std::string::npos, std::string(dialog->GetTextArea()->GetText().c_str()).find("prof_link_accept"));
    TapOn(dialog->GetYesButton());
    ASSERT_TRUE(Until([&] { return !menu->GetAchievSyncDialog(); }, 3000));
    EXPECT_TRUE(profile->linked);
    EXPECT_TRUE(profile->linkAttempt);
    EXPECT_TRUE(achievements->IsSyncEnabled());
    EXPECT_TRUE(Logged("SYFXY"));
    // Taken out of the game before the test's own reference ends, so the game is not left with a
    // provider that belongs to a finished test.
    game->EraseDataProvider(achievements.get());
}

TEST_F(OnlineMenu, AColourChangedWhileOnlineReachesTheAccount) {
    // The account starts out green on the server, so a colour sent later can be told from the one
    // it began with.
    const std::string login = AddAccount("hal", ",\"color\":\"green\"");
    LogIn(login, kPassword);
    ASSERT_TRUE(Until([&] { return Connected() && menu->GetAchievSyncDialog(); }));
    AnswerLink(false);
    menu->SetProfile(VURN::PVS_UPDATE); // the avatar's tap on the profile page
    VURN::AvatarChooser* chooser = Screen().GetAvatarChooser();
    Brask::Color before = chooser->GetColor();
    // Taps until the colour differs from the first one, six times at most. The assertion after the
    // loop tells a real change from tries that ran out.
    for (int taps = 0; taps < 6 && chooser->GetColor() == before; ++taps)
        TapOn(chooser->GetColorButton());
    ASSERT_NE(before, chooser->GetColor());
    const Brask::Color chosen = chooser->GetColor();
    TapOn(Screen().GetConfirmButton());
    const std::string expected = Brask::Utils::GetColorAsString(chosen).c_str();
    // Each try inside this wait is a complete login by AccountSays, repeated until the server
    // gives the new colour. The change travels over the net client's connection, so it may arrive
    // some frames after the tap.
    EXPECT_TRUE(Until([&] { return AccountSays(login, "color", expected); }, 5000)) << expected;
}

TEST_F(OnlineMenu, TheLeaderboardPageNamesTheUserTheSurfaceAndTheLanguage) {
    // An account filled in by hand is enough: the page's address needs the user's id and the login
    // server, not a connection.
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->userId = 17;
    profile->onlineAccount->loginServerIndex = serverIndex;
    TapOn(menu->GetToProfileButton());
    TapOn(menu->GetLeaderboardButton());
    const std::vector<std::string> opened = opener->Opened(1);
    ASSERT_EQ(1u, opened.size());
    const std::string host = TestServerClient::Server().baseUrl;
    // The whole address is compared. Its host comes from the account's login server, userID is the
    // 17 set above, and the width and language are read from the running game, so the test holds
    // for other surfaces too.
    EXPECT_EQ(host + "/score.php?gameID=2&userID=17&width=" + std::to_string(s3eSurfaceGetInt(S3E_SURFACE_WIDTH)) +
                  "&dpi=380&lang=" + game->GetCurrentLanguageAsString().c_str(),
              opened[0]);
    EXPECT_TRUE(Logged("LE"));
}

TEST_F(OnlineMenu, AChosenConnectedAccountOpensItsLogin) {
    Brask::Ptr<Brask::ConfigSequence> logins(new Brask::ConfigSequence());
    logins->AddScalar(Brask::String("ann"));
    logins->AddScalar(Brask::String("bob"));
    // The list is handed over directly, as if the accounts had just been received, so no server
    // has a part in this test.
    game->ProcessConnectedAccounts(logins.get());
    VURN::ConnectedAccountsDialog* dialog = menu->GetConnectedAccountsDialog();
    ASSERT_NE(nullptr, dialog);
    Frames(40); // the window opens
    // Read with a default of true, so false shows that the option was written when the dialog came
    // up.
    EXPECT_FALSE(game->GetOptions()->GetBool("connectedAccountCheck", true)) << "asked once only";
    Frames(10);
    ASSERT_EQ(2u, dialog->GetList()->GetViews().size());
    EXPECT_FALSE(dialog->GetSubmitButton()->IsEnabled()) << "nothing chosen yet";
    // Rows follow the order of the list: index 0 is "ann" and index 1 is "bob", the login expected
    // on the page and in the event below.
    TapOn(dialog->GetList()->GetViews().at(1).get());
    EXPECT_TRUE(dialog->GetSubmitButton()->IsEnabled());
    TapOn(dialog->GetSubmitButton());
    ASSERT_TRUE(Until([&] { return !menu->GetConnectedAccountsDialog(); }, 3000));
    ASSERT_NE(nullptr, menu->GetProfileScene());
    EXPECT_EQ(VURN::PVS_LOGIN_REMEMBERED, Screen().GetVisualizationStyle());
    EXPECT_EQ("bob", std::string(Screen().GetNameInput()->GetText().c_str()));
    EXPECT_TRUE(Logged("FLAXL AN=bob")) << "the chosen login goes with the event";
}

TEST_F(OnlineMenu, TheOnlineButtonOfAClientToUpdateSaysSo) {
    const std::string login = AddAccount("ivy");
    // Status 300 is the server's way to refuse a client that is too old. Fifty of them make sure
    // that no later try gets through while the test looks at the messages.
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" +
                                        TestServerClient::Quoted(login) + ",\"status\":300,\"times\":50}")
                  .status,
              200);
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->login = login.c_str();
    profile->onlineAccount->clientToken = "x";
    profile->onlineAccount->loginServerIndex = serverIndex;
    // The stored account has a client token and no password, so this is the automatic login of a
    // returning user.
    game->GetNetClient()->OpenConnectionAutomatic(profile.get());
    ASSERT_TRUE(Until([&] { return game->GetNetClient()->GetState() == Brask::NetClient::FAILED; }));
    // The failure is told at once by the game. The tap after it must give the same reason in the
    // menu's own popup instead of opening the lobby.
    EXPECT_EQ("err_connection_old_version", Notice()) << "the failure is told";
    TapOn(menu->GetOnlineGameButton());
    EXPECT_TRUE(menu->GetPopupMessage()->IsShown());
    EXPECT_EQ("err_connection_old_version", std::string(menu->GetPopupMessage()->GetMessageLabel()->GetText()));
}

// After a start the client signs in by itself: "Play online" meanwhile
// says that it connects, and the lobby follows once the connection is there.
TEST_F(OnlineMenu, PlayOnlineWhileTheClientConnectsSaysSoAndEntersTheLobbyOnceConnected) {
    ASSERT_NO_FATAL_FAILURE(ConnectAfterAFailedLogin("liv"));

    TapOn(menu->GetOnlineGameButton());
    EXPECT_TRUE(menu->GetPopupMessage()->IsShown());
    EXPECT_EQ("warn_message_connecting", std::string(menu->GetPopupMessage()->GetMessageLabel()->GetText()));
    EXPECT_EQ(VURN::Game::CST_NONE, game->GetPendingSceneChange()) << "no lobby without a connection";
    // The wait is longer than usual, because the client pauses after the failed login before it
    // tries again.
    ASSERT_TRUE(Until([&] { return Connected(); }, 20000));
    // The tap is not repeated: the menu remembers the request and acts on it when the connection
    // comes.
    EXPECT_TRUE(Until([&] { return game->GetPendingSceneChange() == VURN::Game::CST_LOBBY; }))
        << "the lobby follows the connection";
    EXPECT_TRUE(Logged("MMXO"));
}

// "Play online" tapped while the client connects, then something else
// chosen on the menu: the connection, when it comes, does not pull the
// player into the lobby from wherever they went.
TEST_F(OnlineMenu, AnotherChoiceAfterPlayOnlineLetsTheConnectionComeWithoutTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ConnectAfterAFailedLogin("lea"));
    TapOn(menu->GetOnlineGameButton());
    EXPECT_EQ("warn_message_connecting", std::string(menu->GetPopupMessage()->GetMessageLabel()->GetText()));
    TapOn(menu->GetPopupMessage()->GetOkButton());
    EXPECT_TRUE(menu->IsGoOnlineWhenConnected()) << "putting the notice away keeps the request";
    // The choice that withdraws the request. Putting the notice away did not, as checked just
    // before, so the two steps are told apart.
    TapOn(menu->GetToExtrasButton());
    EXPECT_EQ(2, menu->GetCurrentPage()) << "the arrow took the player to the extras";
    ASSERT_TRUE(Until([&] { return Connected(); }, 20000));
    // Gives the lobby time to appear, since a change that came a few frames after the connection
    // would otherwise go unnoticed.
    Frames(30);
    EXPECT_EQ(VURN::Game::CST_NONE, game->GetPendingSceneChange()) << "no lobby the player no longer asked for";
    EXPECT_FALSE(menu->IsGoOnlineWhenConnected());
}

// A server whose certificate is not trusted and a server that answers with
// errors fail the login with different reasons.
TEST_F(OnlineMenu, AnUntrustedCertificateIsToldApartFromAServerThatIsDown) {
    // A server of the test's own, with a certificate that the authority added in SetUp does not
    // vouch for. It runs as long as this object lives, so it must outlast the login.
    TestServerClient::OwnServer untrusted({"--identity", "untrusted"});
    ASSERT_TRUE(untrusted.endpoint().ok) << untrusted.endpoint().error;
    LoginServer::AddCustomLoginServerURL((untrusted.endpoint().baseUrl + "/vazoriviz.eva").c_str(), true);
    LogIn("anyone", kPassword);
    ASSERT_TRUE(Until([&] { return LoginEnded(); }, 20000));
    // The first part says that the connection failed and is the same as for a server that is down;
    // the second part names the reason and is what differs.
    EXPECT_EQ("err_connection_failed err_reason_untrusted_certificate", ErrorLine());
    EXPECT_FALSE(game->GetActiveProfile()->onlineAccount) << "nothing signed in";
}

} // namespace

namespace {

TEST_F(OnlineMenu, AProfileWithAnAccountWaitsForItsPushTokenToGoBeforeItIsRemoved) {
    const std::string login = AddAccount("jo");
    LogIn(login, kPassword);
    ASSERT_TRUE(Until([&] { return Connected() && menu->GetAchievSyncDialog(); }));
    AnswerLink(false);
    // A second profile beside "ann", so that the list has a row that must survive and the removal
    // can be seen to take the right one.
    Brask::Ptr<VURN::Profile> other(new VURN::Profile());
    other->name = "kim";
    game->GetProfiles()->AddProfile(other.get(), false);
    // The profile counts as having its token on the server. This is what makes the removal wait:
    // the server is asked to drop the token first, which needs the account that would go with the
    // profile.
    profile->pushTokenUploaded = true;
    game->GetProfiles()->pushToken = "device-token";
    menu->SetProfile(VURN::PVS_LIST); // the profiles button
    Frames(10);
    const auto& rows = Screen().GetProfileList()->GetViews();
    QOR::Component* annRow = nullptr;
    // The row is found by the profile's name through the adapter, so the test does not depend on
    // the order in which the list shows the profiles.
    for (const auto& [index, view] : rows)
        if (Screen().GetListAdapter()->GetProfileByIndex(index)->name == "ann")
            annRow = view.get();
    ASSERT_NE(nullptr, annRow);
    TapOn(annRow);
    TapOn(Screen().GetListAdapter()->GetRemoveButton());
    ASSERT_TRUE(Screen().GetConfirmDialog()->open);
    TapOn(Screen().GetConfirmDialog()->GetYesButton());
    EXPECT_TRUE(Screen().IsWaitingForTokenRemoval());
    EXPECT_TRUE(game->GetProfiles()->GetProfile("ann")) << "kept until the server answers";
    // The answer ends the wait and the removal follows from it; the profile is gone by the time
    // the flag is down.
    ASSERT_TRUE(Until([&] { return !Screen().IsWaitingForTokenRemoval(); }));
    EXPECT_FALSE(game->GetProfiles()->GetProfile("ann"));
    EXPECT_TRUE(game->GetProfiles()->GetProfile("kim"));
}

} // namespace

namespace {

// A linked profile whose server cannot be reached: "Play online" first says
// that it connects, then, once a try has failed, why, with the countdown to
// the next try; its OK takes the player back to the menu.
TEST_F(OnlineMenu, PlayOnlineThatCannotConnectSaysWhyAndWhenItTriesAgain) {
    TestServerClient::OwnServer untrusted({"--identity", "untrusted"});
    TestServerClient::OwnServer stopped;
    ASSERT_TRUE(untrusted.endpoint().ok && stopped.endpoint().ok);
    // The address is copied while the server runs. After Stop nothing listens there, so a
    // connection to it fails before any certificate is looked at.
    const std::string stoppedUrl = stopped.endpoint().baseUrl + "/vazoriviz.eva";
    ASSERT_EQ(0, stopped.Stop());
    struct Case {
        const char* name;
        std::string url;
        const char* cause;
    } const cases[] = {
        {"untrusted certificate", untrusted.endpoint().baseUrl + "/vazoriviz.eva", "err_reason_untrusted_certificate"},
        {"server down", stoppedUrl, "err_reason_server_down"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Linked and asked before, so that neither the link question nor its notice stands in
        // front of the message that is tested.
        profile->linked = true;
        profile->linkAttempt = true;
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = "ann";
        profile->onlineAccount->clientToken = "token";
        // A server entry for this round alone, so the second case cannot fall back on the address
        // of the first.
        profile->onlineAccount->loginServerIndex =
            LoginServer::AddCustomLoginServerURL(each.url.c_str(), true);
        game->GetNetClient()->OpenConnectionAutomatic(profile.get());
        Frames(5);
        TapOn(menu->GetOnlineGameButton());
        VURN::SimplePopupMessage& notice = *menu->GetPopupMessage();
        ASSERT_TRUE(notice.IsShown());
        // Read afresh on each call, because the popup changes its text while it stays open: from
        // connecting to the cause and then to the countdown.
        auto text = [&] { return std::string(notice.GetMessageLabel()->GetText()); };
        // Waits for the cause at the start of the text, whatever follows it. The next wait asks
        // for the exact text with the countdown, which comes when the client is waiting for its
        // next try.
        ASSERT_TRUE(Until([&] { return text().rfind(each.cause, 0) == 0; }, 20000)) << text();
        ASSERT_TRUE(Until([&] { return text() == std::string(each.cause) + " warn_message_next_try"; }, 20000))
            << "the countdown to the next try: " << text();
        EXPECT_FALSE(Connected());
        TapOn(notice.GetOkButton());
        EXPECT_FALSE(notice.IsShown()) << "OK takes the player back to the menu";
        EXPECT_EQ(VURN::Game::CST_NONE, game->GetPendingSceneChange());
        // Ends the tries of this round, so the client starts the next one from rest and with the
        // new account.
        game->GetNetClient()->CloseConnection();
        Frames(2);
    }
}

// The profile page's status line while the client logs in and connects:
// "reconnect_connecting", with the seconds to the next try while it waits
// for it; online once connected.
TEST_F(OnlineMenu, TheStatusLineSaysConnectingWithTheSecondsToTheNextTry) {
    const std::string login = AddAccount("ona");
    // Three failures in a row give several pauses between tries in which the countdown can be
    // read; the fourth login gets through.
    ASSERT_EQ(TestServerClient::Control("{\"command\":\"script_account_reply\",\"login\":" +
                                        TestServerClient::Quoted(login) + ",\"status\":500,\"times\":3}")
                  .status,
              200);
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->login = login.c_str();
    profile->onlineAccount->hashedPassword = Brask::String(kPassword).GetMD5();
    profile->onlineAccount->loginServerIndex = serverIndex;
    profile->onlineAccount->termsAgreement = 0;
    game->GetNetClient()->OpenConnectionAutomatic(profile.get());
    auto status = [&] { return std::string(menu->GetStatusLabel()->GetText().c_str()); };
    Frames(1);
    EXPECT_EQ("reconnect_connecting", status());
    EXPECT_EQ(QOR::Avatar::ELSEWHERE, menu->GetAvatar()->GetOnlineState());
    std::string waiting;
    ASSERT_TRUE(Until([&] {
        // The opening bracket marks the form with the seconds. The text is kept as soon as it is
        // seen, because the line may have changed again by the time the wait returns.
        if (status().rfind("reconnect_connecting (", 0) == 0)
            waiting = status();
        return !waiting.empty();
    }, 20000)) << status();
    // The first text seen may show 2 or 3, depending on how much of the pause had passed when that
    // frame was drawn.
    EXPECT_TRUE(waiting == "reconnect_connecting (2 s)" || waiting == "reconnect_connecting (3 s)") << waiting;
    ASSERT_TRUE(Until([&] { return Connected(); }, 30000));
    Frames(1);
    EXPECT_EQ("prof_state_online", status());
    EXPECT_EQ(QOR::Avatar::IN_THIS_SESSION, menu->GetAvatar()->GetOnlineState());
}

// A profile made active goes online when it has an account and is not in
// offline mode; other profiles open nothing.
TEST_F(OnlineMenu, AProfileMadeActiveWithAnAccountOpensItsConnection) {
    const std::string login = AddAccount("ola");
    struct Case {
        const char* name;
        bool account;
        bool offlineMode;
        bool opens;
    } const cases[] = {
        {"bo", true, false, true},
        {"cy", true, true, false},
        {"di", false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Back to a closed connection and to the fixture's profile, which has no account.
        // Otherwise the connection left by "bo" would still be open and "cy" and "di" would seem
        // to have opened one.
        game->GetNetClient()->CloseConnection();
        game->GetProfiles()->SetActiveProfile(profile.get());
        Brask::Ptr<VURN::Profile> other(new VURN::Profile());
        other->name = each.name;
        other->offlineMode = each.offlineMode;
        // "di" gets no account at all, while "cy" has a complete one and is held back by offline
        // mode alone.
        if (each.account) {
            other->onlineAccount = Brask::OnlineAccount::CreateEmpty();
            other->onlineAccount->login = login.c_str();
            other->onlineAccount->hashedPassword = Brask::String(kPassword).GetMD5();
            other->onlineAccount->loginServerIndex = serverIndex;
            other->onlineAccount->termsAgreement = 0;
        }
        game->GetProfiles()->AddProfile(other.get(), false);
        game->GetProfiles()->SetActiveProfile(other.get());
        // Asked straight after the switch, with no frame between: making the profile active must
        // itself start the connection, or leave the client inactive.
        EXPECT_EQ(each.opens, game->GetNetClient()->GetState() != Brask::NetClient::INACTIVE);
        if (each.opens) {
            EXPECT_TRUE(Until([&] { return Connected(); }, 20000));
            // The connection must belong to the new profile and not to the one that was active
            // before.
            EXPECT_EQ(game->GetNetClient()->GetActiveProfile().get(), other.get());
        }
    }
}

} // namespace
