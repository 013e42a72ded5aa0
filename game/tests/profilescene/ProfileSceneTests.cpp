// The profile screen driven by taps, typing and the back key: refused
// names, the styles that cannot or can be cancelled, the list's order, a
// profile created end to end, and a profile removed through the list.
#include "ProfileSceneWorld.h"

#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "QORUICheckBox.h"
#include "QORUITextArea.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNConfirmDialog.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNProfileListAdapter.h"
#include "VURNSettingsButton.h"
#include "VURNSimplePopupMessage.h"

#include <functional>
#include <string>
#include <vector>

using VURN::ProfileScene;

namespace {

// Drives a ProfileScene by taps, typing and the back key, then reads the result from the screen,
// the profile store and the event log. A test usually stores profiles, makes one active where the
// style works on it, opens the screen in a style and acts on its widgets. The helpers here look
// into the list's row views and the store's count. Tests that open several screens in a loop drop
// the old one, or rebuild the whole world, before the next round.
class ProfileScreen : public ProfileSceneTest::World {
protected:
    // The texts of the list's rows from the top.
    std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        // The result follows the iteration order of the view container, so it reads from the top
        // only while that runs by rising index. The cast relies on each row view being a
        // UITextArea.
        for (const auto& [index, view] : screen->GetProfileList()->GetViews())
            texts.push_back(static_cast<QOR::UITextArea*>(view.get())->GetText().c_str());
        return texts;
    }
    // Finds a row by its list index, 0 being the top one, and gives null when the list holds no
    // view for it. The index follows the sort order, not the order of adding. The list keeps
    // ownership of the view, so fetch the row again after the list has changed.
    QOR::Component* Row(int index) {
        const auto& views = screen->GetProfileList()->GetViews();
        auto found = views.find(index);
        return found == views.end() ? nullptr : found->second.get();
    }
    int StoredCount() const { return int(store->GetProfilesCount()); }
};

TEST_F(ProfileScreen, RefusedNamesShowTheirErrorAndAddNothing) {
    // If both keys gave the same text, the label checks below could not tell one refusal from the
    // other.
    ASSERT_NE(Common("prof_profile_name_err1"), Common("prof_profile_name_err2"));
    // Serves two checks: it is the name that "kIM" collides with, and it makes the expected count
    // 1 after each refusal.
    AddStored("Kim", 1);
    struct Case {
        const char* typed;
        const char* error;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstu", "prof_profile_name_err2"}, // 21 letters
        {"a<b", "prof_profile_name_err2"},
        {"a/b", "prof_profile_name_err2"},
        {"   ", "prof_profile_name_err2"}, // enables the button, empty once trimmed
        {"kIM", "prof_profile_name_err1"}, // taken in another letter case
    };
    // Each name gets a newly opened screen, so the confirm button starts disabled and the error
    // label hidden, whatever the previous row left behind.
    for (const Case& c : cases) {
        Open(VURN::PVS_CREATE);
        EXPECT_FALSE(screen->IsConfirmEnabled()) << "nothing typed yet";
        EXPECT_TRUE(screen->GetConfirmButton()->HasVisualState(QOR::Component::Faded)) << "dimmed while disabled";
        // The tap is made although the button is disabled: the error label staying hidden shows
        // that the name check did not run.
        TapOn(screen->GetConfirmButton());
        EXPECT_FALSE(screen->GetErrorLabel()->IsVisible()) << "a disabled confirm does nothing";

        TypeInto(screen->GetNameInput(), c.typed);
        // The button asks only for some text, so even three spaces enable it. The real name check
        // runs on the tap that follows.
        EXPECT_TRUE(screen->IsConfirmEnabled()) << c.typed;
        EXPECT_FALSE(screen->GetConfirmButton()->HasVisualState(QOR::Component::Faded)) << c.typed;
        TapOn(screen->GetConfirmButton());
        EXPECT_TRUE(screen->IsActive()) << c.typed;
        EXPECT_TRUE(screen->GetErrorLabel()->IsVisible()) << c.typed;
        EXPECT_EQ(Common(c.error), std::string(screen->GetErrorLabel()->GetText())) << c.typed;
        EXPECT_EQ(1, StoredCount()) << c.typed;
        game->RemoveScene(screen.get(), false);
        // The scene has left the game by now; letting go of the pointer as well keeps the next
        // round from using the old screen.
        screen = nullptr;
    }
}

