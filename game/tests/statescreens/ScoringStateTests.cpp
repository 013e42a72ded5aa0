// The scorings the politics state shows over itself: a finished age III
// wonder's instant points for its builder, and the impact the United
// Nations chose for every player. Where nobody watches the board the state
// goes on at once; where someone does, it goes on when the dialog closes,
// exactly once.
#include "StateScreensWorld.h"

#include "VURNCivil.h"
#include "VURNGameEvent.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"
#include "VURNScoringDialog.h"
#include "VURNUnresolvedAction.h"

using StateScreensTest::StateScreens;
using StateScreensTest::TurnState;
using StateScreensTest::Viewer;
using StateScreensTest::Viewers;

namespace {

class WonderScoring : public StateScreens {
protected:
    // Two wonders made here at the same age differ in nothing but their id, as cost and effect are
    // fixed. Whatever sets HOLLYWOOD and RED_CROSS apart in a scoring therefore hangs on the id.
    VURN::Civil* Wonder(const char* id, int age = 3) {
        return world.Civ("{id: " + std::string(id) + ", age: " + std::to_string(age) +
                         ", type: W, wonder_cost: [4, 4, 4], effect: {}}");
    }
};

TEST_F(WonderScoring, AFinishedAgeThreeWonderShowsItsScoringThenTheStateGoesOn) {
    const struct {
        const char* wonder;
        bool redCross;
    } wonders[] = {{"HOLLYWOOD", false}, {"RED_CROSS", true}};
    for (const auto& w : wonders)
        for (const Viewer& viewer : Viewers()) {
            SCOPED_TRACE(std::string(w.wonder) + " for " + viewer.name);
            Arrange(viewer);
            state->Put(TurnState::Actions, &world.Seat(0));
            VURN::Civil* wonder = Wonder(w.wonder);
            ASSERT_NE(wonder, nullptr);
            // Replaces the whole list instead of adding to it, so the wonder of the previous round
            // of the loop is not still there.
            world.Image(0).finishedWonders = {wonder};
            state->CheckWonderFinishing(&world.Seat(0), false);
            auto* scoring = Shown<VURN::ScoringDialog>();
            // Checks both directions: a dialog where nobody watches is as wrong as a missing one
            // where somebody does. It also guards the pointer used below.
            ASSERT_EQ(scoring != nullptr, viewer.watched);
            if (!scoring) {
                EXPECT_EQ(state->resumed, 1) << "goes on at once";
                EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
                continue;
            }
            EXPECT_EQ(state->resumed, 0) << "waits for the scoring";
            EXPECT_EQ(scoring->GetCivil(), wonder);
            EXPECT_EQ(scoring->GetRowPlayers(), std::vector<VURN::Player*>{&world.Seat(0)});
            // The expected points are asked from the player's image instead of being written down
            // as a number, so the dialog is held to the same rules that do the scoring.
            EXPECT_EQ(scoring->GetPoints(&world.Seat(0)),
                      world.Image(0).AddFinishedWonderInstantEffects(nullptr, wonder, false));
            EXPECT_EQ(scoring->GetRedCrossLabel() != nullptr, w.redCross);
            scoring->Close();
            // The count is read only after the session has run, so it covers both the closing and
            // whatever the session carries out afterwards. Together they may resume the state
            // once, not twice.
            RunSession();
            EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
            EXPECT_EQ(state->resumed, 1);
        }
}

// Age and replay are tested apart. The first row has speed 3 without slowing down and still
// scores, so the speed alone suppresses nothing. With slowing down, speeds 3 and 4 drop the dialog
// while speed 2 keeps it.
TEST_F(WonderScoring, AWonderOfAnEarlierAgeOrAFastReplayShowsNoScoring) {
    const struct {
        const char* name;
        const char* wonder;
        int age;
        bool slowDown;
        int replaySpeed;
        bool scored;
    } cases[] = {
        {"an age III wonder", "HOLLYWOOD", 3, false, 3, true},
        {"a wonder of age A", "PYRAMIDS", 0, false, 3, false},
        {"an age III wonder replayed with its log shown", "HOLLYWOOD", 3, true, 3, false},
        {"the same replayed on tap", "HOLLYWOOD", 3, true, 4, false},
        {"the same replayed at medium speed", "HOLLYWOOD", 3, true, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(Viewers()[0]);
        ReplayAt(c.replaySpeed);
        VURN::Civil* wonder = Wonder(c.wonder, c.age);
        ASSERT_NE(wonder, nullptr);
        world.Image(0).finishedWonders = {wonder};
        state->Put(TurnState::Actions, &world.Seat(0));
        state->CheckWonderFinishing(&world.Seat(0), c.slowDown);
        EXPECT_EQ(Shown<VURN::ScoringDialog>() != nullptr, c.scored);
        // Holds for the rows without a dialog too. When age or replay rules the scoring out,
        // CheckWonderFinishing does not resume the state itself, unlike the case above where
        // nobody watches.
        EXPECT_EQ(state->resumed, 0);
    }
}

TEST_F(StateScreens, TheImpactTheUnitedNationsChoseIsShownAsScoredOnce) {
    for (const Viewer& viewer : Viewers()) {
        SCOPED_TRACE(viewer.name);
        Arrange(viewer);
        // With the hand emptied first, the impact dealt next is its only card, so it can be picked
        // up from the back of the hand.
        world.Image(0).militaryHand.clear();
        world.DealDefined(0, "{id: IMPACT_OF_CULTURE, age: 3, type: E}");
        VURN::Military* impact = world.Image(0).militaryHand.back().military;
        world.Image(0).cultureRating = 1;
        world.Image(1).cultureRating = 5;
        // The assignments inside the list set the points and record them in one go. If the dialog
        // shows 5 for the second seat, its total has to be 25; 30 would mean that the impact was
        // scored twice.
        const int before[] = {world.Image(0).culturePoints = 10, world.Image(1).culturePoints = 20};
        // Queued as the finished wonder queues it: no card, no target.
        Brask::Ptr<VURN::UnresolvedAction> decision(
            new VURN::UnresolvedAction(VURN::UnresolvedAction::UnitedNationsDecision, nullptr));
        // Goes to the front, ahead of anything already waiting, so that it is the decision being
        // answered. The choices are created only after this and after the impact is in hand.
        world.Image(0).unresolvedActions.insert(world.Image(0).unresolvedActions.begin(), decision);
        world.Image(0).CreateEventChoices(nullptr, true);
        ASSERT_EQ(world.Image(0).GetEventChoices().front().GetTargetMilitary(), impact);
        state->Put(TurnState::Actions, &world.Seat(0), decision.get());
        // Answer 0 picks the first choice, which the check above has made sure is the impact.
        VURN::EventSendAnswer answer(&world.Seat(0), 0);
        const auto exit = state->Apply(answer);
        auto* scoring = Shown<VURN::ScoringDialog>();
        ASSERT_EQ(scoring != nullptr, viewer.watched);
        if (!scoring) {
            // Without a dialog nothing would call back later, so the result itself tells the
            // caller to go on. With one, the result is Show and closing the dialog does the
            // resuming.
            EXPECT_EQ(exit, TurnState::EventExit::Resume);
            continue;
        }
        EXPECT_EQ(exit, TurnState::EventExit::Show);
        EXPECT_EQ(scoring->GetMilitary(), impact);
        EXPECT_EQ(scoring->GetRowPlayers(), (std::vector<VURN::Player*>{&world.Seat(0), &world.Seat(1)}));
        // What the dialog shows is what the answer gave, once.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(world.Image(i).culturePoints, before[i] + scoring->GetPoints(&world.Seat(i))) << i;
        // Keeps the comparison above from passing on nothing: with zero points for both seats it
        // would hold even if no scoring had taken place.
        EXPECT_GT(scoring->GetPoints(&world.Seat(0)) + scoring->GetPoints(&world.Seat(1)), 0);
        // Remembered because only the change matters: closing the dialog has to add exactly one,
        // whatever the count was before.
        const int resumedBefore = state->resumed;
        scoring->Close();
        RunSession();
        EXPECT_EQ(world.session->GetCurrentState().get(), state.get());
        EXPECT_EQ(state->resumed, resumedBefore + 1);
    }
}

} // namespace
