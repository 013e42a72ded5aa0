/*
 * Builds a live component tree from layout nodes and keeps the two linked through a map from node
 * address to setter. A load makes the nodes, creates a component and a setter for each, then runs
 * the set pass; sizes come from a separate resize pass that the caller starts. Because setters are
 * keyed by raw node pointers, they must be dropped before or together with their nodes. Editing
 * calls change the node tree and the component tree in step, and configurations can be written
 * back from either one.
 */
#include "QORComponentsLoader.h"

#include "BraskConsoleLog.h"
#include "QORLayoutBoxSetter.h"

#include <algorithm>
#include <cstring>

namespace QOR {

const char* const ComponentsLoader::ID_CLASS_NAME = "class_name";
const char* const ComponentsLoader::ID_NAME = "name";
const char* const ComponentsLoader::ID_CHILDREN = "children";
const char* const ComponentsLoader::ID_PRESET = "preset";

namespace {

// A layout, class or node the loader cannot read or apply is logged: bad
// input gets a clear log line, never a silent change of the screen.
void LogInfo(const Brask::String& text) { Brask::ConsoleLog::Info("ComponentsLoader", text); }
// Unreadable or unwritable files are logged through here, while nodes and classes that are merely
// skipped go through LogInfo.
void LogError(const Brask::String& text) { Brask::ConsoleLog::Error("ComponentsLoader", text); }

// Depth first over a node list: the list holding `node` and its index.
bool FindNode(ComponentsLoader::NodeList& list, const SettingsNode* node, ComponentsLoader::NodeList*& owner,
              size_t& index) {
    // `owner` and `index` are written only on success. The search follows `children` and not
    // `presetChildren`, so a node that came from a preset is not found, and DeleteSettingNode then
    // does nothing.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == node) {
            owner = &list;
            index = i;
            return true;
        }
        if (list[i] && FindNode(list[i]->children, node, owner, index))
            return true;
    }
    return false;
}

// Looks strictly below `tree`: the tree's own node does not count as contained, so
// ChangeNodeParent compares the two nodes itself first.
bool Contains(const SettingsNode& tree, const SettingsNode* node) {
    for (const auto& child : tree.children)
        if (child.get() == node || (child && Contains(*child, node)))
            return true;
    return false;
}

} // namespace

Brask::String WritablePath(const Brask::String& path) {
    const char* text = path.c_str();
    if (const char* marker = std::strstr(text, "://"))
        text = marker + 3;
    if (*text == '\0' || *text == '/' || std::strchr(text, '\\'))
        return Brask::String();
    // Walks the path one segment at a time, so only a segment that is exactly ".." is refused:
    // "a/../b" fails, while "a..b" or "..." passes. An empty segment, as in "a//b", has length 0
    // and the loop still moves on by its slash.
    for (const char* segment = text; *segment;) {
        const size_t length = std::strcspn(segment, "/");
        if (length == 2 && segment[0] == '.' && segment[1] == '.')
            return Brask::String();
        segment += length;
        if (*segment == '/')
            ++segment;
    }
    Brask::String out("ram://");
    out.Append(text);
    return out;
}

bool IsLayoutPathAllowed(const Brask::String& path) {
    const char* text = path.c_str();
    if (std::strncmp(text, "rom://", 6) == 0 || std::strncmp(text, "ram://", 6) == 0)
        text += 6;
    if (*text == '\0' || *text == '/' || std::strchr(text, '\\') || std::strchr(text, ':'))
        return false;
    // No colon is left at this point, so WritablePath finds no prefix to strip and checks the
    // whole remaining text.
    return !WritablePath(Brask::String(text)).isEmpty(); // its ".." check
}

// The preset cache is handed to each node made in LoadSettings, and SavePresetConfigs later walks
// its entries. The factory is not made here, since a virtual call from a constructor would not
// reach a derived class's CreateComponentFactory.
ComponentsLoader::ComponentsLoader() : presetCache(new PresetCache()) {}

ComponentsLoader::~ComponentsLoader() { ForgetSetters(); }

// Setters are reference counted and may be held elsewhere, so each one loses its pointer back to
// this loader before the map lets go of it. Otherwise a surviving setter could point at a
// destroyed loader.
void ComponentsLoader::ForgetSetters() {
    for (auto& [node, setter] : setters)
        if (setter)
            setter->SetLoader(nullptr);
    setters.clear();
}

