// The main menu: its arrangement, page changes by swipe and arrow, the
// local-game choices with and without saved games, the back key, the exit
// question and the profile page, all driven through the engine's input.
#include "MenuWorld.h"

#include "BraskFile.h"
#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "BraskHttpManager.h"
#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "QORLanguageDownloader.h"
#include "QORMoreGamesData.h"
#include "QORNotifCircle.h"
#include "QORParticle.h"
#include "VURNAvatar.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNCreditsScene.h"
#include "VURNExitDialog.h"
#include "VURNGDPRWindow.h"
#include "VURNMenuGameSetting.h"
#include "VURNSettingsScene.h"
#include "VURNStatisticsScene.h"
#include "VURNProfileScene.h"
#include "VURNSimplePopupMessage.h"
#include "VURNTutorialContinueDialog.h"
#include "VURNWeb.h"

#include <arpa/inet.h>
#include <cmath>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using VURN::GameSession;
using VURN::MenuScene1;

namespace MenuTest {

// Fixture for the tests that start with the menu already open. A test that has to change the world
// before the first menu exists, such as the one without profiles, uses MenuWorld directly and
// calls OpenMenu itself.
class Menu : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        OpenMenu();
    }
    // Gives a test that runs through several cases a fresh menu on its main page. The game, the
    // profile and the saved files are kept, so whatever a case changed on them must be reset by
    // the test. The recorded events are cleared before OpenMenu, not after it, so those recorded
    // while the menu opens can still be checked.
    void Reopen() {
        game->RemoveScene(menu.get(), false);
        events.events.clear();
        OpenMenu();
    }
    // Opens the local game's choices.
    void OpenLocalGame() {
        // The same tap closes the choices when they are open, so calling this twice returns to the
        // closed state.
        TapOn(menu->GetLocalGameButton());
        // The frames let the accordion finish unfolding before a test aims at one of the buttons
        // inside it.
        Frames(30);
    }
    // A free spot of the main page, away from every button.
    static constexpr float kFreeX = 300, kFreeY = 1100;
};

TEST_F(Menu, LaysTheThreePagesOutOnAStripThreeScreensWide) {
    // The strip holds three pages of 2048 units, hence the width of 6144. Page n is in view when
    // the strip stands at -2048 * n, so -2048 means that the menu opens on page 1, the main page.
    const QOR::Area& strip = *menu->GetPageStrip();
    EXPECT_FLOAT_EQ(-2048, strip.GetX());
    EXPECT_FLOAT_EQ(0, strip.GetY());
    EXPECT_FLOAT_EQ(6144, strip.GetWidth());
    EXPECT_FLOAT_EQ(1536, strip.GetHeight());
    // The middle of the main page on the strip: 2048 for the page to its left plus half a page,
    // 1024, gives 3072. The version label below is centred in the same way.
    EXPECT_FLOAT_EQ(3072, menu->GetTitleImage()->GetX());
    EXPECT_FLOAT_EQ(245, menu->GetTitleImage()->GetY());
    EXPECT_EQ(menu->GetMainPage(), menu->GetAccordion()->GetParent());
    EXPECT_FLOAT_EQ(1350, menu->GetAccordion()->GetX());
    EXPECT_FLOAT_EQ(818, menu->GetAccordion()->GetY());
    EXPECT_FLOAT_EQ(3072, menu->GetVersionLabel()->GetX());
    EXPECT_FLOAT_EQ(1506, menu->GetVersionLabel()->GetY());
    EXPECT_FALSE(menu->IsWideScreenLayout()) << "4:3 is not wide";
    // The arrows stand on the pages' outer edges.
    EXPECT_FLOAT_EQ(2048, menu->GetToProfileButton()->GetX());
    // This arrow is measured at its right edge, its position plus its scaled width. The main page
    // runs from 2048 to 4096 on the strip, so 4096 is where that page ends.
    EXPECT_FLOAT_EQ(4096, menu->GetToExtrasButton()->GetX() + menu->GetToExtrasButton()->GetScaledWidth());
}

// Pages count from the left: 0 profile, 1 main, 2 extras. Dragging to the right (positive dx)
// pulls in the page on the left, so 120 leads from 1 to 0 and -120 leads from 1 to 2. A drag of
// -75 stays under the limit and leaves the page at 1.
TEST_F(Menu, AHorizontalSwipeLongerThanEightyUnitsChangesThePage) {
    struct Row {
        float dx, dy;
        int page;
        const char* tag;
    };
    const Row rows[] = {
        {120, 10, 0, "MMXPS"},
        {-120, 10, 2, "MMXES"},
        {30, 200, 1, nullptr},  // mostly vertical: the scene base has it
        {-75, 0, 1, nullptr},   // too short to be a swipe
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dx);
        // A fresh menu puts the page back to 1 and empties the events, so neither the page nor the
        // tag of the row before can satisfy this one.
        Reopen();
        Swipe(kFreeX, kFreeY, row.dx, row.dy);
        EXPECT_EQ(row.page, menu->GetCurrentPage());
        // Both tags are looked for in each row, so a swipe must record its own tag and not the
        // other. A row without a tag expects neither; the null check comes first because a null
        // tag cannot be compared with a string.
        for (const char* tag : {"MMXPS", "MMXES"}) {
            const bool expected = row.tag && std::string(tag) == row.tag;
            EXPECT_EQ(expected, Logged(tag)) << tag;
        }
    }
}

TEST_F(Menu, APageChangeMovesEveryLayerByItsShareOfTheScreen) {
    // The positions are taken before the swipe because the test checks the distance moved, not the
    // place where a layer ends up.
    std::map<QOR::Component*, float> before;
    for (const auto& [component, factor] : menu->GetParallaxFactors())
        before[component] = component->GetX();
    // The finger moves 200 units but the page change is a full 2048: the length of the swipe
    // decides whether the page changes, not how far the layers go.
    Swipe(kFreeX, kFreeY, 200, 0);
    ASSERT_EQ(0, menu->GetCurrentPage());
    int fliers = 0, masked = 0;
    for (const auto& [component, factor] : menu->GetParallaxFactors()) {
        // A layer moves by the screen width times its factor, to the right when the page on the
        // left comes in. A factor of 0.1 gives 204.8 units and a factor of 0.0325 gives 66.56.
        EXPECT_NEAR(before[component] + 2048 * factor, component->GetX(), 0.01f);
        // The comparison adds 1 when it holds. Factors are floats and may be the result of a
        // calculation, so they are matched within a small tolerance instead of exactly.
        fliers += std::fabs(factor - 0.0325f) < 1e-5f;
        if (dynamic_cast<QOR::Particle*>(component) && std::fabs(factor - 0.1f) < 1e-5f)
            ++masked;
    }
    EXPECT_FLOAT_EQ(0, menu->GetPageStrip()->GetX()) << "the strip moves a whole screen";
    EXPECT_EQ(1, fliers) << "the fliers move with a quarter of their factor";
    EXPECT_GE(masked, 2);
    // The avatar now stands on the profile holder.
    EXPECT_EQ(menu->GetProfileHolder(), menu->GetAvatar()->GetParent());
    // The way back must hand the avatar over again, since it is one component that changes its
    // parent with the page and not a copy on each page.
    Swipe(kFreeX, kFreeY, -200, 0);
    EXPECT_EQ(1, menu->GetCurrentPage());
    EXPECT_EQ(menu->GetMainPage(), menu->GetAvatar()->GetParent());
}

