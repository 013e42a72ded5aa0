// The create-session dialog opened by "New Game" on the real lobby scene:
// the settings it writes, the speed lists, the seat reservations through
// the reservation dialog and its login search, and the back button.
#include "LobbyUiFixture.h"

#include "QORCreateSessionDialog.h"
#include "QORReservationDialog.h"
#include "QORUserFindAutocomplete.h"

using Brask::Ptr;
using QOR::CreateSessionDialog;
using QOR::UIDropdown;

namespace {

// Each test starts with the dialog already open over a signed-in lobby. The helpers act through
// taps, typed text and server answers, so a test exercises the same path as a player.
class CreateDialog : public LobbyUiTest::Fixture {
protected:
    void SetUp() override {
        LobbyUiTest::Fixture::SetUp();
        SignIn(1001, "me");
        // The three arguments are the open, running and finished sessions. All are empty, so no
        // other session is in the lobby when the dialog opens.
        ReceiveLists("", "", "");
        OpenLobby(NewLobby());
        Tap(lobbyScene->GetNewGameButton());
        dialog = lobbyScene->GetCreateDialog();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use the dialog without checking it again.
        ASSERT_TRUE(dialog && dialog->IsShown());
    }
    // Lets a derived fixture supply its own lobby scene. SetUp calls it when the fixture object is
    // complete, so an override is reached, which a call from the constructor would not do.
    virtual QOR::MultiplayerLobbyV2* NewLobby() { return nullptr; }
    // Opens the dropdown and taps its item. Tapped again less than a second
    // after the list chose it, the item is only confirmed in the list, which
    // the dropdown does not hear: the list stays open, and a tap beside the
    // items closes it with the selection, as a person would.
    void Choose(UIDropdown* dropdown, int item) {
        // A failed ASSERT leaves only this helper. The calling test goes on with its next line, so
        // one failure here can draw further ones after it.
        ASSERT_TRUE(dropdown);
        Tap(dropdown);
        ASSERT_TRUE(dropdown->IsOpened());
        // The views are looked up by item index, and an item without a view is reported by its
        // number instead of being dereferenced.
        auto row = dropdown->GetList()->GetViews().find(item);
        ASSERT_NE(row, dropdown->GetList()->GetViews().end()) << item;
        // This has to be read before the tap. Afterwards the selected index equals the item in
        // both cases, and the two could not be told apart.
        const bool chosenAlready = dropdown->GetList()->GetSelectedIndex() == item;
        Tap(row->second.get());
        // The list is asked again whether it is open, because a tap beside a list that has already
        // closed would land on whatever lies under it.
        if (chosenAlready && dropdown->IsOpened())
            TapBesideTheList(dropdown);
        // Both ways end here with a closed list, so the next tap of a test cannot hit a leftover
        // item.
        EXPECT_FALSE(dropdown->IsOpened());
    }
    // Left of the open list, else right of it.
    void TapBesideTheList(UIDropdown* dropdown) {
        QOR::UIScrollList* list = dropdown->GetList();
        const float left = list->GetWorldPos2(CIwFVec2(0, 0)).x;
        // One side needs a free strip for the tap. A list that starts at x 240 is tapped beside at
        // x 5; one that starts at 0 and is 800 wide ends before 1270 and is tapped beside at x
        // 1275.
        ASSERT_TRUE(left > 10 || left + list->GetWidth() < 1270) << "the list spans the screen";
        TapAt(left > 10 ? 5.0f : 1275.0f, 360);
    }
    // Gives the short names in the adapter's order, or an empty list when the dropdown has no
    // adapter. The cast is unchecked, so pass only dropdowns whose adapter is a
    // UIBigPreviewDropdown.
    static std::vector<std::string> Names(UIDropdown* dropdown) {
        std::vector<std::string> names;
        auto* adapter = static_cast<QOR::UIBigPreviewDropdown*>(dropdown->GetAdapter());
        for (int i = 0; adapter && i < adapter->GetCount(); ++i)
            names.push_back(adapter->GetItem(i).shortName.c_str());
        return names;
    }
    // Needs an adapter and a selected item, as both are used without a check.
    static std::string Selected(UIDropdown* dropdown) {
        auto* adapter = static_cast<QOR::UIBigPreviewDropdown*>(dropdown->GetAdapter());
        return adapter->GetItem(dropdown->GetList()->GetSelectedIndex()).shortName.c_str();
    }
    // "Create Game", then the settings of the session the lobby sent.
    Brask::ConfigMapping& Create() {
        // Requests from earlier steps are dropped first, so the count of one below belongs to this
        // tap alone.
        Game().sent.clear();
        Tap(dialog->GetSubmitButton());
        EXPECT_EQ(Game().Count(QOR::LobbyCreateSessionRequest::CLASS_NAME), 1u);
        // Stands in when there is no session or it has no settings. It is static because a
        // reference to it is returned; callers then read their own defaults, such as -1, and fail
        // on those values instead of crashing.
        static Brask::ConfigMapping none;
        QOR::MultiplayerSession* session = dialog->GetSession();
        return session && session->GetSettings() ? *session->GetSettings() : none;
    }
    // Picks "Reserved" for a seat and confirms the login the server offers.
    void Reserve(int seat, int reservedItem, const char* login, int userId) {
        // Seats count from 0. The index of "Reserved" depends on the seat: it is 1 in the second
        // seat's list and 2 in the lists of the third and fourth, so the caller has to pass it.
        Choose(dialog->GetSeatDropdown(seat), reservedItem);
        QOR::ReservationDialog* reservation = dialog->GetReservationDialog();
        ASSERT_TRUE(reservation && reservation->IsShown());
        // Confirm must be off at first, or its being enabled further down would prove nothing
        // about the offered login.
        EXPECT_FALSE(reservation->GetSubmitButton()->IsEnabled());
        Tap(reservation->GetAutocomplete());
        Type({login});
        // The second offer extends the typed login: for "bob" with id 2002 it is "bobby" with
        // 2003. The reservation must therefore take the exact match and not merely a login that
        // begins with the text.
        Offer({{userId, login}, {userId + 1, std::string(login).append("by").c_str()}});
        ASSERT_TRUE(reservation->GetSubmitButton()->IsEnabled()) << "the typed login was offered and picked";
        Tap(reservation->GetSubmitButton());
    }
    void BackKey() {
        // One press followed by one release, as a real key gives.
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyBack, pressed};
            game->HandleKeyboardEvent(&key);
        }
        // The tests look at the dialog after these frames, not at the moment of the key.
        Frames(25);
    }

    // Not owned by the fixture. Tests still read the session through it after Create has closed
    // the dialog, but once "New Game" is tapped again it has to be fetched anew from the lobby
    // scene.
    CreateSessionDialog* dialog = nullptr;
};

} // namespace