// The copy starts with its own empty node list and its own preset cache, and it makes a factory
// when it first needs one.
std::unique_ptr<ComponentsLoader> ComponentsLoader::Clone() const {
    auto copy = std::make_unique<ComponentsLoader>();
    copy->root = root;
    copy->stringManager = stringManager;
    return copy;
}

void ComponentsLoader::CreateComponentFactory() { factory = std::make_unique<ComponentFactory>(); }

std::unique_ptr<ComponentSetterCreator> ComponentsLoader::CreateComponentSetterCreator() {
    return std::make_unique<ComponentSetterCreator>();
}

// ---- Queries ----

void ComponentsLoader::SetStringManager(StringManager* manager) {
    // Stored first, so setters made after this call can get the same manager from the loader,
    // while the loop brings the existing ones up to date.
    stringManager = manager;
    for (auto& [node, setter] : setters)
        if (setter)
            setter->SetStringManager(manager);
}

// The registry holds soft links, so a name whose component has since been destroyed gives null,
// the same as an unknown name.
Component* ComponentsLoader::GetComponent(const Brask::String& name) const {
    auto it = nameRegistry.find(name);
    return it != nameRegistry.end() ? it->second.get() : nullptr;
}

// Nodes without a component, such as those skipped for an unknown class, are left out, so the
// result can be shorter than the node list and its indices need not match.
std::vector<Brask::Ptr<Component>> ComponentsLoader::GetTopLevelComponents() const {
    std::vector<Brask::Ptr<Component>> out;
    for (const auto& node : nodes)
        if (Component* component = ComponentOf(node.get()))
            out.push_back(Brask::Ptr<Component>(component));
    return out;
}

// The pointer serves only as a map key and is not dereferenced, so null or a node that is already
// gone simply finds nothing. ComponentOf relies on this too.
BasicComponentSetter* ComponentsLoader::GetSetter(const SettingsNode* node) const {
    auto it = setters.find(node);
    return it != setters.end() ? it->second.get() : nullptr;
}

Component* ComponentsLoader::ComponentOf(const SettingsNode* node) const {
    BasicComponentSetter* setter = GetSetter(node);
    return setter ? setter->GetComponent() : nullptr;
}

// Empty until the first load or node edit has made the factory.
std::vector<Brask::String> ComponentsLoader::GetAvailableClassNames() const {
    return factory ? factory->GetAvailableClassNames() : std::vector<Brask::String>();
}

// ---- Loading ----

bool ComponentsLoader::Load(const Brask::String& path) {
    // The file is parsed before anything is cleared, so a failed read leaves the current nodes,
    // setters and `layoutPath` untouched.
    Brask::Ptr<Brask::Config> config = Brask::Config::LoadFromYaml(path.c_str());
    if (!config) {
        LogError(Brask::String::Format("layout '%s' cannot be read", path.c_str()));
        return false;
    }
    reuse.clear();
    LoadSettings(*config);
    layoutPath = path;
    return true;
}

void ComponentsLoader::Load(const Brask::Config& config) {
    // `layoutPath` is left as it was, so ReloadFromFile goes back to the last file loaded and not
    // to this configuration.
    reuse.clear();
    LoadSettings(config);
}

bool ComponentsLoader::Update(const Brask::String& path) {
    Brask::Ptr<Brask::Config> config = Brask::Config::LoadFromYaml(path.c_str());
    if (!config) {
        LogError(Brask::String::Format("layout '%s' cannot be read", path.c_str()));
        return false;
    }
    // Live components are gathered before LoadSettings clears the name registry. `reuse` holds
    // strong references, which keep the components alive while the setters are dropped and the
    // tree is rebuilt; the registry's soft links could not do that.
    reuse.clear();
    for (const auto& [name, link] : nameRegistry)
        if (Component* component = link.get())
            reuse[name] = Brask::Ptr<Component>(component);
    LoadSettings(*config);
    layoutPath = path;
    // Components whose names the new layout did not ask for are still in here, and this releases
    // the loader's hold on them.
    reuse.clear();
    return true;
}

