// Moving between game-flow states, and what one state update does: its
// delay, the players it drives and its event block.
#include "QORTestGame.h"

using namespace QORTest;
using Brask::Ptr;

namespace {

// Records its calls into a shared log.
class LogState : public QOR::State {
public:
    // The initializers read the parameters, not the members of the same name. The log is borrowed,
    // so it must outlive the state.
    LogState(QOR::EventSession* session, std::string name, std::vector<std::string>* log)
        : QOR::State(session), name(std::move(name)), log(log) {}
    // Logging the destructor shows when the last reference to a state goes, which is what the
    // tests on release order compare.
    ~LogState() override { log->push_back("~" + name); }
    void Init() override {
        QOR::State::Init();
        log->push_back("init " + name);
    }
    // OnResume and SetStateUI do not call the base class, so for these two the log entry is the
    // sole effect.
    void OnResume() override { log->push_back("resume " + name); }
    void SetStateUI(bool show) override { log->push_back(std::string(show ? "ui " : "noui ") + name); }
    std::string name;
    std::vector<std::string>* log;
};

// Drives each player with the waits it is given, in order.
class DrivingState : public QOR::State {
public:
    explicit DrivingState(QOR::EventSession* session) : QOR::State(session) {}
    // Hands out the front wait and drops it; an exhausted list gives 0. A positive result asks for
    // the same player again after that many milliseconds, while 0 takes the player off the list.
    int ProcessPlayer(Ptr<QOR::Player> player) override {
        driven.push_back(player->GetID().id);
        int wait = waits.empty() ? 0 : waits.front();
        if (!waits.empty())
            waits.erase(waits.begin());
        return wait;
    }
    void OneStep(float) override { ++steps; }
    bool IsProcessPlayerEnabledWhileLoading() override { return whileLoading; }
    std::vector<int> waits;
    std::vector<int> driven;
    int steps = 0;
    bool whileLoading = false;
};

class StateStackTest : public SessionTest {
protected:
    Ptr<QOR::State> Make(const char* name) { return Ptr<QOR::State>(new LogState(session.get(), name, &log)); }
    // The cast is unchecked, so the index must name a seat that exists and holds a QOR::Player.
    Ptr<QOR::Player> Seat(int index) { return Ptr<QOR::Player>(static_cast<QOR::Player*>(session->GetPlayer(index).get())); }
    std::vector<std::string> log;
};

} // namespace

TEST_F(StateStackTest, SetStateReleasesEverySuspendedStateChangeStateNone) {
    session->SetState(Make("a"), true);
    session->SetSubState(Make("b"), false);
    session->SetSubState(Make("c"), false);
    session->SetSubState(Make("d"), false);
    // Each sub-state suspends the one before it: a, b and c wait on the stack while d is current.
    ASSERT_EQ(session->GetSuspendedStates().size(), 3u);

    // A plain change leaves the stack alone. It makes d the previous state, which is released when
    // f arrives and e takes that place.
    session->ChangeState(Make("e"), false);
    EXPECT_EQ(session->GetSuspendedStates().size(), 3u);

    log.clear();
    session->SetState(Make("f"), true);
    EXPECT_TRUE(session->GetSuspendedStates().empty());
    // The suspended c, b and a go top first, then d, the previous state
    // that the change to e left behind.
    EXPECT_EQ(log, (std::vector<std::string>{"~c", "~b", "~a", "~d", "init f", "ui f"}));
    EXPECT_EQ(static_cast<LogState*>(session->GetPreviousState().get())->name, "e");
}

