// Sending this device's events: straight to the event manager, or in batch
// mode queued and applied at once, sent in one go before an event others
// must answer, echoes popping the queue, local undo and redo of events not
// sent yet.
#include "SessionWorld.h"

#include "BraskBaseEventManager.h"
#include "QORState.h"
#include "VURNEvents.h"

using SessionTest::SessionWorld;

namespace {

// Applies events as the rules would: an undo or redo through the session,
// any other event as one transaction of a culture point for its player.
class ApplyingState : public QOR::State {
public:
    explicit ApplyingState(VURN::GameSession* session) : QOR::State(session), game(session) {}
    bool IsInteractive() override { return interactive; }
    void ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent> event) override {
        applied.push_back(event->GetType());
        auto* gameEvent = static_cast<VURN::BaseGameEvent*>(event.get());
        if (event->GetType() == VURN::VURNGEvent::VURNETEventUndo) {
            game->RecieveEventUndo(static_cast<VURN::EventUndo*>(gameEvent));
        } else if (event->GetType() == VURN::VURNGEvent::VURNETEventRedo) {
            game->RecieveEventRedo(static_cast<VURN::EventRedo*>(gameEvent));
        } else if (VURN::Player* player = gameEvent->GetPlayer()) {
            Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
            t->AddChangeCulture(1);
            player->PerformTransaction(t.get());
        }
    }

    VURN::GameSession* game;
    std::vector<int> applied;
    bool interactive = true;
};

// A pass-and-play game with reload (batch mode) on the local event
// manager, whose queue hands every sent event back as its echo.
class Sending : public SessionWorld {
protected:
    void SetUp() override {
        SessionWorld::SetUp();
        Start(R"(
gameType: GTHotSeat
hotseatType: 1
configPlayers:
  - {name: Ann, color: 3, isThisPlayer: true}
  - {name: Bob, color: 4}
)");
    }

    void Start(const char* yaml) {
        ASSERT_TRUE(session->StartGameFromSessionConfig(Config(yaml)));
        Frame();
        state = new ApplyingState(session.get());
        session->SetState(state, false);
        me = session->GetVURNPlayer(0);
    }

    void TearDown() override {
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            session->GetVURNPlayer(i)->ClearTransactionsForUndoRedo();
        session->ClearStates();
        state = nullptr;
        SessionWorld::TearDown();
    }

    Brask::Ptr<VURN::BaseGameEvent> Action(VURN::Player* player) {
        return Brask::Ptr<VURN::BaseGameEvent>(new VURN::EventPassPolitic(player));
    }
    int Culture(VURN::Player* player) const { return player->GetPlayerImage()->culturePoints; }
    int Pending() const { return session->GetEventManager()->GetEventsCount(); }
    // Frames until the manager has handed every event on.
    void Drain() {
        for (int i = 0; i < 20 && Pending() > 0; ++i)
            Frame();
    }

    Brask::Ptr<ApplyingState> state;
    VURN::Player* me = nullptr;
};

} // namespace

TEST_F(Sending, BatchModeHoldsForOnlineGamesAndPassAndPlayWithReloadOnly) {
    EXPECT_TRUE(session->SendEventsAsBatch());
    session->SetOnline(true);
    EXPECT_TRUE(session->SendEventsAsBatch());
    session->SetOnline(false);
    session->CleanUp();
    Start("{gameType: GTHotSeat, configPlayers: [{name: A, isThisPlayer: true}, {name: B}]}");
    EXPECT_FALSE(session->SendEventsAsBatch());
    session->CleanUp();
    Start("{gameType: GTSinglePlayer, hotseatType: 1, configPlayers: [{name: A, isThisPlayer: true}, {name: B}]}");
    EXPECT_FALSE(session->SendEventsAsBatch());

    // Outside batch mode an event goes straight out and comes back to be applied.
    session->CustomSendEvent(Action(me).get(), me, false);
    EXPECT_TRUE(session->IsEventQueueEmpty());
    EXPECT_EQ(Pending(), 1);
    EXPECT_EQ(Culture(me), 0);
    Drain();
    EXPECT_EQ(Culture(me), 1);
}

