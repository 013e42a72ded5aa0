#include "VURNAIRatings.h"

#include <algorithm>

namespace VURN {

// Placeholder until the record is read from the model: every field 0.
AI::TreeNode::Ratings::Ratings(const PlayerImage*) {}

void AI::TreeNode::Ratings::Add(const Ratings& other) {
    for (int i = 0; i < kCount; ++i)
        v[(size_t)i] += other.v[(size_t)i];
    v[kLeaderOrWonderLoss] = std::min(v[kLeaderOrWonderLoss], 1.0f);
}

void AI::TreeNode::Ratings::Multiply(float factor) {
    for (int i = 0; i < kCount; ++i)
        if (i != kLeaderOrWonderLoss)
            v[(size_t)i] *= factor;
}

bool AI::TreeNode::Ratings::Equals(const Ratings& other) const { return v == other.v; }

float AI::TreeNode::Ratings::GetTotalYellowTokens() const {
    float total = v[kYellowTokens] + v[kFreeWorkers];
    for (int i = kUnitsByAge; i <= kAirForces; ++i)
        total += v[(size_t)i];
    return total;
}

} // namespace VURN
