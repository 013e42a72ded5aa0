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
    // The acting seat moves on from `from` to `to`: one end-turn message for
    // the one, then one start-turn message for the other.
    void ExpectTurnPassed(int from, int to) {
        session->messages.clear();
        session->SetMainPlayerAndOtherInactive(seat(to));
        ASSERT_EQ(session->messages.size(), 2u);
        EXPECT_FALSE(session->messages[0].start);
        EXPECT_EQ(session->messages[0].users, std::vector<int>{101 + from});
        EXPECT_TRUE(session->messages[1].start);
        EXPECT_EQ(session->messages[1].users, std::vector<int>{101 + to});
    }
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
    ASSERT_NO_FATAL_FAILURE(ExpectTurnPassed(0, 1));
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

// With the civil deck about to run out (here: no deck and no card row), a
// turn started in the discard phase resets the reserves; one started in the
// politics-of-strength sub-step, which discards too, does not.
TEST_F(TurnTest, TheDeckRunningOutResetsTheReservesInTheDiscardPhaseOnly) {
    struct Case {
        const char* name;
        bool discard, politicsOfStrength, reset;
    };
    const Case cases[] = {{"another phase", false, false, false},
                          {"the discard phase", true, false, true},
                          {"the politics-of-strength sub-step", false, true, false}};
    GoOnline();
    session->SetSpeed(GameSession::SPEED_LIVE_STANDARD);
    session->SetCurrentAge(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->SetReserveResetAge(1);
        session->SetDiscardPhase(c.discard, c.politicsOfStrength);
        session->messages.clear();
        session->StartPlayersTurnOnlineAndEndOthers(nullptr);
        session->StartPlayersTurnOnlineAndEndOthers(seat(0));
        ASSERT_FALSE(session->messages.empty());
        EXPECT_TRUE(session->messages.back().start);
        EXPECT_EQ(session->messages.back().resetReserve, c.reset);
        EXPECT_EQ(session->GetReserveResetAge(), c.reset ? 2 : 1);
    }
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

// The lobby's news of who is on turn moves the timers only: what this device
// last told the server decides the next messages, so a seat the lobby had
// on turn before this device's own turn change still gets its start, and a
// seat this device had on turn still gets its end.
TEST_F(TurnTest, TheLobbysTurnNewsLeavesTheTurnMessagesToCome) {
    GoOnline();
    session->SetSpeed(GameSession::SPEED_LIVE_STANDARD);
    session->SetMainPlayerAndOtherInactive(seat(0));
    Brask::Ptr<QOR::MultiplayerSession> table(new QOR::MultiplayerSession(5150, "table"));
    table->SetUsersOnTurn({102});
    session->UpdatePlayerTimers(table.get());
    EXPECT_TRUE(seat(0)->IsOnTurnOnline());
    EXPECT_FALSE(seat(1)->IsOnTurnOnline());
    ExpectTurnPassed(0, 1);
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
    EXPECT_FALSE(hostExists("ram/test_after.yaml"));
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
    Brask::Ptr<Brask::Config> data =
        Brask::Config::LoadFromBinaryFile("ram://pap_reload.config", Brask::Config::COMPRESSION_LZ4);
    // The same mapping, readable, beside it.
    Brask::Ptr<Brask::Config> copy = Brask::Config::LoadFromYaml("ram://test_after.yaml");
    for (const Brask::Ptr<Brask::Config>& written : {data, copy}) {
        ASSERT_TRUE(written && written->IsMap());
        EXPECT_EQ((*written)["turn_pl"].AsInt(), (int)Brask::COLOR_YELLOW);
        EXPECT_EQ((*written)["ev_seen_green"].AsInt(), session->GetEventsNum());
        EXPECT_EQ((*written)["leader"].AsString(), "");
    }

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
