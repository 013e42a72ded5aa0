// Turns, time-outs and results on the shared test server: the session's
// time parameters, the members' turn clocks and the lobby's turn updates,
// a member replaced by the computer once the server's clock passes its
// time and reserve, and the finalize results.
#include "TestServerSessionWire.h"

#include "BraskEvents.h"
#include "QORLobbyMessages.h"

using namespace TestServerSessionWire;

namespace {

// The "user" key makes the command answer about a person instead of a session; -1 means that no
// tree came back.
int serverUserId(const std::string& user)
{
    auto state = control(R"({"command":"session_state","user":)" + TestServerClient::Quoted(user) + "}");
    return state ? (*state)["user"]["userID"].AsInt() : -1;
}

Brask::Ptr<Brask::ConfigMapping> turnState(int session)
{
    return control(R"({"command":"turn_state","session":)" + std::to_string(session) + "}");
}

// The clock entry of a user in a turn state.
Brask::Config* clockOf(Brask::ConfigMapping& state, int userId)
{
    // The result points into the tree that state holds and is good only as long as that tree:
    // after a new turn_state the entry has to be looked up again. Null when the user has no entry.
    for (const auto& entry : state.GetValueAsSeq("users"))
        if ((*entry)["userID"].AsInt() == userId)
            return entry.get();
    return nullptr;
}

} // namespace

// Client a gives b the turn, and the control command moves the clock past b's limits in two steps.
// The turn's 60 s and the 120 s of reserve make 180 s: after 150 s b still has the turn, after 150
// + 40 = 190 s the seat is taken over.
TEST_F(Sessions, TurnsRunOnTheServersClockUntilTheComputerTakesTheSeatOver)
{
    SessionClient a("turns-a");
    SessionClient b("turns-b");
    QOR::RegisterLobbyMessages();
    Brask::BraskBaseEvent::RegisterAllEvents();
    int session = createSession({a.user, b.user});
    const std::string id = std::to_string(session);
    const int bId = serverUserId(b.user);
    Received keep;
    a.sendConfig(typedMessage("BRASK_StartSessionMsg", "{\"sessionToStart\":" + id + "}"));
    ASSERT_TRUE(a.answerTo("session_loaded", keep));
    // "liveBlitz" times: a minute a turn, two minutes of reserve.
    a.sendConfig(queryMessage("session_time_parameters",
                              R"({"time_reserve":120,"time_for_poll":30,"sessionID":)" + id +
                                  R"(,"attached":[{"ID":"BRASK_NetMessageConfig","object":{"message_number":1}}]})"));
    // Sent after the time parameters: the update below is expected to show a reserve of 120, a
    // number that only those parameters carry.
    a.sendConfig(typedMessage("BRASK_StartTurnMessage", "{\"sessionID\":" + id + ",\"users\":[" +
                                                            std::to_string(bId) + R"(],"time":60,"reset_reserve":true})"));

    // Both messages must have come before reading stops, so the test does not depend on which is
    // first.
    Received onTurn = b.readUntil([](Received& got) {
        return got.find(QOR::LobbyStartTurnUpdate::CLASS_NAME) && got.find("user_online_games_info");
    });
    Brask::Config* started = onTurn.find(QOR::LobbyStartTurnUpdate::CLASS_NAME);
    ASSERT_TRUE(started);
    QOR::LobbyStartTurnUpdate update;
    update.Init(started);
    EXPECT_EQ(update.GetSessionId().id, session);
    // The three lists run in parallel, one place per user on turn: b has 60 s for the turn and 120
    // s behind it.
    EXPECT_EQ(update.users, (std::vector<int32_t>{bId}));
    EXPECT_EQ(update.timeouts, (std::vector<int64_t>{60}));
    EXPECT_EQ(update.reserves, (std::vector<int64_t>{120}));
    Brask::Config* info = onTurn.find("user_online_games_info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["on_turn_count"].AsInt(), 1);
    EXPECT_EQ((*info)["on_turn_sessionID"].AsInt(), session);

    auto state = turnState(session);
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["time_reserve"].AsInt(), 120);
    EXPECT_EQ((*state)["time_for_poll"].AsInt(), 30);
    EXPECT_EQ((*state)["message_number"].AsInt(), 1);

    // 150 s: the turn's minute is gone, 30 s of the reserve are left.
    control(R"({"command":"advance_clock","seconds":150})");
    state = turnState(session);
    Brask::Config* clock = clockOf(*state, bId);
    ASSERT_TRUE(clock);
    EXPECT_TRUE((*clock)["on_turn"].AsBool());
    // reserve_ms counts milliseconds while the times sent are seconds: 60 + 120 - 150 = 30 s, or
    // 30000. Real time spent in the test counts as well, hence the 2000 ms of room.
    EXPECT_NEAR((double)(*clock)["reserve_ms"].AsLLInt(), 30000.0, 2000.0);
    EXPECT_FALSE((*clock)["replaced"].AsBool());

    control(R"({"command":"advance_clock","seconds":40})");
    Received onA = a.readUntil([](Received& got) {
        return !got.events.empty() && got.find("QOR_PuppetMasterMsg") != nullptr;
    });
    ASSERT_EQ(onA.events.size(), 1u);
    ASSERT_TRUE(onA.events[0].event);
    EXPECT_EQ(onA.events[0].event->GetType(), 100007);
    EXPECT_EQ(onA.events[0].event->GetUserID(), bId);
    EXPECT_EQ(static_cast<Brask::EventPlayerReplacedByAI&>(*onA.events[0].event).sessionId, session);
    EXPECT_EQ((*onA.find("QOR_PuppetMasterMsg"))["session_id"].AsInt(), session)
        << "the one connected other member plays the seat";
    Received onB = b.readUntil([](Received& got) { return !got.events.empty(); });
    ASSERT_EQ(onB.events.size(), 1u) << "the replaced member hears of it too";
    EXPECT_EQ(onB.find("QOR_PuppetMasterMsg"), nullptr);
    state = turnState(session);
    clock = clockOf(*state, bId);
    EXPECT_TRUE((*clock)["replaced"].AsBool());
    EXPECT_FALSE((*clock)["on_turn"].AsBool());
    // No client sent a game event in this test, so the count of 1 comes from the takeover alone.
    EXPECT_EQ((*sessionState(session))["events"].AsInt(), 1) << "the replacement is one of the session's events";
}

