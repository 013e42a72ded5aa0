// The session detail on the real lobby scene: a tap on a session's row
// opens it; its action buttons, seat tooltips, kick and move requests and
// the profiles of seated players, driven by taps.
#include "LobbyUiFixture.h"

#include "QORLobbyNotices.h"
#include "QORSessionDetail.h"

using Brask::Ptr;
using QOR::SessionDetail;

namespace {

// The session records below spell this id out as text, "1001:me", so the two have to be changed
// together.
constexpr int kMe = 1001;

// A session record; `users` are "id:login" pairs, `extra` more keys.
std::string SessionRecord(int id, int owner, const std::string& users, const std::string& extra = "") {
    // Builds the record as YAML text. The pairs are split at single spaces and then at the colon,
    // so a login cannot contain a space; an empty string gives an empty user list.
    std::string list;
    size_t start = 0;
    while (start < users.size()) {
        size_t end = users.find(' ', start);
        // The last pair has no space after it and runs to the end of the string.
        if (end == std::string::npos)
            end = users.size();
        const std::string pair = users.substr(start, end - start);
        const size_t colon = pair.find(':');
        // The join time is the pair's offset in the string, so users join in the order they are
        // written: in "1001:me 7:sam" the first gets 0 and the second 8.
        list += (list.empty() ? "" : ", ") + std::string("{userID: ") + pair.substr(0, colon) +
                ", login: " + pair.substr(colon + 1) + ", joined_at: " + std::to_string(start) + "}";
        start = end + 1;
    }
    // The extra keys are appended directly after the user list, so a non-empty one must begin with
    // a comma.
    return "{sessionID: " + std::to_string(id) + ", ownerID: " + std::to_string(owner) +
           ", maxPlayers: 4, sessionName: 'Evening game', users: [" + list + "]" + extra + "}";
}

class Detail : public LobbyUiTest::Fixture {
protected:
    void SetUp() override {
        LobbyUiTest::Fixture::SetUp();
        // The lobby is not opened here, because each test first hands over the session lists it
        // needs.
        SignIn(kMe, "me");
    }
    // Opens the lobby and taps the session's row in its list.
    SessionDetail* OpenDetail(int sessionId, bool running) {
        // An open lobby is reused. A test that needs a fresh one, for another account or another
        // lobby class, sets lobbyScene to null and clears the game's scenes first.
        if (!lobbyScene)
            OpenLobby();
        QOR::UIScrollList* list = running ? lobbyScene->GetRunningList() : lobbyScene->GetOpenList();
        Tap(RowOf(list, sessionId));
        SessionDetail* detail = lobbyScene->GetSessionDetail();
        // EXPECT is used because ASSERT works only in functions that return nothing. The callers
        // assert the returned pointer themselves.
        EXPECT_TRUE(detail && detail->GetSession() && detail->GetSession()->GetSessionId().id == sessionId);
        return detail;
    }
    static std::vector<std::string> ShownActions(const SessionDetail& detail) {
        std::vector<std::string> shown;
        // This fixed order of the buttons is the order in which the expected texts have to be
        // listed.
        for (QOR::UITextButton* button : {detail.GetDeleteButton(), detail.GetStartButton(), detail.GetJoinButton(),
                                          detail.GetLeaveButton(), detail.GetDropButton(), detail.GetLoadButton()})
            if (button->IsVisible())
                shown.push_back(button->GetText().c_str());
        return shown;
    }
};

// Four named seats: me (the owner), ann (21), veinte (20), dan (40, who
// also holds a reservation).
const std::string kSeatedSession = SessionRecord(
    501, kMe, "1001:me 21:ann 20:veinte 40:dan",
    ", slots: [{id: 0, name: north, user_id: 1001}, {id: 1, name: east, user_id: 21},"
    " {id: 2, name: south, user_id: 20}, {id: 3, name: west, user_id: 40}], reservations: {'40': dan}");

// A detail that records its profile hook, on a lobby that counts the
// overlay's starts and ends it is told of.
class HookedDetail : public SessionDetail {
public:
    using SessionDetail::SessionDetail;
    void ShowProfileWindow(int userId) override {
        // The id is noted before the base method runs, and the base still does its work, so the
        // game object hears of the profile too.
        hooked.push_back(userId);
        SessionDetail::ShowProfileWindow(userId);
    }
    std::vector<int> hooked;
};

class CountingLobby : public QOR::MultiplayerLobbyV2 {
public:
    void OnOverlayDisplayed() override { ++shown; }
    void OnOverlayHide() override { ++hidden; }
    SessionDetail* CreateSessionDetail(QOR::MultiplayerSession* session) override {
        // Every detail this lobby creates is a HookedDetail, which is what allows a test to cast
        // the one it opens.
        return new HookedDetail(this, lobbyData.get(), session);
    }
    int shown = 0, hidden = 0;
};

} // namespace

