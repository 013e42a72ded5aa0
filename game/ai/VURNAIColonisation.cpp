#include "VURNAITreeNode.h"

namespace VURN {

// The auction, sacrifice and pact answers send nothing until they are built.
bool AI::BidForAColony(Military*, int, bool, std::vector<Player*>) { return false; }
bool AI::ResolveColonization(int, Military*) { return false; }
bool AI::RespondToPactOffer(Military*, Player*, bool) { return false; }
Brask::Ptr<AI::TreeNode> AI::PrepareColonizationRoot(int, Military*, Player*) { return nullptr; }
float AI::EvaluatePactOffer(Military*, Player*, bool) { return -1.0f; }

} // namespace VURN
