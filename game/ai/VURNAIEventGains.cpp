#include "VURNAIRatings.h"
#include "VURNAITreeNode.h"

namespace VURN {

// Placeholder bodies until the event gains are built: no gains.
std::vector<AI::TreeNode::Ratings> AI::TreeNode::CalculateAllEventsGain(const PreparedEvents::Weights&, unsigned n,
                                                                        int, Ratings*, PlayerImage**, float, float,
                                                                        float, bool, float) {
    return std::vector<Ratings>(n);
}
void AI::TreeNode::CalculateGainsByEvent(const Military*, unsigned, const Ratings*, PlayerImage**, Ratings*,
                                         const float*, const float*, const float*, const float*, const float*,
                                         const float*, const float*) {}
AI::TreeNode::Ratings AI::TreeNode::GetRatingOfColony(const Military*) { return Ratings(); }

} // namespace VURN
