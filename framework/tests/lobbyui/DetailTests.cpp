// The session detail on the real lobby scene: a tap on a session's row
// opens it; its action buttons, seat tooltips, kick and move requests and
// the profiles of seated players, driven by taps.
#include "LobbyUiFixture.h"

#include "QORLobbyNotices.h"
#include "QORSessionDetail.h"

using Brask::Ptr;
using QOR::SessionDetail;

namespace {

constexpr int kMe = 1001;

// A session record; `users` are "id:login" pairs, `extra` more keys.
std::string SessionRecord(int id, int owner, const std::string& users, const std::string& extra = "") {
    std::string list;
    size_t start = 0;
    while (start < users.size()) {
        size_t end = users.find(' ', start);
        if (end == std::string::npos)
            end = users.size();
        const std::string pair = users.substr(start, end - start);
        const size_t colon = pair.find(':');
        list += (list.empty() ? "" : ", ") + std::string("{userID: ") + pair.substr(0, colon) +
                ", login: " + pair.substr(colon + 1) + ", joined_at: " + std::to_string(start) + "}";
        start = end + 1;
    }
    return "{sessionID: " + std::to_string(id) + ", ownerID: " + std::to_string(owner) +
           ", maxPlayers: 4, sessionName: 'Evening game', users: [" + list + "]" + extra + "}";
}

class Detail : public LobbyUiTest::Fixture {
protected:
    void SetUp() override {
        LobbyUiTest::Fixture::SetUp();
        SignIn(kMe, "me");
    }
    // Opens the lobby and taps the session's row in its list.
    SessionDetail* OpenDetail(int sessionId, bool running) {
        if (!lobbyScene)
            OpenLobby();
        QOR::UIScrollList* list = running ? lobbyScene->GetRunningList() : lobbyScene->GetOpenList();
        Tap(RowOf(list, sessionId));
        SessionDetail* detail = lobbyScene->GetSessionDetail();
        EXPECT_TRUE(detail && detail->GetSession() && detail->GetSession()->GetSessionId().id == sessionId);
        return detail;
    }
    static std::vector<std::string> ShownActions(const SessionDetail& detail) {
        std::vector<std::string> shown;
        for (QOR::UITextButton* button : {detail.GetDeleteButton(), detail.GetStartButton(), detail.GetJoinButton(),
                                          detail.GetLeaveButton(), detail.GetDropButton(), detail.GetLoadButton()})
            if (button->IsVisible())
                shown.push_back(button->GetText().c_str());
        return shown;
    }
};

// Four named seats: me (the owner), uno (21), veinte (20), dan (40, who
// also holds a reservation).
const std::string kSeatedSession = SessionRecord(
    501, kMe, "1001:me 21:uno 20:veinte 40:dan",
    ", slots: [{id: 0, name: north, user_id: 1001}, {id: 1, name: east, user_id: 21},"
    " {id: 2, name: south, user_id: 20}, {id: 3, name: west, user_id: 40}], reservations: {'40': dan}");

} // namespace

TEST_F(Detail, TheActionButtonsFollowThePlayersPlaceInTheSession) {
    struct Case {
        const char* what;
        std::string open, running, finished;
        int session;
        bool inRunningList;
        std::vector<std::string> shown;
    };
    const std::string liveElsewhere = SessionRecord(609, 7, "7:sam 1001:me", ", is_live: true");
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
    const Case cases[] = {
        {kMe, 1, true, true},   // uno, 21
        {kMe, 2, true, false},  // veinte, 20
        {kMe, 0, true, false},  // the owner's own seat
        {kMe, 3, true, false},  // dan holds a reservation
        {21, 2, true, false},   // uno is not the owner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.me << " taps seat " << c.seat);
        SignIn(c.me, c.me == kMe ? "me" : "uno");
        ReceiveLists(kSeatedSession, "", "");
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
    for (bool leavesFirst : {false, true}) {
        SCOPED_TRACE(leavesFirst ? "uno left before the answer" : "uno still there");
        Game().sent.clear();
        TapCorner(detail->GetSeatButton(1));
        Tap(detail->GetKickButton());
        QOR::ConfirmDialog* question = detail->GetKickDialog();
        ASSERT_TRUE(question && question->IsShown());
        EXPECT_EQ(std::string(question->GetQuestion()->GetText().c_str()),
                  "Do you really want to kick uno from Evening game?");
        if (leavesFirst)
            detail->GetSession()->RemoveOnlineUser(21);
        Tap(question->GetYesButton());
        EXPECT_EQ(Game().Count(QOR::LobbyKickUserRequest::CLASS_NAME), leavesFirst ? 0u : 1u);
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
    Tap(detail->GetSeatJoinButton(3));
    ASSERT_EQ(Game().Count("move_to_slot"), 1u) << "the second waits for the server";
    EXPECT_EQ(Game().Last("move_to_slot")->body().GetValueAsInt("slotID", -9), 2);

    // The server's answer about the seats (event 16) ends the wait.
    Ptr<QOR::LobbySessionEvent> seats(new QOR::LobbySessionEvent());
    seats->type = QOR::LobbyEvent::SESSION_SLOT_CHANGE;
    seats->session = detail->GetSession();
    lobbyScene->ProcessDataEvent(Ptr<Brask::DataEvent>(seats.get()), lobby.get());
    detail = lobbyScene->GetSessionDetail();
    Tap(detail->GetSeatJoinButton(3));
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
    EXPECT_EQ(Game().profiles, std::vector<int>{7}) << "a free seat opens nothing";
}

TEST_F(Detail, WithoutASignedInAccountNoActionIsOfferedAndNothingIsSent) {
    ReceiveLists(SessionRecord(504, 7, "7:sam", ", slots: [{id: 0, name: north, user_id: 7}, {id: 1, name: east}]"),
                 "", "");
    OpenLobby();
    ASSERT_EQ(lobby->GetOpenSessionsOrdered().size(), 1u);
    // A lobby data that never saw an account.
    Ptr<QOR::LobbyData> nobody(new QOR::LobbyData(true, false, nullptr));
    Ptr<SessionDetail> detail(
        new SessionDetail(lobbyScene.get(), nobody.get(), lobby->GetOpenSessionsOrdered()[0].get()));
    lobbyScene->GetDetailHolder()->Add(Ptr<QOR::Component>(detail.get()));
    detail->InitUI();
    Frames();
    EXPECT_TRUE(ShownActions(*detail).empty());
    Game().sent.clear();
    Tap(detail->GetSeatJoinButton(1));
    EXPECT_TRUE(Game().sent.empty());
}
