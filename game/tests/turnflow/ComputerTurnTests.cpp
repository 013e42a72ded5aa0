// Computer seats driven through the phases, and the end of a turn.
#include "TurnFlowStateWorld.h"

#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNTutorial.h"

using TurnFlowTest::PA;
using TurnFlowTest::ScriptedAI;
using TurnFlowTest::StateWorld;

namespace {

// One row of the table: the phase and sub-step to enter, and the text the scripted computer
// records when it is asked.
struct DecisionCase {
    PA::Phase phase;
    int subStep;
    const char* asked; // null: the computer is not asked
};

TEST(ComputerTurns, EachPhaseAsksItsDecision) {
    const DecisionCase cases[] = {
        {PA::WarHimejiSacrifice, 0, "castle"},  {PA::WarOverTech, 0, "war"},
        {PA::InternationalAgreement, 0, "choice"}, {PA::ZorrickAbility, 0, "choice"},
        {PA::VitramondAbility, 0, "choice"},    {PA::PoliticsResolution, 0, "choice"},
        {PA::EventsEvaluation, 0, "choice"},    {PA::EventsEvaluation, 1, "discard 2"},
        {PA::EventsEvaluation, 2, "action"},    {PA::Politics, 0, "politics"},
        {PA::SecondPolitics, 0, "politics"},    {PA::Discard, 0, "discard 2"},
        {PA::Actions, 0, "action"},             {PA::EventPlayed, 0, nullptr},
        // The event-evaluation phases wait on their sub-step's own flow.
        {PA::InternationalAgreement, 1, nullptr}, {PA::ZorrickAbility, 2, nullptr},
        {PA::VitramondAbility, 1, nullptr},     {PA::PoliticsResolution, 2, nullptr},
    };
    StateWorld w(300);
    ScriptedAI& ai = w.MakeComputer(0);
    // An inactive seat is never asked, so without this every row would record nothing.
    w.Seat(0)->SetActive(true);
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << int(c.phase) << " sub-step " << c.subStep);
        auto& state = w.Enter(c.phase, c.subStep);
        // Set for every row, but only the two discard rows show it, as the number in "discard 2".
        state.SetToDiscard(2);
        // The computer is shared by all rows, so its record is emptied to count this row's
        // questions alone.
        ai.asked.clear();
        // The result is the wait in milliseconds before the seat is processed again; it is 10
        // whether or not a decision was asked.
        EXPECT_EQ(state.ProcessPlayer(Brask::Ptr<QOR::Player>(w.Seat(0))), 10);
        if (c.asked) {
            // Stops here when nothing was recorded, since the next line reads the first entry.
            ASSERT_EQ(ai.asked.size(), 1u);
            EXPECT_EQ(ai.asked[0], c.asked);
        } else {
            EXPECT_TRUE(ai.asked.empty());
        }
        EXPECT_FALSE(state.IsAIActionPending()) << "nothing was sent";
    }
}

TEST(ComputerTurns, ASentEventIsAwaitedAndPolledEvery500Ms) {
    StateWorld w(300);
    ScriptedAI& ai = w.MakeComputer(0);
    // The scripted computer now reports an event as sent, which is what raises the pending flag.
    ai.sends = true;
    auto& state = w.Enter(PA::Actions);
    w.session()->SetMainPlayerAndOtherInactive(w.Seat(0));

    // The framework drives the seats the state lists, each when its wait runs out.
    state.ProcessPlayers(16);
    // The first call asks at once and leaves a wait of 10 ms. The next 16 ms outlast it, so the
    // seat is processed again, finds the event pending and waits 500 ms instead.
    EXPECT_EQ(ai.asked.size(), 1u);
    EXPECT_TRUE(state.IsAIActionPending());
    state.ProcessPlayers(16); // the 10 ms wait has run out
    ASSERT_EQ(state.GetPlayersToProceed().size(), 1u);
    EXPECT_EQ(state.GetPlayersToProceed()[0].wait, 500);
    EXPECT_EQ(ai.asked.size(), 1u) << "not asked again while its event is on its way";

    // The loop makes 24 steps of 20 ms, 480 ms in all, without a further call; the step after it
    // reaches exactly 500 ms and must trigger one.
    const int calls = state.processCalls;
    for (int elapsed = 0; elapsed < 480; elapsed += 20)
        state.ProcessPlayers(20);
    EXPECT_EQ(state.processCalls, calls) << "polled only when 500 ms have passed";
    state.ProcessPlayers(20);
    EXPECT_EQ(state.processCalls, calls + 1);

    // The event arrived and changed the phase: the computer decides again.
    Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
    // The phase change is what clears the wait for the event; until then the seat is only polled.
    t->AddSetPhase(PA::Discard, true);
    w.Seat(0)->PerformTransaction(t.get());
    ai.sends = false;
    // Calling ProcessPlayer directly bypasses the countdown kept by ProcessPlayers, so no time has
    // to pass.
    EXPECT_EQ(state.ProcessPlayer(Brask::Ptr<QOR::Player>(w.Seat(0))), 10);
    EXPECT_EQ(ai.asked.size(), 2u);
}