TEST_F(ProfileScreen, OnlyCancellableStylesCloseOnBackKeyOrOutsideTap) {
    AddStored("Kim", 1);
    // The update and account styles in the table work on the active profile, so one has to be set
    // before they open.
    ASSERT_EQ(QOR::Profiles::RESULT_OK, store->SetActiveProfile("Kim"));
    struct Case {
        VURN::ProfileVisualizationStyle style;
        bool backKey; // else a tap outside the window
        bool closes;
        const char* cancelEvent; // reported when it closes
    };
    // The two ways out are separate rules. PVS_CREATE ignores an outside tap but closes on the
    // back key, PVS_CREATE_NO_CANCEL ignores both, and PVS_ACCOUNT_MANAGE closes without reporting
    // any of the cancel events.
    const Case cases[] = {
        {VURN::PVS_CREATE_NO_CANCEL, true, false, ""}, {VURN::PVS_CREATE_NO_CANCEL, false, false, ""},
        {VURN::PVS_CREATE, false, false, ""},          {VURN::PVS_CREATE, true, true, "CPXC"},
        {VURN::PVS_UPDATE, false, true, "UPXC"},       {VURN::PVS_LIST, false, true, "PRXC"},
        {VURN::PVS_ACCOUNT_NEW, false, false, ""},     {VURN::PVS_ACCOUNT_NEW, true, true, "NAXC"},
        {VURN::PVS_LOGIN, true, true, "OLXC"},         {VURN::PVS_LOGIN_REMEMBERED, true, true, "OLXC"},
        {VURN::PVS_LOGIN_LINKED, true, true, "OLXC"},  {VURN::PVS_ACCOUNT_MANAGE, true, true, ""},
    };
    for (const Case& c : cases) {
        // The log gathers events across rows. Three login styles in a row report OLXC, so without
        // clearing, the second and third would pass on the event of the first.
        events.events.clear();
        Open(c.style);
        if (c.backKey)
            BackKey();
        else
            Tap(30, 30);
        EXPECT_EQ(!c.closes, screen->IsActive()) << c.style << (c.backKey ? " back key" : " outside tap");
        // The kit stands for the opener: it is paused while the screen is up, so a screen that
        // stays open must leave it paused.
        EXPECT_EQ(!c.closes, kit->IsPaused()) << c.style << ": the opener resumes only when it closes";
        // Checks all five codes, not just the expected one. For PVS_UPDATE, UPXC must be logged
        // and the other four must not; for an empty cancelEvent none of the five may appear.
        for (const char* code : {"CPXC", "UPXC", "PRXC", "NAXC", "OLXC"})
            EXPECT_EQ(std::string(code) == c.cancelEvent, Logged(code)) << c.style << " " << code;
        game->RemoveScene(screen.get(), false);
        screen = nullptr;
    }
    Open(VURN::PVS_CREATE_NO_CANCEL);
    EXPECT_FALSE(screen->GetWindow()->GetCloseBtn()->IsVisible());
}