TEST_F(CreateDialog, TheUntouchedDialogCreatesALiveGameForTwoToFour) {
    EXPECT_EQ(std::string(dialog->GetNameInput()->GetText().c_str()), "me's game");
    Brask::ConfigMapping& settings = Create();
    EXPECT_EQ(std::string(dialog->GetSession()->GetName().c_str()), "me's game");
    // 2 is also the position of "NormalLive" in the live speed list that the next test reads.
    EXPECT_EQ(settings.GetValueAsInt("speed", -1), 2);
    EXPECT_TRUE(settings.GetValueAsBool("is_live", false));
    EXPECT_TRUE(dialog->GetSession()->IsLive());
    // The setting keys count from 1 while the dialog's seats count from 0, so seat 0 is written as
    // user_1. Two required and two optional seats give the 2 and the 4 expected below.
    const char* seats[] = {"required", "required", "optional", "optional"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::string(settings.GetValueAsString(("user_" + std::to_string(i + 1)).c_str(), "").c_str()),
                  seats[i]);
    EXPECT_EQ(settings.GetValueAsInt("required_players", -1), 2);
    EXPECT_EQ(settings.GetValueAsInt("maxPlayers", -1), 4);
    EXPECT_EQ(dialog->GetSession()->GetMaxPlayers(), 4);
    EXPECT_TRUE(dialog->GetSession()->GetReservations().empty());
    // A successful create closes the dialog, which is why tests that create twice tap "New Game"
    // in between.
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(CreateDialog, ChoosingTurnsOrLiveRebuildsTheSpeeds) {
    // The dialog starts as live, item 0, so item 1 is a real change and going back to 0 is
    // another. The selected name is at index 2 after both changes, although the lists have six and
    // four items.
    Choose(dialog->GetSynchroDropdown(), 1);
    EXPECT_EQ(Names(dialog->GetSpeedDropdown()),
              (std::vector<std::string>{"SuperFast", "Fast", "Slow Fast", "Normal", "Relax", "Unlimited"}));
    EXPECT_EQ(Selected(dialog->GetSpeedDropdown()), "Slow Fast");
    Choose(dialog->GetSynchroDropdown(), 0);
    EXPECT_EQ(Names(dialog->GetSpeedDropdown()),
              (std::vector<std::string>{"SuperFastLive", "FastLive", "NormalLive", "RelaxLive"}));
    EXPECT_EQ(Selected(dialog->GetSpeedDropdown()), "NormalLive");
}

TEST_F(CreateDialog, TheSeatKeysCountOnlyTheSeatsThatAreNotClosed) {
    struct Case {
        int seat3, seat4; // items: 0 required, 1 optional, 3 closed
        std::vector<std::string> keys;
        int required, max;
    };
    // In the first case the third seat is closed and the fourth is optional. The fourth moves up
    // to user_3, leaving three keys, of which two are required. In the second case all four seats
    // are required, so both numbers are 4.
    const Case cases[] = {
        {3, 1, {"required", "required", "optional"}, 2, 3},
        {0, 0, {"required", "required", "required", "required"}, 4, 4},
    };
    for (const Case& c : cases) {
        // The first case uses the dialog that SetUp opened. For the later one Create has closed
        // it, so it is opened again.
        if (&c != cases) {
            Tap(lobbyScene->GetNewGameButton());
            dialog = lobbyScene->GetCreateDialog();
        }
        Choose(dialog->GetSeatDropdown(2), c.seat3);
        Choose(dialog->GetSeatDropdown(3), c.seat4);
        Brask::ConfigMapping& settings = Create();
        std::vector<std::string> keys;
        // Reading stops at the first missing number, so a gap shows up as a short list. If a
        // closed third seat left user_4 behind without user_3, only two keys would be found and
        // the comparison would fail.
        for (int n = 1; settings.HasKey(("user_" + std::to_string(n)).c_str()); ++n)
            keys.push_back(settings.GetValueAsString(("user_" + std::to_string(n)).c_str(), "").c_str());
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(settings.GetValueAsInt("required_players", -1), c.required);
        EXPECT_EQ(settings.GetValueAsInt("maxPlayers", -1), c.max);
    }
}

TEST_F(CreateDialog, ALoginIsReservedForOneSeatOnly) {
    Reserve(1, 1, "bob", 2002);
    EXPECT_EQ(std::string(dialog->GetSeatLabel(1)->GetText().c_str()), "bob");
    EXPECT_EQ(dialog->GetSeatDropdown(1)->GetList()->GetSelectedIndex(), 1);

    // User 2002 already holds the second seat. The confirm is accepted, but the third seat falls
    // back to item 1, which it showed before, and its label stays empty.
    Reserve(2, 2, "bob", 2002);
    EXPECT_EQ(dialog->GetSeatDropdown(2)->GetList()->GetSelectedIndex(), 1) << "back on Optional";
    EXPECT_TRUE(dialog->GetSeatLabel(2)->GetText().isEmpty());

    Brask::ConfigMapping& settings = Create();
    // The first seat and the reserved second one count; the third, back on Optional, does not.
    EXPECT_EQ(settings.GetValueAsInt("required_players", -1), 2);
    const auto& reservations = dialog->GetSession()->GetReservations();
    ASSERT_EQ(reservations.size(), 1u);
    EXPECT_EQ(reservations.begin()->first, 2002);
    EXPECT_EQ(std::string(reservations.begin()->second.login.c_str()), "bob");
    // The reservation carries -1 as its slot, not the index 1 of the seat it was made on.
    EXPECT_EQ(reservations.begin()->second.slotId, -1);
}

TEST_F(CreateDialog, ConfirmWaitsForAPickedLoginAndTypingAgainWithdrawsIt) {
    Choose(dialog->GetSeatDropdown(1), 1);
    QOR::ReservationDialog* reservation = dialog->GetReservationDialog();
    ASSERT_TRUE(reservation && reservation->IsShown());
    QOR::UserFindAutocomplete* input = reservation->GetAutocomplete();
    Tap(input);
    Type({"bo"});
    Offer({{2002, "bob"}});
    // Only "bob" was offered, so the typed "bo" matches no login exactly and nothing is picked
    // until the suggestion itself is tapped.
    EXPECT_FALSE(reservation->GetSubmitButton()->IsEnabled()) << "nobody is called bo";
    auto suggestion = input->GetList()->GetViews().find(0);
    ASSERT_NE(suggestion, input->GetList()->GetViews().end());
    Tap(suggestion->second.get());
    EXPECT_TRUE(reservation->GetSubmitButton()->IsEnabled()) << "bob picked";
    Tap(input);
    // The extra letter changes the text under the picked login, so the pick no longer holds.
    Type({"x"});
    EXPECT_FALSE(reservation->GetSubmitButton()->IsEnabled());
    // A tap on the disabled button must neither close the reservation dialog nor store bob, who
    // was picked a moment ago.
    Tap(reservation->GetSubmitButton());
    EXPECT_TRUE(reservation->IsShown());
    EXPECT_TRUE(dialog->GetReservations().empty());
}

TEST_F(CreateDialog, BackClosesTheReservationThenAListThenTheDialog) {
    Choose(dialog->GetSeatDropdown(2), 2);
    ASSERT_TRUE(dialog->GetReservationDialog() && dialog->GetReservationDialog()->IsShown());
    BackKey();
    // Back drops the reservation dialog altogether and leaves the seat on "Reserved". Closing it
    // with its "X" acts differently: the dialog object stays, hidden, and the seat returns to its
    // former item.
    EXPECT_FALSE(dialog->GetReservationDialog());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetSeatDropdown(2)->GetList()->GetSelectedIndex(), 2) << "the seat stays reserved";

    Tap(dialog->GetSpeedDropdown());
    ASSERT_TRUE(dialog->GetSpeedDropdown()->IsOpened());
    BackKey();
    EXPECT_FALSE(dialog->GetSpeedDropdown()->IsOpened());
    EXPECT_TRUE(dialog->IsShown());

    // With no reservation dialog and no list left open, the third press reaches the dialog itself.
    BackKey();
    EXPECT_FALSE(dialog->IsShown()) << "the lobby closes the dialog";
}