void ComponentsLoader::LoadSettings(const Brask::Config& config) {
    // Must come before `nodes.clear()`, because the setter map is keyed by the addresses of those
    // nodes.
    ForgetSetters();
    nameRegistry.clear();
    nodes.clear();
    if (!factory)
        CreateComponentFactory();

    // A sequence gives one top-level node per item, and a single mapping counts as a one-node
    // layout only if it names a class or a preset. Anything else leaves the loader with no nodes.
    if (config.IsSeq()) {
        for (const Brask::Ptr<Brask::Config>& item : config.AsSeq())
            nodes.push_back(Brask::Ptr<SettingsNode>(new SettingsNode(item.get(), presetCache)));
    } else if (config.IsMap() && (config.HasKey(ID_CLASS_NAME) || config.HasKey(ID_PRESET))) {
        nodes.push_back(Brask::Ptr<SettingsNode>(new SettingsNode(&config, presetCache)));
    }
    // `root.get()` is read again for each node. With no root set and top-level nodes A and B, A
    // becomes the root and B is then added under A.
    for (const auto& node : nodes)
        CreateComponent(root.get(), *node);
    // Runs only once the whole tree exists, so a setter can look up components by name even if
    // they come later in the layout.
    SetBySetters(nodes);
}

// Builds the component of one node and then those of its subtree, parent first. Returning null
// means the class is unknown; the children are then not visited, so no setter exists for any node
// below it.
Component* ComponentsLoader::CreateComponent(Component* parent, SettingsNode& node) {
    Brask::Ptr<Component> component;
    if (auto it = reuse.find(node.name); it != reuse.end()) {
        component = it->second;
        // Each reused component is handed out once. If two nodes share a name, the first takes the
        // old component and the second gets a new one from the factory.
        reuse.erase(it);
    } else {
        component = factory->CreateComponent(node.className);
        if (!component) {
            LogInfo(Brask::String::Format("layout node '%s' of unknown class '%s' skipped with its children",
                                          node.name.c_str(), node.className.c_str()));
            return nullptr;
        }
        component->SetName(node.name);
    }
    // A later node of the same name overwrites the entry, so GetComponent returns the one built
    // last.
    nameRegistry[node.name] = Brask::SoftLinkPtr<Component>(component.get());
    if (parent)
        parent->Add(component);
    else
        root.AssignPtr(component.get());

    // The setter is what ties node and component together: without one, ComponentOf returns null
    // for this node and the set and resize passes step over it, though its children are still
    // built.
    if (!GetSetter(&node)) {
        std::unique_ptr<ComponentSetterCreator> creator = CreateComponentSetterCreator();
        Brask::Ptr<BasicComponentSetter> setter = creator->CreateSetter(component, node, this);
        if (setter)
            setters[&node] = setter;
        else
            LogInfo(Brask::String::Format("layout class '%s' has no setter", node.className.c_str()));
    }
    // Preset children are added before the node's own, and the set and resize passes keep that
    // same order.
    for (const auto& child : node.presetChildren)
        CreateComponent(component.get(), *child);
    for (const auto& child : node.children)
        CreateComponent(component.get(), *child);
    return component.get();
}

// Applies a parent's setter before those of its children, so a child can rely on its parent's
// values being in place.
void ComponentsLoader::SetBySetters(const NodeList& list) {
    for (const auto& node : list) {
        if (BasicComponentSetter* setter = GetSetter(node.get()))
            setter->Set(*node);
        SetBySetters(node->presetChildren);
        SetBySetters(node->children);
    }
}

// A true result guarantees a setter that is a LayoutBoxSetter, which the unchecked cast in
// ProcessLayoutResize depends on.
bool ComponentsLoader::IsBoxNode(const SettingsNode& node) const {
    BasicComponentSetter* setter = GetSetter(&node);
    return setter && setter->Is(LayoutBoxSetter::CLASS_NAME);
}

void ComponentsLoader::ResizeBySetters(const NodeList& list) {
    for (const auto& node : list) {
        if (BasicComponentSetter* setter = GetSetter(node.get()))
            setter->Resize(*node);
        // A box takes over the sizing of its children, so the plain recursion is skipped for it;
        // otherwise the children would be resized a second time after the box had arranged them.
        if (IsBoxNode(*node)) {
            ProcessLayoutResize(*node);
        } else {
            ResizeBySetters(node->presetChildren);
            ResizeBySetters(node->children);
        }
    }
}