// The account page has no title: the active profile's big avatar stands
// in its place, above the page's buttons.
TEST_F(ProfileScreen, TheAccountPageShowsTheActiveProfilesBigAvatarInPlaceOfTheTitle) {
    AddStored("Kim", 1);
    // Must come before Open, since the page takes the avatar's name from the active profile.
    ASSERT_EQ(QOR::Profiles::RESULT_OK, store->SetActiveProfile("Kim"));
    Open(VURN::PVS_ACCOUNT_MANAGE);
    VURN::Avatar* avatar = screen->GetBigAvatar();
    ASSERT_NE(nullptr, avatar);
    // Whether a part is in use shows in its parent: the screen detaches the parts a style does not
    // need, so a null parent means not on the page.
    EXPECT_NE(nullptr, avatar->GetParent()) << "the avatar is shown";
    EXPECT_EQ(nullptr, screen->GetTitleLabel()->GetParent()) << "no title";
    EXPECT_EQ("Kim", std::string(avatar->GetNameLabel()->GetText()));
    EXPECT_GE(avatar->GetWidth(), 300.0f) << "the big layout";
    // The avatar's lower edge and the button's upper edge are both turned into world coordinates,
    // because their local ones have different origins. World y grows downwards, so the smaller
    // value is higher up.
    const CIwFVec2 avatarFoot = avatar->GetWorldPosCenter2(CIwFVec2(0, avatar->GetHeight()));
    QOR::Component& first = *screen->GetSecondButton();
    EXPECT_LE(avatarFoot.y, first.GetWorldPosCenter2(CIwFVec2(0, 0)).y) << "above the buttons";
    // Other styles keep their title.
    screen->SetVisualizationStyle(VURN::PVS_UPDATE);
    // The same open screen changes style here, so title and avatar have to swap places again and
    // not just be set up once at opening.
    EXPECT_NE(nullptr, screen->GetTitleLabel()->GetParent());
    EXPECT_EQ(nullptr, avatar->GetParent());
}

TEST_F(ProfileScreen, ListShowsMostRecentlyUsedFirst) {
    // The number is the time of last use. 9, 7, 5 must give Bob, Cyd, Ann, which is neither the
    // order of adding nor the alphabet.
    AddStored("Ann", 5);
    AddStored("Bob", 9);
    AddStored("Cyd", 7);
    Open(VURN::PVS_LIST);
    EXPECT_EQ((std::vector<std::string>{"Bob", "Cyd", "Ann"}), RowTexts());
    EXPECT_EQ(Common("prof_set_active_profile"), std::string(screen->GetTitleLabel()->GetText()));
    EXPECT_FALSE(screen->IsConfirmEnabled()) << "no row chosen yet";

    // Index 1 is Cyd, the middle row, so a confirm that simply took the first or the last row
    // would fail below.
    TapOn(Row(1));
    EXPECT_TRUE(screen->IsConfirmEnabled());
    TapOn(screen->GetConfirmButton());
    EXPECT_FALSE(screen->IsActive());
    ASSERT_NE(nullptr, store->GetActiveProfile());
    EXPECT_EQ("Cyd", std::string(store->GetActiveProfile()->name.c_str()));
}

TEST_F(ProfileScreen, CreatingTakesNameGenderAndColourAndActivatesTheProfile) {
    AddStored("Kim", 1);
    Open(VURN::PVS_CREATE_NO_CANCEL);
    VURN::AvatarChooser* chooser = screen->GetAvatarChooser();
    // Kept to prove that the colour button moved on; the test does not depend on which colour the
    // chooser starts with.
    const Brask::Color first = chooser->GetColor();
    // A single tap must lead to female, so this also relies on the chooser starting on male.
    TapOn(chooser->GetGenderButton());
    TapOn(chooser->GetColorButton());
    ASSERT_EQ(Brask::GENDER_FEMALE, chooser->GetGender());
    ASSERT_NE(first, chooser->GetColor());

    // Spaces on both sides: the lookup of "Eva" below succeeds only if the name was trimmed before
    // it was stored.
    TypeInto(screen->GetNameInput(), "  Eva ");
    TapOn(screen->GetConfirmButton());

    EXPECT_FALSE(screen->IsActive()) << "the screen closed";
    EXPECT_FALSE(kit->IsPaused());
    Brask::Ptr<QOR::Profile> eva = store->GetProfile("Eva");
    ASSERT_NE(nullptr, eva) << "stored trimmed";
    // Compares the objects, not the names: the stored profile itself must be the active one.
    EXPECT_EQ(eva, store->GetActiveProfile());
    // The screen must create the game's own profile class and not a plain QOR::Profile.
    EXPECT_TRUE(eva->Is(VURN::Profile_ClassName));
    EXPECT_EQ(Brask::GENDER_FEMALE, eva->gender);
    // The chooser can still be read after closing, because the test's screen pointer keeps the
    // scene and its parts alive.
    EXPECT_EQ(chooser->GetColor(), eva->favouriteColor);
    EXPECT_EQ(chooser->GetAvatar()->GetAvatarFile(), eva->avatar);
    EXPECT_TRUE(Logged("CP")) << "opening";
    EXPECT_TRUE(Logged("CPXN")) << "created";
    EXPECT_FALSE(Logged("CPXC")) << "a creation is no cancel";
}