TEST_F(StateStackTest, SubStateKeepsThePreviousStateAndResumesWithoutInit) {
    session->SetState(Make("a"), false);
    session->SetState(Make("b"), false);
    // This local reference keeps a alive. Switching back makes sub the previous state, and without
    // the reference "~a" would turn up in the log.
    Ptr<QOR::State> previous = session->GetPreviousState();
    log.clear();
    session->SetSubState(Make("sub"), true);
    EXPECT_EQ(session->GetPreviousState(), previous);
    session->SwitchBackState(false);
    EXPECT_EQ(static_cast<LogState*>(session->GetCurrentState().get())->name, "b");
    EXPECT_EQ(static_cast<LogState*>(session->GetPreviousState().get())->name, "sub");
    // b logs a resume but no second init, and the false passed to SwitchBackState reaches it as
    // "noui".
    EXPECT_EQ(log, (std::vector<std::string>{"init sub", "ui sub", "resume b", "noui b"}));
}

TEST_F(StateStackTest, SwitchBackOnAnEmptyStackChangesNothing) {
    session->SetState(Make("a"), false);
    session->SetState(Make("b"), false);
    Ptr<QOR::State> current = session->GetCurrentState();
    Ptr<QOR::State> previous = session->GetPreviousState();
    log.clear();
    // With nothing suspended, even the true for the user interface has no effect: neither a resume
    // nor a "ui" entry is logged.
    session->SwitchBackState(true);
    EXPECT_EQ(session->GetCurrentState(), current);
    EXPECT_EQ(session->GetPreviousState(), previous);
    EXPECT_TRUE(log.empty());
}

TEST_F(StateStackTest, ClearStatesLeavesNoCurrentStateAndCallsNoUserInterface) {
    session->SetState(Make("a"), false);
    session->SetSubState(Make("b"), false);
    log.clear();
    // The suspended a is released, while the current b moves to the previous slot and so stays
    // alive.
    session->ClearStates();
    EXPECT_EQ(session->GetCurrentState(), nullptr);
    EXPECT_EQ(static_cast<LogState*>(session->GetPreviousState().get())->name, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"~a"}));
}

TEST_F(StateStackTest, ReplacedStateLivesUntilTheNextSettledPass) {
    // A state that replaces itself from its own step must survive the step.
    struct Replacer : QOR::State {
        // A state takes no step of its own while players remain to be driven, so the list is
        // emptied to let the first frame reach OneStep.
        Replacer(QOR::EventSession* s, std::vector<std::string>* log) : QOR::State(s), log(log) { playersToProceed.clear(); }
        ~Replacer() override { log->push_back("~replacer"); }
        void OneStep(float) override {
            // After this call the session holds the replacer just as its previous state. The next
            // line still reads the member log, which would be gone if the change destroyed the
            // object.
            session->ChangeState(Ptr<QOR::State>(new CounterState(session)), false);
            log->push_back("replaced, still running");
        }
        std::vector<std::string>* log;
    };
    session->SetState(Ptr<QOR::State>(new Replacer(session.get(), &log)), false);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"replaced, still running"})) << "kept as the previous state";
    session->ChangeState(Make("x"), false);
    session->ChangeState(Make("y"), false);
    // Index 1 directly follows the line from the step, so the release comes before x or y logs an
    // init or a user-interface call.
    EXPECT_EQ(log[1], "~replacer");
}

TEST_F(StateStackTest, DelayRunsDownInLiveAndIsIgnoredInPlainLoading) {
    Ptr<DrivingState> state(new DrivingState(session.get()));
    // The second Ptr refers to the same object, so the test can go on reading the state that the
    // session runs.
    session->SetState(Ptr<QOR::State>(state.get()), false);
    // Both entries have to go first, or the updates below would drive players instead of stepping.
    state->PlayerProceeded(Seat(0));
    state->PlayerProceeded(Seat(1));
    state->Delay(2);
    EXPECT_FLOAT_EQ(state->GetDelay(), 2.0f) << "an int delay adds as milliseconds";
    state->ResetDelay(100);
    // 60 of 100 ms leaves 40, so there is no step; the next 60 ms use up the rest and the step
    // follows in that same update.
    state->Update(60);
    EXPECT_EQ(state->steps, 0);
    state->Update(60);
    EXPECT_EQ(state->steps, 1);

    state->ResetDelay(100);
    session->SetIsLoading(true);
    state->Update(1);
    EXPECT_EQ(state->steps, 2) << "a replay never waits";
    // Loading stays on here. With the animated flag added, 1 ms leaves 99 of the delay and the
    // count stays at 2.
    session->SetAnimLoading(true);
    state->ResetDelay(100);
    state->Update(1);
    EXPECT_EQ(state->steps, 2) << "an animated replay does";
}