// Seats that must not be asked return 0, unlike the 10 of a computer that may decide and the 500
// of one awaiting its event.
TEST(ComputerTurns, TutorialsInactiveSeatsAndPeopleAreNeverAsked) {
    {
        StateWorld w(300);
        w.session()->GetSessionConfig()->isTutorial = true;
        w.session()->SetTutorial(new VURN::Tutorial(nullptr, w.session()));
        ScriptedAI& ai = w.MakeComputer(0);
        auto& state = w.Enter(PA::Politics);
        w.Seat(0)->SetActive(true);
        EXPECT_EQ(state.ProcessPlayer(Brask::Ptr<QOR::Player>(w.Seat(0))), 0);
        // Even a pending event must not turn the answer into 500, so the tutorial takes precedence
        // over the polling.
        state.SetAIActionPending(true);
        EXPECT_EQ(state.ProcessPlayer(Brask::Ptr<QOR::Player>(w.Seat(0))), 0);
        EXPECT_TRUE(ai.asked.empty());
        // The tutorial was built with a pointer to the session, so it is detached while the
        // session still exists.
        w.session()->SetTutorial(nullptr);
    }
    {
        StateWorld w(300);
        ScriptedAI& ai = w.MakeComputer(1);
        auto& state = w.Enter(PA::Politics);
        // Seat 1 is the computer here and seat 0 a person, so this leaves the computer inactive.
        w.session()->SetMainPlayerAndOtherInactive(w.Seat(0));
        EXPECT_EQ(state.ProcessPlayer(Brask::Ptr<QOR::Player>(w.Seat(1))), 0);
        EXPECT_TRUE(ai.asked.empty());
        // A person's seat only triggers the pass-and-play hand-over.
        EXPECT_EQ(state.ProcessPlayer(Brask::Ptr<QOR::Player>(w.Seat(0))), 0);
    }
}

// ---- the end of a turn -------------------------------------------------------------

TEST(EndOfTurn, HandsOverToTheProductionAndForgetsTheTurnsUndo) {
    StateWorld w(300);
    auto& state = w.Enter(PA::Actions);
    Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
    t->AddChangeCulture(2);
    w.Seat(0)->PerformTransaction(t.get());
    // Proves the culture change left something to undo; otherwise the check after the turn would
    // pass without testing anything.
    ASSERT_TRUE(w.Seat(0)->CanUndo());
    w.session()->SetMainPlayerAndOtherInactive(w.Seat(0));

    // EndTurn replaces the session's current state, so this extra reference keeps the old one
    // alive until the call has returned.
    Brask::Ptr<PA> keep(&state);
    state.EndTurn();

    // Fetched again after the call, because `state` still refers to the phase that has just ended.
    QOR::State* current = w.session()->GetCurrentState().get();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->Is("GameSession::EconomyAndUpdate"));
    EXPECT_FALSE(w.Seat(0)->CanUndo());
    // With no politics or action phase running, the session reports -1 as its phase.
    EXPECT_EQ(w.session()->GetPoliticsAndActionsPhase(), -1);
    EXPECT_FALSE(w.session()->IsActionPhase(true));
}

} // namespace