// The game-server connection of the profile that was active closes when
// another profile is created or chosen: it is signed in as the old account.
TEST_F(ProfileScreen, CreatingOrChoosingAProfileClosesTheOldAccountsConnection) {
    // The lambdas capture this and not the screen, so they look up the screen pointer when they
    // run, after Open has set it in the loop.
    const struct {
        const char* name;
        VURN::ProfileVisualizationStyle style;
        std::function<void()> act;
    } rows[] = {
        {"a new profile", VURN::PVS_CREATE_NO_CANCEL,
         [this] {
             TypeInto(screen->GetNameInput(), "Eva");
             TapOn(screen->GetConfirmButton());
         }},
        {"another stored profile", VURN::PVS_LIST,
         [this] {
             TapOn(Row(1));
             TapOn(screen->GetConfirmButton());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Kim's later use puts it in row 0 and Lou in row 1, so the tap on row 1 chooses a profile
        // other than the active one.
        AddStored("Kim", 9);
        AddStored("Lou", 5);
        Brask::Ptr<QOR::Profile> kim = store->GetProfile("Kim");
        kim->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        kim->onlineAccount->login = "kim";
        store->SetActiveProfile(kim.get());
        Brask::NetClient* client = game->GetNetClient();
        ASSERT_NE(nullptr, client);
        Brask::NetClient::ConnectionParams params;
        params.token = "any";
        params.endpoints = {"wss://127.0.0.1:1/game"};
        // Nobody has to answer at the endpoint: the test only needs the client to have left
        // INACTIVE.
        ASSERT_TRUE(client->OpenConnection(Brask::Ptr<Brask::NetClientProfile>(kim.get()), params));
        // Without this the INACTIVE check after the action would also pass for a connection that
        // never started.
        ASSERT_NE(Brask::NetClient::INACTIVE, client->GetState());
        Open(row.style);
        row.act();
        EXPECT_FALSE(screen->IsActive()) << "the screen closed";
        EXPECT_NE(kim, store->GetActiveProfile());
        EXPECT_EQ(Brask::NetClient::INACTIVE, client->GetState());
        // Closes again whatever the check above found, so a failed row does not carry an open
        // connection into the teardown.
        client->CloseConnection();
        // Rebuilds the world by hand so that the next row can add Kim and Lou to a new store.
        // After the last row the fresh SetUp leaves something for the framework's own TearDown to
        // take down.
        TearDown();
        SetUp();
    }
}

TEST_F(ProfileScreen, UpdateWritesTheChooserIntoTheActiveProfile) {
    AddStored("Kim", 1);
    ASSERT_EQ(QOR::Profiles::RESULT_OK, store->SetActiveProfile("Kim"));
    Brask::Ptr<QOR::Profile> kim = store->GetProfile("Kim");
    // Changed before opening, so the chooser can show female only by reading the profile.
    kim->gender = Brask::GENDER_FEMALE;
    Open(VURN::PVS_UPDATE);
    VURN::AvatarChooser* chooser = screen->GetAvatarChooser();
    EXPECT_EQ(Brask::GENDER_FEMALE, chooser->GetGender()) << "set from the profile";
    EXPECT_TRUE(screen->IsConfirmEnabled());
    // One tap turns female back to male; the confirm must then write that into this same profile
    // object, which the test still holds.
    TapOn(chooser->GetGenderButton());
    TapOn(screen->GetConfirmButton());
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(Brask::GENDER_MALE, kim->gender);
    EXPECT_TRUE(Logged("UPXO"));
}

// The editor is titled as an editor and renames the profile: a taken name
// is refused with its error, a free one renames the stored, active profile.
TEST_F(ProfileScreen, TheEditorRenamesTheActiveProfile) {
    AddStored("Kim", 1);
    AddStored("Ann", 2);
    ASSERT_EQ(QOR::Profiles::RESULT_OK, store->SetActiveProfile("Kim"));
    Brask::Ptr<QOR::Profile> kim = store->GetProfile("Kim");
    Open(VURN::PVS_UPDATE);
    EXPECT_EQ(Common("prof_update_profile"), std::string(screen->GetTitleLabel()->GetText()));
    ASSERT_EQ(screen->GetNameInput()->GetParent() != nullptr, true) << "the name is offered for change";
    EXPECT_STREQ("Kim", screen->GetNameInput()->GetText().c_str());

    // Replaces the text of the name input. The tap gives it the focus, then the backspaces empty
    // it, since TypeInto adds to what is there. Eight presses are more than the three letters of
    // "Kim" or "ann" need; a longer name would need a higher count.
    auto retype = [this](const char* name) {
        TapOn(screen->GetNameInput());
        for (int i = 0; i < 8; ++i) {
            SDL_Event key = {};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_BACKSPACE;
            s3eTextInputHandleSDLEvent(key);
        }
        TypeInto(screen->GetNameInput(), name);
    };
    // Differs from the stored "Ann" only in letter case, which must still count as taken.
    retype("ann");
    TapOn(screen->GetConfirmButton());
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(Common("prof_profile_name_err1"), std::string(screen->GetErrorLabel()->GetText()));
    EXPECT_EQ("Kim", std::string(kim->name.c_str())) << "a taken name leaves the profile as it was";

    retype("Kira");
    TapOn(screen->GetConfirmButton());
    EXPECT_FALSE(screen->IsActive());
    // Finding the same object under the new name, and nothing under the old one, shows a rename
    // and not a copy.
    EXPECT_EQ(kim, store->GetProfile("Kira"));
    EXPECT_EQ(nullptr, store->GetProfile("Kim"));
    EXPECT_EQ(kim, store->GetActiveProfile());
}

TEST_F(ProfileScreen, RemovingAsksFirstAndNeverOffersTheLastProfile) {
    AddStored("Ann", 5);
    AddStored("Bob", 9);
    Open(VURN::PVS_LIST);
    // The adapter has one remove button for the whole list and hangs it on the selected row, which
    // is why the same pointer serves for every row here.
    VURN::Button* remove = screen->GetListAdapter()->GetRemoveButton();
    EXPECT_FALSE(remove->IsVisible()) << "no row selected";

    TapOn(Row(1)); // Ann
    ASSERT_TRUE(remove->IsVisible());
    EXPECT_EQ(Row(1), remove->GetParent()) << "on the selected row";
    TapOn(remove);
    VURN::ConfirmDialog* question = screen->GetConfirmDialog();
    ASSERT_TRUE(question->open);
    EXPECT_EQ(Common("prof_delete_this_profile"), std::string(question->GetMessageLabel()->GetText()));
    TapOn(question->GetNoButton());
    EXPECT_FALSE(question->open);
    EXPECT_EQ(2, StoredCount()) << "no keeps the profile";

    // Answering no keeps the row selected and the button in place, so the question can be asked
    // again without a new tap on the row.
    TapOn(remove);
    ASSERT_TRUE(question->open);
    TapOn(question->GetYesButton());
    EXPECT_FALSE(question->open);
    EXPECT_EQ(1, StoredCount());
    EXPECT_EQ(nullptr, store->GetProfile("Ann"));
    // The open list must drop the row at once, without the screen being opened again.
    EXPECT_EQ((std::vector<std::string>{"Bob"}), RowTexts());
    EXPECT_TRUE(screen->IsActive()) << "the list stays open";
    EXPECT_TRUE(Logged("PRDEL"));

    // Bob has moved up to row 0 and is the only profile left, so selecting him must not bring the
    // button back.
    TapOn(Row(0));
    EXPECT_FALSE(remove->IsVisible()) << "the last profile cannot be removed";
}

TEST_F(ProfileScreen, TheAccountFormChecksItsFieldsInOrderBeforeAskingTheServer) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    Open(VURN::PVS_ACCOUNT_NEW);
    EXPECT_EQ(Common("prof_online_account_new"), std::string(screen->GetTitleLabel()->GetText()));
    EXPECT_FALSE(screen->GetPrivacyCheck()->IsChecked()) << "the box starts unticked";
    struct Case {
        const char* login;
        const char* email;
        const char* password;
        const char* repeated;
        const char* error;
    };
    // The rows fix the order of the checks. The third breaks two rules, a password of four
    // characters and an incomplete address, and must report the password; with five characters the
    // same address is what gets reported.
    const Case cases[] = {
        {"an", "ann@example.test", "abcde", "abcde", "prof_login_err"}, // two characters: not a login
        {"ann", "ann@example.test", "abcde", "abcdf", "err_passwords_not_same"},
        {"ann", "ann@", "abcd", "abcd", "err_password_short"}, // told before the address
        {"ann", "ann@", "abcde", "abcde", "err_email_not_valid"},
    };
    for (const Case& c : cases) {
        // Setting the same style again has to reset the form. If the privacy box kept its tick
        // from the row before, the confirm button would be enabled too early and the tap below
        // would untick it.
        screen->SetVisualizationStyle(VURN::PVS_ACCOUNT_NEW);
        Frames(3);
        TypeInto(screen->GetNameInput(), c.login);
        TypeInto(screen->GetEmailInput(), c.email);
        TypeInto(screen->GetPasswordInput(), c.password);
        TypeInto(screen->GetRepeatInput(), c.repeated);
        EXPECT_FALSE(screen->IsConfirmEnabled()) << c.error << ": the privacy box is not ticked";
        TapOn(screen->GetPrivacyCheck());
        Frames(3);
        ASSERT_TRUE(screen->IsConfirmEnabled()) << c.error;
        TapOn(screen->GetConfirmButton());
        EXPECT_EQ(Common(c.error), std::string(screen->GetErrorLabel()->GetText())) << c.login << " " << c.email;
        EXPECT_TRUE(screen->GetErrorLabel()->IsVisible());
        // Tells a refusal by the form's own checks from one that came after a login had been
        // started.
        EXPECT_FALSE(screen->IsLoginRunning()) << c.error << ": nothing was sent";
    }
}

// With no privacy page configured the form's "Privacy policy" says so, as
// the main menu's Extras does, in a notice over the form that OK or the
// back key closes while the form stays as it was.
TEST_F(ProfileScreen, ThePrivacyLinkWithoutAPageSaysThisEditionHasNone) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    Open(VURN::PVS_ACCOUNT_NEW);
    // The notice appears only when no page is configured, so the rest of the test makes sense only
    // under this condition.
    ASSERT_TRUE(VURN::Game::GetPrivacyLink().isEmpty()) << "the shipped configuration names no page";
    VURN::SimplePopupMessage* notice = screen->GetNotice();
    ASSERT_NE(nullptr, notice);
    EXPECT_FALSE(notice->IsShown());
    // A mark to recognise the form by: the text must still be there after each notice has closed.
    TypeInto(screen->GetNameInput(), "ann");
    TapOn(screen->GetTitleLabel()); // the keyboard goes away
    // Going round twice also shows that the notice can be opened again after it was closed.
    for (const char* closer : {"OK", "back key"}) {
        SCOPED_TRACE(closer);
        TapOn(screen->GetPrivacyLink());
        Frames(30);
        ASSERT_TRUE(notice->IsShown()) << "the tap answers";
        EXPECT_TRUE(notice->IsVisible());
        EXPECT_EQ(Common("privacy_no_page"), std::string(notice->GetMessageLabel()->GetText()));
        if (std::string(closer) == "OK")
            TapOn(notice->GetOkButton());
        else
            BackKey();
        Frames(30);
        EXPECT_FALSE(notice->IsShown());
        // On this style the back key normally closes the screen, so the notice has to take the key
        // before the form sees it.
        EXPECT_TRUE(screen->IsActive()) << "the form stays";
        EXPECT_EQ(VURN::PVS_ACCOUNT_NEW, screen->GetVisualizationStyle());
        EXPECT_EQ("ann", std::string(screen->GetNameInput()->GetText().c_str()));
    }
}