// Walks 1, 2, 1, 0, 1 within a single menu, so each step also depends on the one before having
// left the page in a usable state. The arrows record tags of their own, different from those of
// the swipes.
TEST_F(Menu, TheArrowsWalkThePagesOneAtATime) {
    TapOn(menu->GetToExtrasButton());
    EXPECT_EQ(2, menu->GetCurrentPage());
    EXPECT_TRUE(Logged("MMXET"));
    TapOn(menu->GetExtrasBackButton());
    EXPECT_EQ(1, menu->GetCurrentPage());
    TapOn(menu->GetToProfileButton());
    EXPECT_EQ(0, menu->GetCurrentPage());
    EXPECT_TRUE(Logged("ML"));
    TapOn(menu->GetProfileBackButton());
    EXPECT_EQ(1, menu->GetCurrentPage());
}

TEST_F(Menu, TheLocalGameButtonOpensAndClosesItsChoices) {
    EXPECT_FALSE(menu->GetAccordion()->IsExpanded(menu->GetLocalGameButton()));
    OpenLocalGame();
    EXPECT_TRUE(menu->GetAccordion()->IsExpanded(menu->GetLocalGameButton()));
    EXPECT_TRUE(menu->GetCustomGameButton()->IsVisible());
    // The helper's second tap folds the choices up again.
    OpenLocalGame();
    EXPECT_FALSE(menu->GetAccordion()->IsExpanded(menu->GetLocalGameButton()));
}

TEST_F(Menu, ACustomGameWithAnAutosaveOffersToContinueIt) {
    // The autosave is written after SetUp has opened the menu, so the question appears only if the
    // menu looks for the files later than that, not once while it is being built.
    Autosave(GameSession::GTSinglePlayer, 2, 10);
    OpenLocalGame();
    TapOn(menu->GetCustomGameButton());
    VURN::ConfirmDialog* dialog = menu->GetLoadGameDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->open);
    EXPECT_EQ("continue_last_game_singleplayer", std::string(dialog->GetTextKey().c_str()));
    EXPECT_TRUE(Logged("CGR"));
    TapOn(dialog->GetYesButton());
    // Comparing the whole list proves that one game was loaded and no other. The name is
    // "autosave" followed by the name of the game type.
    EXPECT_EQ(std::vector<std::string>{"autosavesingleplayer"}, Game().loaded);
    EXPECT_TRUE(Logged("CGRXR"));
    EXPECT_TRUE(Logged("MMXGI"));
    EXPECT_FALSE(dialog->open);
}

