// Whose turn it is: the seat order, time limits, the online start- and
// end-of-turn messages and the hand-over of a shared device.
#include "SessionWorld.h"
#include "QORCountDownTimer.h"
#include "QORMultiplayerSession.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"

using TurnsTest::SessionWorld;
using VURN::GameSession;

namespace {

class TurnTest : public SessionWorld {
protected:
    void SetUp() override {
        SessionWorld::SetUp();
        AddSeats(3);
    }
    VURN::Player* seat(int i) { return seats[(size_t)i].get(); }
};

TEST_F(TurnTest, NextPlayerWrapsAroundAndKnowsOnlyTheSeats) {
    EXPECT_EQ(session->GetNextPlayer(seat(0)), seat(1));
    EXPECT_EQ(session->GetNextPlayer(seat(2)), seat(0));
    TurnsTest::Seat stranger(session.get());
    EXPECT_EQ(session->GetNextPlayer(&stranger), nullptr);
    EXPECT_EQ(session->GetNextPlayer(nullptr), nullptr);
}

TEST(TimeForAction, TableBySpeedKindAndAge) {
    struct Case {
        int type, speed, index, seconds;
    };
    const Case cases[] = {
        {1, 0, 2, 90},        {1, 0, 3, 120},      {1, 0, 0, 60},      {9, 5, 0, 43200},
        {3, 8, 0, 31536000},  {3, 0, 1, 300},      {9, 2, 3, 90},      {1, 2, 2, 300},
        {1, 1, -1, 180},      {4, 4, 2, 10800},    {1, 9, 0, 31536000}, {1, -1, 0, 31536000},
        {3, 7, 0, 604800},    {1, 6, 1, 86400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSession::GetTimeForAction(c.type, c.speed, c.index), c.seconds)
            << c.type << "/" << c.speed << "/" << c.index;
    for (int age = 0; age < 6; ++age)
        EXPECT_EQ(GameSession::GetTimeForAction(1, GameSession::SPEED_LIVE_RELAXED, age), 1200);
}

TEST_F(TurnTest, OneSeatIsActiveTheOthersLoseTheirUndoAndTheBoardFollowsOnce) {
    session->SetThisPlayer(seat(0));
    seat(1)->SetActive(true);
    session->SetMainPlayerAndOtherInactive(seat(0));
    EXPECT_TRUE(seat(0)->active);
    EXPECT_FALSE(seat(1)->active);
    EXPECT_FALSE(seat(2)->active);
    EXPECT_EQ(session->GetZoomedPlayer(), seat(0)) << "the local seat acts";

    // Another seat acts: the player keeps looking at their own board ...
    session->SetMainPlayerAndOtherInactive(seat(1));
    EXPECT_EQ(session->GetZoomedPlayer(), seat(0));
    // ... but a board they looked away to gives way to the acting seat, once.
    session->SetZoomedPlayer(seat(2));
    session->SetMainPlayerAndOtherInactive(seat(1));
    EXPECT_EQ(session->GetZoomedPlayer(), seat(1));
    session->SetZoomedPlayer(seat(2));
    session->SetMainPlayerAndOtherInactive(seat(1));
    EXPECT_EQ(session->GetZoomedPlayer(), seat(2));
}

TEST_F(TurnTest, OnlineTurnsEndTheOthersAndTimeTheFirstTurnLonger) {
    GoOnline();
    session->SetSpeed(GameSession::SPEED_LIVE_STANDARD);
    session->SetTurnPlayer(seat(0));
    session->SetMainPlayerAndOtherInactive(seat(0));
    ASSERT_EQ(session->messages.size(), 1u);
    EXPECT_TRUE(session->messages[0].start);
    EXPECT_EQ(session->messages[0].users, std::vector<int>{101});
    EXPECT_EQ(session->messages[0].period, 9) << "no situation written yet";

    session->UpdateGameSituation(0, seat(1));
    session->messages.clear();
    session->SetMainPlayerAndOtherInactive(seat(1));
    ASSERT_EQ(session->messages.size(), 2u);
    EXPECT_FALSE(session->messages[0].start);
    EXPECT_EQ(session->messages[0].users, std::vector<int>{101});
    EXPECT_TRUE(session->messages[1].start);
    EXPECT_EQ(session->messages[1].users, std::vector<int>{102});
    EXPECT_EQ(session->messages[1].period, 1);

    // A seat already on turn starts nothing new.
    session->messages.clear();
    std::vector<VURN::Player*> same{seat(1)};
    EXPECT_FALSE(session->StartMultiplePlayersTurnOnlineAndEndOthers(same));
    EXPECT_TRUE(session->messages.empty());
}

TEST_F(TurnTest, TimeReservesResetOnceWhenTheAgeRises) {
    GoOnline();
    session->SetSpeed(GameSession::SPEED_LIVE_STANDARD);
    session->SetReserveResetAge(1);
    session->SetCurrentAge(2);
    session->StartPlayersTurnOnlineAndEndOthers(seat(0));
    session->StartPlayersTurnOnlineAndEndOthers(seat(1));
    ASSERT_EQ(session->messages.size(), 3u);
    EXPECT_TRUE(session->messages[0].resetReserve);
    EXPECT_EQ(session->GetReserveResetAge(), 2);
    EXPECT_TRUE(session->messages[2].start);
    EXPECT_FALSE(session->messages[2].resetReserve);
}

TEST_F(TurnTest, EachSeatTimerShowsExactlyWhileTheServerHasThatSeatOnTurn) {
    GoOnline();
    session->SetSpeed(GameSession::SPEED_LIVE_STANDARD);
    for (int i = 0; i < 3; ++i)
        seat(i)->CreateOnlineTimer();
    Brask::Ptr<QOR::MultiplayerSession> table(new QOR::MultiplayerSession(5150, "table"));
    table->SetUsersOnTurn({102});
    session->UpdatePlayerTimers(table.get());
    EXPECT_FALSE(seat(0)->GetOnlineTimer()->IsVisible());
    EXPECT_TRUE(seat(1)->GetOnlineTimer()->IsVisible());
    EXPECT_FALSE(seat(2)->GetOnlineTimer()->IsVisible());

    // The turn passes on: the timers follow it.
    table->SetUsersOnTurn({101, 103});
    session->UpdatePlayerTimers(table.get());
    EXPECT_TRUE(seat(0)->GetOnlineTimer()->IsVisible());
    EXPECT_FALSE(seat(1)->GetOnlineTimer()->IsVisible());
    EXPECT_TRUE(seat(2)->GetOnlineTimer()->IsVisible());
}

TEST_F(TurnTest, OfflineGamesSendNoTurnMessages) {
    session->StartPlayersTurnOnlineAndEndOthers(seat(0));
    session->SetMainPlayerAndOtherInactive(seat(0));
    EXPECT_TRUE(session->messages.empty());
}

// ---- pass-and-play -------------------------------------------------------------

class HotSeatTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        config->gameType = GameSession::GTHotSeat;
        state = new GameSession::PoliticsAndActions(nullptr);
        session->SetCurrentState(Brask::Ptr<QOR::State>(state.get()));
        session->SetStartingPlayer(seat(0));
    }
    Brask::Ptr<GameSession::PoliticsAndActions> state;
};