TEST_F(Sessions, TheFinalizeMessageFinishesTheSessionWithItsResults)
{
    SessionClient a("results-a");
    SessionClient b("results-b");
    QOR::RegisterLobbyMessages();
    int session = createSession({a.user, b.user});
    const std::string id = std::to_string(session);
    // The user ids 1 and 2 are fixed sample values, not taken from the two members.
    a.sendConfig(typedMessage("VURN_VURNFinalizeGameSessionMessage",
                              "{\"sessionID\":" + id +
                                  R"(,"stats":[{"userID":1,"login":"a","avatar":"","score":40,"finalAge":3},)"
                                  R"({"userID":2,"login":"b","avatar":"","score":-9,"finalAge":1}]})"));
    Received keep;
    for (SessionClient* member : {&a, &b}) {
        Brask::Config* status = member->answerTo(QOR::LobbyStatusUpdate::CLASS_NAME, keep);
        ASSERT_TRUE(status) << member->user;
        EXPECT_EQ((*status)["status"].AsInt(), 2);
        EXPECT_EQ((*status)["sessionID"].AsInt(), session);
    }
    // The other member's client reports the same end: its answer comes, the
    // first result stays the session's one.
    b.sendConfig(typedMessage("VURN_VURNFinalizeGameSessionMessage",
                              "{\"sessionID\":" + id + R"(,"stats":[{"userID":2,"login":"b","score":99}]})"));
    // Waiting for this answer makes sure the server has handled the second report before
    // turn_state is read; without it the checks could pass too early.
    ASSERT_TRUE(b.answerTo("BRASK_ServerUpdateUserRankResponseMessage", keep));
    auto state = turnState(session);
    EXPECT_EQ((*state)["state"].AsInt(), 2);
    // The outer list has one place per stored result, the inner one per player. A second result
    // added would make the outer size 2; one put in place of the first would leave a single player
    // with score 99.
    ASSERT_EQ((*state)["finalize_stats"].GetSize(), 1);
    ASSERT_EQ((*state)["finalize_stats"][0].GetSize(), 2);
    EXPECT_EQ((*state)["finalize_stats"][0][0]["score"].AsInt(), 40);
}
