// The decisions a player owes: queue order by priority, wars, steps,
// choices and their buttons.
#include <gtest/gtest.h>

#include "VURNMilitary.h"
#include "VURNRulesTestWorld.h"

using Brask::Ptr;
using VURN::EventChoice;
using VURN::PlayerImage;
using VURN::UnresolvedAction;

namespace {

// Reduces the queue to its type values, so one comparison covers both length and order. Two
// actions of the same type look alike here, so which of them came first has to be checked by
// pointer.
std::vector<int> typesOf(const PlayerImage& im) {
    std::vector<int> types;
    for (const auto& action : im.unresolvedActions)
        types.push_back(action->GetType());
    return types;
}

// AddUnresolvedAction returns the index at which the action landed, so the returned numbers trace
// the sorting. Aggression lands at 0 and the population loss at 1. The first shortage then takes 1
// and pushes the loss to 2, and the second shortage takes 2 and pushes it to 3.
TEST(Decisions, TheQueueKeepsPriorityOrderAndArrivalWithinAPriority) {
    VURNTest::RulesWorld world(221);
    PlayerImage& im = world.Image(0);
    // Kept in a Ptr of its own because the test needs the pointer again at the end, to tell this
    // shortage from the second one.
    Ptr<UnresolvedAction> firstShortage(new UnresolvedAction(UnresolvedAction::Shortage, nullptr));
    EXPECT_EQ(im.AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::Aggression, world.Mil("RAID_1"))), 0);
    EXPECT_EQ(im.AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::PopulationLoss, nullptr)), 1);
    EXPECT_EQ(im.AddUnresolvedAction(firstShortage.get()), 1);
    EXPECT_EQ(im.AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::Shortage, world.Mil("RAID_2"))), 2);
    EXPECT_EQ(typesOf(im), (std::vector<int>{UnresolvedAction::Aggression, UnresolvedAction::Shortage,
                                             UnresolvedAction::Shortage, UnresolvedAction::PopulationLoss}));
    // The type list would read the same with the two shortages swapped. Only this pointer
    // comparison proves that the earlier arrival stays in front.
    EXPECT_EQ(im.unresolvedActions[1], firstShortage);
}

