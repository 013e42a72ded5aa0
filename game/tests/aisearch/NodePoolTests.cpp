// The search's recycled memory: blocks handed back are handed out again,
// by size, within the kept limit, and the tree's nodes and descriptions
// take and give theirs there.
#include <gtest/gtest.h>

#include <vector>

#include "VURNAINodePool.h"
#include "VURNAISpecialNodes.h"
#include "VURNAITreeNode.h"
#include "VURNAITurnDescription.h"

namespace {

using VURN::AINodePool;
using Description = VURN::AI::TurnDescription;
using Action = Description::Action;
using TreeNode = VURN::AI::TreeNode;

TEST(NodePool, BlocksComeBackBySize) {
    struct Case {
        const char* name;
        std::size_t given;
        std::size_t taken;
        bool sameBlock;
    };
    const Case cases[] = {
        {"same size", 200, 200, true},
        {"a smaller size of the same list", 200, 193, true},
        {"a size of another list", 200, 264, false},
        {"a block too large to keep", AINodePool::kLargestBlock + 8, AINodePool::kLargestBlock + 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* block = AINodePool::Take(c.given);
        const std::size_t keptBefore = AINodePool::KeptBlocks(c.given);
        AINodePool::Give(block, c.given);
        const bool kept = c.given <= AINodePool::kLargestBlock;
        EXPECT_EQ(AINodePool::KeptBlocks(c.given), keptBefore + (kept ? 1 : 0));
        void* again = AINodePool::Take(c.taken);
        // The allocator may hand a freed block out again: only a kept one
        // is certain to come back.
        if (kept) {
            EXPECT_EQ(again == block, c.sameBlock);
        }
        AINodePool::Give(again, c.taken);
        if (!c.sameBlock && kept) {
            // Drain the block the case left in its list.
            void* left = AINodePool::Take(c.given);
            EXPECT_EQ(left, block);
            AINodePool::Give(left, c.given);
        }
    }
}

TEST(NodePool, KeepsNoMoreThanItsLimit) {
    // A size nothing of the tree has, so its list fills up alone.
    constexpr std::size_t size = 8;
    std::vector<void*> blocks;
    const std::size_t extra = 5;
    const std::size_t count = AINodePool::kKeptPerSize + extra;
    for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(AINodePool::Take(size));
    EXPECT_EQ(AINodePool::KeptBlocks(size), 0u);
    for (void* block : blocks)
        AINodePool::Give(block, size);
    EXPECT_EQ(AINodePool::KeptBlocks(size), AINodePool::kKeptPerSize);
}

TEST(NodePool, TreeNodesAndDescriptionsRecycleTheirBlocks) {
    using WeightedTreeNode = VURN::AI::WeightedTreeNode;
    const std::size_t descriptions = AINodePool::KeptBlocks(sizeof(Description));
    const std::size_t nodes = AINodePool::KeptBlocks(sizeof(TreeNode));

    // A node holds its own description, which holds the chain before it.
    Brask::Ptr<Description> chain;
    for (int i = 0; i < 3; ++i)
        chain = new Description(chain, Action::BUILD, 5 - i, -1, false);
    Brask::Ptr<TreeNode> node(new TreeNode(nullptr, chain, 4, Action::END_TURN, 0, -1, false));
    const TreeNode* dropped = node.get();
    chain = nullptr;
    EXPECT_EQ(AINodePool::KeptBlocks(sizeof(Description)), descriptions);
    node = nullptr;
    EXPECT_EQ(AINodePool::KeptBlocks(sizeof(Description)), descriptions + 4);
    EXPECT_EQ(AINodePool::KeptBlocks(sizeof(TreeNode)), nodes + 1);

    // The last block given back is the first handed out again.
    Brask::Ptr<TreeNode> next(new TreeNode(nullptr, Brask::Ptr<Description>(), 1, Action::END_TURN, 0, -1, false));
    EXPECT_EQ(next.get(), dropped);
    next = nullptr;

    // A derived node's block goes back by the derived size.
    Brask::Ptr<TreeNode> offer(
        new WeightedTreeNode(nullptr, Brask::Ptr<Description>(), 1, Action::OFFER_PACT, 0, 1, false, 0.5f));
    const std::size_t weighted = AINodePool::KeptBlocks(sizeof(WeightedTreeNode));
    offer = nullptr;
    EXPECT_EQ(AINodePool::KeptBlocks(sizeof(WeightedTreeNode)), weighted + 1);
}

} // namespace