// The close button is a third answer beside yes and no: it neither loads the autosave nor discards
// it, and it does not go on to the set-up. Both game types share the dialog but record different
// tags.
TEST_F(Menu, ClosingTheContinueQuestionStartsNothing) {
    struct Case {
        int type;
        const char* tag;
    } cases[] = {{GameSession::GTSinglePlayer, "CGRXC"}, {GameSession::GTHotSeat, "PPRXC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Autosave(c.type, 2, 10);
        Reopen();
        OpenLocalGame();
        TapOn(c.type == GameSession::GTHotSeat ? menu->GetPassAndPlayButton() : menu->GetCustomGameButton());
        VURN::ConfirmDialog* dialog = menu->GetLoadGameDialog();
        ASSERT_NE(nullptr, dialog);
        ASSERT_TRUE(dialog->GetCloseBtn());
        TapOn(dialog->GetCloseBtn().get());
        EXPECT_FALSE(dialog->open);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_TRUE(Logged(c.tag));
        EXPECT_TRUE(Game().loaded.empty());
        EXPECT_EQ(nullptr, menu->GetGameSettingScene());
        // The file name is built from the game type, so the check looks at the save this case
        // wrote and not at the one left by the case before.
        EXPECT_TRUE(Saved(std::string("autosave") + GameSession::GetNameOfTypeGame(c.type) + ".events"));
    }
}

// Saying no to an advanced game leads to a second question whose buttons are turned round: its yes
// button continues the saved game and its no button gives the save up. Code that handles this
// dialog must not read yes as a consent to delete.
TEST_F(Menu, StartingOverAnAdvancedGameAsksAgainAndItsFirstButtonKeepsTheSave) {
    Autosave(GameSession::GTSinglePlayer, 1, 60);
    OpenLocalGame();
    TapOn(menu->GetCustomGameButton());
    ASSERT_NE(nullptr, menu->GetLoadGameDialog());
    TapOn(menu->GetLoadGameDialog()->GetNoButton());
    VURN::ConfirmDialog* again = menu->GetCancelAdvancedDialog();
    ASSERT_NE(nullptr, again);
    EXPECT_TRUE(again->open);
    // The first question has to close when the second opens, so that one dialog at a time takes
    // the taps.
    EXPECT_FALSE(menu->GetLoadGameDialog()->open);
    EXPECT_EQ("continue_advanced_cancelling_yes",
              std::string(again->GetYesButton()->GetLabel()->GetText()));
    TapOn(again->GetYesButton());
    EXPECT_EQ(std::vector<std::string>{"autosavesingleplayer"}, Game().loaded);
    EXPECT_TRUE(Saved("autosavesingleplayer.events")) << "the saved game is kept";
    EXPECT_EQ(nullptr, menu->GetGameSettingScene());
}

TEST_F(Menu, StartingOverAnAdvancedGameWithTheSecondButtonDiscardsTheSave) {
    Autosave(GameSession::GTSinglePlayer, 1, 60);
    OpenLocalGame();
    TapOn(menu->GetCustomGameButton());
    ASSERT_NE(nullptr, menu->GetLoadGameDialog());
    TapOn(menu->GetLoadGameDialog()->GetNoButton());
    ASSERT_NE(nullptr, menu->GetCancelAdvancedDialog());
    // The second no is the one that discards. The save is deleted, nothing is loaded, and the
    // set-up opens in the custom-game style.
    TapOn(menu->GetCancelAdvancedDialog()->GetNoButton());
    EXPECT_TRUE(Game().loaded.empty());
    EXPECT_FALSE(Saved("autosavesingleplayer.events"));
    EXPECT_TRUE(Logged("CGRXS"));
    ASSERT_NE(nullptr, menu->GetGameSettingScene());
    EXPECT_EQ(VURN::SVSCustomGame, menu->GetGameSettingScene()->GetVizStyle());
}

// An autosave is made of two files, and one without the other does not count. With the events file
// alone the menu behaves as if nothing were saved and goes straight to the set-up.
TEST_F(Menu, PassAndPlayOpensTheSetUpUnlessBothAutosaveFilesExist) {
    struct Row {
        const char* name;
        bool info, log;
        bool dialog;
    };
    for (const Row& row : {Row{"no autosave", false, false, false}, Row{"events only", false, true, false},
                           Row{"both files", true, true, true}}) {
        SCOPED_TRACE(row.name);
        // The folder outlives Reopen, so it is emptied for each row; otherwise a file from an
        // earlier row could complete a pair that this row wants incomplete. It is created again
        // because the autosave needs a folder to be written into.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        if (row.info || row.log)
            Autosave(GameSession::GTHotSeat, 2, 5, row.info, row.log);
        Reopen();
        OpenLocalGame();
        TapOn(menu->GetPassAndPlayButton());
        VURN::ConfirmDialog* dialog = menu->GetLoadGameDialog();
        // The menu may have made no dialog at all, so the pointer is tested before its state. No
        // dialog and a closed dialog both count as not asked.
        EXPECT_EQ(row.dialog, dialog && dialog->open);
        VURN::MenuGameSetting* setup = menu->GetGameSettingScene();
        EXPECT_EQ(!row.dialog, setup && setup->GetVizStyle() == VURN::SVSPassAndPlay);
        // The two tags exclude each other in the same way as the dialog and the set-up: MMXPM goes
        // with the set-up, PPR with the question.
        EXPECT_EQ(!row.dialog, Logged("MMXPM"));
        EXPECT_EQ(row.dialog, Logged("PPR"));
    }
}

TEST_F(Menu, TheTutorialOffersToContinueWhenOnlyItsSecondChapterIsSaved) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the button is tapped. Its content is a single letter, which shows that the offer
    // rests on the file being there and not on a readable game.
    std::ofstream(saves / "tut_chap2.events") << "x";
    OpenLocalGame();
    TapOn(menu->GetTutorialButton());
    VURN::ConfirmDialog* dialog = menu->GetLoadGameDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->Is(VURN::TutorialContinueDialog::CLASS_NAME));
    EXPECT_TRUE(dialog->open);
    EXPECT_TRUE(Logged("TUR"));
}

// Goes through the levels in one menu: a side page leads to the main page, an open set-up is
// hidden, and on the bare main page the key opens the exit question. A second press there counts
// as no.
TEST_F(Menu, TheBackKeyStepsBackOneLevel) {
    // From the extras page to the main page.
    TapOn(menu->GetToExtrasButton());
    Key(s3eKeyBack);
    EXPECT_EQ(1, menu->GetCurrentPage());
    // The set-up closes.
    OpenLocalGame();
    TapOn(menu->GetPassAndPlayButton());
    ASSERT_NE(nullptr, menu->GetGameSettingScene());
    Key(s3eKeyBack);
    // The set-up scene is hidden but still held by the menu, so the test checks its style. The
    // exit dialog further down is given up when it closes and is therefore checked for null.
    EXPECT_EQ(VURN::SVSHidden, menu->GetGameSettingScene()->GetVizStyle());
    // On the main page the exit question opens, and the next back closes it.
    Key(s3eKeyBack);
    ASSERT_NE(nullptr, menu->GetExitDialog());
    EXPECT_TRUE(menu->GetExitDialog()->IsShown());
    EXPECT_TRUE(Logged("XD"));
    Key(s3eKeyBack);
    EXPECT_EQ(nullptr, menu->GetExitDialog());
    EXPECT_TRUE(Logged("XDXN"));
    // Opening and closing the question with the same key must not leave a request to quit behind.
    EXPECT_FALSE(game->quitRequested);
}

TEST_F(Menu, TheExitQuestionsYesEndsTheGameFromItsButtonOrTheConfirmKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "confirm key" : "tap");
        // The flag belongs to the game, which Reopen keeps. Without this reset the tap of the
        // first pass would make the second pass succeed without its key.
        game->quitRequested = false;
        Reopen();
        Key(s3eKeyBack);
        VURN::ExitDialog* dialog = menu->GetExitDialog();
        ASSERT_NE(nullptr, dialog);
        if (byKey)
            Key(s3eKeyEnter);
        else
            TapOn(dialog->GetYesButton());
        EXPECT_TRUE(game->quitRequested);
        EXPECT_TRUE(Logged("XDXY"));
        EXPECT_EQ(nullptr, menu->GetExitDialog());
    }
}

TEST_F(Menu, TheExitQuestionsNoKeepsTheGameRunning) {
    Key(s3eKeyBack);
    ASSERT_NE(nullptr, menu->GetExitDialog());
    TapOn(menu->GetExitDialog()->GetNoButton());
    EXPECT_FALSE(game->quitRequested);
    EXPECT_TRUE(Logged("XDXN"));
    EXPECT_EQ(nullptr, menu->GetExitDialog());
}

