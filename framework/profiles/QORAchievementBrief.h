#pragma once
// The compact progress record of one achievement, as it is exchanged with
// another copy of the progress (a server, another device).
#include "BraskConfig.h"
#include "BraskString.h"

#include <cstdint>
#include <set>

namespace QOR {

struct AchievementBrief {
    AchievementBrief() = default;
    AchievementBrief(Brask::String name, int progress, int bestProgress, std::set<Brask::String> params,
                     Brask::Ptr<Brask::Config> customData, int64_t achievedAt, int64_t lastChange, int64_t claimedAt);

    // Writes the record's keys; "progress", "bestProgress" and the three
    // times are only added when the mapping lacks them.
    void SaveToConfig(Brask::ConfigMapping& mapping) const;
    // Reads the record; a missing "bestProgress" takes the progress read.
    void LoadFromConfig(const Brask::ConfigMapping& mapping);

    Brask::String name = "undefined";
    int progress = 0;
    int bestProgress = 0;
    std::set<Brask::String> params;
    Brask::Ptr<Brask::Config> customData;
    int64_t lastChange = 0;
    int64_t claimedAt = 0;
    int64_t achievedAt = 0;
};

} // namespace QOR
