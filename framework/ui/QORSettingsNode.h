#pragma once
// One node of a layout: class, name, preset, the node's own parameters and
// children, and those it took from its preset file. Built from a layout
// mapping: class name and name, then the preset (read once per loader
// through the shared cache), then the node's own keys.
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"

#include <map>
#include <vector>

namespace QOR {

// Preset files by their exact path text; an unreadable file is remembered
// as absent. Shared by a loader and the nodes it built.
class PresetCache : public Brask::RefCount {
public:
    // The preset's root, read on first use; null when unreadable.
    Brask::Ptr<Brask::Config> Get(const Brask::String& path);
    // Whether the path was read (successfully or not).
    bool Has(const Brask::String& path) const { return entries.count(path) != 0; }

    std::map<Brask::String, Brask::Ptr<Brask::Config>> entries;
};

class SettingsNode : public Brask::RefCount {
public:
    using Parameters = std::map<Brask::String, Brask::Ptr<Brask::Config>>;
    using Children = std::vector<Brask::Ptr<SettingsNode>>;

    explicit SettingsNode(Brask::Ptr<PresetCache> cache = nullptr) : presetCache(std::move(cache)) {}
    // A node of a layout mapping; a value that is not a mapping, or has
    // neither "class_name" nor "preset", gives an empty node.
    SettingsNode(const Brask::Config* config, Brask::Ptr<PresetCache> cache);

    // ---- Building steps ----
    // "class_name" and "name" (the name defaults to the class name).
    void SetNames(const Brask::Config* config);
    // Every key but the four reserved ones.
    void SetParameters(const Brask::Config* config) { parameters = CreateParameters(config); }
    void SetChildren(const Brask::Config* config) { children = CreateChildren(config); }
    // Takes "preset" and reads the file through the cache.
    void SetPreset(const Brask::Config* config);
    void SetPresetNames(const Brask::Config* preset);
    void SetPresetParameters(const Brask::Config* preset) { presetParameters = CreateParameters(preset); }
    void SetPresetChildren(const Brask::Config* preset) { presetChildren = CreateChildren(preset); }
    static Parameters CreateParameters(const Brask::Config* config);
    Children CreateChildren(const Brask::Config* config) const;

    // ---- Editing ----
    Brask::Ptr<SettingsNode> AddChild(const Brask::String& className);
    Brask::Ptr<SettingsNode> AddChild(const Brask::Config* config);
    Brask::Ptr<SettingsNode> AddChild(Brask::Ptr<SettingsNode> node);
    void RemoveChild(const SettingsNode* node);
    void RemoveParameter(const Brask::String& key) { parameters.erase(key); }
    // Need the preset to have been read; the cached preset file changes too.
    void AddPresetParameter(const Brask::String& key, Brask::Ptr<Brask::Config> value);
    void RemovePresetParameter(const Brask::String& key);

    bool IsEmpty() const { return className.isEmpty(); }

    Brask::String className;
    Brask::String name;
    Brask::String presetPath;
    Parameters parameters;
    Parameters presetParameters;
    Children children;
    Children presetChildren;
    Brask::Ptr<PresetCache> presetCache;
};

} // namespace QOR
