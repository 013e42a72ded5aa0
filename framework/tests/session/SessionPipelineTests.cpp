// The event pipeline of a session: live play, replays, undo, loading states
// and control events, played with the tests' counter game.
#include "QORTestGame.h"

#include <functional>

using namespace QORTest;
using Brask::Ptr;

namespace {

// Turns a derived event into the base pointer that SendEvent takes. Passing `Add(n).get()` works
// because the temporary Ptr lives until the end of the whole statement, by which time the new Ptr
// shares the event.
Ptr<Brask::BaseEvent> asEvent(QOR::BaseGameEvent* event) { return Ptr<Brask::BaseEvent>(event); }

// Never interactive and never asks for a delay: a faulty state.
class SpinState : public QOR::State {
public:
    explicit SpinState(QOR::EventSession* session) : QOR::State(session) {}
    // Counts each call before the base class decides whether a step is due, so `updates` and
    // `steps` can differ.
    void Update(float ms) override {
        ++updates;
        QOR::State::Update(ms);
    }
    // It neither asks for a delay nor changes the state, so after each step the session finds the
    // state just as unfinished as before.
    void OneStep(float) override { ++steps; }
    int updates = 0;
    int steps = 0;
};

class SessionPipelineTest : public SessionTest {};

} // namespace

TEST_F(SessionPipelineTest, LivePlayAppliesOneQueuedEventPerFrame) {
    // The amounts 1, 2 and 4 add up to 7 only if each is applied exactly once.
    for (int amount : {1, 2, 4})
        session->SendEvent(asEvent(Add(amount).get()), Brask::PlayerID(0));
    EXPECT_EQ(session->applied, 0) << "sending only queues";
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(session->applied, frame);
    }
    EXPECT_EQ(session->counter, 7);
    EXPECT_EQ(session->GetProcessedEventCount(), 3);
    EXPECT_EQ(session->GetEventsNum(), 3) << "every applied event is logged";
}

TEST_F(SessionPipelineTest, EventsWaitWhileTheStateIsNotInteractive) {
    session->dealAfterEachAdd = true;
    session->SendEvent(asEvent(Add(1).get()), Brask::PlayerID(0));
    session->SendEvent(asEvent(Add(2).get()), Brask::PlayerID(0));
    // This frame applies the first event and starts the deal, and its 100 ms already count towards
    // the 500. With the three frames of the loop 400 ms are used up, and the frame after them ends
    // the wait.
    Frame(100);
    ASSERT_EQ(session->applied, 1);
    ASSERT_FALSE(session->GetCurrentState()->IsInteractive());

    // The deal waits 500 ms; the second event waits with it.
    for (int frame = 0; frame < 3; ++frame) {
        Frame(100);
        EXPECT_EQ(session->applied, 1) << "frame " << frame;
        EXPECT_FALSE(session->GetCurrentState()->IsInteractive());
    }
    Frame(100); // the deal's delay runs out: it steps and hands back
    EXPECT_TRUE(session->GetCurrentState()->IsInteractive());
    // Events are taken before the state is updated, so the frame that ends the deal comes too late
    // for the second event, which is applied in the next one.
    EXPECT_EQ(session->applied, 1);
    Frame(100);
    EXPECT_EQ(session->applied, 2);
}

TEST_F(SessionPipelineTest, ChatAndAchievementEventsPassInAnyState) {
    session->SetState(Ptr<QOR::State>(new DealState(session.get())), false);
    Ptr<Brask::EventChatMessage> chat(new Brask::EventChatMessage());
    // The chat message is sent ahead of the game event. It gets through although the deal state is
    // not interactive, while the event behind it stays queued.
    session->SendEvent(Ptr<Brask::BaseEvent>(chat.get()), Brask::PlayerID(0));
    session->SendEvent(asEvent(Add(5).get()), Brask::PlayerID(0));
    Frame(10);
    EXPECT_EQ(session->chats, 1);
    Frame(10);
    EXPECT_EQ(session->applied, 0) << "a game event waits for an interactive state";
}

