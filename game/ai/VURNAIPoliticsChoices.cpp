#include "VURNAITreeNode.h"

#include "BraskConsoleLog.h"

namespace VURN {

// The answers to event choices are not generated yet: the node gets no
// children, so the search treats it as a dead end.
void AI::TreeNode::ExpandEventChoices() {
    static bool logged = false;
    if (!logged) {
        logged = true;
        Brask::ConsoleLog::Error("AI", "Event choices are not searched yet: the node stays without children");
    }
}

} // namespace VURN
