// Move simulation on fixed positions of real games: which objects a node
// copies and which it shares with its parent, what its move leaves in its
// own view, and that no search changes the live game.
#include <gtest/gtest.h>

#include "AIWorld.h"
#include "VURNCardRow.h"
#include "VURNTransaction.h"

#include <string>
#include <tuple>

namespace {

using Brask::Ptr;
using VURN::PlayerImage;

class Simulation : public AITest::AIWorld {
protected:
    // A child of `parent` for the action, simulated as the search does on
    // its first visit, with the scratch transaction the search shares.
    TreeNode* Simulate(TreeNode* parent, Action action, int value1, int value2, bool flag = false, int level = 0) {
        TreeNode* child = parent->AddChildAction(level, action, value1, value2, flag);
        child->UpdateGameState(parent->GetImages().data(), parent->GetCardRow(), parent->GetPreparedEvents(),
                               scratch.get());
        EXPECT_TRUE(scratch->atomics.empty()) << "the scratch transaction is handed back empty";
        return child;
    }

    // The first card of the age for which `pick` answers true.
    template <typename Pick> VURN::Civil* FirstCivil(int age, Pick pick) {
        for (const Ptr<VURN::Civil>& civil : loader->GetCivils())
            if (civil->GetAge() == age && !civil->IsVirtual() && pick(*civil))
                return civil.get();
        ADD_FAILURE() << "no such card of age " << age;
        return nullptr;
    }

    // Seats whose image the child shares with the parent (pointer equality).
    std::string SharedSeats(const TreeNode* parent, const TreeNode* child) {
        std::string shared;
        for (int seat = 0; seat < TreeNode::kSeats; ++seat)
            if (parent->GetImageAt(seat) && parent->GetImageAt(seat) == child->GetImageAt(seat))
                shared += std::to_string(seat);
        return shared;
    }

