// The decision helpers of the politics-and-actions state: whether an answer
// or an end of turn must reach the other players at once, which hand the
// phase emphasises, and the close buttons of the destroy-building step.
#include "ApplyWorld.h"
#include "QORArea.h"

using namespace ApplyTest;
using VURN::EventChoice;
using VURN::GameSession;
using VURN::UnresolvedAction;

namespace {

using Kind = UnresolvedAction::Type;

} // namespace

// Seat 0 always answers, while the turn, the timing and the debts of seat 1 vary. The rules for
// particular cards and answers come before the general rules of the turn, so many rows are set up
// such that the turn alone would give the opposite result.
TEST(Decisions, AnAnswerGoesOutAtOnceByTheFirstRuleThatApplies) {
    struct Case {
        const char* name;
        Kind kind;
        const char* card;     // the decision's military card
        int step;             // the decision's multi-target step
        const char* answer;   // "mil:ID", "civ:ID", "player", "positive" or "plain"
        bool othersTurn;      // the turn player is seat 1
        bool resolvedBefore;  // events are resolved before the turn
        bool laterSeatOwes;   // seat 1 has an unresolved action
        bool definitive;
    };
    // Picking markets on another's turn is not definitive although the turn alone would make it
    // so, and picking politics on the own turn with events resolved before it is definitive
    // although the turn alone would not. The last four rows have no special card or answer and go
    // by the turn: another's turn sends at once, and on the own turn a later seat's debt counts
    // only if events are not resolved before it.
    const Case cases[] = {
        {"a colony that draws cards", UnresolvedAction::SuezDecision, nullptr, 0, "mil:STRATEGIC_TERRITORY_1", false,
         true, false, true},
        {"planning picks politics", UnresolvedAction::MilitaryCardDecision, "DEVELOPMENT_OF_PLANNING", 0,
         "mil:DEVELOPMENT_OF_POLITICS", false, true, false, true},
        {"planning picks markets", UnresolvedAction::MilitaryCardDecision, "DEVELOPMENT_OF_PLANNING", 0,
         "mil:DEVELOPMENT_OF_MARKETS", true, false, false, false},
        {"planning picks another card", UnresolvedAction::MilitaryCardDecision, "DEVELOPMENT_OF_PLANNING", 0,
         "mil:DEVELOPMENT_OF_SCIENCE", true, false, false, true},
        {"freedom of movement, first target", UnresolvedAction::MilitaryCardDecision, "FREEDOM_OF_MOVEMENT", 0,
         "civ:IRON", true, false, false, false},
        {"freedom of movement, later target", UnresolvedAction::MilitaryCardDecision, "FREEDOM_OF_MOVEMENT", 1,
         "civ:IRON", true, false, false, true},
        {"the leader's choice of a player", UnresolvedAction::ZorrickOption, nullptr, 0, "player", false, true,
         false, true},
        {"accepting the agreement", UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT", 0,
         "positive", true, false, false, false},
        {"another's turn", UnresolvedAction::MilitaryCardDecision, "TERRORISM", 0, "plain", true, false, false, true},
        {"own turn, resolved before it", UnresolvedAction::MilitaryCardDecision, "TERRORISM", 0, "plain", false,
         true, true, false},
        {"own turn, a later seat owes an answer", UnresolvedAction::MilitaryCardDecision, "TERRORISM", 0, "plain",
         false, false, true, true},
        {"own turn, nobody owes one", UnresolvedAction::MilitaryCardDecision, "TERRORISM", 0, "plain", false, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyWorld world;
        Ptr<UnresolvedAction> action(new UnresolvedAction(c.kind, c.card ? world.Mil(c.card) : nullptr));
        // Step 0 leaves the decision at its first target; step 1 advances it once, which is the
        // later target of the freedom of movement rows.
        for (int i = 0; i < c.step; ++i)
            action->NextStep();
        world.state->Resolving(action.get());
        // The prefix picks the kind of choice and the four characters of it are cut off to get the
        // card's identifier. Anything else falls to the last branch, where "positive" gives a true
        // answer and "plain" a false one.
        const std::string answer = c.answer;
        EventChoice choice;
        if (answer.rfind("mil:", 0) == 0)
            choice = EventChoice(world.Mil(answer.substr(4).c_str()), "", true);
        else if (answer.rfind("civ:", 0) == 0)
            choice = EventChoice(world.Civ(answer.substr(4).c_str()), "", true);
        else if (answer == "player")
            choice = EventChoice(world.Seat(1), "");
        else
            choice = EventChoice(answer == "positive", true, "");
        // This is the only choice of the seat, so index 0 names it and index 1 below names none.
        world.Image(0).AddEventChoice(choice);
        // Only the turn player changes; the acting seat stays seat 0, so seat 1's turn means that
        // seat 0 answers out of turn.
        world.session->SetTurnPlayer(world.Seat(c.othersTurn ? 1 : 0));
        world.session->ResolveEventsBeforeTurn(c.resolvedBefore);
        Ptr<UnresolvedAction> owed(new UnresolvedAction(UnresolvedAction::PopulationLoss, nullptr));
        if (c.laterSeatOwes)
            world.Image(1).AddUnresolvedAction(owed.get());

        EXPECT_EQ(world.session->IsEventChoiceDefinitive(0), c.definitive);
        // Without a choice (the discard of politics of strength) only the
        // turn's rules decide: a discard on another seat's turn goes at once.
        EXPECT_EQ(world.session->IsEventChoiceDefinitive(1),
                  c.othersTurn || (!c.resolvedBefore && c.laterSeatOwes))
            << "no such choice";
    }
}

TEST(Decisions, AnEndOfTurnGoesOutAtOnceUnlessCardsAreToBeDiscarded) {
    ApplyWorld world;
    VURN::PlayerImage& image = world.Image(0);
    EXPECT_TRUE(world.state->IsEndOfTurnDefinitive());
    // The loop runs up to and including the limit, so it adds one card more than the hand may
    // hold; with a limit of 2 it adds three.
    for (int i = 0; i <= image.GetMilitaryHandLimit(); ++i)
        image.militaryHand.push_back(VURN::MilInHand());
    EXPECT_FALSE(world.state->IsEndOfTurnDefinitive());
    // The hand is still over its limit, so the sub-step alone turns the result back.
    world.state->Force(GameSession::PoliticsAndActions::EventsEvaluation,
                       GameSession::PoliticsAndActions::SubStepInternationalAgreement);
    EXPECT_TRUE(world.state->IsEndOfTurnDefinitive()) << "the agreement's actions end at once";
}

TEST(Decisions, TheDestroyBuildingStepShowsTheLoserOfALootOrTheEventsTarget) {
    ApplyWorld world;
    // No decision is being resolved yet, so the target falls back to the acting seat.
    EXPECT_EQ(world.state->GetDestroyBuildingTarget(), world.Seat(0)) << "the acting seat";
    Ptr<UnresolvedAction> loot(
        new UnresolvedAction(UnresolvedAction::AggressionLoot, world.Mil("RAID_1"), world.Seat(0), world.Seat(1), 5));
    // The loot names two seats, and the step must show the second, whose buildings are at stake,
    // and not the acting one.
    world.state->Resolving(loot.get());
    EXPECT_EQ(world.state->GetDestroyBuildingTarget(), world.Seat(1));
    Ptr<UnresolvedAction> terror(new UnresolvedAction(UnresolvedAction::MilitaryCardDecision, world.Mil("TERRORISM")));
    terror->AddTargetForTerrorism(world.Seat(1));
    world.state->Resolving(terror.get());
    EXPECT_EQ(world.state->GetDestroyBuildingTarget(), world.Seat(1));
    // The list held a single target, so one step passes its end and the acting seat is shown
    // again.
    terror->NextStep();
    EXPECT_EQ(world.state->GetDestroyBuildingTarget(), world.Seat(0)) << "no target left";
}

TEST(Decisions, OneCloseButtonPerChoiceUnlessTheOnlyChoiceNamesNoBuilding) {
    ApplyWorld world;
    VURN::PlayerImage& image = world.Image(0);
    // A choice made of an answer and a text carries no card, so there is no building to put a
    // button on.
    image.AddEventChoice(EventChoice(false, true, "nothing"));
    world.state->PrepareDestroyBuildingUI();
    EXPECT_FALSE(world.state->IsDestroyBuildingStep()) << "answered in the dialog";

    // Without clearing, the textual choice would stay and count as a third beside the two
    // buildings.
    image.ClearEventChoices();
    image.AddEventChoice(EventChoice(world.Civ("BRONZE"), "", true));
    image.AddEventChoice(EventChoice(world.Civ("AGRICULTURE"), "", true));
    world.state->PrepareDestroyBuildingUI();
    // The assertion stops the test here if the step did not open, before the first button is read
    // by index.
    ASSERT_TRUE(world.state->IsDestroyBuildingStep());
    EXPECT_EQ(world.state->GetDestroyBuildingButtons().size(), 2u);
    EXPECT_EQ(world.state->GetDestroyBuildingButtons()[0]->GetWidth(), 60);

    // An undo ends the step.
    world.Apply(new VURN::EventUndo(nullptr));
    // No transaction was made in this test, so the step ends by the undo event itself and not by
    // something taken back.
    EXPECT_FALSE(world.state->IsDestroyBuildingStep());
}
