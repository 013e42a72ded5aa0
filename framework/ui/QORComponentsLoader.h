#pragma once
// Turns a layout (a YAML or JSON tree of nodes naming a class, a name, a
// preset and parameters) into a live component tree and keeps the link
// between the two: one component and one setter per node, the set pass
// when the tree is built, the resize pass (boxes laid out after their
// children are sized) on request. Finds built components by name, rebuilds
// from the same or a changed file reusing components by name, and offers
// the node operations a layout editor needs, with writing back.
//
// Typical use: SetStringManager, SetUIScale, SetRootComponent(area),
// Load(path), Resize(true), then GetComponent(name) for the parts the
// owner drives. With no root, the first top-level component becomes it.
//
// A node whose class is not registered is skipped with its subtree; an
// unreadable layout changes nothing. Both are logged, so a broken layout
// file is found from the console, but never reported otherwise: the
// caller gets the same tree (or none) either way. Main thread only.
#include "BraskConfig.h"
#include "BraskSoftLink.h"
#include "QORComponent.h"
#include "QORComponentFactory.h"
#include "QORComponentSetterCreator.h"
#include "QORSettingsNode.h"

#include <map>
#include <memory>
#include <vector>

namespace QOR {

class StringManager;

// The same path on the writable drive ("ram://"); empty when it would leave
// its drive (a ".." segment, an absolute path or a backslash).
Brask::String WritablePath(const Brask::String& path);
// Whether a path read from a layout (a preset, a picture) stays on its
// drive: relative, or under "rom://" or "ram://", with no ".." segment, no
// backslash and no other drive or scheme prefix.
bool IsLayoutPathAllowed(const Brask::String& path);

class ComponentsLoader {
public:
    using SettingsNode = QOR::SettingsNode;
    using NodeList = std::vector<Brask::Ptr<SettingsNode>>;

    // The reserved keys of a layout node.
    static const char* const ID_CLASS_NAME; // "class_name"
    static const char* const ID_NAME;       // "name"
    static const char* const ID_CHILDREN;   // "children"
    static const char* const ID_PRESET;     // "preset"

    ComponentsLoader();
    virtual ~ComponentsLoader();
    ComponentsLoader(const ComponentsLoader&) = delete;
    ComponentsLoader& operator=(const ComponentsLoader&) = delete;

    // ---- Hooks of a game's own classes ----
    // A plain loader sharing the root and the string manager, nothing loaded.
    virtual std::unique_ptr<ComponentsLoader> Clone() const;
    // Makes (and holds) the component registry.
    virtual void CreateComponentFactory();
    virtual std::unique_ptr<ComponentSetterCreator> CreateComponentSetterCreator();

    // ---- Set-up and queries ----
    void SetRootComponent(Component* component) { root.AssignPtr(component); }
    Brask::Ptr<Component> GetRoot() const { return Brask::Ptr<Component>(root.get()); }
    // Also handed to every setter already made.
    void SetStringManager(StringManager* manager);
    StringManager* GetStringManager() const { return stringManager; }
    void SetUIScale(float scale) { uiScale = scale; }
    float GetUIScale() const { return uiScale; }
    // The last component built under the name, or null.
    Component* GetComponent(const Brask::String& name) const;
    std::vector<Brask::Ptr<Component>> GetTopLevelComponents() const;
    BasicComponentSetter* GetSetter(const SettingsNode* node) const;
    std::vector<Brask::String> GetAvailableClassNames() const;
    bool IsConfigLoaded() const { return !nodes.empty(); }
    const NodeList& GetNodes() const { return nodes; }
    const Brask::String& GetLayoutPath() const { return layoutPath; }

    // ---- Loading and laying out ----
    // False (and nothing changes) when the file cannot be read or parsed.
    bool Load(const Brask::String& path);
    void Load(const Brask::Config& config);
    // Loads again, reusing the live components whose names the file keeps.
    bool Update(const Brask::String& path);
    // The resize pass; with `nameRoot` the root is named "root".
    void Resize(bool nameRoot);
    // The set pass over the existing components, then the resize pass.
    void Reload();
    // Empties the root and loads the last layout path again.
    void ReloadFromFile();
    void ResizeNode(const SettingsNode* node);
    void ResizeNodes(const NodeList& list);
    void ResizeFromSpecificComponent(const Brask::String& name);

