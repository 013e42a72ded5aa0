#include "VURNAITreeNode.h"

namespace VURN {

// Move simulation is not built yet: a child keeps the parent's view.
void AI::TreeNode::UpdateGameState(Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                                   Brask::Ptr<PreparedEvents> parentEvents, Transaction* /*scratch*/) {
    for (int seat = 0; seat < kSeats; ++seat)
        images[(size_t)seat] = parentImages[seat];
    cardRow = parentCardRow;
    preparedEvents = parentEvents;
}

bool AI::TreeNode::ResolveEventImmidiately(Brask::Ptr<TreeNode> /*leaf*/) { return false; }

} // namespace VURN