// Opening does one of three things. Without an account it starts one lookup; with an account it
// reports the state IN_GAME once; with an account in offline mode it does neither.
TEST_F(Menu, OpeningTellsFriendsThePlayerIsBackOrLooksForAnAccountMadeOnThisDevice) {
    struct Case {
        const char* name;
        bool account, offlineMode;
        std::vector<int> states;
        int lookups;
    } cases[] = {
        {"no account", false, false, {}, 1},
        {"account", true, false, {int(Brask::BraskOnlineState::IN_GAME)}, 0},
        {"account in offline mode", true, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The account and the mode are set before Reopen because the menu acts on them while it
        // opens.
        profile->onlineAccount = c.account ? Brask::Ptr<Brask::OnlineAccount>(new Brask::OnlineAccount()) : nullptr;
        profile->offlineMode = c.offlineMode;
        // SetUp has already opened a menu, and earlier cases have opened more, so the counters are
        // emptied to count this opening alone.
        Game().onlineStates.clear();
        Game().accountLookups = 0;
        Reopen();
        EXPECT_EQ(c.states, Game().onlineStates);
        EXPECT_EQ(c.lookups, Game().accountLookups);
    }
}

// A loopback port that takes connections and never answers, so a request
// to it stays in flight.
class SilentPort {
public:
    SilentPort() {
        // A failed socket call leaves -1 here, which skips the steps below and the close in the
        // destructor.
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the address is still 0, so bind lets the system choose a free one and
        // getsockname reads back which it was. After listen the system completes connections by
        // itself, so a client can connect although nothing here accepts or answers. If a step
        // fails, port stays 0, which the test rejects.
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd, 4) == 0 && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
    }
    ~SilentPort() {
        if (fd >= 0)
            ::close(fd);
    }
    // These defaults apply before the constructor's body runs, so a port other than 0 means that
    // every step succeeded.
    int fd = -1;
    int port = 0;
};

TEST_F(Menu, OpeningAsksForNewCrossPromotion) {
    SilentPort server;
    ASSERT_GT(server.port, 0);
    // The test creates and destroys the manager itself, so it first makes sure that no instance
    // exists which it would take away from others.
    ASSERT_EQ(nullptr, Brask::HttpManager::GetInstance());
    Brask::HttpManager::CreateInstance();
    // Destroys the manager when the test ends, also when an ASSERT leaves it early. Locals go in
    // reverse order: the data provider's pointer is released first, then the manager with its
    // request, and last the port that the request is connected to.
    struct DropQueue {
        ~DropQueue() { Brask::HttpManager::DestroyInstance(); }
    } dropQueue;
    Brask::Ptr<QOR::MoreGamesData> moreGames(new QOR::MoreGamesData());
    game->AddDataProvider(moreGames.get());
    ASSERT_FALSE(moreGames->IsRequestInFlight()) << "no address yet";
    // The address is set after the provider has been added, so the request seen at the end comes
    // from opening the menu and not from registering the provider.
    game->GetConfig()->AsMapping().Set("moreGamesApi",
                                       Brask::String::Format("https://127.0.0.1:%d/moregames", server.port).c_str());
    Reopen();
    EXPECT_TRUE(moreGames->IsRequestInFlight());
}

TEST_F(Menu, TheAccountButtonsFollowTheProfilesModeAsItChanges) {
    profile->onlineAccount = new Brask::OnlineAccount();
    profile->onlineAccount->login = "ann_online";
    profile->linked = true;
    profile->offlineMode = true;
    Reopen();
    // Reads the label afresh at each call, since the same button changes its meaning: go online,
    // go offline or log out.
    auto logout = [&] { return std::string(menu->GetLogoutButton()->GetText().c_str()); };
    EXPECT_EQ("prof_go_online", logout());
    EXPECT_EQ("prof_state_offline_mod", std::string(menu->GetStatusLabel()->GetText().c_str()));
    EXPECT_FALSE(menu->GetLinkButton()->IsVisible());
    // Left by the online button or the profile screen: the button offers
    // the way back, never the mode the profile is already in.
    profile->SetOfflineMode(false);
    // The menu is not reopened here. A few frames must be enough for it to notice that the profile
    // changed, because the mode can be switched from outside the menu.
    Frames(2);
    EXPECT_EQ("prof_go_offline", logout());
    EXPECT_NE("prof_state_offline_mod", std::string(menu->GetStatusLabel()->GetText().c_str()));
    // Without the link the button no longer switches the mode but logs out, and the link button
    // appears. In the linked state above it was hidden.
    profile->linked = false;
    Frames(2);
    EXPECT_EQ("prof_logout", logout());
    EXPECT_TRUE(menu->GetLinkButton()->IsVisible());
}

TEST_F(Menu, TheLowResolutionChoiceReloadsTheCommonPicturesAsTheMenuIsBuilt) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    ASSERT_NE(nullptr, resources);
    // On such a device the choice below would change nothing, so there would be no reload to see.
    if (Brask::ResourceManager::ShouldUseSDByDefault())
        GTEST_SKIP() << "this device always uses the low resolution";
    game->LoadDefaultCommonResources();
    const std::vector<unsigned> keys = resources->GetGroupKeys(VURN::RG_COMMON.GetId());
    ASSERT_FALSE(keys.empty());
    // Proves that the picture is loaded before the switch; otherwise its absence afterwards would
    // say nothing.
    ASSERT_NE(nullptr, resources->Get(keys.front(), ""));
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->GetOptions()->SetBool("sd", true);
    Reopen();
    EXPECT_TRUE(resources->IsUsingSD());
    EXPECT_EQ(nullptr, resources->Get(keys.front(), "")) << "the full-size picture is dropped";
    // The keys are asked for again because the old key finds nothing after the reload. The picture
    // loaded for the new resolution is found under a key from this new list.
    const std::vector<unsigned> reloaded = resources->GetGroupKeys(VURN::RG_COMMON.GetId());
    ASSERT_FALSE(reloaded.empty()) << "loaded again at the chosen resolution";
    Brask::Resource* after = resources->Get(reloaded.front(), "");
    EXPECT_NE(nullptr, after);
    // Unchanged, the next menu loads nothing again.
    Reopen();
    // The same address as before shows that the picture was kept and not loaded a second time,
    // since the option and the resolution in use already agree.
    EXPECT_EQ(after, resources->Get(reloaded.front(), ""));
    // The resource manager is a single instance that outlives this menu, so the low resolution is
    // switched off again for whatever uses it next.
    resources->SetUsingSDResources(Brask::ResourceManager::SD_OFF);
}

TEST_F(Menu, TheLoginButtonMarksTheInvitationAsSeenEvenWithAnAccount) {
    EXPECT_TRUE(menu->GetLoginWarningMark()->IsVisible()) << "not seen yet";
    TapOn(menu->GetToProfileButton());
    // The account is given after the page has turned, and no frame runs before the next check, so
    // the login button is still on view and can be tapped.
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    ASSERT_TRUE(menu->GetTapToLoginButton()->IsVisible());
    TapOn(menu->GetTapToLoginButton());
    // The marker file is what makes the invitation count as seen. It is written by the tap itself,
    // whether or not a login follows.
    EXPECT_TRUE(Brask::File::fileExists(MenuScene1::ONLINE_INFO_MARKER));
    EXPECT_FALSE(menu->GetLoginWarningMark()->IsVisible());
    EXPECT_EQ(nullptr, menu->GetProfileScene()) << "with an account no login is asked for";
}

