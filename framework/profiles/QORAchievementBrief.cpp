/*
 * Turns the progress record into a config mapping and back, and carries that mapping through a
 * serializer as one compressed string. Writing goes from SaveToConfig to the binary text to the
 * stream, and reading takes the same steps in reverse, ending in LoadFromConfig. Both moves rest
 * on Swap.
 */
#include "QORAchievementBrief.h"

#include "BraskSerializable.h"

#include <utility>

namespace QOR {

AchievementBrief::AchievementBrief(Brask::Ptr<Brask::ConfigMapping> config) { LoadFromConfig(std::move(config)); }

// The times are passed in another order than the members are declared, so match them by name when
// changing either list.
AchievementBrief::AchievementBrief(Brask::String name, int progress, int bestProgress, std::set<Brask::String> params,
                                   Brask::Ptr<Brask::Config> customData, int64_t achievedAt, int64_t lastChange,
                                   int64_t claimedAt)
    : name(std::move(name)), progress(progress), bestProgress(bestProgress), params(std::move(params)),
      customData(std::move(customData)), lastChange(lastChange), claimedAt(claimedAt), achievedAt(achievedAt) {}

AchievementBrief::AchievementBrief(AchievementBrief&& other) noexcept : AchievementBrief() { Swap(*this, other); }

// Exchanges contents, so the source ends up with what this brief held before, unlike the move
// constructor, which starts from the defaults.
AchievementBrief& AchievementBrief::operator=(AchievementBrief&& other) noexcept {
    Swap(*this, other);
    return *this;
}

// Has to cover every field: one left out would stay behind whenever a brief is moved.
void Swap(AchievementBrief& a, AchievementBrief& b) noexcept {
    using std::swap;
    swap(a.name, b.name);
    swap(a.progress, b.progress);
    swap(a.bestProgress, b.bestProgress);
    swap(a.params, b.params);
    swap(a.customData, b.customData);
    swap(a.lastChange, b.lastChange);
    swap(a.claimedAt, b.claimedAt);
    swap(a.achievedAt, b.achievedAt);
}

void AchievementBrief::SaveToConfig(Brask::Ptr<Brask::ConfigMapping> config) const {
    if (!config)
        return;
    Brask::ConfigMapping& mapping = *config;
    // Keys already in the mapping stay, the name as well.
    mapping.AddScalar("name", name);
    mapping.AddScalar("progress", progress);
    mapping.AddScalar("bestProgress", bestProgress);
    // The set is kept in the engine's string order, which is the wire order.
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (const Brask::String& param : params)
        list->AddScalar(param);
    mapping.Add("params", list);
    if (customData)
        mapping.Add("customData", customData.get());
    mapping.AddScalar("lastChange", (long long)lastChange);
    mapping.AddScalar("claimedAt", (long long)claimedAt);
    mapping.AddScalar("achievedAt", (long long)achievedAt);
}

// Load into a fresh brief for an exact copy, because names and times already held can survive. A
// mapping with progress 4 and no bestProgress gives a best of 4.
void AchievementBrief::LoadFromConfig(Brask::Ptr<Brask::ConfigMapping> config) {
    if (!config || !config->IsMap())
        return;
    const Brask::ConfigMapping& mapping = *config;
    name = mapping.GetValueAsString("name", "");
    progress = mapping.GetValueAsInt("progress", 0);
    bestProgress = mapping.GetValueAsInt("bestProgress", progress);
    // Entries that are not scalars are passed over, and the set drops repeated names.
    for (const Brask::Ptr<Brask::Config>& param : mapping.GetValueAsSeq("params"))
        if (param && param->IsScalar())
            params.insert(param->AsString());
    if (mapping.HasKey("customData"))
        customData = mapping.GetValue("customData");
    lastChange = mapping.GetValueAsLLInt("lastChange", lastChange);
    claimedAt = mapping.GetValueAsLLInt("claimedAt", claimedAt);
    achievedAt = mapping.GetValueAsLLInt("achievedAt", achievedAt);
}

// Failures are reported, not swallowed: a damaged stream read as success
// would leave the caller holding a brief it never received.
Brask::SerializationResult AchievementBrief::Serialize(Brask::Serializer& serializer) {
    Brask::String text;
    if (serializer.writing) {
        Brask::Ptr<Brask::ConfigMapping> mapping(new Brask::ConfigMapping());
        SaveToConfig(mapping);
        if (!mapping->SaveAsBinaryString(text, Brask::Config::COMPRESSION_LZ4))
            return Brask::SERIALIZATION_INVALID_DATA;
        return Brask::Serializable<Brask::String>::Serialize(text, serializer);
    }
    // Any result other than zero is a failure and goes back to the caller before the text is
    // parsed.
    if (Brask::SerializationResult r = Brask::Serializable<Brask::String>::Serialize(text, serializer))
        return r;
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromBinaryString(text, Brask::Config::COMPRESSION_LZ4);
    // Checked before the first field is written, which is what keeps the brief intact on bad data.
    if (!tree || !tree->IsMap())
        return Brask::SERIALIZATION_INVALID_DATA;
    LoadFromConfig(Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping()));
    return Brask::SERIALIZATION_OK;
}

} // namespace QOR