TEST_F(Detail, TheActionButtonsFollowThePlayersPlaceInTheSession) {
    struct Case {
        const char* what;
        std::string open, running, finished;
        // The id and the flag that follows tell which row to tap and in which list; finished
        // sessions are found in the running list as well.
        int session;
        bool inRunningList;
        std::vector<std::string> shown;
    };
    const std::string liveElsewhere = SessionRecord(609, 7, "7:sam 1001:me", ", is_live: true");
    // The two cases of my own open session differ only in sam: with one player just "Delete Game"
    // is offered, and with two of the four places taken "Start Game" joins it.
    const Case cases[] = {
        {"finished, mine", "", "", SessionRecord(601, kMe, "1001:me 7:sam", ", state: 2"), 601, true,
         {"Drop Game", "Load Game"}},
        {"finished, a stranger's", "", "", SessionRecord(602, 7, "7:sam 8:tom", ", state: 2"), 602, true,
         {"Drop Game", "Load Game"}},
        {"my open one, alone", SessionRecord(603, kMe, "1001:me"), "", "", 603, false, {"Delete Game"}},
        {"my open one, full enough", SessionRecord(604, kMe, "1001:me 7:sam"), "", "", 604, false,
         {"Delete Game", "Start Game"}},
        {"a stranger's open live one", SessionRecord(605, 7, "7:sam", ", is_live: true"), "", "", 605, false,
         {"Join Game"}},
        {"the same while in another live game", SessionRecord(605, 7, "7:sam", ", is_live: true"), liveElsewhere, "",
         605, false, {}},
        {"a member's", SessionRecord(606, 7, "7:sam 1001:me"), "", "", 606, false, {"Leave Game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lobby stays open from case to case, so these lists reach a scene that has already
        // shown the earlier ones.
        ReceiveLists(c.open, c.running, c.finished);
        SessionDetail* detail = OpenDetail(c.session, c.inRunningList);
        ASSERT_TRUE(detail);
        EXPECT_EQ(ShownActions(*detail), c.shown);
        Tap(detail->GetCloseButton());
        EXPECT_FALSE(lobbyScene->GetSessionDetail()) << "the close button takes the panel off";
    }
}

TEST_F(Detail, OnlyTheOwnerMayKickAPlayerOfTheServersOwnRangeOrAReservedOne) {
    struct Case {
        int me;
        size_t seat;
        bool profile, kick;
    };
    // Ids 21 and 20 mark the limit from both sides: ann can be kicked and veinte cannot. Dan's 40
    // lies on ann's side of it, but he holds a reservation and gets no kick button. The profile is
    // offered in all five cases.
    const Case cases[] = {
        {kMe, 1, true, true},   // ann, 21
        {kMe, 2, true, false},  // veinte, 20
        {kMe, 0, true, false},  // the owner's own seat
        {kMe, 3, true, false},  // dan holds a reservation
        {21, 2, true, false},   // ann is not the owner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.me << " taps seat " << c.seat);
        SignIn(c.me, c.me == kMe ? "me" : "ann");
        ReceiveLists(kSeatedSession, "", "");
        // The account may differ from the one before, so the old scene is dropped and OpenDetail
        // builds a new lobby for the user now signed in.
        lobbyScene = nullptr;
        game->ClearScenes();
        SessionDetail* detail = OpenDetail(501, false);
        ASSERT_TRUE(detail);
        ASSERT_EQ(detail->GetRowCount(), 4u);
        TapCorner(detail->GetSeatButton(c.seat));
        ASSERT_TRUE(detail->GetShadeList()->IsVisible());
        EXPECT_EQ(detail->GetProfileButton()->IsVisible(), c.profile);
        EXPECT_EQ(detail->GetKickButton()->IsVisible(), c.kick);
        // A tap on the shade hides the tooltip again.
        TapAt(10, 10);
        EXPECT_FALSE(detail->GetShadeList()->IsVisible());
        EXPECT_FALSE(detail->GetKickButton()->IsVisible());
    }
}

TEST_F(Detail, TheKickQuestionNamesThePlayerAndOnlyAYesForAPlayerStillThereSends) {
    ReceiveLists(kSeatedSession, "", "");
    SessionDetail* detail = OpenDetail(501, false);
    ASSERT_TRUE(detail);
    // The order matters: the second pass takes ann out of the session, after which her seat could
    // not be used for the pass that expects a request.
    for (bool leavesFirst : {false, true}) {
        SCOPED_TRACE(leavesFirst ? "ann left before the answer" : "ann still there");
        // Without this the second pass would still count the request sent by the first and could
        // not expect 0.
        Game().sent.clear();
        TapCorner(detail->GetSeatButton(1));
        Tap(detail->GetKickButton());
        QOR::ConfirmDialog* question = detail->GetKickDialog();
        ASSERT_TRUE(question && question->IsShown());
        EXPECT_EQ(std::string(question->GetQuestion()->GetText().c_str()),
                  "Do you really want to kick ann from Evening game?");
        // Ann leaves while the question is already on the screen, so her presence must be looked
        // at when the answer comes and not only when the question opens.
        if (leavesFirst)
            detail->GetSession()->RemoveOnlineUser(21);
        Tap(question->GetYesButton());
        EXPECT_EQ(Game().Count(QOR::LobbyKickUserRequest::CLASS_NAME), leavesFirst ? 0u : 1u);
        // Nothing was sent in this pass, so there is no request to examine.
        if (leavesFirst)
            break;
        const auto* kick = Game().Last(QOR::LobbyKickUserRequest::CLASS_NAME);
        ASSERT_TRUE(kick);
        EXPECT_EQ(kick->body().GetValueAsInt("kicked_user", -1), 21);
    }
}

TEST_F(Detail, AMemberMovesOneSeatAtATimeUntilTheServerAnswers) {
    const std::string session = SessionRecord(
        502, 7, "7:sam 1001:me",
        ", slots: [{id: 0, name: north, user_id: 7}, {id: 1, name: east, user_id: 1001}, {id: 2, name: south},"
        " {id: 3, name: west}]");
    ReceiveLists(session, "", "");
    SessionDetail* detail = OpenDetail(502, false);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->GetSeatJoinButton(2)->IsVisible() && detail->GetSeatJoinButton(2)->IsEnabled());
    Tap(detail->GetSeatJoinButton(2));
    // This tap comes while the move to slot 2 is unanswered, so it must send nothing; the last
    // request is still the one for slot 2.
    Tap(detail->GetSeatJoinButton(3));
    ASSERT_EQ(Game().Count("move_to_slot"), 1u) << "the second waits for the server";
    // The default of -9 matches no slot id, so a request without the key fails the comparison.
    EXPECT_EQ(Game().Last("move_to_slot")->body().GetValueAsInt("slotID", -9), 2);

    // The server's answer about the seats (event 16) ends the wait.
    Ptr<QOR::LobbySessionEvent> seats(new QOR::LobbySessionEvent());
    seats->type = QOR::LobbyEvent::SESSION_SLOT_CHANGE;
    // The event carries the detail's own session with its seats unchanged, so slot 3 is still free
    // for the next tap.
    seats->session = detail->GetSession();
    lobbyScene->ProcessDataEvent(Ptr<Brask::DataEvent>(seats.get()), lobby.get());
    // The detail is fetched again instead of relying on the pointer from before the event.
    detail = lobbyScene->GetSessionDetail();
    Tap(detail->GetSeatJoinButton(3));
    // The sent requests were not cleared, so 2 means the first move plus this one.
    ASSERT_EQ(Game().Count("move_to_slot"), 2u);
    EXPECT_EQ(Game().Last("move_to_slot")->body().GetValueAsInt("slotID", -9), 3);
}

TEST_F(Detail, InARunningSessionASeatOpensItsPlayersProfile) {
    const std::string session =
        SessionRecord(503, 7, "7:sam 1001:me", ", slots: [{id: 0, name: north, user_id: 7}, {id: 1, name: east}]");
    ReceiveLists("", session, "");
    SessionDetail* detail = OpenDetail(503, true);
    ASSERT_TRUE(detail);
    TapCorner(detail->GetSeatButton(0));
    EXPECT_EQ(Game().profiles, std::vector<int>{7});
    EXPECT_FALSE(detail->GetShadeList()->IsVisible()) << "no tooltip in a running session";
    TapCorner(detail->GetSeatButton(1));
    // The list is unchanged, still holding the single 7 from the first tap.
    EXPECT_EQ(Game().profiles, std::vector<int>{7}) << "a free seat opens nothing";
}

TEST_F(Detail, WithoutASignedInAccountNoActionIsOfferedAndNothingIsSent) {
    ReceiveLists(SessionRecord(504, 7, "7:sam", ", slots: [{id: 0, name: north, user_id: 7}, {id: 1, name: east}]"),
                 "", "");
    OpenLobby();
    // Makes sure that the session at index 0, used below, exists.
    ASSERT_EQ(lobby->GetOpenSessionsOrdered().size(), 1u);
    // A lobby data that never saw an account.
    Ptr<QOR::LobbyData> nobody(new QOR::LobbyData(true, false, nullptr));
    // Built by hand because a tap on the row would give a detail on the lobby's own data, where
    // SetUp has signed in an account. Only the detail under test lacks one.
    Ptr<SessionDetail> detail(
        new SessionDetail(lobbyScene.get(), nobody.get(), lobby->GetOpenSessionsOrdered()[0].get()));
    lobbyScene->GetDetailHolder()->Add(Ptr<QOR::Component>(detail.get()));
    detail->InitUI();
    Frames();
    EXPECT_TRUE(ShownActions(*detail).empty());
    Game().sent.clear();
    // Slot 1 is free, so the missing account is what keeps this tap from sending a join.
    Tap(detail->GetSeatJoinButton(1));
    EXPECT_TRUE(Game().sent.empty());
}

TEST_F(Detail, AReservationHoldsOnlyItsOwnSeatOpenAndLaterSeatsGetNoRow) {
    // Seat 2 is held for me; seat 3 is free; seat 1 has no name.
    const std::string session = SessionRecord(
        505, 7, "7:sam",
        ", slots: [{id: 0, name: north, user_id: 7}, {id: 1}, {id: 2, name: south}, {id: 3, name: west}],"
        " reservations: {'1001': {login: me, slotID: 2}}");
    ReceiveLists(session, "", "");
    SessionDetail* detail = OpenDetail(505, false);
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->GetRowCount(), 4u);
    struct Row {
        // In a row whose avatar or join button is hidden, the alpha or enabled value is mere
        // filler and is not compared.
        bool avatarShown;
        int alpha;
        bool joinShown, joinEnabled;
    };
    // An occupied seat shows its avatar at alpha 255 and an empty one at 125. The join button is
    // visible on all three named seats but enabled on slot 2 alone, the one reserved for user
    // 1001.
    const Row rows[] = {
        {true, 255, true, false},  // sam sits there
        {false, 255, false, false}, // no name: nothing
        {true, 125, true, true},   // mine
        {true, 125, true, false},  // others may not take it while I hold a reservation
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(detail->GetSeatAvatar(i)->IsVisible(), rows[i].avatarShown);
        if (rows[i].avatarShown) {
            EXPECT_EQ(detail->GetSeatAvatar(i)->GetColor().a, rows[i].alpha);
        }
        EXPECT_EQ(detail->GetSeatJoinButton(i)->IsVisible(), rows[i].joinShown);
        if (rows[i].joinShown) {
            EXPECT_EQ(detail->GetSeatJoinButton(i)->IsEnabled(), rows[i].joinEnabled);
        }
    }
    Game().sent.clear();
    Tap(detail->GetSeatJoinButton(2));
    ASSERT_EQ(Game().Count(QOR::LobbyJoinSessionRequest::CLASS_NAME), 1u);

    // Seats the session gains after the rows were made have no row.
    Ptr<Brask::Config> grown = Brask::Config::LoadFromYamlString(
        "{sessionID: 505, ownerID: 7, maxPlayers: 6, users: [{userID: 7, login: sam}],"
        " slots: [{id: 0, name: north, user_id: 7}, {id: 1}, {id: 2, name: south}, {id: 3, name: west},"
        " {id: 4, name: up}, {id: 5, name: down}]}");
    // The old slots are cleared before the update, so the six in the new record are the ones the
    // session ends up with.
    detail->GetSession()->ClearSlots();
    detail->GetSession()->UpdateWith(&grown->AsMapping());
    ASSERT_EQ(detail->GetSession()->GetSlots().size(), 6u);
    // The refresh now meets six slots and four rows, and it has to keep to the rows it has.
    detail->UpdateUIState();
    EXPECT_EQ(detail->GetRowCount(), 4u);
}