TEST_F(HotSeatTest, TheDeviceGoesToTheNextActiveSeat) {
    session->SetThisPlayer(seat(2));
    session->SetMainPlayerAndOtherInactive(seat(2));
    session->ProcessHotSeat();
    EXPECT_EQ(session->GetThisPlayer().get(), seat(2)) << "the local seat is the active one";

    session->SetMainPlayerAndOtherInactive(seat(0));
    session->ProcessHotSeat();
    EXPECT_EQ(session->GetThisPlayer().get(), seat(0));

    // Two seats on: the walk skips the inactive seat in between.
    session->SetMainPlayerAndOtherInactive(seat(2));
    session->DoHotSeat(false);
    EXPECT_EQ(session->GetThisPlayer().get(), seat(2));
}

TEST_F(HotSeatTest, AComputerSeatIsHandedOverInPlaceEvenWithReload) {
    config->hotseatType = 1;
    seats[1]->computer = true;
    session->SetThisPlayer(seat(0));
    session->SetMainPlayerAndOtherInactive(seat(1));
    session->DoHotSeat(false);
    EXPECT_EQ(session->GetThisPlayer().get(), seat(1));
    EXPECT_FALSE(hostExists("ram/pap_reload.config"));
    EXPECT_FALSE(session->IsHotSeatReloadPending());
}

TEST_F(HotSeatTest, WithReloadTheQueueGoesOutAndTheReloadWaitsForItsEchoes) {
    config->hotseatType = 1;
    session->CreateEventManager();
    session->SetThisPlayer(seat(0));
    session->SetMainPlayerAndOtherInactive(seat(0));
    session->CustomSendEvent(new VURN::EventUndo(seat(0)), seat(0), false);
    ASSERT_EQ(session->GetEventQueue().size(), 1u);

    session->SetMainPlayerAndOtherInactive(seat(1));
    session->ProcessHotSeat();
    EXPECT_EQ(session->GetSentQueuedEventCount(), 1u) << "the handing seat's move went out";
    EXPECT_TRUE(session->IsHotSeatReloadPending()) << "its echo has not come back";
    EXPECT_EQ(session->GetThisPlayer().get(), seat(0)) << "no hand-over in place";
    EXPECT_FALSE(hostExists("ram/test_after.yaml"));
    Brask::Ptr<Brask::Config> data =
        Brask::Config::LoadFromBinaryFile("ram://pap_reload.config", Brask::Config::COMPRESSION_LZ4);
    ASSERT_TRUE(data && data->IsMap());
    EXPECT_EQ((*data)["turn_pl"].AsInt(), (int)Brask::COLOR_YELLOW);
    EXPECT_EQ((*data)["ev_seen_green"].AsInt(), session->GetEventsNum());
    EXPECT_EQ((*data)["leader"].AsString(), "");

    // The echo arrives: the reload is tried (there is no save here, which is logged).
    session->RemoveEventFromQueue(nullptr);
    session->update(16);
    EXPECT_FALSE(session->IsHotSeatReloadPending());
}

TEST_F(HotSeatTest, NoHandOverOutsidePassAndPlayOrInAStateThatForbidsIt) {
    session->SetThisPlayer(seat(0));
    session->SetMainPlayerAndOtherInactive(seat(1));
    Brask::Ptr<GameSession::EventEvaluation> busy(new GameSession::EventEvaluation(nullptr));
    session->SetCurrentState(Brask::Ptr<QOR::State>(busy.get()));
    session->ProcessHotSeat();
    EXPECT_EQ(session->GetThisPlayer().get(), seat(0));

    session->SetCurrentState(Brask::Ptr<QOR::State>(state.get()));
    config->gameType = GameSession::GTSinglePlayer;
    session->ProcessHotSeat();
    EXPECT_EQ(session->GetThisPlayer().get(), seat(0));
}

TEST_F(TurnTest, ComputerSeatQuestions) {
    EXPECT_FALSE(session->AreAllPlayersAIs());
    for (auto& s : seats)
        s->computer = true;
    EXPECT_TRUE(session->AreAllPlayersAIs());
    EXPECT_FALSE(session->IsAnyAIOnTurn());
    seats[1]->SetActive(true);
    EXPECT_TRUE(session->IsAnyAIOnTurn());
}

} // namespace