// Several rows sit on both sides of a rules version where a priority changes: PopulationLoss goes
// from 2 to 3 at 221, PopulationGain from 4 to 3 at 224, and the RATS decision from 4 to 3 at 221.
// For MilitaryCardDecision the card matters as well as the type: under version 221 alone the three
// cards give 1, 0 and 3.
TEST(Decisions, PrioritiesFollowTheRulesVersion) {
    struct Case {
        int version;
        UnresolvedAction::Type type;
        const char* card;
        unsigned priority;
    } cases[] = {
        {220, UnresolvedAction::PopulationLoss, nullptr, 2},
        {221, UnresolvedAction::PopulationLoss, nullptr, 3},
        {223, UnresolvedAction::PopulationGain, nullptr, 4},
        {224, UnresolvedAction::PopulationGain, nullptr, 3},
        {221, UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_AGREEMENT", 1},
        {221, UnresolvedAction::MilitaryCardDecision, "INTERNATIONAL_NEGOTIATIONS", 0},
        {221, UnresolvedAction::MilitaryCardDecision, "RATS", 3},
        {220, UnresolvedAction::MilitaryCardDecision, "RATS", 4},
        {220, UnresolvedAction::MilitaryCardDecision, "FERTILE_TERRITORY_1", 0},
        {300, UnresolvedAction::MilitaryCardDecision, "RAID_1", 4},
        {300, UnresolvedAction::AggressionLoot, "RAID_1", 1},
        {300, (UnresolvedAction::Type)40, nullptr, 4},
    };
    for (const Case& c : cases) {
        // The world is built anew for each row because the version is fixed when it is
        // constructed, and GetPriority has to see that version.
        VURNTest::RulesWorld world(c.version);
        UnresolvedAction action(c.type, c.card ? world.Mil(c.card) : nullptr);
        EXPECT_EQ(action.GetPriority(), c.priority) << c.version << " " << c.type << " " << (c.card ? c.card : "");
    }
}

// The returned index counts the waiting wars first and the ordinary queue after them. Two wars
// take 0 and 1, so the loot gets 2 although nothing else is in its own queue. The third war then
// gets 2 as well, because it joins behind the two wars and ahead of the loot.
TEST(Decisions, WarsWaitInTheirOwnQueueAndCountFirstAmongTheReminders) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The first seat is the one that declares. This war runs from seat 0 to seat 1 and the other
    // two run the opposite way, so GetWarDeclaredByMe has exactly one right answer among three.
    Ptr<UnresolvedAction> mine(
        new UnresolvedAction(UnresolvedAction::War, world.Mil("WAR_OVER_CULTURE"), world.Seat(0), world.Seat(1), 0));
    EXPECT_EQ(im.AddUnresolvedAction(
                  new UnresolvedAction(UnresolvedAction::War, world.Mil("WAR_OVER_TERRITORY"), world.Seat(1), world.Seat(0), 0)),
              0);
    EXPECT_EQ(im.AddUnresolvedAction(mine.get()), 1);
    EXPECT_EQ(im.AddUnresolvedAction(new UnresolvedAction(UnresolvedAction::AggressionLoot, world.Mil("RAID_1"))), 2);
    EXPECT_EQ(im.AddUnresolvedAction(
                  new UnresolvedAction(UnresolvedAction::War, world.Mil("WAR_HYBRID"), world.Seat(1), world.Seat(0), 0)),
              2);
    EXPECT_TRUE(im.IsInWar());
    EXPECT_EQ(im.GetWarDeclaredByMe(), mine.get());
    // Wars come up in order of arrival, so the one declared on this player is next, ahead of the
    // player's own war that was added after it.
    EXPECT_EQ(im.GetNextWarToBeResolved()->GetMilitary(), world.Mil("WAR_OVER_TERRITORY"));
    // A war is found by its card whatever type is asked about it.
    EXPECT_EQ(im.FindUnresolvedAction(UnresolvedAction::War, world.Mil("WAR_OVER_CULTURE")), mine.get());
    EXPECT_EQ(im.FindUnresolvedAction(UnresolvedAction::War, "WAR_HYBRID")->GetMilitary(), world.Mil("WAR_HYBRID"));
    // HasUnresolvedAction does not report a war even while it waits. Code that needs to know about
    // a war has to ask IsInSpecificWar or the lookup by card instead.
    EXPECT_FALSE(im.HasUnresolvedAction(mine.get()));
    // Removal, unlike the check above, does reach the war list: three wars were added, and two are
    // left afterwards.
    im.RemoveUnresolvedAction(mine.get());
    EXPECT_FALSE(im.IsInSpecificWar(mine.get()));
    EXPECT_EQ(im.wars.size(), 2u);
}

// Here the place depends on the current action, not on what already waits behind it. With the loss
// current at 0, EndOfGame goes to 1. The shortage then takes 1 too and moves EndOfGame to 2.
TEST(Decisions, InsertingBehindTheCurrentAndLookingUp) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    Ptr<UnresolvedAction> a(new UnresolvedAction(UnresolvedAction::PopulationLoss, world.Mil("RATS")));
    // Nothing queued: the action goes first.
    EXPECT_EQ(im.AddUnresolvedActionAfterCurrentlyResolved(a.get()), 0);
    EXPECT_EQ(im.GetCurrentUnresolvedAction(), a.get());
    EXPECT_EQ(im.AddUnresolvedActionAfterCurrentlyResolved(
                  new UnresolvedAction(UnresolvedAction::EndOfGame, nullptr)),
              1);
    EXPECT_EQ(im.AddUnresolvedActionAfterCurrentlyResolved(
                  new UnresolvedAction(UnresolvedAction::Shortage, world.Mil("RATS"))),
              1);
    EXPECT_EQ(typesOf(im), (std::vector<int>{UnresolvedAction::PopulationLoss, UnresolvedAction::Shortage,
                                             UnresolvedAction::EndOfGame}));
    EXPECT_EQ(im.FindUnresolvedAction(UnresolvedAction::Shortage, world.Mil("RATS"))->GetType(),
              UnresolvedAction::Shortage);
    EXPECT_EQ(im.FindUnresolvedAction(UnresolvedAction::Shortage, world.Mil("RAID_1")), nullptr);
    EXPECT_EQ(im.FindUnresolvedAction(UnresolvedAction::EndOfGame, ""), im.unresolvedActions[2].get());

    PlayerImage other;
    // The same action is queued twice on purpose. The second entry must not count as another
    // action, so the answer stays false until that slot is given a different one.
    other.unresolvedActions = {a, a};
    EXPECT_FALSE(other.HasUnresolvedActionsOtherThan(a.get()));
    other.unresolvedActions[1] = im.unresolvedActions[1];
    EXPECT_TRUE(other.HasUnresolvedActionsOtherThan(a.get()));
    // Progress is held in the index, not in the vector's length. Both entries are still stored,
    // but an index of 2 in a queue of two means that nothing is left to resolve, and the next
    // action is then null.
    other.nextUnresolvedIndex = 2;
    EXPECT_FALSE(other.HasUnresolvedActions());
    EXPECT_EQ(other.GetNextUnresolvedAction(), nullptr);
    // This shortage already waits at index 1 of the same image. Adding it to the front makes it
    // current all the same.
    im.AddUnresolvedActionToFront(other.unresolvedActions[1].get());
    EXPECT_EQ(im.GetCurrentUnresolvedAction(), other.unresolvedActions[1].get());
}

