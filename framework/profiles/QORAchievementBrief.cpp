#include "QORAchievementBrief.h"

#include <utility>

namespace QOR {

AchievementBrief::AchievementBrief(Brask::String name, int progress, int bestProgress, std::set<Brask::String> params,
                                   Brask::Ptr<Brask::Config> customData, int64_t achievedAt, int64_t lastChange,
                                   int64_t claimedAt)
    : name(std::move(name)), progress(progress), bestProgress(bestProgress), params(std::move(params)),
      customData(std::move(customData)), lastChange(lastChange), claimedAt(claimedAt), achievedAt(achievedAt) {}

void AchievementBrief::SaveToConfig(Brask::ConfigMapping& mapping) const {
    mapping.Set("name", name);
    mapping.AddScalar("progress", progress);
    mapping.AddScalar("bestProgress", bestProgress);
    if (customData) {
        mapping.Remove("customData");
        mapping.Add("customData", customData.get());
    }
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (const Brask::String& param : params)
        list->AddScalar(param);
    mapping.Remove("params");
    mapping.Add("params", list);
    mapping.AddScalar("lastChange", (long long)lastChange);
    mapping.AddScalar("claimedAt", (long long)claimedAt);
    mapping.AddScalar("achievedAt", (long long)achievedAt);
}

void AchievementBrief::LoadFromConfig(const Brask::ConfigMapping& mapping) {
    name = mapping.GetValueAsString("name", "");
    progress = mapping.GetValueAsInt("progress", 0);
    bestProgress = mapping.GetValueAsInt("bestProgress", progress);
    if (mapping.HasSeq("params")) {
        params.clear();
        for (const Brask::Ptr<Brask::Config>& param : mapping.GetValueAsSeq("params"))
            if (param && param->IsScalar())
                params.insert(param->AsString());
    }
    if (mapping.HasKey("customData"))
        customData = mapping.GetValue("customData");
    lastChange = mapping.GetValueAsLLInt("lastChange", lastChange);
    claimedAt = mapping.GetValueAsLLInt("claimedAt", claimedAt);
    achievedAt = mapping.GetValueAsLLInt("achievedAt", achievedAt);
}

} // namespace QOR