TEST_F(StateStackTest, PlayersAreDrivenByTheirWaitsInWholeMilliseconds) {
    Ptr<DrivingState> state(new DrivingState(session.get()));
    session->SetState(Ptr<QOR::State>(state.get()), false);
    ASSERT_EQ(state->GetPlayersToProceed().size(), 2u) << "one entry per seat";
    state->waits = {500, 0}; // seat 0 again after 500 ms, seat 1 done

    // New entries have no wait yet, so an update of 0 ms drives both seats.
    state->Update(0.0f);
    EXPECT_EQ(state->driven, (std::vector<int>{0, 1}));
    ASSERT_EQ(state->GetPlayersToProceed().size(), 1u);
    for (int frame = 0; frame < 4; ++frame)
        state->Update(124.9f); // counts 124 ms each
    EXPECT_EQ(state->driven.size(), 2u);
    EXPECT_EQ(state->steps, 0) << "no own step while players remain";
    // The four frames counted 4 * 124 = 496 ms, and these 4 ms reach 500 exactly, which is enough.
    // The waits are used up by now, so ProcessPlayer returns 0 and seat 0 leaves the list.
    state->Update(4.0f);
    EXPECT_EQ(state->driven, (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(state->GetPlayersToProceed().empty());
    state->Update(0.0f);
    EXPECT_EQ(state->steps, 1);
}

TEST_F(StateStackTest, PlayersWaitWhileEventsAreQueued) {
    Ptr<DrivingState> state(new DrivingState(session.get()));
    session->SetState(Ptr<QOR::State>(state.get()), false);
    session->GetEventManager()->ProcessEvent(Ptr<Brask::BaseEvent>(new AddEvent(1)));
    // Both player entries are still listed, yet the state steps: waiting players do not hold back
    // the step while the queued event keeps them from being driven.
    state->Update(10);
    EXPECT_TRUE(state->driven.empty());
    EXPECT_EQ(state->steps, 1) << "the state steps as usual";
    state->whileLoading = true;
    state->Update(10);
    EXPECT_EQ(state->driven, (std::vector<int>{0, 1}));
}

TEST_F(StateStackTest, AddingAPlayerTwiceKeepsOneEntry) {
    Ptr<DrivingState> state(new DrivingState(session.get()));
    Ptr<QOR::Player> seat = Seat(1);
    // Both seats are listed from the start, so removing seat 1 leaves one entry, and the two adds
    // must end at 2, not 3.
    state->PlayerProceeded(seat);
    EXPECT_EQ(state->GetPlayersToProceed().size(), 1u);
    state->AddPlayerToProceed(seat);
    state->AddPlayerToProceed(seat);
    EXPECT_EQ(state->GetPlayersToProceed().size(), 2u);
}

TEST_F(StateStackTest, GameObjectRunsAtTheCurrentStateSpeed) {
    struct Timed : CounterState {
        using CounterState::CounterState;
        // The base Update is not called; the override just keeps the time it is given, so 30 ms at
        // factor 3 shows as one entry of 90.
        void Update(float ms) override { seen.push_back(ms); }
        std::vector<float> seen;
    };
    Ptr<Timed> state(new Timed(session.get()));
    session->SetState(Ptr<QOR::State>(state.get()), false);
    state->speedFactor = 3.0f;
    Frame(30);
    EXPECT_EQ(state->seen, (std::vector<float>{90.0f}));
}