// Children are sized first, then the box arranges them, then each child's
// own subtree is laid out in its new place.
void ComponentsLoader::ProcessLayoutResize(const SettingsNode& node) {
    // The node must be a box whose own Resize has already run. Only direct children are sized
    // here, as the box needs their sizes but not those of deeper nodes.
    for (const NodeList* list : {&node.presetChildren, &node.children})
        for (const auto& child : *list)
            if (BasicComponentSetter* setter = GetSetter(child.get()))
                setter->Resize(*child);
    static_cast<LayoutBoxSetter*>(GetSetter(&node))->DoLayout();
    for (const NodeList* list : {&node.presetChildren, &node.children})
        for (const auto& child : *list)
            ProcessChildrenOfLayoutSizes(*child);
}

// The node's own Resize is not repeated, since its parent box has already sized and placed it. A
// nested box goes straight on to arranging its children.
void ComponentsLoader::ProcessChildrenOfLayoutSizes(const SettingsNode& node) {
    if (IsBoxNode(node)) {
        ProcessLayoutResize(node);
        return;
    }
    ResizeBySetters(node.presetChildren);
    ResizeBySetters(node.children);
}

void ComponentsLoader::Resize(bool nameRoot) {
    if (nameRoot && root)
        root->SetName("root");
    ResizeBySetters(nodes);
}

void ComponentsLoader::Reload() {
    SetBySetters(nodes);
    if (root)
        root->SetName("root");
    ResizeBySetters(nodes);
}

// Load adds components under the root but removes none, so the root is emptied first; otherwise
// the old children would stay beside the new ones. Without a root nothing happens.
void ComponentsLoader::ReloadFromFile() {
    if (!root)
        return;
    root->RemoveAllChildren();
    Load(layoutPath);
    root->SetName("root");
    ResizeBySetters(nodes);
}

void ComponentsLoader::ResizeNode(const SettingsNode* node) {
    if (BasicComponentSetter* setter = GetSetter(node))
        setter->Resize(*node);
}

void ComponentsLoader::ResizeNodes(const NodeList& list) {
    for (const auto& node : list)
        ResizeNode(node.get());
}

void ComponentsLoader::ResizeFromSpecificComponent(const Brask::String& name) {
    // Depth first for the first node of that name.
    std::vector<const NodeList*> pending{&nodes};
    // A whole sibling list is compared, from last to first, before any of its subtrees is entered.
    // Pushing in reverse makes the first sibling's preset children come off the stack next, then
    // its own children.
    while (!pending.empty()) {
        const NodeList* list = pending.back();
        pending.pop_back();
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if ((*it)->name == name) {
                // Wrapping the node in a list of one sends it through the normal pass, so its own
                // setter runs and a box is still handled as a box.
                ResizeBySetters(NodeList{*it});
                return;
            }
        }
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            pending.push_back(&(*it)->children);
            pending.push_back(&(*it)->presetChildren);
        }
    }
}

// ---- Node editing ----

Component* ComponentsLoader::AddEmptyNode(SettingsNode* parent, const Brask::String& className) {
    Component* parentComponent = ComponentOf(parent);
    if (!parent || !parentComponent)
        return nullptr;
    if (!factory)
        CreateComponentFactory();
    // The component is made before the node, so an unknown class leaves the node tree as it was.
    Brask::Ptr<Component> component = factory->CreateComponent(className);
    if (!component) {
        LogInfo(Brask::String::Format("no layout class '%s'", className.c_str()));
        return nullptr;
    }
    // The new node has no name and its component is not entered in the name registry, so callers
    // reach it through the returned pointer. Neither the set pass nor the resize pass is run for
    // it here.
    Brask::Ptr<SettingsNode> node = parent->AddChild(className);
    parentComponent->Add(component);
    if (Brask::Ptr<BasicComponentSetter> setter = CreateComponentSetterCreator()->CreateSetter(component, *node, this))
        setters[node.get()] = setter;
    return component.get();
}