TEST_F(Menu, TheProfileHolderGrowsWithItsContent) {
    // The login button alone ends at 410; the round buttons are 123 high.
    struct Row {
        const char* name;
        bool account, linked;
        float height;
    };
    // The height is the end of the content, plus 2.3 button heights, plus 120. With 2.3 * 123 =
    // 282.9 the rows give 812.9, 945.4 and 1065.4. The last two differ by the 120 units that the
    // link button adds.
    const Row rows[] = {
        {"no account", false, false, 410 + 2.3f * 123 + 120},
        {"linked account", true, true, 310 + 232.5f + 2.3f * 123 + 120},
        {"account to link", true, false, 310 + 352.5f + 2.3f * 123 + 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        profile->onlineAccount = row.account ? Brask::OnlineAccount::CreateEmpty() : nullptr;
        profile->linked = row.linked;
        // The holder is measured again while the menu runs, so the change of account needs frames
        // but no new menu.
        Frames(2);
        const QOR::Area& holder = *menu->GetProfileHolder();
        EXPECT_NEAR(row.height, holder.GetHeight(), 0.01f);
        EXPECT_GE(holder.GetHeight(), 761);
        // The round buttons hang from the bottom edge and move down as the holder grows. At a
        // height of 812.9 the achievements button stands at 812.9 - 135.3 = 677.6 and the
        // statistics button at 812.9 - 270.6 = 542.3.
        EXPECT_FLOAT_EQ(holder.GetHeight() - 1.1f * 123, menu->GetAchievementsButton()->GetY());
        EXPECT_FLOAT_EQ(holder.GetHeight() - 2.2f * 123, menu->GetStatisticsButton()->GetY());
    }
}

TEST_F(Menu, WithoutAServerTheStatusSaysNotLoggedInOrOffline) {
    Frames(2);
    EXPECT_EQ("prof_state_not_logged", std::string(menu->GetStatusLabel()->GetText().c_str()));
    // Having an account is what separates the two texts: without one the player is not logged in,
    // with one but no connection the player is offline.
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    Frames(2);
    EXPECT_EQ("prof_state_offline", std::string(menu->GetStatusLabel()->GetText().c_str()));
}

TEST_F(Menu, TheProfilePageOpensTheProfileScreenInTheRightStyle) {
    struct Row {
        const char* name;
        std::function<QOR::Component*(MenuScene1&)> target;
        VURN::ProfileVisualizationStyle style;
        float below; // the avatar stands above the holder: its lower part is tapped
    };
    const Row rows[] = {
        {"profiles button", [](MenuScene1& m) { return (QOR::Component*)m.GetProfilesButton(); }, VURN::PVS_LIST, 0},
        {"avatar", [](MenuScene1& m) { return (QOR::Component*)m.GetAvatar(); }, VURN::PVS_UPDATE, 200},
        {"login button", [](MenuScene1& m) { return (QOR::Component*)m.GetTapToLoginButton(); }, VURN::PVS_LOGIN,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reopen();
        TapOn(menu->GetToProfileButton());
        const CIwFVec2 at = CentreOf(*row.target(*menu));
        // The offset is added to the centre: the avatar is tapped 200 units below it, the two
        // buttons exactly at it.
        Tap(at.x, at.y + row.below);
        ASSERT_NE(nullptr, menu->GetProfileScene());
        EXPECT_EQ(row.style, menu->GetProfileScene()->GetVisualizationStyle());
        EXPECT_TRUE(menu->GetProfileScene()->IsActive());
        // Reopen removes the menu's scene alone, so the profile screen is taken off here. Left on
        // the stack, it would still be there when the next row opens its menu.
        game->RemoveScene(menu->GetProfileScene(), false);
    }
}

TEST_F(Menu, ARuleBookOpenedAgainReplacesThePreviousPage) {
    TapOn(menu->GetToExtrasButton());
    // Counts the web pages on the scene stack, closed ones included. That matters because the back
    // key leaves the page there: without the replacement the second opening would make the count
    // 2.
    auto pages = [this] {
        int count = 0;
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            count += game->GetScene(i)->Is(VURN::Web::CLASS_NAME) ? 1 : 0;
        return count;
    };
    TapOn(menu->GetRulesButton());
    EXPECT_TRUE(Logged("RB"));
    EXPECT_EQ(1, pages());
    Key(s3eKeyBack); // the page closes and stays on the stack
    // The menu has to be running again before the second tap, or the button would not react.
    EXPECT_FALSE(menu->IsPaused());
    TapOn(menu->GetRulesButton());
    EXPECT_EQ(1, pages());
}

TEST_F(Menu, ExtraButtonsOpenTheirScreensOrTheComingSoonNotice) {
    struct Row {
        const char* name;
        std::function<QOR::Component*(MenuScene1&)> target;
        int page;              // 0 profile, 1 main, 2 extras
        bool local;            // inside the local-game accordion
        const char* sceneOpened; // class on top of the scene stack, or null
        VURN::Game::ChangeSceneType change; // the main scene asked for at the end of the frame
    };
    const Row rows[] = {
        {"settings", [](MenuScene1& m) { return m.GetSettingsButton(); }, 1, false, VURN::SettingsScene::CLASS_NAME,
         VURN::Game::CST_NONE},
        {"credits", [](MenuScene1& m) { return m.GetCreditsButton(); }, 2, false, VURN::CreditsScene::CLASS_NAME,
         VURN::Game::CST_NONE},
        {"news", [](MenuScene1& m) { return m.GetNewsButton(); }, 2, false, nullptr, VURN::Game::CST_NONE},
        {"statistics", [](MenuScene1& m) { return m.GetStatisticsButton(); }, 0, false,
         VURN::StatisticsScene::CLASS_NAME, VURN::Game::CST_NONE},
        // Last: a scene change asked for stays pending for the rest of the test.
        {"challenges", [](MenuScene1& m) { return m.GetChallengesButton(); }, 1, true, nullptr,
         VURN::Game::CST_CHALLENGES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reopen();
        if (row.page == 2)
            TapOn(menu->GetToExtrasButton());
        if (row.page == 0)
            TapOn(menu->GetToProfileButton());
        if (row.local)
            OpenLocalGame();
        // Counted after the page change and the unfolding, directly before the tap, so the
        // difference comes from the tapped button alone.
        const unsigned scenesBefore = game->GetScenesCount();
        QOR::Component* target = row.target(*menu);
        // A button without a width has no area to hit, and the tap would fail for a reason that
        // has nothing to do with what the button opens.
        ASSERT_GT(target->GetWidth(), 0);
        TapOn(target);
        VURN::SimplePopupMessage* popup = menu->GetPopupMessage();
        EXPECT_EQ(row.change, game->GetPendingSceneChange());
        // A change of the main scene is only noted by the tap and carried out later. The menu must
        // therefore still be the current scene here, and there is neither a popup nor a new scene
        // to look for.
        if (row.change != VURN::Game::CST_NONE) {
            EXPECT_FALSE(popup->IsShown());
            EXPECT_EQ(menu.get(), game->getCurrentScene().get()) << "never inside the tap";
            continue;
        }
        if (!row.sceneOpened) {
            EXPECT_TRUE(popup->IsShown());
            // News without a news page set up here says so.
            EXPECT_EQ("news_no_page", std::string(popup->GetMessageLabel()->GetText()));
            continue;
        }
        EXPECT_FALSE(popup->IsShown());
        // Exactly one scene may be added, and it must be on top; the last index is the top of the
        // stack.
        ASSERT_EQ(scenesBefore + 1, game->GetScenesCount());
        Brask::BaseScene* top = game->GetScene(game->GetScenesCount() - 1);
        ASSERT_TRUE(top);
        EXPECT_TRUE(top->Is(row.sceneOpened));
    }
}

// A press and a release on a component, and the one frame in which the
// tap is taken: what the tap did at once, before any later frame.
#define MENU_TAP_ONE_FRAME(component)                                                                      \
    do {                                                                                                   \
        const CIwFVec2 at = CentreOf(*(component));                                                        \
        Button(true, at.x, at.y);                                                                          \
        Frame(50);                                                                                         \
        Button(false, at.x, at.y);                                                                         \
        Frame(16);                                                                                         \
    } while (false)

// Without a saved tutorial the tutorial button starts chapter 1 as it is
// tapped; the bug-report button opens its window without a pressed look.
TEST_F(Menu, TheTutorialStartsAndTheBugReportOpensAsTheirButtonsAreTapped) {
    OpenLocalGame();
    // One frame after the release is enough for the checks below, so a start put off to a later
    // frame would fail here. The ordinary tap helper could hide such a delay.
    MENU_TAP_ONE_FRAME(menu->GetTutorialButton());
    Brask::Ptr<VURN::GameSession> tutorial = game->GetVURNGameSession();
    ASSERT_TRUE(tutorial) << "the tutorial's game is made in the tap";
    EXPECT_TRUE(tutorial->ShouldBeTutorial());
    EXPECT_TRUE(Logged("MMXT"));
    // Drops the tutorial's game before the second half, so the next menu opens without a running
    // session.
    game->changeGameSession(nullptr, true);

    Reopen();
    TapOn(menu->GetToExtrasButton());
    MENU_TAP_ONE_FRAME(menu->GetBugReportButton());
    EXPECT_TRUE(Logged("MRBR"));
    EXPECT_EQ(VURN::Button::Normal, menu->GetBugReportButton()->GetState()) << "no pressed look";
}

// A first login whose terms wait for consent asks about linking, then for
// the consent. The consent is the question of that login only: another
// profile's login, answered in full, replaces the link question and asks
// for no consent when it closes.
TEST_F(Menu, TheConsentAfterTheLinkQuestionIsAskedOfItsOwnLoginOnly) {
    // A cleared link attempt marks the profile as not yet asked about linking, so its login brings
    // up the link question.
    auto account = [](VURN::Profile& who, const char* login) {
        who.onlineAccount = new Brask::OnlineAccount();
        who.onlineAccount->login = login;
        who.linkAttempt = false;
    };
    // Hands the menu the event of a finished login directly, so no server is needed. The event
    // carries its profile, which is how the menu can tell one player's login from another's. The
    // frames after it give the dialogs time to appear.
    auto login = [&](VURN::Profile& who, Brask::LoginServer::ResponseStatus status) {
        Brask::LoginServer::LoginResult result;
        result.status = status;
        menu->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(new Brask::SuccessfulLoginEvent(&who, result)), nullptr);
        Frames(40);
    };
    // Looks the window up by name among the children of the root area, so it reports whether the
    // window is on screen now.
    auto consentAsked = [&] { return bool(menu->GetRootArea()->GetChildrenByName("gdpr_window")); };
    account(*profile, "ann_online");
    Reopen();
    login(*profile, Brask::LoginServer::STATUS_PRIVACY_POLICY);
    ASSERT_NE(nullptr, menu->GetAchievSyncDialog());
    EXPECT_FALSE(consentAsked()) << "the link question comes first";

    Brask::Ptr<VURN::Profile> bob(new VURN::Profile());
    bob->name = "bob";
    account(*bob, "bob_online");
    ASSERT_EQ(0, game->GetProfiles()->AddProfile(bob.get(), true));
    // This login arrives while the first profile's link question is still open and its consent is
    // still waiting. Its status asks for no consent, so what was waiting must not be carried over
    // to it.
    login(*bob, Brask::LoginServer::STATUS_SUCCESS);
    ASSERT_NE(nullptr, menu->GetAchievSyncDialog()) << "bob's link question";
    // Closing the link question is the moment at which a waiting consent would be asked. If the
    // menu remembered just that a consent is due, and not whose, the window would appear here.
    Key(s3eKeyEsc);
    EXPECT_EQ(nullptr, menu->GetAchievSyncDialog());
    EXPECT_FALSE(consentAsked()) << "bob's login found the terms accepted";
}

// Another interface scale (the developer window's step, the settings'
// graphic options) scales the pages' parts; the page shown stays in view,
// and its arrow still leads to the page beside it.
TEST_F(Menu, AnotherInterfaceScaleResizesThePagesAndKeepsThePageShown) {
    struct Row {
        int page;
        float stripX;
    };
    // The strip stands at -2048 times the page. These values hold at the smaller scale too: the
    // pages' parts shrink, but the pages stay a full screen apart.
    const Row rows[] = {{0, 0}, {1, -2048}, {2, -4096}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        Reopen();
        if (row.page == 0)
            TapOn(menu->GetToProfileButton());
        if (row.page == 2)
            TapOn(menu->GetToExtrasButton());
        ASSERT_EQ(row.page, menu->GetCurrentPage());
        // One step down from a scale of 1.0 gives the 0.9 expected below. The frames that follow
        // let the menu apply it.
        game->StepUIScaling(-0.1f);
        Frames(5);
        EXPECT_NEAR(0.9f, menu->GetExtrasWindow()->GetScaleX(), 1e-4f);
        EXPECT_NEAR(0.9f, menu->GetMainPage()->GetScaleX(), 1e-4f);
        EXPECT_EQ(row.page, menu->GetCurrentPage());
        EXPECT_FLOAT_EQ(row.stripX, menu->GetPageStrip()->GetX()) << "the page shown is in view";
        if (row.page == 0) {
            EXPECT_EQ(menu->GetProfileHolder(), menu->GetAvatar()->GetParent());
        }
        if (row.page == 2) {
            // The arrow is tapped after the change of scale, so its new place and its target are
            // both tested: the strip must move from -4096 to -2048.
            TapOn(menu->GetExtrasBackButton());
            EXPECT_EQ(1, menu->GetCurrentPage());
            EXPECT_FLOAT_EQ(-2048, menu->GetPageStrip()->GetX()) << "the main page comes into view";
        }
        // The scale belongs to the game and survives Reopen. Without this step back the next row
        // would start at 0.9 and reach 0.8.
        game->StepUIScaling(0.1f);
    }
}

// The statistics page is closed by a change of the interface scale; the
// player opens it again at the new scale.
TEST_F(Menu, AnotherInterfaceScaleClosesTheStatisticsPage) {
    TapOn(menu->GetToProfileButton());
    TapOn(menu->GetStatisticsButton());
    Frames(5);
    // The scene is fetched once and used again after the change of scale, so closing the page
    // means hiding its view; the scene object itself has to remain.
    auto* statistics = dynamic_cast<VURN::StatisticsScene*>(game->GetSceneByHash(VURN::StatisticsScene::CLASS_NAME));
    ASSERT_NE(nullptr, statistics);
    ASSERT_NE(nullptr, statistics->GetPageView());
    ASSERT_TRUE(statistics->GetPageView()->IsVisible());
    game->StepUIScaling(-0.1f);
    Frames(5);
    EXPECT_FALSE(statistics->GetPageView()->IsVisible());
    game->StepUIScaling(0.1f);
}

// The consent window keeps the window's own close button: closing it so
// records no answer, signs nobody out and connects nothing.
TEST_F(Menu, TheConsentWindowsCloseButtonLeavesItUnanswered) {
    menu->ShowGDPRWindow();
    Frames(40);
    // This pointer keeps referring to the window after it has closed. That is why the check
    // further down asks the root area again instead of looking at this pointer.
    Brask::Ptr<QOR::Component> shown = menu->GetRootArea()->GetChildrenByName("gdpr_window");
    ASSERT_TRUE(shown);
    QOR::UITextButton* close = static_cast<VURN::GDPRWindow*>(shown.get())->GetCloseButton();
    ASSERT_NE(nullptr, close);
    EXPECT_TRUE(close->IsVisible());
    // Showing the window may have recorded events. They are cleared so that the list holds what
    // the close button causes and nothing earlier.
    events.events.clear();
    TapOn(close);
    Frames(40);
    EXPECT_FALSE(menu->GetRootArea()->GetChildrenByName("gdpr_window")) << "the window is gone";
    EXPECT_TRUE(events.events.empty()) << "neither agreed nor refused";
    // The game may have no network client at all, which also means that nothing was connected. If
    // there is one, it must not have left its inactive state.
    if (Brask::NetClient* client = game->GetNetClient()) {
        EXPECT_EQ(Brask::NetClient::INACTIVE, client->GetState());
    }
}

TEST_F(Menu, TheNewsOfANewVersionShowOnceWhenTheMenuOpens) {
    // Sets the version whose news were last seen to 0, so the game's own version counts as new at
    // the next opening.
    SeenNewsVersion(0);
    Reopen();
    Brask::Ptr<QOR::Component> window = menu->GetRootArea()->GetChildrenByName("updateNews");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsVisible());
    // The version is stored as soon as the window is shown, without waiting for the player to
    // close it. The second opening below finds the game's version there and shows nothing.
    Brask::Ptr<Brask::Config> seen = Brask::Config::LoadFromYaml("seenNews.yaml");
    ASSERT_TRUE(seen && seen->IsMap());
    EXPECT_EQ(game->version, seen->AsMapping().GetValueAsInt("version", 0));
    Reopen();
    EXPECT_FALSE(menu->GetRootArea()->GetChildrenByName("updateNews")) << "shown once per version";
}

TEST_F(MenuWorld, WithoutAProfileTheMenuAsksForOneAndTheBackKeyAsksToLeave) {
    // The empty set of profiles is put in place before the menu is opened, since the menu decides
    // while opening whether to ask for a profile. This is why the test uses the fixture that has
    // not opened one yet.
    game->SetProfiles(Brask::Ptr<QOR::Profiles>(new VURN::Profiles()));
    OpenMenu();
    VURN::ProfileScene* screen = menu->GetProfileScene();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(VURN::PVS_CREATE_NO_CANCEL, screen->GetVisualizationStyle());
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ("prof_state_not_logged", std::string(menu->GetStatusLabel()->GetText().c_str()));
    Key(s3eKeyBack);
    ASSERT_NE(nullptr, menu->GetExitDialog());
    EXPECT_TRUE(menu->GetExitDialog()->IsShown());
    // Staying brings the profile creation back.
    TapOn(menu->GetExitDialog()->GetNoButton());
    // The pointer was taken before the exit question. It must still be valid and show the same
    // creation screen again, still without a way to cancel, because the menu cannot go on without
    // a profile.
    EXPECT_EQ(VURN::PVS_CREATE_NO_CANCEL, screen->GetVisualizationStyle());
    EXPECT_TRUE(screen->IsActive());
}

namespace {

// A stand-alone event that carries nothing but its class name. The menu recognises it by that name
// and reads the languages from the downloader passed along as the event's source.
class LanguageList : public Brask::DataEvent {
public:
    const char* GetQORClassName() const override { return "LangListDownloadEvent"; }
};

// A downloader whose list names one pack.
void OfferOnly(QOR::LanguageDownloader& languages, const Brask::String& id) {
    Brask::ConfigSequence list;
    Brask::Ptr<Brask::ConfigMapping> pack(new Brask::ConfigMapping());
    pack->Set("id", id.c_str());
    list.Add(pack.get());
    languages.ProcessLangList(list, true);
}

} // namespace

TEST_F(Menu, ALanguageListWithoutTheCurrentLanguageRebuildsTheMenuOnTheNextFrame) {
    Brask::Ptr<QOR::LanguageDownloader> languages(new QOR::LanguageDownloader());
    // The order matters: a requested scene change stays pending, so the pass that expects none has
    // to come first.
    for (bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        OfferOnly(*languages, offered ? game->GetCurrentLanguage() : Brask::String("XX"));
        menu->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(new LanguageList()), languages.get());
        EXPECT_EQ(menu.get(), game->getCurrentScene().get()) << "never inside the handler";
        // "XX" does not match the current language, so the second list lacks it and the menu asks
        // for a new main menu. The handler just records the request; replacing the scene there
        // would destroy the menu while its own code is still running.
        EXPECT_EQ(offered ? VURN::Game::CST_NONE : VURN::Game::CST_MAIN_MENU, game->GetPendingSceneChange());
    }
}

