// Decision searches run by the search driver on a game built as the
// program builds it, with a scripted evaluation.
#include <gtest/gtest.h>

#include "AIWorld.h"
#include "MoveLists.h"
#include "VURNAISpecialNodes.h"

#include <algorithm>
#include <vector>

namespace {

using VURN::AI;
using Turn = VURN::AI::TurnDescription;

class DecisionSearch : public AITest::AIWorld {};

// Depth-first walk that appends each END_TURN node below the given one, in tree order. The given
// node itself is not tested. An END_TURN node is still descended into, and the list is never
// cleared here. The pointers are borrowed from the tree, so the root must outlive the list.
void collectEnds(const AI::TreeNode& node, std::vector<const AI::TreeNode*>& ends) {
    for (const auto& child : node.GetChildren()) {
        if (child->GetActionCode() == Turn::END_TURN)
            ends.push_back(child.get());
        collectEnds(*child, ends);
    }
}

TEST_F(DecisionSearch, DiscardingTwoOfFourWeighsEveryPairAndLeavesTheGameAlone) {
    // Four cards in hand and two to discard make 4 * 3 / 2 = 6 unordered pairs, which the sorted
    // list below spells out.
    StartPosition({.seats = 2, .age = 1, .difficulty = 0});
    VURN::PlayerImage* live = aiSeat->GetPlayerImage();
    live->militaryHand.clear();
    // The order of the ids fixes the hand indices: the two tactics land at 1 and 3, the pair the
    // scripted evaluation rewards.
    for (const char* id : {"DEFENCE_COLONISATION_1", "LEGION", "DEFENCE_COLONISATION_2", "MEDIEVAL_ARMY"})
        live->AddMilToHand(MilitaryDefinition(id), -1);
    // Taken after the hand is filled, so the comparison at the end covers just what the search
    // does to the live game.
    const std::string before = LiveSnapshot();
    // Only discarding the two tactics is worth anything.
    ScriptEvaluation(
        [](AI::TreeNode& node) { return MovesTest::DiscardedAlong(node) == std::vector<int>{1, 3} ? 10.0f : 0.0f; });

    Brask::Ptr<AI::TreeNode> root(new AI::MilDiscardTreeNode(
        ai, AI::GetCurrentCardRowImage(), new AI::PreparedEvents(aiSeat, ai->GetDifficulty()), 2));
    Brask::Ptr<AI::TreeNode> move = root->SelectNextMove(false, true);
    ASSERT_TRUE(move);

    std::vector<const AI::TreeNode*> ends;
    collectEnds(*root, ends);
    std::vector<std::vector<int>> pairs;
    for (const AI::TreeNode* end : ends)
        pairs.push_back(MovesTest::DiscardedAlong(*end));
    // Sorting makes the order in which the tree was built irrelevant. Duplicates would survive it,
    // so a pair reached twice, as {0, 1} and again as {1, 0}, still fails the comparison.
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    // The best line discards the two tactics.
    EXPECT_EQ(move->GetDescription()->GetValue1(), 1);
    const AI::TreeNode* second = move->GetBestChild();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDescription()->GetValue1(), 3);
    EXPECT_EQ(LiveSnapshot(), before);
}

} // namespace
