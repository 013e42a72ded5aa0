#include "VURNAIPotentialGains.h"

namespace VURN {

void AI::TreeNode::CalculatePopulationGains(GainsState&) {}
void AI::TreeNode::CalculateScienceGains(GainsState&) {}

} // namespace VURN