Component* ComponentsLoader::AddEmptyPresetNode(SettingsNode* parent, const Brask::String& presetPath) {
    Component* parentComponent = ComponentOf(parent);
    if (!parent || !parentComponent)
        return nullptr;
    if (!factory)
        CreateComponentFactory();
    // Builds the same one-key mapping a layout file would contain, so the node is read like any
    // other preset node and CreateComponent can build its whole subtree.
    Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
    config->Add(ID_PRESET, new Brask::ConfigScalar(presetPath));
    Brask::Ptr<SettingsNode> node = parent->AddChild(config.get());
    return CreateComponent(parentComponent, *node);
}

void ComponentsLoader::DeleteSetters(const SettingsNode* node) {
    if (!node)
        return;
    // The preset children's setters go too: left behind, keyed by nodes
    // that no longer exist, a node made later at the same address would
    // take one over.
    for (const NodeList* list : {&node->presetChildren, &node->children})
        for (const auto& child : *list)
            DeleteSetters(child.get());
    // Looked up only after the children are done, so the subtree is cleared even if this node has
    // no setter of its own.
    auto it = setters.find(node);
    if (it == setters.end())
        return;
    if (it->second) {
        it->second->RemoveComponentFromScene();
        it->second->SetLoader(nullptr);
    }
    setters.erase(it);
}

void ComponentsLoader::DeleteSettingNode(const SettingsNode* node) {
    NodeList* owner = nullptr;
    size_t index = 0;
    if (!FindNode(nodes, node, owner, index))
        return;
    // Keeps the node alive until the function returns, so `node` stays valid while its setters are
    // deleted and its list entry is erased.
    Brask::Ptr<SettingsNode> keep = (*owner)[index];
    DeleteSetters(node);
    owner->erase(owner->begin() + long(index));
}

// Null means either a top-level node or one not found below `list`. Preset children are not
// searched, so the move functions leave them and top-level nodes where they are.
SettingsNode* ComponentsLoader::GetNodeParent(const NodeList& list, const SettingsNode* node) const {
    for (const auto& candidate : list) {
        if (!candidate)
            continue;
        for (const auto& child : candidate->children)
            if (child.get() == node)
                return candidate.get();
        if (SettingsNode* found = GetNodeParent(candidate->children, node))
            return found;
    }
    return nullptr;
}

void ComponentsLoader::MoveNodeUpInHierarchy(SettingsNode* node) {
    SettingsNode* parent = GetNodeParent(nodes, node);
    if (!parent)
        return;
    NodeList& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; });
    // A node that is already first keeps its place in the list, as there is nothing before it to
    // swap with.
    if (it != list.end() && it != list.begin())
        std::iter_swap(it, it - 1);
    Component* component = ComponentOf(node);
    if (component && component->GetParent())
        component->GetParent()->MoveSubcomponentUp(Brask::Ptr<Component>(component));
}

void ComponentsLoader::MoveNodeDownInHierarchy(SettingsNode* node) {
    SettingsNode* parent = GetNodeParent(nodes, node);
    if (!parent)
        return;
    NodeList& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; });
    if (it != list.end() && it + 1 != list.end())
        std::iter_swap(it, it + 1);
    Component* component = ComponentOf(node);
    if (component && component->GetParent())
        component->GetParent()->MoveSubcomponentDown(Brask::Ptr<Component>(component));
}

bool ComponentsLoader::ChangeNodeParent(SettingsNode* newParent, SettingsNode* node) {
    if (!newParent || !node || newParent == node)
        return false;
    // Top-level nodes stay put. The Contains test prevents a cycle: with A holding B and B holding
    // C, moving A under C would cut the three off from the tree and leave them holding each other.
    const bool topLevel =
        std::any_of(nodes.begin(), nodes.end(), [node](const auto& n) { return n.get() == node; });
    if (topLevel || Contains(*node, newParent)) {
        LogInfo(Brask::String::Format("layout node '%s' cannot move under '%s'", node->name.c_str(),
                                      newParent->name.c_str()));
        return false;
    }
    // Holds a reference across the move, so taking the node off its old parent cannot destroy it.
    Brask::Ptr<SettingsNode> keep(node);
    SettingsNode* oldParent = GetNodeParent(nodes, node);
    // Already there: adding it again and removing it from its old parent
    // would take it out of the tree, and a saved layout would lose it.
    if (oldParent == newParent)
        return true;
    newParent->AddChild(keep);
    if (oldParent)
        oldParent->RemoveChild(node);
    Component* component = ComponentOf(node);
    Component* target = ComponentOf(newParent);
    if (component && target)
        component->ChangeParent(Brask::Ptr<Component>(target), true);
    return true;
}

