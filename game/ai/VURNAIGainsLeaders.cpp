#include "VURNAIPotentialGains.h"

namespace VURN {

void AI::TreeNode::CalculateLeaderGains(GainsState&) {}

} // namespace VURN