TEST_F(Detail, ARefusedLoadReleasesLoadGameAndShowsTheLockedNotice) {
    ReceiveLists("", SessionRecord(506, 7, "7:sam 1001:me", ", state: 6"), "");
    SessionDetail* detail = OpenDetail(506, true);
    ASSERT_TRUE(detail);
    // "Load Game" is offered for this session of the running list as well, not only for the
    // finished ones.
    ASSERT_TRUE(detail->GetLoadButton()->IsVisible());
    Tap(detail->GetLoadButton());
    EXPECT_FALSE(detail->GetLoadButton()->IsHeld());
    ASSERT_TRUE(lobbyScene->GetLockedSessionNotif());
    EXPECT_TRUE(lobbyScene->GetLockedSessionNotif()->IsShown());
}

// However the seat tooltip is put away, the lobby hears of its end once for
// each start: a lobby that hides things while it shows would otherwise keep
// them hidden after a kick.
TEST_F(Detail, TheLobbyHearsTheOverlayEndWhicheverWayItIsPutAway) {
    enum Way { SHADE, BACK, KICK };
    for (Way way : {SHADE, BACK, KICK}) {
        SCOPED_TRACE(way == SHADE ? "a tap on the shade" : way == BACK ? "the back button" : "the kick button");
        // Each way gets a new lobby, so both counters start at 0 and the tooltip is opened afresh.
        lobbyScene = nullptr;
        game->ClearScenes();
        ReceiveLists(kSeatedSession, "", "");
        // The raw pointer is kept only to read the counters, and it is used within the same pass,
        // while this lobby is the open scene.
        auto* counting = new CountingLobby();
        OpenLobby(counting);
        SessionDetail* detail = OpenDetail(501, false);
        ASSERT_TRUE(detail);
        // Ann's is the seat that offers the owner a kick button, without which the third way could
        // not be tried.
        TapCorner(detail->GetSeatButton(1));
        ASSERT_TRUE(detail->GetKickButton()->IsVisible());
        EXPECT_EQ(counting->shown, 1);
        EXPECT_EQ(counting->hidden, 0);
        if (way == SHADE)
            TapAt(10, 10);
        else if (way == BACK)
            EXPECT_TRUE(detail->ProcessBackButton());
        else
            Tap(detail->GetKickButton());
        EXPECT_FALSE(detail->GetShadeList()->IsVisible());
        EXPECT_FALSE(detail->GetProfileButton()->IsVisible());
        // Exactly one end for one start. This holds for the kick button too, although its tap also
        // brings up the question.
        EXPECT_EQ(counting->hidden, 1);
    }
}

