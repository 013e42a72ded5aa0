// A counter game played online over the test server with a virtual
// opponent: the server cuts this client's connection, the opponent moves
// meanwhile, and the client signs in again, re-enters the session, takes
// the opponent's newer move and resends its own that waited.
#include "ReconnectFixture.h"

using namespace OnlineReconnectTest;

namespace {

// The counter's state, counting the seats it is asked to drive; each is
// done at once.
class ReconnectDrivingState : public QORTest::CounterState {
public:
    explicit ReconnectDrivingState(QOR::EventSession* session) : QORTest::CounterState(session) {}
    int ProcessPlayer(Ptr<QOR::Player>) override {
        ++driven;
        return 0;
    }
    int driven = 0;
};

TEST_F(ReconnectGame, DroppedConnectionReentersTheSessionAndResendsWhatWaited) {
    const std::string me = TestServerClient::UniqueUser("rejoin");
    EnterDuelAs(me);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Running()->GetSessionName(), Brask::String("Duel"));

    // The overlay stays while a sent event is not acknowledged, even once it came back.
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) + ",\"fault\":\"hold_acks\"}");
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(1)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 1; }));
    FramesUntil([] { return false; }, 200);
    EXPECT_NE(game->GetConnectionScene(), nullptr);
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
            ",\"fault\":\"hold_acks\",\"on\":false}");
    OpponentAdds(10);
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 11; }));
    ASSERT_TRUE(FramesUntil([&] { return game->GetConnectionScene() == nullptr; }));

    // The frame with this device's next move is not taken: the connection is cut.
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
            ",\"fault\":\"drop_after\",\"frames\":1}");
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(2)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return !client->IsConnected(); }));
    OpponentAdds(100);

    // Signed in again, the session re-entered: the opponent's move first,
    // then this device's own, back from the server.
    ASSERT_TRUE(FramesUntil([&] { return client->IsConnected() && Running() && Running()->counter == 113; }))
        << "counter " << (Running() ? Running()->counter : -1);
    EXPECT_EQ(Amounts(Running()->GetEventSaver().GetEvents()), (std::vector<int>{1, 10, 100, 2}));
    EXPECT_EQ(client->GetLastSessionEventID(), 3);
    EXPECT_TRUE(FramesUntil([&] { return game->GetConnectionScene() == nullptr && !game->IsWaitingForSessionLoad(); }));

    // The server holds every event once, in that order.
    EXPECT_EQ(control("{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + "}")
                  ->GetValueAsInt("events", -1),
              4);
    AnswerTaker taker;
    std::vector<Ptr<Brask::ConfigMapping>>& taken = taker.taken;
    game->SetSessionDataHandler(taker.Handler());
    ASSERT_TRUE(client->SendLoadSessionRequest(Brask::SessionId(sessionId), false, false));
    ASSERT_TRUE(FramesUntil([&] { return !taken.empty(); }));
    std::vector<Ptr<Brask::BaseEvent>> stored;
    QOR::EventSession::LoadBinarySessionEvents(taken[0], 0, stored);
    EXPECT_EQ(Amounts(stored), (std::vector<int>{1, 10, 100, 2}));
}

// A seat the game drives (a computer opponent) decides only on a game the
// server holds: not while an event this device sent waits for its
// acknowledgement.
TEST_F(ReconnectGame, NoSeatIsDrivenWhileASentEventWaitsForItsAcknowledgement) {
    const std::string me = TestServerClient::UniqueUser("drive");
    EnterDuelAs(me);
    if (HasFatalFailure())
        return;

    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) + ",\"fault\":\"hold_acks\"}");
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(1)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 1 && client->GetUnackedEventsCount() > 0; }));
    Ptr<ReconnectDrivingState> state(new ReconnectDrivingState(Running()));
    ASSERT_FALSE(state->GetPlayersToProceed().empty());
    Running()->SetState(Ptr<QOR::State>(state.get()), false);
    state->Update(16);
    EXPECT_EQ(state->driven, 0) << "a seat was driven before the server acknowledged";
    // A game on this device alone does not wait for what the server has not acknowledged.
    Running()->SetOnline(false);
    state->Update(16);
    EXPECT_EQ(state->driven, 2);
    Running()->SetOnline(true);
    for (int seat = 0; seat < 2; ++seat)
        state->AddPlayerToProceed(Ptr<QOR::Player>(static_cast<QOR::Player*>(Running()->GetPlayer(seat).get())));

    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
            ",\"fault\":\"hold_acks\",\"on\":false}");
    // The next move of this device is acknowledged, and with it the held one.
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(2)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 3 && client->GetUnackedEventsCount() == 0; }))
        << "unacknowledged " << client->GetUnackedEventsCount();
    state->Update(16);
    EXPECT_EQ(state->driven, 4);
}

} // namespace