    // ---- Node editing ----
    Component* AddEmptyNode(SettingsNode* parent, const Brask::String& className);
    Component* AddEmptyPresetNode(SettingsNode* parent, const Brask::String& presetPath);
    void DeleteSettingNode(const SettingsNode* node);
    SettingsNode* GetNodeParent(const NodeList& list, const SettingsNode* node) const;
    void MoveNodeUpInHierarchy(SettingsNode* node);
    void MoveNodeDownInHierarchy(SettingsNode* node);
    // Refused (false) for a top-level node and under the node's own subtree.
    bool ChangeNodeParent(SettingsNode* newParent, SettingsNode* node);
    void UpdateNodeName(SettingsNode* node, const Brask::String& name);
    void DeleteSetters(const SettingsNode* node);

    // ---- Editing layout configurations ----
    // A node's configuration and its parent's.
    struct CLUpdateConfigs : public Brask::RefCount {
        Brask::Ptr<Brask::Config> config;
        Brask::Ptr<Brask::Config> parentConfig;
    };
    using ConfigsByName = std::map<Brask::String, Brask::Ptr<CLUpdateConfigs>>;
    // Depth first: every node whose "name" is in `names` is recorded under
    // it with its parent and the name is taken off the list.
    static void GetConfigMapByName(ConfigsByName& out, Brask::Config* config, Brask::Config* parentConfig,
                                   std::vector<Brask::String>& names);
    // Rewrites "position" and "size" of the node and of all its children:
    // each `oldName` followed by "." becomes `newName` (a "position"
    // sequence replaces every occurrence).
    static void ReplaceNameInPosAndSize(Brask::Config* config, const Brask::String& newName,
                                        const Brask::String& oldName);
    static void ReplaceName(Brask::Config* value, const Brask::String& newName, const Brask::String& oldName,
                            bool anyOccurrence);

    // ---- Writing back ----
    // A sequence with one mapping per top-level node.
    Brask::Ptr<Brask::ConfigSequence> GenerateConfigFromNodes() const;
    // "preset" (or else "class_name"), "name", the own parameters as read
    // and the own children.
    Brask::Ptr<Brask::ConfigMapping> GenerateConfig(const SettingsNode& node) const;
    // Every preset read, as YAML on the writable drive under its own path.
    // False when one could not be written (or its path was refused).
    bool SavePresetConfigs() const;
    // The live tree under the root, read back through the setters.
    Brask::Ptr<Brask::ConfigSequence> CreateConfig();
    void CreateComponentConfig(Brask::ConfigSequence& out, Component& component, ComponentSetterCreator& creator);

protected:
    void LoadSettings(const Brask::Config& config);
    Component* CreateComponent(Component* parent, SettingsNode& node);
    void SetBySetters(const NodeList& list);
    void ResizeBySetters(const NodeList& list);
    void ProcessLayoutResize(const SettingsNode& node);
    void ProcessChildrenOfLayoutSizes(const SettingsNode& node);
    bool IsBoxNode(const SettingsNode& node) const;
    Component* ComponentOf(const SettingsNode* node) const;
    void ForgetSetters();

    Brask::String layoutPath;
    NodeList nodes;
    Brask::SoftLinkPtr<Component> root;
    StringManager* stringManager = nullptr; // not owned
    std::map<Brask::String, Brask::SoftLinkPtr<Component>> nameRegistry;
    std::map<Brask::String, Brask::Ptr<Component>> reuse;
    std::map<const SettingsNode*, Brask::Ptr<BasicComponentSetter>> setters;
    Brask::Ptr<PresetCache> presetCache;
    std::unique_ptr<ComponentFactory> factory;
    float uiScale = 1.0f;
};

} // namespace QOR
