// The executor of a search node: transactions carried out on the node's
// images, copy-on-write against the parent, the hand marks of cards played
// together, decisions aimed at opponents, left-out changes and the
// backward run of a trial payment.
#include <gtest/gtest.h>

#include "AIWorld.h"
#include "VURNAIAtomicExecutor.h"
#include "VURNTransaction.h"

#include <string>
#include <vector>

namespace {

using Brask::Ptr;
using VURN::PlayerImage;
using VURN::Transaction;

class NodeExecutor : public AITest::AIWorld {
protected:
    void SetUp() override {
        AIWorld::SetUp();
        StartPosition({.seats = 3, .age = 1, .difficulty = 1});
        root = BuildRoot();
        ASSERT_NE(root, nullptr);
        // A node that shares every object of the root, as a child does
        // before its own move copies what it changes.
        node = new TreeNode(ai, nullptr, 0, Action::PASS_POLITIC, -1, -1, false);
        node->ShareParentView(root->GetImages().data(), root->GetCardRow(), root->GetPreparedEvents());
    }

    void TearDown() override {
        node = nullptr;
        AIWorld::TearDown();
    }

    VURN::Civil* Card(const char* id, int age) {
        const Brask::String suffixed = Brask::String::Format("%s_%d", id, age);
        for (const Ptr<VURN::Civil>& civil : loader->GetCivils())
            if ((civil->GetIdentifier() == id || civil->GetIdentifier() == suffixed) && civil->GetAge() == age)
                return civil.get();
        ADD_FAILURE() << id << " of age " << age;
        return nullptr;
    }

    std::vector<std::string> HandIds(const PlayerImage& image) {
        std::vector<std::string> ids;
        for (const VURN::CivInHand& entry : image.civilHand)
            ids.push_back(entry.civil ? entry.civil->GetIdentifier().c_str() : "-");
        return ids;
    }

