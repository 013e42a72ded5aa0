// A whole search on a four-player position in age II at difficulty 2: its
// 1,500 iterations generate and simulate moves on copies only, so every
// live image, the card row and the event board are as they were, and the
// live game hears of no inconsistency.
#include <gtest/gtest.h>

#include "AIWorld.h"

#include <string>

namespace {

using VURN::PlayerImage;

class SearchIsolation : public AITest::AIWorld {};

TEST_F(SearchIsolation, AFullSearchLeavesTheLiveGameUnchanged) {
    StartPosition({.seats = 4, .age = 2, .difficulty = 2});
    // Round 2, the opponent's turn again.
    for (int seat = 0; seat < 4; ++seat) {
        EndTurn();
        ASSERT_TRUE(RunUntil<PA>());
    }
    ASSERT_EQ(session->GetTurnPlayer(), aiSeat);
    // A scripted evaluation that tells moves apart.
    ScriptEvaluation([](TreeNode& node) {
        const PlayerImage* image = node.GetPlayerImage();
        return image ? (float)image->culturePoints + 0.5f * (float)image->sciencePoints +
                           0.3f * (float)image->CountResources() + 0.2f * (float)image->CountFood()
                     : 0.0f;
    });
    const std::string live = LiveSnapshot();
    const int failures = session->GetConsistencyFailureCount();
    TreeNode* root = BuildRoot();
    ASSERT_NE(root, nullptr);
    // The root's own copy (never the live image) gets a turn's worth to
    // spend: six civil actions, resources on the mine, food on the farm,
    // science and technologies in hand, so that taking, building,
    // developing and raising all open.
    PlayerImage& own = *root->GetActingImage();
    own.civilActions = 6;
    own.civilActionsSpent = 0;
    own.GetTechSlotForTech(CivilCard("BRONZE"))->blueTokens = 4;
    own.GetTechSlotForTech(CivilCard("AGRICULTURE"))->blueTokens = 2;
    own.blueBank -= 6;
    own.sciencePoints = 12;
    for (const char* id : {"IRRIGATION", "IRON", "NATURAL_SCIENCE", "PRINTING_PRESS"})
        own.AddCivilToHand(CivilCard(id), false, -1);
    own.RecountStats(true, false);
    ASSERT_EQ(ai->GetIterationsCount(), 1500);

    Brask::Ptr<TreeNode> move = root->SelectNextMove(false, true);
    EXPECT_NE(move, nullptr);
    EXPECT_GT(root->GetChildren().size(), 1u) << "the search had moves to weigh";
    EXPECT_FALSE(root->IsExhausted()) << "all 1,500 iterations ran";
    EXPECT_GE(root->GetAllVisitsCount(), 1000) << "most of them reached a leaf";
    EXPECT_EQ(LiveSnapshot(), live);
    EXPECT_EQ(session->GetConsistencyFailureCount(), failures) << session->GetConsistencyMessageText().c_str();
}

} // namespace