TEST_F(CreateDialog, TheRowsAndSeatsFollowTheDialogsSize) {
    // The expected boxes are worked out from the panel's real size, so the test holds for any size
    // at which the layout keeps these rules.
    const float w = dialog->GetPanel()->GetWidth(), h = dialog->GetPanel()->GetHeight();
    ASSERT_GT(w, 0);
    struct Box {
        float x, y, w, h;
    };
    // Its ASSERT leaves only the lambda, so one missing component does not stop the boxes after it
    // from being checked.
    auto expectBox = [](QOR::Component* c, Box b, const std::string& what) {
        ASSERT_TRUE(c) << what;
        EXPECT_NEAR(c->GetX(), b.x, 0.01) << what;
        EXPECT_NEAR(c->GetY(), b.y, 0.01) << what;
        EXPECT_NEAR(c->GetWidth(), b.w, 0.01) << what;
        EXPECT_NEAR(c->GetHeight(), b.h, 0.01) << what;
    };
    expectBox(dialog->GetCloseButton(), {w - 120, 20, 100, 100}, "close");
    // The rows are 800 wide and centred: in a panel 1200 wide they start at x 200. Each is 100
    // high with a gap of 20, which gives the y values 20, 140 and 260.
    expectBox(dialog->GetNameInput(), {w / 2 - 400, 20, 800, 100}, "name");
    expectBox(dialog->GetSubmitButton(), {w - 420, h - 120, 400, 100}, "Create Game");
    expectBox(dialog->GetSynchroDropdown(), {w / 2 - 400, 140, 800, 100}, "synchro");
    expectBox(dialog->GetSpeedDropdown(), {w / 2 - 400, 260, 800, 100}, "speed");
    // Four square seats and five gaps of 20 fill 0.666 of the width. For a width of 1200, used is
    // 799.2, side is 779.2 / 4 - 20 = 174.8, and the first seat starts at 200.4 + 20 = 220.4.
    const float used = 0.666f * w, side = (used - 20) / 4 - 20;
    float x = (w - used) / 2 + 20;
    for (int seat = 0; seat < 4; ++seat, x += side + 20) {
        // The label is 80 high and ends at h - 140, which is 20 above the "Create Game" button.
        // The seat's square ends exactly where its label begins.
        expectBox(dialog->GetSeatLabel(seat), {x, h - 220, side, 80}, "label " + std::to_string(seat));
        EXPECT_EQ(dialog->GetSeatLabel(seat)->GetTextfitType(), QOR::UITextArea::FIT_SHRINK_TEXT);
        expectBox(dialog->GetSeatDropdown(seat), {x, h - 220 - side, side, side}, "seat " + std::to_string(seat));
    }
    EXPECT_EQ(std::string(dialog->GetSeatLabel(0)->GetText().c_str()), "me");
    expectBox(dialog->GetListBackdrop(), {0, 0, w, h}, "list backdrop");

    // The reservation dialog: a third of the dialog's width, 400 high.
    Choose(dialog->GetSeatDropdown(1), 1);
    QOR::ReservationDialog* reservation = dialog->GetReservationDialog();
    ASSERT_TRUE(reservation && reservation->IsShown());
    const float rw = w / 3, rh = 400;
    // The panel's own x and y are passed as the expected ones, so only its size is tested here.
    expectBox(reservation->GetPanel(), {reservation->GetPanel()->GetX(), reservation->GetPanel()->GetY(), rw, rh},
              "reservation");
    expectBox(reservation->GetCloseButton(), {rw - 120, 20, 100, 100}, "reservation close");
    expectBox(reservation->GetSubmitButton(), {rw - 420, rh - 120, 400, 100}, "Confirm");
    QOR::Component* login = reservation->GetAutocomplete();
    EXPECT_NEAR(login->GetWidth(), rw - 40, 0.01);
    EXPECT_NEAR(login->GetHeight(), 100, 0.01);
    // The centres are compared in world coordinates, so it does not matter which component the
    // input is placed in.
    const CIwFVec2 centre = login->GetWorldPosOfCenter2();
    const CIwFVec2 middle = reservation->GetPanel()->GetWorldPosOfCenter2();
    EXPECT_NEAR(centre.x, middle.x, 0.5) << "the login input centred";
    EXPECT_NEAR(centre.y, middle.y, 0.5);
}