TEST_F(ProfileScreen, TabStepsThroughTheAccountFormsInputsInTheirOrder) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    Open(VURN::PVS_ACCOUNT_NEW);
    VURN::LabelInput* const order[] = {screen->GetNameInput(), screen->GetEmailInput(), screen->GetPasswordInput(),
                                       screen->GetRepeatInput()};
    TypeInto(order[0], "L");
    // Each Tab moves on to the next input, where typing then lands; after
    // the last it comes round to the login again.
    const char* const typed[] = {"E", "P", "R", "l"};
    // TypeHere sends keys to whichever input has the focus, so each letter shows where Tab has
    // led. The fourth Tab leaves the last input, and "l" must land in the login behind the "L"
    // typed first.
    for (const char* text : typed) {
        TabKey();
        TypeHere(text);
    }
    // "Ll" proves the round trip: the capital was typed at the start, the small letter after four
    // Tabs.
    EXPECT_EQ("Ll", std::string(order[0]->GetText().c_str()));
    EXPECT_EQ("E", std::string(order[1]->GetText().c_str()));
    EXPECT_EQ("P", std::string(order[2]->GetText().c_str()));
    EXPECT_EQ("R", std::string(order[3]->GetText().c_str()));

    // The login form: Tab goes from the password back to the login.
    screen->SetVisualizationStyle(VURN::PVS_LOGIN);
    Frames(3);
    TypeInto(screen->GetPasswordInput(), "p");
    TabKey();
    EXPECT_TRUE(screen->GetNameInput()->IsFocused());
    TabKey();
    EXPECT_TRUE(screen->GetPasswordInput()->IsFocused());
}

