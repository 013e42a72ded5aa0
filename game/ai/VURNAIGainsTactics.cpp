#include "VURNAIPotentialGains.h"

namespace VURN {

void AI::TreeNode::CalculateTacticGains(GainsState&) {}
void AI::TreeNode::CalculatePactGains(GainsState&) {}

} // namespace VURN
