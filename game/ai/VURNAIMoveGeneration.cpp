#include "VURNAITreeNode.h"

namespace VURN {

// Move generation is not built yet: a node gets no children.
bool AI::TreeNode::Expand() { return true; }

} // namespace VURN