    Ptr<VURN::Transaction> scratch{new VURN::Transaction()};
};

TEST_F(Simulation, TakingACardGivesTheNodeItsOwnRowWhileOtherMovesShareIt) {
    StartPosition({.seats = 3, .age = 1, .difficulty = 1});
    TreeNode* root = BuildRoot();
    ASSERT_NE(root, nullptr);
    const std::string live = LiveSnapshot();
    PlayerImage& own = *root->GetActingImage();
    int slot = -1;
    for (int s = 0; s < VURN::CardRow::GetSlotCount() && slot < 0; ++s) {
        VURN::Civil* card = root->GetCardRow()->GetCivil(s);
        if (card && own.CanTakeCivilFromCardRow(card, VURN::CardRow::GetSlotCostbyIndex(s)))
            slot = s;
    }
    ASSERT_GE(slot, 0) << "the opponent can take a card";
    VURN::Civil* card = root->GetCardRow()->GetCivil(slot);
    const int actions = own.GetCivilActions();

    TreeNode* taking = Simulate(root, Action::TAKE_CARD, slot, -1);
    EXPECT_NE(taking->GetCardRow().get(), root->GetCardRow().get());
    EXPECT_EQ(taking->GetCardRow()->GetCivil(slot), nullptr) << "the card left the node's row";
    EXPECT_EQ(root->GetCardRow()->GetCivil(slot), card) << "the parent's row still shows it";
    EXPECT_TRUE(taking->GetActingImage()->HasCivilInHand(card));
    EXPECT_FALSE(own.HasCivilInHand(card));
    EXPECT_EQ(taking->GetActingImage()->GetCivilActions(), actions - VURN::CardRow::GetSlotCostbyIndex(slot));
    EXPECT_NE(taking->GetActingImage(), &own);
    EXPECT_EQ(SharedSeats(root, taking), "12");

    TreeNode* passing = Simulate(root, Action::PASS_POLITIC, -1, -1);
    EXPECT_EQ(passing->GetCardRow().get(), root->GetCardRow().get());
    EXPECT_EQ(passing->GetPreparedEvents().get(), root->GetPreparedEvents().get());
    EXPECT_EQ(LiveSnapshot(), live) << "simulation never touches the live game";
}

// Developing a technology changes other seats only through the pact that
// shares science: only then are their images copied.
class TechnologyUnderPact : public Simulation, public ::testing::WithParamInterface<bool> {};

TEST_P(TechnologyUnderPact, CopiesOtherSeatsOnlyUnderScientificCooperation) {
    const bool cooperation = GetParam();
    StartPosition({.seats = 3, .age = 1});
    TreeNode* root = BuildRoot();
    PlayerImage& own = *root->GetActingImage();
    VURN::Civil* tech =
        FirstCivil(1, [&](const VURN::Civil& c) { return c.IsBuildable() && !own.HasThisTechInPlayOrHand(&c); });
    ASSERT_NE(tech, nullptr);
    own.AddCivilToHand(tech, false, -1);
    own.sciencePoints = 20;
    if (cooperation)
        own.AddPact(MilitaryDefinition("SCIENTIFIC_COOPERATION"), Seat(0), Seat(1), Seat(0));

    TreeNode* child = Simulate(root, Action::PLAY_TECH, own.GetCivilInHandIndex(tech), -1);
    EXPECT_TRUE(child->GetActingImage()->HasDevelopedTech(tech));
    EXPECT_FALSE(own.HasDevelopedTech(tech));
    EXPECT_EQ(SharedSeats(root, child), cooperation ? "" : "12");
    EXPECT_EQ(child->GetCardRow().get(), root->GetCardRow().get());
}

INSTANTIATE_TEST_SUITE_P(Simulation, TechnologyUnderPact, ::testing::Bool());

// The answer to the international agreement: yes leaves the copy in event
// evaluation with five actions of its own; either answer resolves it. Where
// events are resolved before the player's turn, a no goes straight on to the
// politics of the turn, whose choices the node offers at once.
class AgreementAnswer : public Simulation, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(AgreementAnswer, SetsTheEventModeOnlyWhenPositive) {
    const auto [answer, eventsBeforeTurn] = GetParam();
    StartPosition({.seats = 2, .age = 1, .eventsResolvedBeforePlayerTurn = eventsBeforeTurn});
    TreeNode* root = BuildRoot();
    PlayerImage& own = *root->GetActingImage();
    Ptr<VURN::UnresolvedAction> decision(new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision,
                                                                    MilitaryDefinition("INTERNATIONAL_AGREEMENT")));
    own.AddUnresolvedAction(decision.get());
    own.CreateEventChoices(nullptr, false);
    ASSERT_EQ(own.GetEventChoices().size(), 2u) << "accept, decline";

    TreeNode* child = Simulate(root, Action::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION, answer, -1);
    PlayerImage& copy = *child->GetActingImage();
    EXPECT_EQ(copy.useEventCivilActions, answer == 0);
    EXPECT_EQ(copy.GetCivilActions(), answer == 0 ? 5 : own.GetCivilActions());
    EXPECT_FALSE(copy.HasUnresolvedAction(decision.get())) << "the decision is resolved";
    EXPECT_TRUE(copy.GetEventChoices().empty());
    EXPECT_TRUE(own.HasUnresolvedAction(decision.get())) << "the parent still owes it";
    EXPECT_FALSE(own.useEventCivilActions);

    const bool politicsOffered = answer == 1 && eventsBeforeTurn;
    ASSERT_EQ(child->GetChildren().empty(), !politicsOffered);
    if (politicsOffered) {
        EXPECT_EQ(child->GetChildren().back()->GetActionCode(), Action::PASS_POLITIC) << "passing is always offered";
    }
}

