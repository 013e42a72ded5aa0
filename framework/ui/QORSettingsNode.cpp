/*
 * Turns a layout mapping into a tree of nodes, reading preset files through a shared cache. The
 * constructor runs the building steps in a fixed order: names, preset, names again, then the
 * node's own parameters and children. What comes from the preset is kept apart from the node's own
 * keys, and a class given in the layout wins over the preset's. Children are built by the same
 * constructor, so nesting is handled by recursion.
 */
#include "QORSettingsNode.h"

#include "BraskConsoleLog.h"
#include "QORComponentsLoader.h"

#include <algorithm>

namespace QOR {

namespace {

bool IsReserved(const Brask::String& key) {
    return key == ComponentsLoader::ID_CLASS_NAME || key == ComponentsLoader::ID_NAME ||
           key == ComponentsLoader::ID_CHILDREN || key == ComponentsLoader::ID_PRESET;
}

// Null covers a missing config and one that is not a mapping, so callers test only the result.
Brask::Ptr<Brask::Config> ValueOf(const Brask::Config* config, const char* key) {
    return (config && config->IsMap()) ? config->AsMapping().GetValue(key) : nullptr;
}

} // namespace

Brask::Ptr<Brask::Config> PresetCache::Get(const Brask::String& path) {
    // A null entry is an answer too: a path that failed once is not tried again through this
    // cache.
    auto it = entries.find(path);
    if (it != entries.end())
        return it->second;
    // Checked before the disk is touched. The refusal is stored as null, so the error is not
    // logged again for the same path.
    if (!IsLayoutPathAllowed(path)) {
        Brask::ConsoleLog::Error("ComponentsLoader", "a layout names a preset outside its drive; skipped");
        entries[path] = nullptr;
        return nullptr;
    }
    Brask::Ptr<Brask::Config> preset = Brask::Config::LoadFromFile(path.c_str(), Brask::Config::COMPRESSION_LZ4);
    if (preset && !preset->IsMap())
        preset = nullptr; // a preset is one node mapping
    entries[path] = preset;
    return preset;
}

SettingsNode::SettingsNode(const Brask::Config* config, Brask::Ptr<PresetCache> cache)
    : presetCache(std::move(cache)) {
    if (!config || !config->IsMap() || !(config->HasKey(ComponentsLoader::ID_CLASS_NAME) ||
                                         config->HasKey(ComponentsLoader::ID_PRESET)))
        return;
    // The layout's own class must be in place first, because SetPresetNames fills in only an empty
    // one. With a preset of class Button and no names here, this pass leaves both empty, SetPreset
    // sets the class, and the next pass makes the name Button too.
    SetNames(config);
    SetPreset(config);
    SetNames(config); // the preset may have given the class, and so the default name
    SetParameters(config);
    SetChildren(config);
}

void SettingsNode::SetNames(const Brask::Config* config) {
    if (Brask::Ptr<Brask::Config> value = ValueOf(config, ComponentsLoader::ID_CLASS_NAME); value && value->IsScalar())
        className = value->AsString();
    if (Brask::Ptr<Brask::Config> value = ValueOf(config, ComponentsLoader::ID_NAME); value && value->IsScalar())
        name = value->AsString();
    else
        name = className;
}

void SettingsNode::SetPreset(const Brask::Config* config) {
    Brask::Ptr<Brask::Config> value = ValueOf(config, ComponentsLoader::ID_PRESET);
    if (!value || !value->IsScalar())
        return;
    presetPath = value->AsString();
    // Made here when none was passed in; children built after this point receive the same cache.
    if (!presetCache)
        presetCache = new PresetCache();
    Brask::Ptr<Brask::Config> preset = presetCache->Get(presetPath);
    if (!preset)
        return;
    SetPresetNames(preset.get());
    SetPresetParameters(preset.get());
    SetPresetChildren(preset.get());
}

void SettingsNode::SetPresetNames(const Brask::Config* preset) {
    if (!className.isEmpty())
        return;
    if (Brask::Ptr<Brask::Config> value = ValueOf(preset, ComponentsLoader::ID_CLASS_NAME); value && value->IsScalar())
        className = value->AsString();
}

SettingsNode::Parameters SettingsNode::CreateParameters(const Brask::Config* config) {
    Parameters out;
    if (!config || !config->IsMap())
        return out;
    for (const auto& [key, value] : config->AsMap())
        if (!IsReserved(key) && value)
            out[key] = value;
    return out;
}

SettingsNode::Children SettingsNode::CreateChildren(const Brask::Config* config) const {
    Children out;
    Brask::Ptr<Brask::Config> list = ValueOf(config, ComponentsLoader::ID_CHILDREN);
    if (!list || !list->IsSeq())
        return out;
    // An item that is not a usable node still gets an empty one, so positions match the list.
    for (const Brask::Ptr<Brask::Config>& item : list->AsSeq())
        out.push_back(Brask::Ptr<SettingsNode>(new SettingsNode(item.get(), presetCache)));
    return out;
}

Brask::Ptr<SettingsNode> SettingsNode::AddChild(const Brask::String& childClass) {
    Brask::Ptr<SettingsNode> node(new SettingsNode(presetCache));
    node->className = childClass;
    return AddChild(node);
}

Brask::Ptr<SettingsNode> SettingsNode::AddChild(const Brask::Config* config) {
    return AddChild(Brask::Ptr<SettingsNode>(new SettingsNode(config, presetCache)));
}

Brask::Ptr<SettingsNode> SettingsNode::AddChild(Brask::Ptr<SettingsNode> node) {
    if (node)
        children.push_back(node);
    return node;
}

void SettingsNode::RemoveChild(const SettingsNode* node) {
    // Matches by address and only among the node's own children; preset children are left alone.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [node](const Brask::Ptr<SettingsNode>& c) { return c.get() == node; }),
                   children.end());
}

void SettingsNode::AddPresetParameter(const Brask::String& key, Brask::Ptr<Brask::Config> value) {
    if (!value)
        return;
    // A key already present keeps its value in this node, since emplace does not overwrite. The
    // mapping edited below is the one the cache hands to nodes built later from the same path.
    presetParameters.emplace(key, value);
    if (presetCache)
        if (Brask::Ptr<Brask::Config> preset = presetCache->Get(presetPath); preset && preset->IsMap())
            preset->AsMapping().Add(key.c_str(), value.get());
}

void SettingsNode::RemovePresetParameter(const Brask::String& key) {
    presetParameters.erase(key);
    if (presetCache)
        if (Brask::Ptr<Brask::Config> preset = presetCache->Get(presetPath); preset && preset->IsMap())
            preset->AsMapping().Remove(key.c_str());
}

} // namespace QOR
