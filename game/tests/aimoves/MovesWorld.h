#pragma once
// A fixed position for the move-generation tests: two to four seats of the
// real catalogue, seat 0 in mid game (see VURNTest::MidGame), the computer
// opponent on one seat, the third round, a card row the test fills, and
// search roots copied from the live images through the session's pool.
#include <gtest/gtest.h>

#include "MoveLists.h"
#include "VURNAI.h"
#include "VURNAITreeNode.h"
#include "VURNCardRow.h"
#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"

namespace MovesTest {

class MovesWorld : public VURNTest::RulesWorld {
public:
    explicit MovesWorld(int version = 300, int seats = 2, int aiSeat = 0)
        : RulesWorld(version, nullptr, seats), row(new VURN::CardRowImage()) {
        for (int seat = 0; seat < seats; ++seat)
            Seat(seat)->SetSeatIndex(seat);
        VURNTest::MidGame(*this);
        ai = new VURN::AI(Seat(aiSeat), 2);
        session->SetRound(3);
        session->SetTurnPlayer(Seat(aiSeat));
    }

    // A root of the position as the live images now stand.
    Brask::Ptr<VURN::AI::TreeNode> Root() {
        for (auto& seat : players)
            seat->GetPlayerImage()->RecountStats(true, false);
        return Brask::Ptr<VURN::AI::TreeNode>(new VURN::AI::TreeNode(ai.get(), row, nullptr));
    }

    Brask::Ptr<VURN::AI::TreeNode> ExpandedRoot() {
        Brask::Ptr<VURN::AI::TreeNode> root = Root();
        EXPECT_TRUE(root->Expand());
        return root;
    }

    Brask::Ptr<VURN::AI> ai;
    Brask::Ptr<VURN::CardRowImage> row;
};

} // namespace MovesTest
