#pragma once
// The compact progress record of one achievement, as it is exchanged with
// another copy of the progress (the game server, another device).
#include "BraskConfig.h"
#include "BraskSerializer.h"
#include "BraskString.h"

#include <cstdint>
#include <set>

namespace QOR {

struct AchievementBrief {
    AchievementBrief() = default;
    // The defaults, then LoadFromConfig.
    explicit AchievementBrief(Brask::Ptr<Brask::ConfigMapping> config);
    // The three times come as achieved at, last change, claimed at.
    AchievementBrief(Brask::String name, int progress, int bestProgress, std::set<Brask::String> params,
                     Brask::Ptr<Brask::Config> customData, int64_t achievedAt, int64_t lastChange, int64_t claimedAt);
    // Copies get their own params; the custom data stays shared.
    AchievementBrief(const AchievementBrief& other) = default;
    AchievementBrief& operator=(const AchievementBrief& other) = default;
    // Leaves the source a default brief.
    AchievementBrief(AchievementBrief&& other) noexcept;
    AchievementBrief& operator=(AchievementBrief&& other) noexcept;

    friend void Swap(AchievementBrief& a, AchievementBrief& b) noexcept;

    // Writes the record's keys: "params" always, in the string order (longer
    // names first), "customData" when set; every scalar only when the
    // mapping lacks it. A null mapping is ignored.
    void SaveToConfig(Brask::Ptr<Brask::ConfigMapping> config) const;
    // Reads the record from a mapping (anything else is ignored): "name" and
    // "progress" always, a missing "bestProgress" taking the progress read;
    // params are added to those held; the times only when present.
    void LoadFromConfig(Brask::Ptr<Brask::ConfigMapping> config);
    // As a string holding the mapping's binary form (LZ4). A failed string
    // transfer is returned; a text that is no tree leaves the brief as it
    // was and reads as invalid data.
    Brask::SerializationResult Serialize(Brask::Serializer& serializer);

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