TEST_F(SessionPipelineTest, EventBlockHoldsEventsUntilItsTimerRunsOut) {
    // The state itself stays interactive here; only the block holds the event back. Its 300 ms are
    // used up by three frames of 100.
    session->GetCurrentState()->eventBlock = true;
    session->GetCurrentState()->eventBlockTimer = 300;
    session->SendEvent(asEvent(Add(1).get()), Brask::PlayerID(0));
    Frame(100);
    Frame(100);
    EXPECT_TRUE(session->GetCurrentState()->IsEventBlocked());
    Frame(100);
    EXPECT_FALSE(session->GetCurrentState()->IsEventBlocked()) << "lifted on the third update";
    EXPECT_EQ(session->applied, 0) << "the frame's events were taken before the state's update";
    Frame(100);
    EXPECT_EQ(session->applied, 1);
}

TEST_F(SessionPipelineTest, LocallyImmediateEventIsAppliedOnceAndLoggedOnce) {
    Ptr<AddEvent> event = Add(3);
    event->isLocallyProcessedImmediately = true;
    session->SendEvent(asEvent(event.get()), Brask::PlayerID(0));
    EXPECT_EQ(session->applied, 1) << "applied when sent";
    // The event is queued in spite of having been applied, so the queue has to recognise it later
    // and skip it. Otherwise the counter would reach 6 instead of 3.
    EXPECT_EQ(session->GetEventManager()->GetEventsCount(), 1u) << "and queued";
    event->lastLoaded = true; // the mark is still honoured on the skipped event
    Frame();
    EXPECT_EQ(session->applied, 1) << "skipped when it comes out of the queue";
    EXPECT_EQ(session->counter, 3);
    EXPECT_EQ(session->GetProcessedEventCount(), 1);
    // Skipping must not lose the mark: it ends a loading, and it is cleared once it has been dealt
    // with.
    EXPECT_FALSE(event->lastLoaded);
    EXPECT_EQ(session->GetEventsNum(), 1);
}

TEST_F(SessionPipelineTest, TransientEventsAreAppliedButNeverLogged) {
    session->SendEvent(Ptr<Brask::BaseEvent>(new TransientEvent()), Brask::PlayerID(0));
    Frame();
    EXPECT_EQ(session->applied, 1);
    EXPECT_EQ(session->GetEventsNum(), 0);
    EXPECT_EQ(session->GetProcessedEventCount(), 0);
    // Not even an empty log is created for an event that is not logged.
    EXPECT_FALSE(std::filesystem::exists(EventsFile()));
}

TEST_F(SessionPipelineTest, FirstLoggedEventWritesTheSessionInformation) {
    Play(1);
    Play(2);
    // One entry for two events: the information is saved with the first logged event and not again
    // with the second.
    EXPECT_EQ(session->infoSaves, std::vector<std::string>{"autosave"});
}

