#include "VURNAIPotentialGains.h"

namespace VURN {

void AI::TreeNode::CalculateBuildingGains(GainsState&) {}

} // namespace VURN
