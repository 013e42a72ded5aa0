#include "VURNAIPotentialGains.h"

#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"

namespace VURN {

// Placeholders until the ratings are built: no weight, no gain.
void AI::TreeNode::RegisterCardTakingProbability(CardWeights&, Civil*, float) {}
float AI::TreeNode::GetWonderTakingProbability(Civil*, PlayerImage*, float, bool, int) const { return 0.0f; }
float AI::TreeNode::GetLeaderTakingProbability(Civil*, PlayerImage*, bool, int) const { return 0.0f; }
bool AI::TreeNode::ExcludeTechFromEvaluation(bool, PlayerImage*, Civil*) { return false; }
bool AI::TreeNode::CanCivilIncreaseStrength(const Civil*) { return false; }
bool AI::TreeNode::CanCivilIncreaseCulture(const Civil*) { return false; }
AI::TreeNode::Ratings AI::TreeNode::GetRatingOfUpgradingTech(Civil*, Civil*, float) { return Ratings(); }
void AI::TreeNode::UpdateRatingOfBuilding(PlayerImage*, int, Civil*, float, float, Ratings&, float&, float&, float) {}
void AI::TreeNode::UpdateRatingOfUpgrade(PlayerImage*, Ratings&, Civil*, float, Ratings&, float&, float) {}
float AI::TreeNode::GetPstOfUrbanTechOfMinLevel(PlayerImage*, CardWeights&, CivilConsts::TechType, int) {
    return 0.0f;
}
AI::TreeNode::Ratings AI::TreeNode::GetRatingOfWonder(PlayerImage*, Civil*, int, const std::vector<Military*>&, int,
                                                      float, bool) {
    return Ratings();
}
AI::TreeNode::Ratings AI::TreeNode::CalculatePotentialGainFromFarnwick(PlayerImage*, const std::vector<Military*>&,
                                                                       int) {
    return Ratings();
}
float AI::TreeNode::EstimatePopulationIncrease(const Ratings&, PlayerImage*, Ratings&, float, float, float, float, int,
                                               bool, bool) {
    return 0.0f;
}
float AI::TreeNode::GetRatingOfTactic(PlayerImage*, Military*, bool, Ratings&, CardWeights&, bool) { return 0.0f; }
int AI::TreeNode::CalculateActionsToBuildWonder(PlayerImage*, int) { return 0; }
void AI::TreeNode::SplitDiscount(float*, int, int, float) {}

} // namespace VURN