void ComponentsLoader::UpdateNodeName(SettingsNode* node, const Brask::String& name) {
    if (!node)
        return;
    // The setter is found by node address and not by name, so the link to the component survives
    // the rename.
    node->name = name;
    if (Component* component = ComponentOf(node))
        component->SetName(name);
}

// ---- Editing layout configurations ----

void ComponentsLoader::GetConfigMapByName(ConfigsByName& out, Brask::Config* config, Brask::Config* parentConfig,
                                          std::vector<Brask::String>& names) {
    if (!config || names.empty())
        return;
    if (config->IsSeq()) {
        // The parent is passed through a sequence unchanged, so `parentConfig` is the mapping that
        // owns the "children" key and not the sequence in between.
        for (const Brask::Ptr<Brask::Config>& item : config->AsSeq())
            GetConfigMapByName(out, item.get(), parentConfig, names);
        return;
    }
    if (!config->IsMap())
        return;
    if (Brask::Ptr<Brask::Config> name = config->AsMapping().GetValue(ID_NAME); name && name->IsScalar()) {
        auto it = std::find(names.begin(), names.end(), name->AsString());
        if (it != names.end()) {
            Brask::Ptr<CLUpdateConfigs> entry(new CLUpdateConfigs());
            entry->config = config;
            entry->parentConfig = parentConfig;
            // The name is copied as the key before it is erased from the list. Once erased it
            // cannot match again, so the first node found wins, and whatever is left in `names` at
            // the end was not found.
            out[*it] = entry;
            names.erase(it);
        }
    }
    if (Brask::Ptr<Brask::Config> children = config->AsMapping().GetValue(ID_CHILDREN))
        GetConfigMapByName(out, children.get(), config, names);
}

void ComponentsLoader::ReplaceName(Brask::Config* value, const Brask::String& newName, const Brask::String& oldName,
                                   bool anyOccurrence) {
    if (!value || !value->IsScalar() || oldName.isEmpty())
        return;
    Brask::String text = value->AsString();
    Brask::String find = oldName, replacement = newName;
    // The added dot limits the change to references into the component. Renaming "btn" to "ok"
    // turns "btn.x" into "ok.x" but leaves "btn2.x" and a lone "btn" alone; with `anyOccurrence`
    // the lone "btn" changes as well.
    if (!anyOccurrence) {
        find.Append(".");
        replacement.Append(".");
    }
    text.replaceAll(find.c_str(), replacement.c_str());
    value->AsScalar().SetValue(text);
}

void ComponentsLoader::ReplaceNameInPosAndSize(Brask::Config* config, const Brask::String& newName,
                                               const Brask::String& oldName) {
    if (!config)
        return;
    if (config->IsSeq()) {
        for (const Brask::Ptr<Brask::Config>& item : config->AsSeq())
            ReplaceNameInPosAndSize(item.get(), newName, oldName);
        return;
    }
    if (!config->IsMap())
        return;
    const Brask::ConfigMapping& map = config->AsMapping();
    const struct {
        const char* key;
        const char* first;
        const char* second;
    } forms[] = {{"position", "x", "y"}, {"size", "w", "h"}};
    for (const auto& form : forms) {
        Brask::Ptr<Brask::Config> value = map.GetValue(form.key);
        if (!value)
            continue;
        if (value->IsSeq()) {
            // Only the items of a "position" sequence are replaced without the dot; "size"
            // sequences and both mapping forms need it. A plain scalar under either key is left
            // alone.
            const bool any = std::strcmp(form.key, "position") == 0;
            for (const Brask::Ptr<Brask::Config>& item : value->AsSeq())
                ReplaceName(item.get(), newName, oldName, any);
        } else if (value->IsMap()) {
            // A missing key gives a null pointer, which ReplaceName ignores, so a mapping with
            // only one of its two values is fine.
            ReplaceName(value->AsMapping().GetValue(form.first).get(), newName, oldName, false);
            ReplaceName(value->AsMapping().GetValue(form.second).get(), newName, oldName, false);
        }
    }
    if (Brask::Ptr<Brask::Config> children = map.GetValue(ID_CHILDREN))
        ReplaceNameInPosAndSize(children.get(), newName, oldName);
}