TEST_F(SessionPipelineTest, ReloadReplaysWholeLogInOneFrameToTheSameStateAndSeed) {
    // Loading replaces the session with a new one, so the setting is made on the game as well as
    // on the session in play. Without deals in the replay the draws would not match.
    game->dealAfterEachAdd = true;
    session->dealAfterEachAdd = true;
    for (int amount : {3, 1, 4, 1, 5}) {
        Play(amount);
        // Eight frames of 100 ms are more than the 500 ms a deal waits, so each deal is finished
        // before the next event is played.
        for (int frame = 0; frame < 8; ++frame)
            Frame(100); // the deal that follows each event
    }
    Snapshot live = session->Take();
    ASSERT_EQ(live.draws.size(), 10u);

    // The seed is spoiled on purpose: equal draws after the reload then prove that the replay
    // restores the random state and does not just carry on from it.
    game->GetRandom().SetSeed(999); // a restarted program draws differently
    ASSERT_TRUE(game->LoadGameFromFile("autosave"));
    ASSERT_NE(Current(), session.get());
    EXPECT_TRUE(Current()->IsLoading());
    Frame(); // the log enters the queue
    Frame(); // the whole queue is applied, deals stepped without waiting
    EXPECT_FALSE(Current()->IsLoading());
    // Each event and each deal adds one draw. Five events and the four deals between them make 9;
    // the tenth comes when the last deal has waited its time.
    EXPECT_EQ(Current()->Take().draws.size(), 9u) << "the deal after the last event waits as in live play";
    for (int frame = 0; frame < 8; ++frame)
        Frame(100);
    EXPECT_EQ(Current()->Take(), live);
    EXPECT_EQ(Current()->loadingFinished, 1);
    EXPECT_EQ(game->sessionLoadingFinished, 1);
    EXPECT_EQ(Current()->GetEventsNum(), 5) << "replayed events are not logged again";

    // Playing on after the reload rewrites the log whole, then appends.
    Play(9);
    for (int frame = 0; frame < 8; ++frame)
        Frame(100);
    Snapshot longer = Current()->Take();
    // The second reload reads a log made of replayed and newly played events, so it shows that
    // both parts fit together in the file.
    ASSERT_TRUE(game->LoadGameFromFile("autosave"));
    FramesUntilLoaded();
    for (int frame = 0; frame < 8; ++frame)
        Frame(100);
    EXPECT_EQ(Current()->Take(), longer);
}

TEST_F(SessionPipelineTest, UndoToAnEventEqualsAFreshReplayOfTheEventsUpToIt) {
    std::vector<Snapshot> after;
    for (int amount : {2, 7, 1, 8, 2, 8}) {
        Play(amount);
        // Entry i is the state right after event i, which is what undoing to index i has to bring
        // back.
        after.push_back(session->Take());
    }
    for (int index : {4, 2, 0}) {
        SCOPED_TRACE(index);
        Ptr<CounterSession> fresh = NewSession(); // a fresh game from the same log file
        fresh->GetEventSaver().LoadEvents("autosave");
        // The event at `index` itself is kept and those behind it go, as the comparison with
        // after[index] shows: for index 2 the events 2, 7 and 1 are replayed.
        fresh->GetEventSaver().EraseEventsFromIndex(index);
        FramesUntilLoaded();
        Snapshot replayed = fresh->Take();
        EXPECT_EQ(replayed, after[(size_t)index]);

        session = NewSession();
        session->GetEventSaver().LoadEvents("autosave");
        FramesUntilLoaded();
        // Confirms that the undo starts from the fully played game; from a shorter one it could
        // match without having removed anything.
        ASSERT_EQ(session->Take(), after.back());
        session->StartGame();
        session->GetEventSaver().Undo(index);
        EXPECT_TRUE(session->IsLoading());
        FramesUntilLoaded();
        EXPECT_EQ(session->Take(), replayed);
        // Indices start at 0, so undoing to index 2 leaves three events.
        EXPECT_EQ(session->GetEventsNum(), index + 1);
    }
}

TEST_F(SessionPipelineTest, PlayAfterUndoRewritesTheLogFromAFreshHeader) {
    for (int amount : {1, 2, 3, 4})
        Play(amount);
    session->StartGame();
    // Undoing to index 1 keeps the amounts 1 and 2. The 10 played afterwards brings the counter to
    // 13 and the log to three events.
    session->GetEventSaver().Undo(1);
    FramesUntilLoaded();
    // One record is 34 bytes, so the file with its 12 byte header and two events has 80.
    const size_t record = 16 + 13 + 1 + 4; // archive prefix, engine header, control flag, amount
    EXPECT_EQ(ReadHost(EventsFile()).size(), 12 + 2 * record) << "the undone events leave the file at once";
    Play(10);
    Snapshot now = session->Take();
    EXPECT_EQ(now.counter, 13);
    EXPECT_EQ(QOR::EventSaver::GetEventsNumFromFile("ram://saves/autosave.events"), -1);

    ASSERT_TRUE(game->LoadGameFromFile("autosave"));
    FramesUntilLoaded();
    EXPECT_EQ(Current()->Take(), now);
    EXPECT_EQ(Current()->GetEventsNum(), 3);
}