    TreeNode* root = nullptr;
    Ptr<TreeNode> node;
};

// BREAKTHROUGH and the technology it pays for leave the hand after the
// last change, the higher index first, so the cards between them stay.
TEST_F(NodeExecutor, CardsPlayedTogetherLeaveTheHandHigherIndexFirst) {
    PlayerImage& parent = *root->GetActingImage();
    VURN::Civil* breakthrough = Card("BREAKTHROUGH", 1);
    VURN::Civil* tech = CivilCard("NATURAL_SCIENCE");
    ASSERT_TRUE(breakthrough && tech);
    parent.civilHand.clear();
    for (VURN::Civil* card : {CivilCard("PYRAMIDS"), breakthrough, CivilCard("COLOSSUS"), tech, CivilCard("HANGING_GARDENS")})
        parent.AddCivilToHand(card, false, -1);
    parent.sciencePoints = 10;
    const std::string before = VURNTest::Describe(parent);

    Ptr<Transaction> play(new Transaction());
    parent.TechPlayingTransactionPI(play.get(), tech, false, breakthrough, 1, false, false);
    int played = 0;
    for (const auto& atomic : play->atomics)
        played += atomic->type == VURN::Atomic::APlayActionCard || atomic->type == VURN::Atomic::APlayTech;
    ASSERT_EQ(played, 2) << "the action card and the technology";

    node->PerformTransaction(play, false);
    PlayerImage& own = *node->GetActingImage();
    EXPECT_EQ(HandIds(own), (std::vector<std::string>{"PYRAMIDS", "COLOSSUS", "HANGING_GARDENS"}));
    EXPECT_TRUE(own.HasDevelopedTech(tech));
    EXPECT_NE(&own, &parent) << "the node copied the image it changed";
    EXPECT_EQ(VURNTest::Describe(parent), before) << "the parent's image is untouched";
}

// The opponent does not model another player's decisions: one aimed at an
// opponent takes a worker off that player's cheapest occupied building; at
// its own seat the decision is queued with its choices.
TEST_F(NodeExecutor, ADecisionAimedAtAnOpponentTakesAWorkerInstead) {
    PlayerImage& parentOpponent = *root->GetImageAt(1);
    for (VURN::TechSlot& slot : parentOpponent.techSlots)
        slot.workers = 0;
    // The cheaper building lies in the later slot.
    VURN::Civil* lab = CivilCard("NATURAL_SCIENCE");
    VURN::Civil* warriors = CivilCard("WARRIORS");
    ASSERT_TRUE(lab && warriors);
    parentOpponent.DevelopTech(lab);
    parentOpponent.GetTechSlotForTech(lab)->workers = 1;
    parentOpponent.GetTechSlotForTech(warriors)->workers = 2;
    ASSERT_LT(parentOpponent.GetBuildingCost(warriors), parentOpponent.GetBuildingCost(lab));
    const int free = parentOpponent.freeWorkers;
    const std::string before = VURNTest::Describe(parentOpponent);
    VURN::Military* event = MilitaryDefinition("INTERNATIONAL_AGREEMENT");

    Ptr<Transaction> t(new Transaction());
    t->SetTargetPlayer(Seat(1));
    t->AddCreateUnresolvedAction(event, VURN::UnresolvedAction::MilitaryCardDecision, -1, false);
    t->ResetTargetPlayer();
    t->AddCreateUnresolvedAction(event, VURN::UnresolvedAction::MilitaryCardDecision, -1, false);
    node->PerformTransaction(t, false);

    PlayerImage& opponent = *node->GetImageAt(1);
    ASSERT_NE(&opponent, &parentOpponent) << "the target switch copied the shared image";
    EXPECT_EQ(opponent.GetTechSlotForTech(warriors)->workers, 1);
    EXPECT_EQ(opponent.GetTechSlotForTech(lab)->workers, 1);
    EXPECT_EQ(opponent.freeWorkers, free + 1);
    EXPECT_FALSE(opponent.HasUnresolvedActions());
    EXPECT_EQ(VURNTest::Describe(parentOpponent), before);
    EXPECT_EQ(node->GetImageAt(2), root->GetImageAt(2)) << "an untouched seat stays shared";

    PlayerImage& own = *node->GetActingImage();
    ASSERT_TRUE(own.HasUnresolvedActions());
    EXPECT_EQ(own.GetCurrentUnresolvedAction()->GetMilitary(), event);
    EXPECT_EQ(own.GetEventChoices().size(), 2u) << "the choices of the decision are offered to the search";
}

TEST_F(NodeExecutor, WithoutAnOccupiedBuildingNoWorkerIsTaken) {
    PlayerImage& image = *root->GetImageAt(1);
    for (VURN::TechSlot& slot : image.techSlots)
        slot.workers = 0;
    const std::string before = VURNTest::Describe(image);
    EXPECT_FALSE(VURN::AIAtomicExecutor::TakeWorkerFromCheapestBuilding(image));
    EXPECT_EQ(VURNTest::Describe(image), before);
}

// A change that does not fit the node's images is left out and counted;
// the live game hears nothing of it, and the rest is carried out.
TEST_F(NodeExecutor, AChangeThatDoesNotFitIsLeftOutQuietly) {
    const int failures = session->GetConsistencyFailureCount();
    const int culture = root->GetActingImage()->culturePoints;
    Ptr<Transaction> t(new Transaction());
    t->AddPlayActionCard(Card("BREAKTHROUGH", 1), 40);
    t->AddStealCivFromHand(Seat(2), 12);
    t->AddDestroyColony(3);
    t->AddChangeCulture(3);
    VURN::AIAtomicExecutor executor(*node);
    executor.Perform(*t, false);
    EXPECT_EQ(executor.GetFaultCount(), 3);
    EXPECT_EQ(node->GetActingImage()->culturePoints, culture + 3);
    EXPECT_EQ(session->GetConsistencyFailureCount(), failures);
}

// A trial payment is carried out and given back: the image is as before.
TEST_F(NodeExecutor, TheBackwardRunGivesATrialPaymentBack) {
    PlayerImage& own = *node->GetOwnImage(node->GetActingSeat());
    // Two resources on the mine to pay from.
    own.GetTechSlotForTech(CivilCard("BRONZE"))->blueTokens = 2;
    own.blueBank -= 2;
    own.RecountResources();
    const int resources = own.CountResources();
    const int actions = own.GetCivilActions();
    const std::string before = VURNTest::Describe(own);
    Ptr<Transaction> payment(new Transaction());
    ASSERT_GE(own.GetCivilActions(), 1);
    own.AddPayingCivilActions(payment.get(), 1, false);
    own.AddPayingRes(payment.get(), 1, false);
    node->PerformTransaction(payment, false);
    EXPECT_EQ(own.GetCivilActions(), actions - 1);
    EXPECT_EQ(own.CountResources(), resources - 1);
    node->PerformTransaction(payment, true);
    EXPECT_EQ(VURNTest::Describe(own), before);
}

} // namespace