TEST_F(ProfileScreen, EachFormsInputsHintWhatTheFormAsksFor) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    struct Case {
        VURN::ProfileVisualizationStyle style;
        const char* login;
        // Null where the style asks for no password, in which case that hint is not checked.
        const char* password;
    };
    const Case cases[] = {
        {VURN::PVS_ACCOUNT_NEW, "prof_hint_create_login", "prof_hint_create_password"},
        {VURN::PVS_LOGIN, "prof_hint_login", "prof_hint_login_password"},
        {VURN::PVS_CREATE, "prof_profile_name", nullptr},
    };
    // Opens in a style other than the first row's, so every row is a real change and must replace
    // the hints of the style before it.
    Open(VURN::PVS_LOGIN);
    for (const Case& c : cases) {
        screen->SetVisualizationStyle(c.style);
        Frames(3);
        EXPECT_EQ(Common(c.login), std::string(screen->GetNameInput()->GetHint().c_str())) << c.style;
        if (c.password) {
            EXPECT_EQ(Common(c.password), std::string(screen->GetPasswordInput()->GetHint().c_str())) << c.style;
        }
    }
    // A login asks for the password already chosen.
    screen->SetVisualizationStyle(VURN::PVS_LOGIN);
    EXPECT_NE(Common("prof_hint_create_password"), std::string(screen->GetPasswordInput()->GetHint().c_str()));
}