TEST_F(Menu, ALanguageListWithANewerPackOfTheLanguageInUseMarksTheSettingsButton) {
    Brask::Ptr<QOR::LanguageDownloader> languages(new QOR::LanguageDownloader());
    const Brask::String current = game->GetCurrentLanguage();
    // Installed at stamp 1; the server's list offers stamp 1 again, then 2.
    Brask::ConfigSequence saved;
    Brask::Ptr<Brask::ConfigMapping> installed(new Brask::ConfigMapping());
    installed->Set("id", current.c_str());
    installed->Set("downloaded", true);
    // The stamp that later offers are compared with. An equal stamp is the pack already installed;
    // a higher one is an update.
    installed->Set("timestamp", 1);
    saved.Add(installed.get());
    languages->ProcessLangList(saved, true);
    for (int stamp : {1, 2}) {
        SCOPED_TRACE(stamp);
        Brask::ConfigSequence offered;
        Brask::Ptr<Brask::ConfigMapping> pack(new Brask::ConfigMapping());
        pack->Set("id", current.c_str());
        pack->Set("timestamp", stamp);
        offered.Add(pack.get());
        languages->ProcessLangList(offered, false);
        menu->ProcessDataEvent(Brask::Ptr<Brask::DataEvent>(new LanguageList()), languages.get());
        // Stamp 1 equals the installed one, so the circle stays at 0 and hidden. Stamp 2 is
        // higher, so the circle shows 1.
        EXPECT_EQ(stamp == 2 ? 1 : 0, menu->GetSettingsCircle()->GetNumber());
        EXPECT_EQ(stamp == 2, menu->GetSettingsCircle()->IsVisible());
    }
}

