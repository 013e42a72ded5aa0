#include "VURNAITreeNode.h"

#include "BraskConsoleLog.h"

namespace VURN {

// The static evaluation of a position is not built yet. Until it is, every
// position scores 0 and the search's choice rests on its path costs alone;
// the controller's installed evaluation (AI::SetLeafEvaluation) replaces
// this one.
float AI::TreeNode::Evaluate(bool, bool, bool, bool) {
    static bool logged = false;
    if (!logged) {
        logged = true;
        Brask::ConsoleLog::Error("AI", "No leaf evaluation is built yet: every position scores 0");
    }
    return 0.0f;
}

} // namespace VURN