// A password typed into the login form, then "New account": the new
// form's fields start empty and unfocused, each showing its hint, and
// what is typed next goes nowhere until a field is tapped.
TEST_F(ProfileScreen, TheNewAccountFormOpensWithEveryFieldEmptyAndHinted) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    Open(VURN::PVS_LOGIN);
    // Leaves the password input both filled and focused, the state that must not carry over into
    // the new form.
    TypeInto(screen->GetPasswordInput(), "secret");
    ASSERT_EQ("secret", std::string(screen->GetPasswordInput()->GetText().c_str()));
    TapOn(screen->GetSecondButton());
    ASSERT_EQ(VURN::PVS_ACCOUNT_NEW, screen->GetVisualizationStyle());
    for (VURN::LabelInput* input : {screen->GetNameInput(), screen->GetEmailInput(), screen->GetPasswordInput(),
                                    screen->GetRepeatInput()}) {
        SCOPED_TRACE(input->GetHint().c_str());
        EXPECT_TRUE(input->GetText().isEmpty());
        EXPECT_FALSE(input->IsFocused());
        ASSERT_NE(nullptr, input->GetHintLabel());
        EXPECT_TRUE(input->GetHintLabel()->IsVisible()) << "the hint shows";
    }
    // No input has the focus now. The password field had it on the login form, so it is the one
    // that could still catch the key.
    TypeHere("x");
    EXPECT_TRUE(screen->GetPasswordInput()->GetText().isEmpty()) << "no hidden field takes the keys";
}

