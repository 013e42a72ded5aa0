// The decision searches' own nodes: discards, the spoils of a war over
// technology, colony sacrifices, aggressions and pact offers.
#include <gtest/gtest.h>

#include "MovesWorld.h"
#include "VURNAISpecialNodes.h"

namespace {

using VURN::AI;
using Turn = VURN::AI::TurnDescription;
using MovesTest::Move;
using MovesTest::MovesWorld;

// Expands the whole tree below `node`, simulating each child from its
// parent, and collects the lines that end the turn.
void expandAll(AI::TreeNode& node, VURN::Transaction& scratch, std::vector<const AI::TreeNode*>& ends) {
    // Children are generated from the state this node holds, so the node must already be simulated
    // when it gets here. The caller passes a root that starts from the live images, and the loop
    // below updates each child before recursing into it.
    node.Expand();
    for (const auto& child : node.GetChildren()) {
        // A child takes its parent's images, row and events as its starting point, so siblings do
        // not see each other's moves. One scratch transaction serves the whole walk. The walk is
        // depth first, so `ends` lists the lines in the order their moves were offered. Its plain
        // pointers stay valid only while the caller holds the root.
        child->UpdateGameState(node.GetImages().data(), node.GetCardRow(), node.GetPreparedEvents(), &scratch);
        if (child->GetActionCode() == Turn::END_TURN)
            ends.push_back(child.get());
        else
            expandAll(*child, scratch, ends);
    }
}

TEST(SpecialNodes, DiscardingTwoOfFourTriesEveryPairOnce) {
    MovesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    // Positions 0 and 3 hold the same definition. Discards go by hand index, so {0, 1} and {1, 3}
    // still count as two different pairs.
    for (const char* id : {"DEFENCE_COLONISATION_1", "DEFENCE_COLONISATION_2", "DEFENCE_COLONISATION_3",
                           "DEFENCE_COLONISATION_1"})
        im.AddMilToHand(world.Mil(id), -1);
    Brask::Ptr<AI::TreeNode> root(new AI::MilDiscardTreeNode(world.ai.get(), world.row, nullptr, 2));
    Brask::Ptr<VURN::Transaction> scratch(new VURN::Transaction());
    std::vector<const AI::TreeNode*> ends;
    expandAll(*root, *scratch, ends);

    // Index 3 is not offered first: with two cards to discard, no higher index would be left for
    // the second one.
    EXPECT_EQ(MovesTest::Children(*root), (std::vector<Move>{{Turn::DISCARD, 0, -1},
                                                             {Turn::DISCARD, 1, -1},
                                                             {Turn::DISCARD, 2, -1}}));
    // After index 1 only higher indices follow. Each pair therefore appears once, in rising order:
    // 3 + 2 + 1 = 6 lines.
    EXPECT_EQ(MovesTest::Children(*root->GetChildren()[1]),
              (std::vector<Move>{{Turn::DISCARD, 2, -1}, {Turn::DISCARD, 3, -1}}));
    std::vector<std::vector<int>> pairs;
    for (const AI::TreeNode* end : ends) {
        EXPECT_EQ(end->GetDescription()->GetValue1(), -777);
        // The end lies below two discards, yet its level is still 1, so the level does not count
        // the steps inside one decision.
        EXPECT_EQ(end->GetLevel(), 1);
        pairs.push_back(MovesTest::DiscardedAlong(*end));
    }
    EXPECT_EQ(pairs, (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    // The root reports the discard phase by itself, before any card is chosen.
    EXPECT_TRUE(root->IsDiscardPhase());
    EXPECT_TRUE(root->ResolveEventImmidiately(root));
}

// The science to spend is the difference in strength: 12 - 3 = 9 affords CIVIC_LAW (6) or WARFARE
// (5), 8 - 3 = 5 affords WARFARE only, and a draw leaves just the end of the turn. The first value
// of a steal is the technology's type, not its cost.
TEST(SpecialNodes, AWonWarOverTechnologyTakesWhatTheScienceBuys) {
    struct Case {
        const char* name;
        int aiSeat;
        int attacker;
        int defender;
        std::vector<Move> choices;
    };
    // The loser holds CARTOGRAPHY (4, type 0), CIVIC_LAW (6, type 1) and
    // WARFARE (5, type 2); the winner already holds CARTOGRAPHY in hand.
    const Case cases[] = {
        {"a draw", 0, 5, 5, {{Turn::END_TURN, -999, -1}}},
        {"won by the attacker", 0, 12, 3,
         {{Turn::END_TURN, -999, -1}, {Turn::STEAL_BLUE_TECH, 1, -1}, {Turn::STEAL_BLUE_TECH, 2, -1}}},
        {"won by the defender", 1, 3, 8, {{Turn::END_TURN, -999, -1}, {Turn::STEAL_BLUE_TECH, 2, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In both decided cases the computer's seat is the winner, once as attacker and once as
        // defender, so the other seat is always the one that loses technologies.
        MovesWorld world(300, 2, c.aiSeat);
        VURN::PlayerImage& loser = world.Image(1 - c.aiSeat);
        for (const char* id : {"CARTOGRAPHY", "CIVIC_LAW", "WARFARE"})
            loser.DevelopTech(world.Civ(id));
        // CARTOGRAPHY costs 4 and would fit both 9 and 5, so only this copy in the winner's hand
        // explains why it is missing from the choices.
        VURNTest::PutInHand(world.Image(c.aiSeat), world.Civ("CARTOGRAPHY"));
        // The node gets no strengths through its constructor, so the war has to be declared before
        // the root is built.
        world.DeclareWar("WAR_OVER_TECHNOLOGY", c.attacker, c.defender);
        Brask::Ptr<AI::StealBlueTechTreeNode> root(new AI::StealBlueTechTreeNode(world.ai.get(), world.row, nullptr));
        EXPECT_EQ(root->GetScience(), std::abs(c.attacker - c.defender));
        ASSERT_TRUE(root->Expand());
        EXPECT_EQ(MovesTest::Children(*root), c.choices);
        EXPECT_EQ(root->GetChildren()[0]->GetLevel(), 1);
        EXPECT_TRUE(root->IsWarEvaluation());
    }
}

TEST(SpecialNodes, ResolvingTheWarMovesTheChosenTechnologyOnTheCopiesOnly) {
    MovesWorld world;
    VURN::PlayerImage& loser = world.Image(1);
    loser.DevelopTech(world.Civ("CIVIC_LAW"));
    loser.DevelopTech(world.Civ("WARFARE"));
    world.DeclareWar("WAR_OVER_TECHNOLOGY", 12, 3);
    // Both snapshots are taken after the war is declared and before the tree is built, so any
    // later difference could only come from the search.
    const std::string liveWinner = VURNTest::Describe(world.Image(0));
    const std::string liveLoser = VURNTest::Describe(loser);
    Brask::Ptr<AI::TreeNode> root(new AI::StealBlueTechTreeNode(world.ai.get(), world.row, nullptr));
    Brask::Ptr<VURN::Transaction> scratch(new VURN::Transaction());
    std::vector<const AI::TreeNode*> ends;
    expandAll(*root, *scratch, ends);
    // Science 9: nothing, CIVIC_LAW, WARFARE, or both (6 + 5 > 9: not both).
    ASSERT_EQ(ends.size(), 3U);
    const AI::TreeNode* civicLaw = nullptr;
    // An end's own description is the END_TURN, so the choice is found one step earlier in the
    // chain. The line that takes nothing may have no previous description, hence the null check.
    for (const AI::TreeNode* end : ends)
        if (end->GetDescription()->GetPrevious() &&
            end->GetDescription()->GetPrevious()->GetValue1() == VURN::CivilConsts::STT_CIVIL)
            civicLaw = end;
    ASSERT_NE(civicLaw, nullptr);
    // Seat 0 is the winner and seat 1 the loser. The chosen technology leaves the loser's slot and
    // fills the winner's, while WARFARE, which was not chosen, stays where it was.
    EXPECT_EQ(civicLaw->GetImageAt(0)->specialTechs[VURN::CivilConsts::STT_CIVIL], world.Civ("CIVIC_LAW"));
    EXPECT_EQ(civicLaw->GetImageAt(1)->specialTechs[VURN::CivilConsts::STT_CIVIL], nullptr);
    EXPECT_EQ(civicLaw->GetImageAt(1)->specialTechs[VURN::CivilConsts::STT_MILITARY], world.Civ("WARFARE"));
    // Nothing chosen: the loser keeps both.
    EXPECT_EQ(ends[0]->GetImageAt(1)->specialTechs[VURN::CivilConsts::STT_CIVIL], world.Civ("CIVIC_LAW"));
    EXPECT_EQ(VURNTest::Describe(world.Image(0)), liveWinner);
    EXPECT_EQ(VURNTest::Describe(loser), liveLoser);
}

TEST(SpecialNodes, AColonyIsTakenOnceTheMarkedStrengthReachesTheNeed) {
    // The slot index serves twice: as the value expected in a DESTROY_2 move and as the position
    // in `techSlots` when the workers are set below.
    const int warriors = VURN::PlayerImage::SlotIndex(VURN::CivilConsts::TT_INFANTRY, 0);
    const int knights = VURN::PlayerImage::SlotIndex(VURN::CivilConsts::TT_CAVALRY, 1);
    struct Case {
        const char* name;
        const char* leader;
        int need;
        std::vector<Move> children;
    };
    // Hand: 0 a defence card, 1 a tactic. One of the two warriors is marked (strength 1).
    const Case cases[] = {
        {"strong enough", nullptr, 1, {{Turn::END_TURN, -888, -1}}},
        {"short", nullptr, 4,
         {{Turn::DESTROY_2, warriors, -1}, {Turn::DESTROY_2, knights, -1}, {Turn::DISCARD, 0, -1}}},
        {"short with TRAVO_VOSKER", "TRAVO_VOSKER", 4,
         {{Turn::DESTROY_2, warriors, -1},
          {Turn::DESTROY_2, knights, -1},
          {Turn::DISCARD, 0, -1},
          {Turn::DISCARD, 1, -1}}},
    };
    // A need of 1 is met exactly by the marked warrior, so ending is the only move. A need of 4 is
    // not, so ending is not offered and every further source of strength is: the unmarked warrior,
    // the knights and the defence card. With TRAVO_VOSKER the tactic at index 1 may be given up as
    // well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        if (c.leader)
            im.PlayLeader(world.Civ(c.leader));
        // Two workers with one marked leave a single warrior still to sacrifice, which keeps the
        // warriors among the moves.
        im.techSlots[(size_t)warriors].workers = 2;
        im.techSlots[(size_t)warriors].markedWorkers = 1;
        im.AddMilToHand(world.Mil("DEFENCE_COLONISATION_1"), -1);
        im.AddMilToHand(world.Mil("LEGION"), -1);
        Brask::Ptr<AI::TreeNode> root(new AI::ColonizationTreeNode(world.ai.get(), world.row, nullptr, c.need));
        EXPECT_TRUE(root->Expand());
        EXPECT_EQ(MovesTest::Children(*root), c.children);
        // The line that takes the colony ends with the colonisation mark set.
        if (c.need == 1) {
            EXPECT_TRUE(root->GetChildren()[0]->IsColonisation());
        }
        // The root carries the mark too, whether or not the strength is already enough.
        EXPECT_TRUE(root->IsColonisation());
    }
}

TEST(SpecialNodes, KordanneLendsStrengthOnceAlongALine) {
    MovesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("KORDANNE"));
    Brask::Ptr<AI::TreeNode> root(new AI::ColonizationTreeNode(world.ai.get(), world.row, nullptr, 6));
    ASSERT_TRUE(root->Expand());
    const std::vector<Move> bonuses = MovesTest::WithCode(*root, Turn::USE_KORDANNE);
    ASSERT_EQ(bonuses, (std::vector<Move>{{Turn::USE_KORDANNE, 1, -1},
                                          {Turn::USE_KORDANNE, 2, -1},
                                          {Turn::USE_KORDANNE, 3, -1}}));
    Brask::Ptr<VURN::Transaction> scratch(new VURN::Transaction());
    for (const auto& child : root->GetChildren()) {
        if (child->GetActionCode() != Turn::USE_KORDANNE)
            continue;
        child->UpdateGameState(root->GetImages().data(), root->GetCardRow(), root->GetPreparedEvents(), scratch.get());
        auto* node = static_cast<AI::ColonizationTreeNode*>(child.get());
        // The bonus comes off the need: 6 becomes 5, 4 or 3 for bonuses of 1, 2 and 3.
        EXPECT_EQ(node->GetStrengthNeeded(), 6 - child->GetDescription()->GetValue1());
        child->Expand();
        // The leader still stands on the board, so the child has to know from its own line that
        // the bonus is spent.
        EXPECT_TRUE(MovesTest::WithCode(*child, Turn::USE_KORDANNE).empty());
    }
}

TEST(SpecialNodes, AnAggressionWeighsItsTwoOutcomesAndAPactOfferItsWeight) {
    MovesWorld world;
    Brask::Ptr<AI::AggressionTreeNode> aggression(
        new AI::AggressionTreeNode(world.ai.get(), nullptr, 0, Turn::TRY_AGGRESION, 2, 1, 0.25f, nullptr));
    // Without children there is nothing to weigh, and the value is 0 rather than a loss against
    // the 10 passed in.
    EXPECT_EQ(aggression->GetWeightedValue(10.0f), 0.0f);
    ASSERT_TRUE(aggression->Expand());
    // Success comes first and takes the given chance of 0.25; failure takes the remaining 0.75.
    ASSERT_EQ(MovesTest::Children(*aggression),
              (std::vector<Move>{{Turn::PLAY_AGGRESSION, 2, 1}, {Turn::FAIL_AGGRESSION, 2, 1}}));
    // Only visited outcomes count.
    aggression->GetChildren()[0]->BackUp(30.0f, 1);
    // Each outcome adds its chance times its gain over the argument: 0.25 * (30 - 10) = 5. The
    // unvisited failure adds nothing, and the success is not scaled up to make up for it.
    EXPECT_FLOAT_EQ(aggression->GetWeightedValue(10.0f), 0.25f * 20.0f);
    aggression->GetChildren()[1]->BackUp(14.0f, 1);
    // The failure now adds 0.75 * (14 - 10) = 3, for a total of 8.
    EXPECT_FLOAT_EQ(aggression->GetWeightedValue(10.0f), 0.25f * 20.0f + 0.75f * 4.0f);

    Brask::Ptr<AI::WeightedTreeNode> offer(
        new AI::WeightedTreeNode(world.ai.get(), nullptr, 0, Turn::OFFER_PACT, 0, 1, true, 0.5f));
    offer->BackUp(16.0f, 1);
    // A pact offer has no pair of outcomes; its own result is weighed the same way: 0.5 * (16 -
    // 10) = 3.
    EXPECT_FLOAT_EQ(offer->GetWeightedValue(10.0f), 3.0f);
}

} // namespace
