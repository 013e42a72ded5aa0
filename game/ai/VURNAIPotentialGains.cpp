#include "VURNAIPotentialGains.h"

#include "VURNCivil.h"

namespace VURN {

bool AI::TreeNode::CardOrder::operator()(const Civil* a, const Civil* b) const {
    if (a == b || !a || !b)
        return a == nullptr && b != nullptr;
    if (a->GetIdentifier() < b->GetIdentifier())
        return true;
    if (b->GetIdentifier() < a->GetIdentifier())
        return false;
    return a->GetStatId() < b->GetStatId();
}

bool AI::TreeNode::GainsState::PassesFilter(const Civil*) const {
    return false;
}

// Placeholder until the estimate is built: no gains.
AI::TreeNode::Ratings AI::TreeNode::CalculatePotentialGains(Ratings, PlayerImage*, Brask::Ptr<CardRowImage>, float,
                                                            int, bool, bool, bool) {
    return Ratings();
}

void AI::TreeNode::gainsSetUp(GainsState&) {}
void AI::TreeNode::gainsFromHand(GainsState&) {}
void AI::TreeNode::gainsFromCardsLeft(GainsState&) {}

} // namespace VURN