// Needs no menu or fixture, as the circle is made on its own. The numbers run 0, 3, 3, 5, 0: just
// the step from 3 to 5 is growth from a number already shown, so it alone starts an animation on
// the label.
TEST(MainMenuBadge, ShowsItsNumberOnlyAboveZeroAndPopsWhenItGrows) {
    QOR::NotifCircle circle(Brask::String("Friendlist/redcircle.png"));
    EXPECT_FALSE(circle.IsVisible());
    circle.SetNumber(3, true);
    EXPECT_TRUE(circle.IsVisible());
    EXPECT_EQ(nullptr, circle.GetLabel()->GetLongestAnim()) << "a first number does not pop";
    circle.SetNumber(3, true);
    EXPECT_EQ(nullptr, circle.GetLabel()->GetLongestAnim()) << "the same number does not pop";
    circle.SetNumber(5, true);
    EXPECT_NE(nullptr, circle.GetLabel()->GetLongestAnim());
    circle.SetNumber(0, true);
    EXPECT_FALSE(circle.IsVisible());
    // The label follows the number even while the circle is hidden, so it cannot show an old 5
    // when it appears again.
    EXPECT_EQ("0", std::string(circle.GetLabel()->GetText().c_str()));
    // Asking for the visibility to be worked out again must give the same result: at zero the
    // circle stays hidden.
    circle.SetVisibleIfShould();
    EXPECT_FALSE(circle.IsVisible());
}