TEST_F(ProfileScreen, LoginStylesFillTheLoginAsTheirOpenerAsks) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    Open(VURN::PVS_LOGIN);
    // The profile has no online account yet, so its own name is offered as the login.
    EXPECT_EQ("ann", std::string(screen->GetNameInput()->GetText().c_str())) << "the profile's name";
    EXPECT_EQ(Common("prof_new_account"), std::string(screen->GetSecondButton()->GetLabel()->GetText()));
    EXPECT_FALSE(screen->IsConfirmEnabled()) << "no password yet";
    TypeInto(screen->GetPasswordInput(), "secret");
    EXPECT_TRUE(screen->IsConfirmEnabled());
    TapOn(screen->GetTitleLabel()); // the keyboard goes away
    TapOn(screen->GetSecondButton());
    EXPECT_EQ(VURN::PVS_ACCOUNT_NEW, screen->GetVisualizationStyle());
    EXPECT_TRUE(screen->GetPasswordInput()->GetText().isEmpty()) << "a style change empties the passwords";

    // Has to be set before the style, because the login is filled in during the style change.
    screen->rememberedLogin = "bob";
    screen->SetVisualizationStyle(VURN::PVS_LOGIN_REMEMBERED);
    EXPECT_EQ("bob", std::string(screen->GetNameInput()->GetText().c_str()));
    // The passwords were emptied by the style change, and still the button is enabled.
    EXPECT_TRUE(screen->IsConfirmEnabled()) << "style 7 is always confirmable";

    Brask::Ptr<QOR::Profile> ann = store->GetProfile("ann");
    // With an account on the active profile the linked style must show the account's login and not
    // the profile's name "ann".
    ann->onlineAccount = new Brask::OnlineAccount();
    ann->onlineAccount->login = "ann-online";
    screen->SetVisualizationStyle(VURN::PVS_LOGIN_LINKED);
    EXPECT_EQ("ann-online", std::string(screen->GetNameInput()->GetText().c_str()));
    EXPECT_FALSE(screen->GetNameInput()->IsEnabled()) << "the account's own login";
}

TEST_F(ProfileScreen, TheLoginFormsOfferThePasswordRecoveryFromTheOpening) {
    AddStored("ann", 1);
    store->SetActiveProfile("ann");
    Brask::Ptr<QOR::Profile> ann = store->GetProfile("ann");
    ann->onlineAccount = new Brask::OnlineAccount();
    ann->onlineAccount->login = "ann-online";
    const struct {
        VURN::ProfileVisualizationStyle style;
        bool offered;
    } rows[] = {{VURN::PVS_LOGIN, true}, {VURN::PVS_LOGIN_LINKED, true}, {VURN::PVS_LOGIN_REMEMBERED, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.style));
        // Keeps a recovery event of an earlier row from answering for this one.
        events.events.clear();
        // Only the first row opens a screen; the later ones switch its style, so the third button
        // must also come and go on a screen already in use.
        if (!screen)
            Open(row.style);
        else
            screen->SetVisualizationStyle(row.style);
        VURN::ButtonRound* third = screen->GetThirdButton();
        // Offered means both attached and visible. A detached button counts as not offered,
        // whatever its own visible flag says.
        EXPECT_EQ(row.offered, third->GetParent() != nullptr && third->IsVisible()) << "before any login";
        if (!row.offered)
            continue;
        EXPECT_EQ(Common("prof_recover_password"), std::string(third->GetLabel()->GetText()));
        TapOn(third);
        EXPECT_TRUE(Logged("OLXR")) << "the recovery page is asked for";
    }
}

// Nothing is stored here on purpose: with no profile to return to, closing must lead to the
// creation form that cannot be cancelled, on the same screen.
TEST_F(ProfileScreen, ClosingTheRememberedLoginWithoutAnyProfileAsksForOne) {
    Open(VURN::PVS_LOGIN_REMEMBERED);
    TapOn(screen->GetWindow()->GetCloseBtn().get());
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(VURN::PVS_CREATE_NO_CANCEL, screen->GetVisualizationStyle());
    EXPECT_TRUE(screen->IsNoCancel());
}

} // namespace