// Each constructor overload settles the type or the fields in its own way, so the argument order
// matters. A card followed by two numbers makes a shortage, and a card followed by three seats
// makes a pact proposal.
TEST(Decisions, ActionsKeepTheirNumbersAndStepsWhole) {
    VURNTest::RulesWorld world;
    UnresolvedAction attack(UnresolvedAction::Aggression, world.Mil("RAID_3"), world.Seat(1), world.Seat(0), 300);
    EXPECT_EQ(attack.GetFirstNumber(), 300);
    // Stepping back from the first step stays at 0 and does not go negative.
    attack.PrevStep();
    EXPECT_EQ(attack.GetStep(), 0);
    UnresolvedAction shortage(world.Mil("RATS"), 7, 9);
    EXPECT_EQ(shortage.GetType(), UnresolvedAction::Shortage);
    // Both numbers are folded into one value so that their order is tested too: 7 and 9 give 79,
    // while swapped they would give 97.
    EXPECT_EQ(shortage.GetFirstNumber() * 10 + shortage.GetSecondNumber(), 79);
    UnresolvedAction coded(UnresolvedAction::PopulationLoss, nullptr, "E_POP");
    // Copying an action does not carry its text along, so the copy starts with an empty one.
    UnresolvedAction copy(&coded);
    EXPECT_EQ(coded.GetText(), Brask::String("E_POP"));
    EXPECT_TRUE(copy.GetText().isEmpty());
    // The last seat names side A, which need not be the proposer: seat 0 comes first here, yet
    // side A is seat 1.
    UnresolvedAction pact(world.Mil("OPEN_BORDERS_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(1));
    EXPECT_EQ(pact.GetType(), UnresolvedAction::PactProposal);
    EXPECT_EQ(pact.GetPactSideA(), world.Seat(1));
}

// Whether steps remain is decided differently for each card: by the step counter for the raid, by
// the targets still listed for TERRORISM, and by the recorded answer for FREEDOM_OF_MOVEMENT.
// Three players are needed so that seat 2 exists as a target.
TEST(Decisions, StepsOfMultiStepDecisions) {
    VURNTest::RulesWorld world(300, nullptr, 3);
    UnresolvedAction raid(UnresolvedAction::AggressionLoot, world.Mil("RAID_2"));
    EXPECT_TRUE(raid.HasMoreSteps());
    raid.NextStep();
    EXPECT_FALSE(raid.HasMoreSteps());

    UnresolvedAction terror(UnresolvedAction::MilitaryCardDecision, world.Mil("TERRORISM"));
    terror.AddTargetForTerrorism(world.Seat(1));
    terror.AddTargetForTerrorism(world.Seat(2));
    // Seat 1 is added a second time. One removal must then leave only seat 2, so the size of 1
    // shows that no duplicate stayed behind.
    terror.AddTargetForTerrorism(world.Seat(1));
    EXPECT_EQ(terror.GetCurrentTerrorismTarget(), world.Seat(1));
    terror.RemoveTargetForTerrorism(world.Seat(1));
    EXPECT_EQ(terror.GetTerrorismTargets().size(), 1u);
    EXPECT_FALSE(terror.HasMoreSteps());

    UnresolvedAction freedom(UnresolvedAction::MilitaryCardDecision, world.Mil("FREEDOM_OF_MOVEMENT"));
    EXPECT_FALSE(freedom.HasMoreSteps());
    // Nothing calls NextStep on this action, so every answer below belongs to step 0. That is why
    // four calls in a row end with a single stored choice, the last one.
    freedom.AddPreviousChoice(EventChoice(world.Civ("IRON"), "iron", true));
    EXPECT_TRUE(freedom.HasMoreSteps());
    // Answering the same step again replaces the answer and drops later ones.
    freedom.AddPreviousChoice(EventChoice(true, true, "second"));
    freedom.AddPreviousChoice(EventChoice(false, true, "third"));
    freedom.AddPreviousChoice(EventChoice(true, true, "again"));
    EXPECT_EQ(freedom.GetPreviousChoices().size(), 1u);
    EXPECT_EQ(freedom.GetPreviousChoices()[0].GetText(), Brask::String("again"));
}

// A null label in the table means that the text is not compared exactly. The fourth row expects no
// button, and then cost and label must both stay empty.
TEST(Decisions, ChoiceButtonsShowTheirCostAndLabel) {
    VURNTest::RulesWorld world;
    struct Case {
        EventChoice choice;
        bool hasButton;
        const char *cost, *text;
    } cases[] = {
        {EventChoice(true, true, "done"), true, "", "done"},
        {EventChoice(true, true, nullptr), true, "", "ab-event-ok"},
        {EventChoice(false, false, nullptr), true, "", "ab-event-nothing"},
        {EventChoice(2, 0, true, nullptr), false, "", ""},
        {EventChoice(EventChoice::RaisePopulation, true, nullptr), true, "3<img src='GameScene/food.png' height='f' />",
         "ab-raise-population"},
        {EventChoice(EventChoice::Build, true, world.Civ("IRON")), true,
         "4<img src='GameScene/resources.png' height='f' />", nullptr},
    };
    // These two lines address rows by position, so a row inserted above them would shift the costs
    // to the wrong choices. The food is negative and shows as 3 on the button, while the positive
    // 4 resources show as 4: the sign is not displayed.
    cases[4].choice.SetFood(-3);
    cases[5].choice.SetResources(4);
    for (Case& c : cases) {
        // The button is created before its cost and label are read. The return value and HasButton
        // have to agree for each row.
        EXPECT_EQ(c.choice.CreateButton(), c.hasButton) << c.text;
        EXPECT_EQ(c.choice.HasButton(), c.hasButton);
        EXPECT_EQ(c.choice.GetButtonCost(), Brask::String(c.cost));
        if (c.text) {
            EXPECT_EQ(c.choice.GetButtonText(), Brask::String(c.text));
        }
    }
    // Finding the text at position 0 means that the label starts with it. What follows the bracket
    // depends on the card and is left open.
    EXPECT_EQ(cases[5].choice.GetButtonText().find("ab-build(", true), 0);
}

// AGRICULTURE has no level below it, so it gives false. IRRIGATION turns true only once
// AGRICULTURE is in place, and PYRAMIDS stays false even then, as a developed farm is no lower
// level of it.
TEST(Decisions, LowerLevelBuiltLooksAtTheAgesBelow) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    EXPECT_FALSE(im.IsLowerLevelBuilt(world.Civ("AGRICULTURE")));
    EXPECT_FALSE(im.IsLowerLevelBuilt(world.Civ("IRRIGATION")));
    world.Develop(0, "AGRICULTURE", 1);
    EXPECT_TRUE(im.IsLowerLevelBuilt(world.Civ("IRRIGATION")));
    EXPECT_FALSE(im.IsLowerLevelBuilt(world.Civ("PYRAMIDS")));
}

} // namespace