// Windows of three shapes: the interface keeps its own size where the
// canvas is taller than 4 : 3, so the main page's avatar, buttons and
// arrows lie inside the window instead of running past its sides.
TEST_F(Menu, TheMainPageLiesInsideWindowsOfEveryShape) {
    struct Shape {
        int width, height;
    };
    // The shapes are 1.6, 1.33 and about 0.9 times as wide as they are high: wider than 4 : 3,
    // exactly 4 : 3, and taller than wide.
    for (const Shape& shape : {Shape{1280, 800}, Shape{1024, 768}, Shape{700, 780}}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        // The surface is changed before the menu opens, so that the menu is laid out for the new
        // window from the start.
        UseSurface(shape.width, shape.height);
        OpenMenu();
        EXPECT_LE(game->GetUIScaling(), 1.0f);
        const float right = menu->GetRootArea()->GetWidth(), bottom = menu->GetRootArea()->GetHeight();
        for (QOR::Component* part : std::initializer_list<QOR::Component*>{
                 menu->GetAvatar(), menu->GetLocalGameButton(), menu->GetOnlineGameButton(),
                 menu->GetToProfileButton(), menu->GetToExtrasButton()}) {
            ASSERT_NE(nullptr, part);
            // Two opposite corners of the part are taken to the coordinates of the whole window.
            // Which of them is left or upper can change if a part is mirrored or turned, so the
            // checks use the smaller and the larger value. One unit of slack allows for rounding.
            const CIwFVec2 a = part->GetWorldPosCenter2(CIwFVec2(0, 0));
            const CIwFVec2 b = part->GetWorldPosCenter2(CIwFVec2(part->GetWidth(), part->GetHeight()));
            EXPECT_GE(std::min(a.x, b.x), -1.0f) << part->GetQORClassName();
            EXPECT_LE(std::max(a.x, b.x), right + 1) << part->GetQORClassName();
            EXPECT_GE(std::min(a.y, b.y), -1.0f) << part->GetQORClassName();
            EXPECT_LE(std::max(a.y, b.y), bottom + 1) << part->GetQORClassName();
        }
    }
}

} // namespace MenuTest
