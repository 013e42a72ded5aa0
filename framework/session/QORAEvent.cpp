/*
 * Turns an event into a configuration tree and back and stores that tree LZ4-compressed; saving
 * goes through CreateDataConfig and loading through Init, so both must use the same keys.
 */
#include "QORAEvent.h"

namespace QOR {

Brask::Ptr<Brask::ConfigMapping> AEvent::CreateDataConfig(int) const {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->AddScalar("name", name);
    tree->AddScalar("timestamp", (long long)timestamp);
    // Without parameters the key is left out, and Init then keeps the params it already holds.
    if (params)
        tree->Add("params", params.get());
    return tree;
}

void AEvent::Init(Brask::Config* tree) {
    // A null or non-mapping tree changes nothing, while a mapping without "name" or "timestamp"
    // resets them to "" and 0.
    if (!tree || !tree->IsMap())
        return;
    const Brask::ConfigMapping& map = tree->AsMapping();
    name = map.GetValueAsString("name", "");
    timestamp = map.GetValueAsLLInt("timestamp", 0);
    // Parameters that are not a mapping are not parameters: keep the old ones.
    if (Brask::Ptr<Brask::Config> child = map.GetValue("params"); child && child->IsMap())
        params = Brask::Ptr<Brask::ConfigMapping>(static_cast<Brask::ConfigMapping*>(child.get()));
}

bool AEvent::SaveToFile(const Brask::String& path) const {
    return CreateDataConfig(0)->SaveAsFile(path.c_str(), Brask::Config::COMPRESSION_LZ4);
}

bool AEvent::LoadFromFile(const Brask::String& path) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromFile(path.c_str(), Brask::Config::COMPRESSION_LZ4);
    if (!tree)
        return false;
    Init(tree.get());
    return true;
}

} // namespace QOR