TEST_F(CreateDialog, AnEmptyNameSendsNothing) {
    // The clear button is visible only while the name has the focus, so the input has to be tapped
    // first.
    Tap(dialog->GetNameInput());
    ASSERT_TRUE(dialog->GetNameInput()->GetClearButton()->IsVisible()) << "shown while the name has the focus";
    Tap(dialog->GetNameInput()->GetClearButton());
    ASSERT_TRUE(dialog->GetNameInput()->GetText().isEmpty());
    EXPECT_FALSE(dialog->GetSubmitButton()->IsEnabled());
    Game().sent.clear();
    Tap(dialog->GetSubmitButton());
    EXPECT_EQ(Game().Count(QOR::LobbyCreateSessionRequest::CLASS_NAME), 0u);
    EXPECT_TRUE(dialog->IsShown());
    Tap(dialog->GetNameInput());
    Type({"Duel"});
    EXPECT_TRUE(dialog->GetSubmitButton()->IsEnabled());
    // Create itself expects exactly one request, which shows that the dialog works again once a
    // name is there.
    Create();
    EXPECT_EQ(std::string(dialog->GetSession()->GetName().c_str()), "Duel");
}

// The seat goes back to the item it showed before "Reserved" was chosen
// when the reservation is abandoned, or names nobody: a user id of 0 or
// less from the server is no user.
TEST_F(CreateDialog, AnAbandonedOrEmptyReservationPutsTheSeatBack) {
    struct Case {
        const char* name;
        // The item the seat shows at first depends on the seat: 0, required, for the second one
        // and 1, optional, for the third.
        int seat, reservedItem, before;
        int userId; // 0: closed with its "X" before a login was picked
    };
    const Case cases[] = {
        {"second seat closed", 1, 1, 0, 0},
        {"third seat closed", 2, 2, 1, 0},
        {"nobody's id", 2, 2, 1, -5},
        {"user id 0", 1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing was created in the case before, so the dialog is still open and must be closed
        // by hand before a fresh one can be made.
        if (&c != cases) {
            Tap(dialog->GetCloseButton());
            Tap(lobbyScene->GetNewGameButton());
            dialog = lobbyScene->GetCreateDialog();
        }
        if (c.userId == 0) {
            Choose(dialog->GetSeatDropdown(c.seat), c.reservedItem);
            ASSERT_TRUE(dialog->GetReservationDialog());
            Tap(dialog->GetReservationDialog()->GetCloseButton());
        } else {
            // 0 is taken as the mark for closing with the "X", so the table holds the wanted id
            // less one: -1 makes zed's id 0, and -5 makes it -4.
            Reserve(c.seat, c.reservedItem, "zed", c.userId + 1); // the id zed gets
        }
        // In both ways the reservation dialog still exists and is merely hidden.
        ASSERT_TRUE(dialog->GetReservationDialog());
        EXPECT_FALSE(dialog->GetReservationDialog()->IsShown());
        EXPECT_EQ(dialog->GetSeatDropdown(c.seat)->GetList()->GetSelectedIndex(), c.before);
        EXPECT_TRUE(dialog->GetSeatLabel(c.seat)->GetText().isEmpty());
        EXPECT_TRUE(dialog->GetReservations().empty());
    }
}

TEST_F(CreateDialog, AnotherKindForgetsTheSeatsReservationAndOnlyTheFirstTwoSeatsAreRequired) {
    Reserve(1, 1, "bob", 2002);
    // Item 0 is "Required". Moving a seat off "Reserved" drops its login at once, so bob must not
    // appear among the reservations at the end.
    Choose(dialog->GetSeatDropdown(1), 0);
    EXPECT_TRUE(dialog->GetSeatLabel(1)->GetText().isEmpty()) << "bob forgotten";
    Reserve(2, 2, "cat", 3003);
    Reserve(3, 2, "dan", 4004);
    EXPECT_EQ(std::string(dialog->GetSeatLabel(3)->GetText().c_str()), "dan");
    // The fourth seat is already on "Reserved", so Choose may have to tap beside the list. The
    // reservation dialog still opens, and eve replaces dan instead of joining him.
    Reserve(3, 2, "eve", 5005);
    EXPECT_EQ(std::string(dialog->GetSeatLabel(3)->GetText().c_str()), "eve") << "another login for the seat";

    Brask::ConfigMapping& settings = Create();
    EXPECT_EQ(std::string(settings.GetValueAsString("user_3", "").c_str()), "reserved");
    EXPECT_EQ(settings.GetValueAsInt("required_players", -1), 2) << "reserved third and fourth seats do not count";
    std::vector<std::pair<int, std::string>> reserved;
    for (const auto& [userId, reservation] : dialog->GetSession()->GetReservations())
        reserved.emplace_back(userId, reservation.login.c_str());
    EXPECT_EQ(reserved, (std::vector<std::pair<int, std::string>>{{3003, "cat"}, {5005, "eve"}}));

    Tap(lobbyScene->GetNewGameButton());
    dialog = lobbyScene->GetCreateDialog();
    Reserve(1, 1, "bob", 2002);
    Choose(dialog->GetSeatDropdown(2), 0);
    // The required first seat, the reserved second and the required third make 3; the fourth is
    // still optional.
    EXPECT_EQ(Create().GetValueAsInt("required_players", -1), 3) << "a reserved second seat counts";
}

namespace {
// Derives straight from the shared fixture, so no SignIn runs before the test.
class OfflineCreateDialog : public LobbyUiTest::Fixture {};
} // namespace

// Nobody signed in: the dialog names an offline player and keeps no
// reservation.
TEST_F(OfflineCreateDialog, NamesAnOfflinePlayerAndKeepsNoReservation) {
    OpenLobby();
    // Built by hand instead of through "New Game", with the size set before InitUI runs and the
    // dialog placed in the scene before it is opened.
    Brask::Ptr<CreateSessionDialog> dialog(new CreateSessionDialog(lobby.get(), lobbyScene.get(), 4));
    dialog->SetBackdrop(0, 0, 0, 150, true);
    dialog->SetSize(1200, 1000);
    dialog->InitUI();
    lobbyScene->GetRootArea()->Add(Brask::RefCountedPtr<QOR::Component>(dialog.get()));
    dialog->OpenWindow(false);
    Frames(25);
    EXPECT_EQ(std::string(dialog->GetSeatLabel(0)->GetText().c_str()), "Offline");
    EXPECT_EQ(std::string(dialog->GetNameInput()->GetText().c_str()), "Offline Player's game");

    UIDropdown* seat = dialog->GetSeatDropdown(1);
    // The steps are spelled out because Choose and Reserve belong to the signed-in fixture.
    Tap(seat);
    auto reserved = seat->GetList()->GetViews().find(1);
    ASSERT_NE(reserved, seat->GetList()->GetViews().end());
    Tap(reserved->second.get());
    QOR::ReservationDialog* reservation = dialog->GetReservationDialog();
    ASSERT_TRUE(reservation && reservation->IsShown());
    Tap(reservation->GetAutocomplete());
    Type({"bob"});
    Offer({{2002, "bob"}});
    // Search and pick work as usual without an account; it is only the confirmed login that is not
    // kept.
    ASSERT_TRUE(reservation->GetSubmitButton()->IsEnabled());
    Tap(reservation->GetSubmitButton());
    EXPECT_TRUE(dialog->GetSeatLabel(1)->GetText().isEmpty());
    EXPECT_TRUE(dialog->GetReservations().empty());
    EXPECT_EQ(seat->GetList()->GetSelectedIndex(), 1) << "the seat stays on Reserved";
}

namespace {

// A lobby scene that notes when a list of the dialog covers it and when
// the cover goes.
class OverlayLobby : public QOR::MultiplayerLobbyV2 {
public:
    void OnOverlayDisplayed() override { heard.push_back("shown"); }
    void OnOverlayHide() override { heard.push_back("hidden"); }
    std::vector<std::string> heard;
};

class CreateDialogOverLobby : public CreateDialog {
protected:
    QOR::MultiplayerLobbyV2* NewLobby() override { return new OverlayLobby(); }
    // The cast holds because NewLobby here creates nothing but an OverlayLobby.
    std::vector<std::string>& Heard() { return static_cast<OverlayLobby&>(*lobbyScene).heard; }
};

} // namespace

TEST_F(CreateDialogOverLobby, TheLobbyHearsOfTheSettingListsAndOfEveryChoice) {
    Heard().clear();
    // Neither item is the one already selected, since speed starts at 2 and the kind at 0. Each
    // tap therefore chooses and closes its list directly, giving one "shown" and one "hidden" per
    // list.
    Choose(dialog->GetSpeedDropdown(), 1);
    Choose(dialog->GetSynchroDropdown(), 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"shown", "hidden", "shown", "hidden"}));
    Heard().clear();
    Choose(dialog->GetSeatDropdown(2), 3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hidden"})) << "a seat's list is not announced, its choice is";
}