TEST_F(Sending, LocalUndoAndRedoTakeBackQueuedEventsWithoutSending) {
    for (int i = 0; i < 3; ++i)
        session->CustomSendEvent(Action(me).get(), me, false);
    EXPECT_EQ(session->GetEventQueue().size(), 3u);
    EXPECT_EQ(Culture(me), 3);
    Brask::Ptr<VURN::BaseGameEvent> third = session->GetEventQueue().back();

    session->SendUndoEvent(me);
    EXPECT_EQ(session->GetEventQueue().size(), 2u);
    ASSERT_EQ(session->GetRedoQueue().size(), 1u);
    EXPECT_EQ(session->GetRedoQueue()[0].get(), third.get());
    EXPECT_EQ(Culture(me), 2);

    session->SendRedoEvent(me);
    EXPECT_EQ(session->GetEventQueue().size(), 3u);
    EXPECT_EQ(session->GetEventQueue().back().get(), third.get());
    EXPECT_TRUE(session->GetRedoQueue().empty());
    EXPECT_EQ(Culture(me), 3);

    session->SendUndoEvent(me);
    EXPECT_EQ(session->GetRedoQueue().size(), 1u);
    EXPECT_EQ(Culture(me), 2);
    // Nothing of it left the device.
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Sending, AnUndoWithNothingToTakeBackLocallyIsQueuedAndApplied) {
    // An event already sent and applied.
    session->CustomSendEvent(Action(me).get(), me, true);
    Drain();
    ASSERT_EQ(Culture(me), 1);
    ASSERT_TRUE(session->IsEventQueueEmpty());

    session->SendUndoEvent(me);
    ASSERT_EQ(session->GetEventQueue().size(), 1u);
    EXPECT_EQ(session->GetEventQueue()[0]->GetType(), VURN::VURNGEvent::VURNETEventUndo);
    EXPECT_EQ(Culture(me), 0);
    // A second undo behind a queued undo is queued too.
    session->SendUndoEvent(me);
    EXPECT_EQ(session->GetEventQueue().size(), 2u);
    EXPECT_TRUE(session->GetRedoQueue().empty());
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Sending, QueueGoesOutBeforeACommittedEventWhoseArrivalAloneIsApplied) {
    for (int i = 0; i < 4; ++i)
        session->CustomSendEvent(Action(me).get(), me, false);
    session->SendUndoEvent(me);
    ASSERT_EQ(session->GetRedoQueue().size(), 1u);
    ASSERT_EQ(Culture(me), 3);

    session->CustomSendEvent(Action(me).get(), me, true);
    EXPECT_TRUE(session->IsAwaitingEcho());
    // What was undone locally can no longer be redone locally.
    EXPECT_TRUE(session->GetRedoQueue().empty());
    EXPECT_EQ(Pending(), 4);
    EXPECT_EQ(session->GetEventQueue().size(), 3u);
    EXPECT_EQ(Culture(me), 3);

    for (int i = 0; i < 3; ++i)
        Frame();
    // The three echoes only popped the queue.
    EXPECT_TRUE(session->IsEventQueueEmpty());
    EXPECT_EQ(Culture(me), 3);
    EXPECT_TRUE(session->IsAwaitingEcho());
    Frame();
    EXPECT_EQ(Culture(me), 4);
    EXPECT_FALSE(session->IsAwaitingEcho());
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);

    // With nothing left to redo locally the redo goes out as an event.
    session->SendRedoEvent(me);
    ASSERT_EQ(session->GetEventQueue().size(), 1u);
    EXPECT_EQ(session->GetEventQueue()[0]->GetType(), VURN::VURNGEvent::VURNETEventRedo);
}

TEST_F(Sending, AnEventSentAlreadyIsUndoneByAnEventNotLocally) {
    for (int i = 0; i < 2; ++i)
        session->CustomSendEvent(Action(me).get(), me, false);
    session->CommitEventsInQueue();
    EXPECT_EQ(session->GetSentQueuedEventCount(), 2u);
    EXPECT_EQ(Pending(), 2);

    // The echoes are on their way: the undo cannot take the event back here.
    session->SendUndoEvent(me);
    EXPECT_TRUE(session->GetRedoQueue().empty());
    ASSERT_EQ(session->GetEventQueue().size(), 3u);
    EXPECT_EQ(session->GetEventQueue().back()->GetType(), VURN::VURNGEvent::VURNETEventUndo);
    EXPECT_EQ(Culture(me), 1);

    // An event identical to the unsent undo is not its echo: it waits.
    Drain();
    EXPECT_EQ(session->GetEventQueue().size(), 1u);
    Brask::Ptr<VURN::EventUndo> lookalike(new VURN::EventUndo(me));
    lookalike->Receive(session.get());
    EXPECT_EQ(session->GetEventQueue().size(), 1u);
    EXPECT_EQ(session->GetHeldEventCount(), 1u);
    EXPECT_EQ(session->GetConsistencyFailureCount(), 1);
}

TEST_F(Sending, ASecondCommitSendsOnlyTheEventsQueuedSinceTheFirst) {
    for (int i = 0; i < 2; ++i)
        session->CustomSendEvent(Action(me).get(), me, false);
    session->CommitEventsInQueue();
    ASSERT_EQ(Pending(), 2);
    session->CustomSendEvent(Action(me).get(), me, false);
    // Committed again before the first echoes are back.
    session->CommitEventsInQueue();
    EXPECT_EQ(Pending(), 3);
    EXPECT_EQ(session->GetSentQueuedEventCount(), 3u);
    EXPECT_EQ(Culture(me), 3);

    Drain();
    // Each echo popped its own event; none was applied a second time.
    EXPECT_TRUE(session->IsEventQueueEmpty());
    EXPECT_EQ(Culture(me), 3);
    EXPECT_EQ(session->GetHeldEventCount(), 0u);
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0);
}

TEST_F(Sending, AnArrivalWaitsWhileNoStateTakesEvents) {
    state->interactive = false;
    Brask::Ptr<VURN::BaseGameEvent> event = Action(session->GetVURNPlayer(1));
    event->Receive(session.get());
    EXPECT_EQ(Culture(session->GetVURNPlayer(1)), 0);
    state->interactive = true;
    Frame();
    EXPECT_EQ(Culture(session->GetVURNPlayer(1)), 1);
}