// No replayed event carries the last-loaded mark when there is none to
// replay: the loading must still end, or the game never plays again.
TEST_F(SessionPipelineTest, ReplayOfNoEventsEndsTheLoading) {
    struct Case {
        const char* what;
        std::function<void()> start;
    } cases[] = {
        {"undo to before the first event",
         [&] {
             // Two events are played first, so that undoing to -1 has something to remove. None of
             // their 9 may remain in the counter, which is 6 at the end.
             Play(4);
             Play(5);
             session->StartGame();
             session->GetEventSaver().Undo(-1);
         }},
        {"a save without events",
         [&] {
             ASSERT_TRUE(session->GetEventSaver().SaveEvents("empty"));
             ASSERT_TRUE(game->LoadGameFromFile("empty"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session = NewSession();
        // The game outlives the sessions and keeps counting from case to case, so only the
        // increase is checked. The count in the session starts afresh with each new one.
        int finishedBefore = game->sessionLoadingFinished;
        c.start();
        // Without this check a replay that never began would pass for one that has ended.
        ASSERT_TRUE(Current()->IsLoading());
        Frame();
        EXPECT_FALSE(Current()->IsLoading());
        EXPECT_EQ(Current()->loadingFinished, 1);
        EXPECT_EQ(game->sessionLoadingFinished, finishedBefore + 1);
        Frame();
        EXPECT_EQ(Current()->loadingFinished, 1) << "ended once";

        // Live play goes on and is logged again.
        Current()->SendEvent(asEvent(Add(6).get()), Brask::PlayerID(0));
        Frame();
        EXPECT_EQ(Current()->counter, 6);
        EXPECT_EQ(Current()->GetEventsNum(), 1);
    }
}

TEST_F(SessionPipelineTest, AnimatedLoadingStartsAfterTheEventsTheUserHasSeen) {
    for (int amount = 1; amount <= 10; ++amount)
        Play(amount);
    ASSERT_TRUE(game->LoadGameFromFile("autosave"));
    // Both values are set before the first frame, since the events seen decide where the plain
    // replay stops and the animated one begins.
    Current()->SetOnline(true);
    Current()->SetUserEventsSeen(3);
    // The first frame only moves the log into the queue; events are applied from the second on.
    Frame();
    EXPECT_EQ(Current()->applied, 0);
    Frame();
    EXPECT_EQ(Current()->applied, 4) << "three plain, then the first animated one";
    EXPECT_EQ(Current()->GetLoadingState(), QOR::EventSession::LOADING_ANIMATED);
    EXPECT_EQ(Current()->animLoadingStarted, 1);
    // Four events are applied by now, and the remaining six take one frame each. All ten add up to
    // 55.
    for (int frame = 5; frame <= 10; ++frame) {
        Frame();
        EXPECT_EQ(Current()->applied, frame) << "one event per frame";
    }
    EXPECT_FALSE(Current()->IsLoading());
    EXPECT_EQ(Current()->loadingFinished, 1);
    EXPECT_EQ(Current()->counter, 55);
    // Loading is over, so the first call starts an animation again and takes the count from 1 to
    // 2. The second finds it running and adds nothing.
    Current()->SetAnimLoading(true);
    Current()->SetAnimLoading(true);
    EXPECT_EQ(Current()->animLoadingStarted, 2) << "a second call while animated starts nothing";
}

TEST_F(SessionPipelineTest, PausedSessionRunsNoStateStep) {
    Ptr<SpinState> spin(new SpinState(session.get()));
    session->SetState(Ptr<QOR::State>(spin.get()), false);
    // The delay is far shorter than the 50 ms passed below, so an unpaused state would use it up
    // and step. It must stay at exactly 1.
    spin->Delay(1.0f);
    session->SetPaused(true);
    Frame(50);
    // Called directly as well, to show that the state itself respects the pause and not only the
    // session's frame.
    spin->Update(50);
    EXPECT_EQ(spin->steps, 0);
    EXPECT_FLOAT_EQ(spin->GetDelay(), 1.0f);
}

TEST_F(SessionPipelineTest, StateThatNeverSettlesCannotHangAFrame) {
    Ptr<SpinState> spin(new SpinState(session.get()));
    session->SetState(Ptr<QOR::State>(spin.get()), false);
    Frame();
    // The session gives up after a fixed number of updates in one frame and counts the incident,
    // instead of waiting for a state that never becomes interactive.
    EXPECT_EQ(spin->updates, QOR::EventSession::kMaxStateStepsPerFrame);
    EXPECT_EQ(session->GetStateInconsistencyCount(), 1);

    // The same state met during a replay.
    session->SetIsLoading(true);
    session->SendEvent(asEvent(Add(1).get()), Brask::PlayerID(0));
    // The replay steps the state to make it ready for the queued event. It meets the same limit,
    // counts a second incident and leaves the event unapplied.
    session->ProcessGameEvents();
    EXPECT_EQ(session->GetStateInconsistencyCount(), 2);
    EXPECT_EQ(session->applied, 0);
}

// Offline a control event is taken only from this device's seat; online
// there is no sender test: control events never leave the device.
TEST_F(SessionPipelineTest, ControlEventsComeOnlyFromThisDevicesSeatOffline) {
    // The state is fetched anew on each use, so no pointer to a replaced state is kept.
    auto counterState = [&] { return static_cast<CounterState*>(session->GetCurrentState().get()); };
    struct Case {
        bool online;
        int sender;
        bool senderLocal;
        bool accepted;
    } cases[] = {
        {false, 0, true, true},   // this device's seat
        {false, 1, true, false},  // another seat, even when local (hot seat)
        {false, 7, true, false},  // no such seat
        {true, 1, false, true},   // online: any sender
        {true, 1, true, true},    //
        {true, 7, true, true},    //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " sender " << c.sender);
        session->SetOnline(c.online);
        // Only seat 1 is changed, and it is set anew for each case because the value would
        // otherwise carry over from the one before.
        session->GetPlayer(1)->local = c.senderLocal;
        size_t before = counterState()->controlEvents.size();
        Ptr<QOR::BaseGameEvent> event(new AddEvent(1));
        session->SendControlEvent(event, Brask::PlayerID(c.sender));
        // The event is marked as a control event even when the session then refuses it.
        EXPECT_TRUE(event->isControlEvent);
        EXPECT_EQ(counterState()->controlEvents.size(), before + (c.accepted ? 1 : 0));
    }
    EXPECT_EQ(session->GetEventsNum(), 0) << "control events are neither queued nor logged";
    EXPECT_EQ(session->GetEventManager()->GetEventsCount(), 0u);
}

TEST_F(SessionPipelineTest, SenderIdentityIsStampedOnTheEvent) {
    Ptr<AddEvent> event = Add(1);
    session->SendEvent(asEvent(event.get()), Brask::PlayerID(1));
    EXPECT_EQ(event->GetSendingPlayerID().id, 1);
    // The user id is taken from the player in seat 1. No player sits in seat 9, so the id set by
    // hand below stays.
    EXPECT_EQ(event->GetUserID(), 11);
    Ptr<AddEvent> stranger = Add(1);
    stranger->SetUserID(55);
    session->SendEvent(asEvent(stranger.get()), Brask::PlayerID(9));
    EXPECT_EQ(stranger->GetUserID(), 55) << "an unknown sender leaves the user id alone";
}

TEST_F(SessionPipelineTest, WithoutAManagerSentEventsAreDropped) {
    // A plain session without an event manager. Sending and processing must both cope with the
    // missing queue.
    Ptr<QOR::EventSession> bare(new QOR::EventSession(game.get()));
    bare->Init();
    EXPECT_EQ(bare->GetEventManager(), nullptr);
    bare->SendEvent(asEvent(Add(1).get()), Brask::PlayerID(0));
    bare->ProcessEvents(16);
    EXPECT_EQ(bare->GetEventsNum(), 0);
}