INSTANTIATE_TEST_SUITE_P(Simulation, AgreementAnswer, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

// The variants of the end of the turn: -999 ends without production and
// carries nothing out, -888 disbands the marked workers and discards the
// marked cards without production, -777 discards and produces, 0 produces.
struct EndCase {
    int variant;
    bool discards;
    bool disbands;
    bool produces;
};

class EndOfTurn : public Simulation, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfTurn, RunsWhatItsVariantAsks) {
    const EndCase c = GetParam();
    StartPosition({.seats = 2, .age = 1});
    TreeNode* root = BuildRoot();
    PlayerImage& own = *root->GetActingImage();
    own.militaryHand.clear();
    own.AddMilToHand(MilitaryDefinition("FIGHTING_BAND"), -1);
    own.AddMilToHand(MilitaryDefinition("LEGION"), -1);
    own.militaryHand[0].used = true;
    VURN::TechSlot* farm = own.GetTechSlotForTech(CivilCard("AGRICULTURE"));
    ASSERT_NE(farm, nullptr);
    ASSERT_GE(farm->workers, 1);
    farm->markedWorkers = 1;
    own.RecountStats(true, false);
    ASSERT_TRUE(own.IsHappy());
    const int workers = farm->workers, yellow = own.yellowBank, resources = own.CountResources();
    const int science = own.sciencePoints;

    TreeNode* end = Simulate(root, Action::END_TURN, c.variant, -1, false, 1);
    PlayerImage& copy = *end->GetActingImage();
    ASSERT_EQ(copy.militaryHand.size(), c.discards ? 1u : 2u);
    EXPECT_EQ(copy.militaryHand[0].military, MilitaryDefinition(c.discards ? "LEGION" : "FIGHTING_BAND"));
    EXPECT_EQ(copy.GetCorrespondingSlots(farm->civil)->workers, c.disbands ? workers - 1 : workers);
    EXPECT_EQ(copy.yellowBank, c.disbands ? yellow + 1 : yellow);
    EXPECT_EQ(copy.sciencePoints, c.produces ? science + own.scienceRating : science);
    EXPECT_EQ(copy.CountResources() > resources, c.produces);
    EXPECT_EQ(own.militaryHand.size(), 2u) << "the parent's image is left alone";
}

INSTANTIATE_TEST_SUITE_P(Simulation, EndOfTurn,
                         ::testing::Values(EndCase{-999, false, false, false}, EndCase{-888, true, true, false},
                                           EndCase{-777, true, false, true}, EndCase{0, false, false, true}));

// A failed aggression: at difficulty 0 the card is only played; from
// difficulty 1 the defender's answer is modelled too. Its hand was not seen,
// so it discards from its last allowed card down until the gap is closed.
class FailedAggression : public Simulation, public ::testing::WithParamInterface<int> {};

TEST_P(FailedAggression, AddsTheDefendersAnswerFromDifficultyOne) {
    const int difficulty = GetParam();
    StartPosition({.seats = 2, .age = 1, .difficulty = difficulty});
    TreeNode* root = BuildRoot();
    PlayerImage& own = *root->GetActingImage();
    PlayerImage& defender = *root->GetImageAt(1);
    own.militaryHand.clear();
    own.AddMilToHand(MilitaryDefinition("PLUNDER_1"), -1);
    defender.militaryHand.clear();
    defender.AddMilToHand(MilitaryDefinition("DEFENCE_COLONISATION_1"), -1);
    defender.AddMilToHand(MilitaryDefinition("DEFENCE_COLONISATION_1"), -1);
    ASSERT_GE(defender.GetDefenseCardLimit(), 1);

    TreeNode* child = Simulate(root, Action::FAIL_AGGRESSION, 0, 1);
    EXPECT_TRUE(child->GetActingImage()->militaryHand.empty()) << "the aggression is played";
    EXPECT_EQ(child->GetImageAt(1)->militaryHand.size(), difficulty == 0 ? 2u : 1u);
    EXPECT_EQ(defender.militaryHand.size(), 2u) << "the parent's defender is untouched";
}

INSTANTIATE_TEST_SUITE_P(Simulation, FailedAggression, ::testing::Values(0, 1, 2));

} // namespace