// ---- Writing back ----

Brask::Ptr<Brask::ConfigMapping> ComponentsLoader::GenerateConfig(const SettingsNode& node) const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // Exactly one of the two keys is written, and the preset wins. Children that came from the
    // preset are not written either, as only `children` is walked below.
    if (!node.presetPath.isEmpty())
        map->Add(ID_PRESET, new Brask::ConfigScalar(node.presetPath));
    else
        map->Add(ID_CLASS_NAME, new Brask::ConfigScalar(node.className));
    if (!node.name.isEmpty())
        map->Add(ID_NAME, new Brask::ConfigScalar(node.name));
    for (const auto& [key, value] : node.parameters)
        map->Add(key.c_str(), value.get());
    if (!node.children.empty()) {
        Brask::Ptr<Brask::ConfigSequence> children(new Brask::ConfigSequence());
        for (const auto& child : node.children)
            children->Add(GenerateConfig(*child).get());
        map->Add(ID_CHILDREN, children.get());
    }
    return map;
}

Brask::Ptr<Brask::ConfigSequence> ComponentsLoader::GenerateConfigFromNodes() const {
    Brask::Ptr<Brask::ConfigSequence> out(new Brask::ConfigSequence());
    for (const auto& node : nodes)
        out->Add(GenerateConfig(*node).get());
    return out;
}

bool ComponentsLoader::SavePresetConfigs() const {
    // One failure does not stop the loop: the remaining presets are still written, and the result
    // reports that at least one failed.
    bool ok = true;
    for (const auto& [path, preset] : presetCache->entries) {
        if (!preset)
            continue;
        const Brask::String target = WritablePath(path);
        if (target.isEmpty()) {
            LogError(Brask::String::Format("preset '%s' not written: the path leaves its drive", path.c_str()));
            ok = false;
        } else if (!preset->SaveAsYamlFile(target.c_str())) {
            LogError(Brask::String::Format("preset '%s' could not be written", target.c_str()));
            ok = false;
        }
    }
    return ok;
}

Brask::Ptr<Brask::ConfigSequence> ComponentsLoader::CreateConfig() {
    Brask::Ptr<Brask::ConfigSequence> out(new Brask::ConfigSequence());
    // Starts from the live components and ignores the node list, so components added without a
    // node are written as well. The root itself is not; its children become the top-level entries.
    Component* top = root.get();
    if (!top)
        return out;
    std::unique_ptr<ComponentSetterCreator> creator = CreateComponentSetterCreator();
    for (const auto& child : top->GetChildren())
        if (child)
            CreateComponentConfig(*out, *child, *creator);
    return out;
}

void ComponentsLoader::CreateComponentConfig(Brask::ConfigSequence& out, Component& component,
                                             ComponentSetterCreator& creator) {
    // This setter only serves to read the component's values and is not stored in `setters`. If
    // the class has none, the component is left out together with everything below it.
    Brask::Ptr<BasicComponentSetter> setter = creator.CreateSetter(component);
    if (!setter) {
        LogInfo(Brask::String::Format("component '%s' of no layout class not written", component.GetName().c_str()));
        return;
    }
    // Has to come before the reader is used, because the definitions get their values from the
    // component the setter holds.
    setter->SetComponent(Brask::Ptr<Component>(&component));
    Brask::ConfigParamsLoader reader(setter->GetDefinitions(), false);
    Brask::Ptr<Brask::ConfigMapping> map = reader.CreateConfig();
    map->Add(ID_CLASS_NAME, new Brask::ConfigScalar(creator.GetClassName(component)));
    if (!component.GetName().isEmpty())
        map->Add(ID_NAME, new Brask::ConfigScalar(component.GetName()));
    if (!component.GetChildren().empty()) {
        Brask::Ptr<Brask::ConfigSequence> children(new Brask::ConfigSequence());
        for (const auto& child : component.GetChildren())
            if (child)
                CreateComponentConfig(*children, *child, creator);
        map->Add(ID_CHILDREN, children.get());
    }
    out.Add(map.get());
}

} // namespace QOR