// The profile button asks the game object for the profile; the seat of a
// running session goes through the detail's own hook.
TEST_F(Detail, TheProfileButtonAsksTheGameAndARunningSeatTheDetailsHook) {
    const std::string running =
        SessionRecord(503, 7, "7:sam 1001:me", ", slots: [{id: 0, name: north, user_id: 7}, {id: 1, name: east}]");
    ReceiveLists(kSeatedSession, running, "");
    OpenLobby(new CountingLobby());
    // The cast is valid because the lobby passed to OpenLobby is a CountingLobby, whose details
    // are HookedDetail objects.
    auto* detail = static_cast<HookedDetail*>(OpenDetail(501, false));
    ASSERT_TRUE(detail);
    TapCorner(detail->GetSeatButton(1));
    ASSERT_TRUE(detail->GetProfileButton()->IsVisible());
    Tap(detail->GetProfileButton());
    EXPECT_EQ(Game().profiles, std::vector<int>{21});
    // The tooltip's button goes to the game object directly, so the hook must have noted nothing.
    EXPECT_TRUE(detail->hooked.empty());
    // Puts the tooltip away through its shade, so that the tap on the next session's row is not
    // caught by it.
    TapAt(10, 10);

    // The other session has a detail of its own, so the pointer is taken anew and its hook list
    // starts empty.
    detail = static_cast<HookedDetail*>(OpenDetail(503, true));
    ASSERT_TRUE(detail);
    TapCorner(detail->GetSeatButton(0));
    EXPECT_EQ(detail->hooked, std::vector<int>{7});
    // The hook passes the call on to the base class, so 7 reaches the game as well, after the 21
    // from the profile button.
    EXPECT_EQ(Game().profiles, (std::vector<int>{21, 7}));
}
