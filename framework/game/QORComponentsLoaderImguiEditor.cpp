/*
 * Shows a layout's tree of settings nodes in ImGui, lets the user change it and saves it as YAML.
 * Content stores the loader it is given, and the other methods work on that loader and its nodes.
 * Moving, re-parenting or deleting a node changes the loader's tree first and then calls its
 * Reload. Typed paths pass through ReadablePath or WritablePath, where an empty result means
 * refused. The selected and dragged nodes are dropped whenever another loader or file takes over.
 */
#include "QORComponentsLoaderImguiEditor.h"

#include "BraskConsoleLog.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORBasicComponentSetter.h"
#include "QORComponentsLoader.h"
#include "QORGame.h"
#include "QORScene.h"
#include "s3eFile.h"
#include "s3eKeyboard.h"

#include <imgui.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace QOR {

namespace {

// The closing slash is part of the prefix test: without it a sibling folder such as "ui_configs2/"
// would match too.
constexpr const char* kFolder = "ui_configs/";
constexpr const char* kRam = "ram://";
// Paths on this drive can be read but not written: ReadablePath handles them itself, while
// WritablePath relies on InEditorFolder, which they fail.
constexpr const char* kRom = "rom://";
constexpr size_t kValueBytes = 512;

// The path texts belong to the file, not to an editor object, so all editors share them and they
// last between frames. Each buffer has one byte more than the size passed to InputText.
char loadPath[ComponentsLoaderImguiEditor::kBufferBytes + 1] = "ui_configs/create.yaml";
char reloadPath[ComponentsLoaderImguiEditor::kBufferBytes + 1] = "ui_configs/create.yaml";
char savePath[ComponentsLoaderImguiEditor::kBufferBytes + 1] = "ui_configs/save.yaml";
// Scratch text for the name field, refilled from the node whenever its popup is drawn.
char nodeName[ComponentsLoaderImguiEditor::kBufferBytes + 1] = "";
// Read from the screen once, then left to the user's typing; virtualWidthChanged shows the update
// button only after an edit.
int virtualWidth = 0;
bool virtualWidthTaken = false;
bool virtualWidthChanged = false;

// The buffer must have kBufferBytes + 1 bytes. Longer text is cut and always terminated; null
// gives an empty text.
void Copy(char* buffer, const char* text) {
    std::snprintf(buffer, ComponentsLoaderImguiEditor::kBufferBytes + 1, "%s", text ? text : "");
}

// Only logs the refusal; the caller still has to stop by itself.
void Refuse(const char* what, const Brask::String& path) {
    Brask::ConsoleLog::Error("LayoutEditor", Brask::String::Format("%s refused: '%s' is outside the layout folders",
                                                                   what, path.c_str()));
}

// The text after "ram://" (or the whole text without a drive) when it lies
// in the editor's folder; else empty.
Brask::String InEditorFolder(const Brask::String& typed) {
    Brask::String path = typed;
    path.Trim();
    const char* text = path.c_str();
    if (std::strncmp(text, kRam, 6) == 0)
        text += 6;
    Brask::String relative(text);
    if (std::strncmp(text, kFolder, std::strlen(kFolder)) != 0 || relative.getLength() <= int(std::strlen(kFolder)) ||
        !IsLayoutPathAllowed(relative))
        return Brask::String();
    return relative;
}

// Writes a tree as YAML, making the file's folders first (the preset
// folder does not exist until the first preset is saved).
bool WriteYaml(const Brask::Config& config, const Brask::String& file) {
    const char* text = file.c_str();
    // Skips the drive, whose own slashes would otherwise be taken for folders.
    const char* start = std::strstr(text, "://");
    start = start ? start + 3 : text;
    for (const char* slash = std::strchr(start, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        const Brask::String folder(text, int(slash - text));
        if (!s3eFileCheckExists(folder.c_str()))
            s3eFileMakeDirectory(folder.c_str());
    }
    if (config.SaveAsYamlFile(text))
        return true;
    Brask::ConsoleLog::Error("LayoutEditor", Brask::String::Format("'%s' could not be written", text));
    return false;
}

} // namespace

ComponentsLoaderImguiEditor::ComponentsLoaderImguiEditor() {
    // A lone newline counts as empty for IsStringEmpty, so an untouched value field lets
    // ParamsListBox add the parameter's default.
    Copy(paramCustomValue, "\n");
    Copy(presetCustomValue, "\n");
    // The closing slash is needed: file names are appended directly to this text.
    Copy(presetPath, "ui_configs/presets/");
}

char* ComponentsLoaderImguiEditor::LoadPath() { return loadPath; }
char* ComponentsLoaderImguiEditor::ReloadPath() { return reloadPath; }
char* ComponentsLoaderImguiEditor::SavePath() { return savePath; }

bool ComponentsLoaderImguiEditor::IsStringEmpty(const char* text) {
    return !text || text[0] == 0 || std::strcmp(text, "\n") == 0;
}

// Counts the node itself and everything below it, with null as 0: a node with one leaf and one
// child that has a leaf of its own gives 1 + 1 + 2 = 4.
int ComponentsLoaderImguiEditor::GetComponentsCount(const SettingsNode* node) {
    if (!node)
        return 0;
    int count = 1;
    for (const Brask::Ptr<SettingsNode>& child : node->children)
        count += GetComponentsCount(child.get());
    return count;
}

// Joins without adding a separator: "ui_configs/presets/" and "button" give
// "ui_configs/presets/button.yaml". The result is not checked here; a caller that writes to it
// passes it through WritablePath first.
Brask::String ComponentsLoaderImguiEditor::GetPresetPath(const Brask::String& name) const {
    Brask::String path(presetPath);
    path.Append(name);
    path.Append(".yaml");
    return path;
}

Brask::String ComponentsLoaderImguiEditor::ReadablePath(const Brask::String& typed) {
    Brask::String path = typed;
    path.Trim();
    if (path.StartsWith(kRom))
        return IsLayoutPathAllowed(path) ? path : Brask::String();
    const Brask::String relative = InEditorFolder(path);
    return relative.isEmpty() ? relative : Brask::String(kRam) + relative;
}

Brask::String ComponentsLoaderImguiEditor::WritablePath(const Brask::String& typed) {
    const Brask::String relative = InEditorFolder(typed);
    return relative.isEmpty() ? relative : Brask::String(kRam) + relative;
}

// Needed before nodes are replaced or removed, or the editor would go on pointing at nodes that
// are no longer in the loader's tree.
void ComponentsLoaderImguiEditor::ForgetNodes() {
    selectedNode = nullptr;
    draggedNode = nullptr;
}

void ComponentsLoaderImguiEditor::ReloadLoader() {
    if (loader)
        loader->Reload();
}

// ---- Files ----

bool ComponentsLoaderImguiEditor::LoadFromFile(const Brask::String& path) {
    if (!loader)
        return false;
    // The hard reload file is a fixed name and skips the folder check that other paths go through.
    const Brask::String file = path == kHardReloadFile ? Brask::String(kRam) + kHardReloadFile : ReadablePath(path);
    if (file.isEmpty()) {
        Refuse("loading", path);
        return false;
    }
    // Reached only with an accepted path, so a refused one leaves the tree, the selection and the
    // components as they were.
    ForgetNodes();
    // The old top-level components leave their parents before Load runs, so they do not stay on
    // screen beside the newly loaded ones.
    for (const Brask::Ptr<Component>& component : loader->GetTopLevelComponents())
        if (component)
            component->SafeRemoveFromParent();
    if (!loader->Load(file))
        return false;
    loader->Resize(true);
    return true;
}

// Unlike LoadFromFile, this leaves the present components in place and passes the file to the
// loader's Update.
bool ComponentsLoaderImguiEditor::ReloadFromFile(const Brask::String& path) {
    if (!loader)
        return false;
    const Brask::String file = ReadablePath(path);
    if (file.isEmpty()) {
        Refuse("reloading", path);
        return false;
    }
    ForgetNodes();
    if (!loader->Update(file))
        return false;
    loader->Resize(true);
    return true;
}

bool ComponentsLoaderImguiEditor::SaveToFile(const Brask::String& path) {
    if (!loader)
        return false;
    const Brask::String file = path == kHardReloadFile ? Brask::String(kRam) + kHardReloadFile : WritablePath(path);
    if (file.isEmpty()) {
        Refuse("saving", path);
        return false;
    }
    // The saved content comes from the settings nodes, not from the live components.
    Brask::Ptr<Brask::ConfigSequence> config = loader->GenerateConfigFromNodes();
    if (!config || !WriteYaml(*config, file))
        return false;
    // Presets follow only after the layout itself was written, and their outcome does not change
    // the answer.
    loader->SavePresetConfigs();
    return true;
}

// Sends the present nodes through a file and back, so everything is loaded afresh. If saving
// fails, loading is skipped and the edited tree stays.
void ComponentsLoaderImguiEditor::HardReload() {
    if (SaveToFile(kHardReloadFile))
        LoadFromFile(kHardReloadFile);
}

// ---- The editor ----

void ComponentsLoaderImguiEditor::Content(Game& game, ComponentsLoader* edited) {
    // Must run before loader is overwritten, as it compares old and new. The save path follows a
    // switch from one loader to another; with the very first loader it keeps its initial text.
    if (loader && edited && edited != loader)
        Copy(savePath, edited->GetLayoutPath().c_str());
    if (edited != loader)
        ForgetNodes();
    loader = edited;
    // Comes after loader is stored, because a change of the scene's size also resizes the loader's
    // layout.
    SceneManipulation(game);
    ImGui::TextUnformatted("ComponentLoader");

    ImGui::InputText("##File Path", loadPath, kBufferBytes);
    ImGui::SameLine();
    if (ImGui::Button("Load from file"))
        LoadFromFile(loadPath);
    ImGui::InputText("##File Path reload", reloadPath, kBufferBytes);
    ImGui::SameLine();
    if (ImGui::Button("Reload from file"))
        ReloadFromFile(reloadPath);
    ImGui::InputText("##savefilepath", savePath, kBufferBytes);
    ImGui::SameLine();
    if (ImGui::Button("Save to file"))
        SaveToFile(savePath);
    ImGui::InputText("Preset path##presetpaths", presetPath, kBufferBytes);

    const ImGuiIO& io = ImGui::GetIO();
    // Ignored while ImGui wants the keyboard, so typing an r into a text field reloads nothing.
    // The last argument lets a held key repeat.
    const bool keyR = !io.WantCaptureKeyboard && ImGui::IsKeyPressed(s3eKeyR, true);
    // The button stands first in the condition so that it is drawn in every frame; with the key
    // first, short-circuiting would leave it out. The shift tests make R reload and Shift+R hard
    // reload, never both.
    if (ImGui::Button("Reload") || (keyR && !io.KeyShift))
        ReloadLoader();
    ImGui::SameLine();
    if (ImGui::Button("Hard Reload") || (keyR && io.KeyShift))
        HardReload();

    // Everything above copes with a missing loader. Leaving before the style push keeps push and
    // pop paired.
    if (!loader)
        return;
    ImGui::PushStyleVar(ImGuiStyleVar_IndentSpacing, ImGui::GetFontSize() / 2);
    // Runs on across all top-level nodes, so the numbers in button and popup ids are unique within
    // the frame.
    int counter = 0;
    // Editing may replace the loader's list while it is drawn: walk a copy.
    const ComponentsLoader::NodeList nodes = loader->GetNodes();
    for (const Brask::Ptr<SettingsNode>& node : nodes) {
        if (!node)
            continue;
        ImGui::Text("%s (%d)", (Brask::String("Node ") + node->name).c_str(), GetComponentsCount(node.get()));
        ComponentLine(node.get(), counter);
    }
    ImGui::PopStyleVar();
}

void ComponentsLoaderImguiEditor::SceneManipulation(Game& game) {
    Brask::Ptr<Brask::BaseScene> current = game.getCurrentScene();
    Scene* scene = current && current->Is(Scene::CLASS_NAME) ? static_cast<Scene*>(current.get()) : nullptr;
    Area* area = scene ? scene->GetRootArea() : nullptr;
    // The header comes first in the condition, so it is drawn even when there is no framework
    // scene to edit.
    if (ImGui::CollapsingHeader("Scene area") && area) {
        float x = area->GetX(), y = area->GetY(), w = area->GetWidth(), h = area->GetHeight();
        if (ImGui::InputFloat("Scene x:", &x, 0, 0, "%.3f"))
            area->SetPosition(x, area->GetY());
        if (ImGui::InputFloat("Scene y:", &y, 0, 0, "%.3f"))
            area->SetPosition(area->GetX(), y);
        bool resized = ImGui::InputFloat("Scene width:", &w, 0, 0, "%.3f");
        // The |= matters: with || an edited width would skip drawing the height field in that
        // frame.
        resized |= ImGui::InputFloat("Scene height:", &h, 0, 0, "%.3f");
        if (resized) {
            area->SetSize(w, h);
            if (loader)
                loader->Resize(true);
        }
    }
    Brask::VirtualScreen* screen = game.GetVirtualScreen();
    if (ImGui::CollapsingHeader("Virtual Screen") && screen) {
        // Taken on the first showing only; reading it in every frame would overwrite the number
        // being typed.
        if (!virtualWidthTaken) {
            virtualWidth = int(screen->canvasWidth);
            virtualWidthTaken = true;
        }
        if (ImGui::InputInt("Virtual width:", &virtualWidth, 1, 100))
            virtualWidthChanged = true;
        ImGui::Text("Virtual height: %d", int(screen->canvasHeight));
        if (virtualWidthChanged && ImGui::Button("Update Virtual Screen")) {
            virtualWidthChanged = false;
            // Keeps the canvas's proportions: a 1000 x 500 canvas has ratio 2, so a new width of
            // 800 gives a height of 400. A canvas without height counts as square, and a width of
            // 0 or less changes nothing.
            const float ratio = screen->canvasHeight > 0 ? screen->canvasWidth / screen->canvasHeight : 1.0f;
            if (virtualWidth > 0 && ratio > 0)
                screen->setVirtualTransform(virtualWidth, int(float(virtualWidth) / ratio), screen->fit,
                                            screen->origin);
        }
    }
}

void ComponentsLoaderImguiEditor::ComponentLine(SettingsNode* node, int& counter) {
    ++counter;
    const int index = counter;
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick;
    if (node == selectedNode.get())
        flags |= ImGuiTreeNodeFlags_Selected;
    const char* suffix = node->presetPath.isEmpty() ? " " : "preset";
    char id[16];
    std::snprintf(id, sizeof id, "%d", index);
    if (node->children.empty()) {
        flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
        ImGui::TreeNodeEx(id, flags, "%s %s %s", node->className.c_str(), node->name.c_str(), suffix);
        NodeUIs(node, index);
        // A leaf was drawn without a tree push, so it must leave before the TreePop below.
        return;
    }
    const bool open = ImGui::TreeNodeEx(id, flags, "%s %s (%d) %s", node->className.c_str(), node->name.c_str(),
                                        GetComponentsCount(node), suffix);
    // Has to come before the children: it tests the last item drawn and puts its buttons on the
    // same line, both of which must be this row.
    NodeUIs(node, index);
    if (open) {
        // An operation on a child may change this list during the walk. The copy also holds on to
        // every child while its raw pointer is in use.
        const SettingsNode::Children children = node->children;
        for (const Brask::Ptr<SettingsNode>& child : children)
            if (child)
                ComponentLine(child.get(), counter);
        ImGui::TreePop();
    }
}

void ComponentsLoaderImguiEditor::NodeUIs(SettingsNode* node, int index) {
    // Hold the node: the operations below may take it out of the tree.
    Brask::Ptr<SettingsNode> hold(node);
    // Dragging, dropping, clicking and the context popup all refer to the tree row as the last
    // item, so they come before the buttons.
    StartNodeDrag(node);
    EndNodeDrag(node);
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left))
        selectedNode = node;
    char popup[32];
    std::snprintf(popup, sizeof popup, "node%d", index);
    if (ImGui::BeginPopupContextItem(popup)) {
        ComponentContent(node, index);
        ImGui::EndPopup();
    }
    // Also reached when the popup has just deleted the node, which is still valid here only
    // because of hold.
    AddChildNodeButton(node, index);
    AddMoveUpButton(node, index);
    AddMoveDownButton(node, index);
}

void ComponentsLoaderImguiEditor::StartNodeDrag(SettingsNode* node) {
    if (!ImGui::BeginDragDropSource())
        return;
    draggedNode = node;
    // The payload carries no data, only its type; the node travels in draggedNode, and EndNodeDrag
    // must ask for the same type.
    ImGui::SetDragDropPayload(kPayload, nullptr, 0);
    ImGui::TextUnformatted(node->name.c_str());
    ImGui::EndDragDropSource();
}

void ComponentsLoaderImguiEditor::EndNodeDrag(SettingsNode* node) {
    if (!ImGui::BeginDragDropTarget())
        return;
    // ImGui hands over the payload when the mouse is released. If ForgetNodes ran during the drag,
    // draggedNode is null and the drop has no effect.
    if (ImGui::AcceptDragDropPayload(kPayload) && draggedNode && loader) {
        loader->ChangeNodeParent(node, draggedNode.get());
        loader->Reload();
        draggedNode = nullptr;
    }
    ImGui::EndDragDropTarget();
}

void ComponentsLoaderImguiEditor::AddMoveUpButton(SettingsNode* node, int index) {
    ImGui::SameLine();
    // The text after ## is not shown but gives each row's button its own id. The loader test
    // stands last so that the button is drawn even without a loader.
    if (ImGui::Button(Brask::String::Format("Up##%d", index).c_str()) && loader) {
        loader->MoveNodeUpInHierarchy(node);
        loader->Reload();
    }
}

void ComponentsLoaderImguiEditor::AddMoveDownButton(SettingsNode* node, int index) {
    ImGui::SameLine();
    if (ImGui::Button(Brask::String::Format("Down##%d", index).c_str()) && loader) {
        loader->MoveNodeDownInHierarchy(node);
        loader->Reload();
    }
}

void ComponentsLoaderImguiEditor::AddChildNodeButton(SettingsNode* node, int index) {
    // Opening and drawing the popup must use the same id, so it is built once for both.
    const Brask::String popup = Brask::String::Format("AddNode##%d", index);
    ImGui::SameLine();
    if (ImGui::Button(Brask::String::Format("+##%d", index).c_str()))
        ImGui::OpenPopup(popup.c_str());
    if (!ImGui::BeginPopup(popup.c_str()))
        return;
    // The chosen class is a member: it lasts between frames and is offered again in the next
    // node's popup.
    if (loader && ImGui::BeginCombo("##Components list", classToAdd.c_str())) {
        for (const Brask::String& name : loader->GetAvailableClassNames())
            if (ImGui::Selectable(name.c_str(), name == classToAdd))
                classToAdd = name;
        ImGui::EndCombo();
    }
    if (!classToAdd.isEmpty() && loader) {
        ImGui::SameLine();
        if (ImGui::Button("Add##componentAdd"))
            loader->AddEmptyNode(node, classToAdd);
    }
    // Empty if the preset path is refused; the list then opens without entries and no folder is
    // read.
    const Brask::String folder = ReadablePath(presetPath);
    if (ImGui::BeginCombo("##Presets list", presetFileToAdd.c_str())) {
        if (!folder.isEmpty())
            for (const Brask::String& file : Brask::Utils::GetDirectoryFilesList(folder.c_str()))
                if (ImGui::Selectable(file.c_str(), file == presetFileToAdd))
                    presetFileToAdd = file;
        ImGui::EndCombo();
    }
    if (!presetFileToAdd.isEmpty() && loader) {
        ImGui::SameLine();
        if (ImGui::Button("Add##presetAdd")) {
            Brask::String preset(presetPath);
            preset.Append(presetFileToAdd);
            // Checked again with the file name, as the folder text may have been edited since the
            // file was chosen. The node receives the path as typed; ReadablePath only serves as
            // the test.
            if (ReadablePath(preset).isEmpty()) {
                Refuse("adding a preset", preset);
            } else {
                loader->AddEmptyPresetNode(node, preset);
                loader->Reload();
            }
        }
    }
    ImGui::EndPopup();
}

void ComponentsLoaderImguiEditor::ComponentContent(SettingsNode* node, int index) {
    ImGui::Text("Class name: %s", node->className.c_str());
    ImGui::TextUnformatted("Name: ");
    ImGui::SameLine();
    // Refilled from the node in every frame, so a new name lasts only if UpdateNodeName stores it.
    Copy(nodeName, node->name.c_str());
    if (ImGui::InputText("##Name", nodeName, kBufferBytes) && loader)
        loader->UpdateNodeName(node, nodeName);

    if (!node->presetPath.isEmpty() && ImGui::CollapsingHeader("Preset Params")) {
        ImGui::Text("Preset: %s", node->presetPath.c_str());
        ImGui::Separator();
        ImGui::TextUnformatted("Preset params");
        ImGui::Separator();
        // Del removes entries from the node's own map, so the loop walks a copy. The copy points
        // to the same values, which is why MakeInput still edits the node's parameters.
        const SettingsNode::Parameters listed = node->presetParameters;
        for (const auto& [name, value] : listed) {
            ImGui::TextUnformatted(name.c_str());
            MakeInput(value.get());
            // The "preset" in the id keeps this button apart from the one for a plain parameter of
            // the same name: "Del##presetx" and "Del##x".
            if (ImGui::Button((Brask::String("Del##preset") + name).c_str()))
                node->RemovePresetParameter(name);
            ImGui::Separator();
        }
        CreateAvailablePresetParamsListBox(node, index);
    }
    ImGui::Separator();
    if (ImGui::CollapsingHeader("Params")) {
        ImGui::TextUnformatted("Params");
        ImGui::Separator();
        const SettingsNode::Parameters listed = node->parameters;
        for (const auto& [name, value] : listed) {
            ImGui::TextUnformatted(name.c_str());
            MakeInput(value.get());
            if (ImGui::Button((Brask::String("Del##") + name).c_str()))
                node->RemoveParameter(name);
            ImGui::Separator();
        }
        CreateAvailableParamsListBox(node, index);
    }
    if (ImGui::Button("Delete") && loader) {
        ImGui::CloseCurrentPopup();
        // Done before the deletion, so that neither pointer keeps the removed node.
        if (selectedNode.get() == node || draggedNode.get() == node)
            ForgetNodes();
        loader->DeleteSettingNode(node);
        loader->Reload();
        // The node is out of the tree now, so the rest of its popup is not drawn.
        return;
    }
    if (ImGui::Button("Save as preset") && loader) {
        const Brask::String target = WritablePath(GetPresetPath(node->name));
        Brask::Ptr<Brask::ConfigMapping> config = loader->GenerateConfig(*node);
        if (target.isEmpty())
            Refuse("saving a preset", GetPresetPath(node->name));
        else if (config)
            WriteYaml(*config, target);
    }
}

void ComponentsLoaderImguiEditor::CreateAvailableParamsListBox(SettingsNode* node, int) { ParamsListBox(node, false); }

void ComponentsLoaderImguiEditor::CreateAvailablePresetParamsListBox(SettingsNode* node, int) {
    ParamsListBox(node, true);
}

// Serves both parameter lists; preset picks the map, the value texts and the widget ids. Without a
// setter for the node nothing is drawn.
void ComponentsLoaderImguiEditor::ParamsListBox(SettingsNode* node, bool preset) {
    BasicComponentSetter* setter = loader ? loader->GetSetter(node) : nullptr;
    if (!setter)
        return;
    // References, so that what is typed or chosen lands in the editor's members and is still there
    // in the next frame. The selected definition itself is shared by both lists.
    const SettingsNode::Parameters& present = preset ? node->presetParameters : node->parameters;
    char* custom = preset ? presetCustomValue : paramCustomValue;
    Brask::String& predefined = preset ? presetPredefinedValue : paramPredefinedValue;

    const Brask::ConfigParamsDefinitions definitions = setter->GetDefinitions();
    if (ImGui::BeginCombo(preset ? "Params list##presetparamscombo" : "Params list##paramscombo",
                          selectedDefinition.name.c_str(), ImGuiComboFlags_HeightLargest)) {
        for (const Brask::ConfigParamDefinition& definition : definitions.GetDefinitions()) {
            // Parameters the node already has are not offered.
            if (present.count(definition.name))
                continue;
            if (ImGui::Selectable(definition.name.c_str(), definition.name == selectedDefinition.name)) {
                selectedDefinition = definition;
                // Starts with the first permitted value, so Add has something to use even if the
                // second list is never opened.
                if (!definition.values.empty())
                    predefined = definition.values.front();
            }
        }
        ImGui::EndCombo();
    }
    const bool hasPredefined = !selectedDefinition.values.empty();
    ImGui::SameLine();
    if (!hasPredefined) {
        ImGui::InputText(preset ? "Custom value##paramcustomvalue" : "Custom value##customvalue", custom,
                         kBufferBytes);
    } else if (ImGui::BeginCombo(preset ? "Predefined value##presetvaluecombo" : "Predefined value##customvaluecombo",
                                 predefined.c_str())) {
        for (const Brask::String& value : selectedDefinition.values)
            if (ImGui::Selectable(value.c_str(), value == predefined))
                predefined = value;
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    if (ImGui::Button(preset ? "Add##presetparamadd" : "Add##paramadd") && !selectedDefinition.name.isEmpty() &&
        selectedDefinition.readBack) {
        // A definition stays selected after it was added. For plain parameters the count test
        // therefore keeps a second click on Add from replacing the value already there.
        auto add = [&](Brask::Ptr<Brask::Config> value) {
            if (preset)
                node->AddPresetParameter(selectedDefinition.name, value);
            else if (!node->parameters.count(selectedDefinition.name))
                node->parameters[selectedDefinition.name] = value;
        };
        Brask::Ptr<Brask::Config> readBack = selectedDefinition.readBack();
        const Brask::String text = hasPredefined ? predefined : Brask::String(custom);
        // Text wins over the default: a typed [10, 20] is parsed as JSON and added, while an empty
        // field or a lone newline adds the value from readBack. Typed text that does not parse
        // adds nothing.
        if (!readBack || !IsStringEmpty(text.c_str())) {
            if (!text.isEmpty()) {
                Brask::Ptr<Brask::Config> parsed = Brask::Config::LoadFromJsonString(text);
                // A predefined value is a word ("center"), not JSON: it is
                // taken as the text it is.
                if (!parsed && hasPredefined)
                    parsed = new Brask::ConfigScalar(text);
                if (parsed) {
                    add(parsed);
                    // Cleared only after a successful add, so text that did not parse stays in the
                    // field.
                    if (!hasPredefined)
                        custom[0] = 0;
                }
            }
        } else {
            add(readBack);
        }
    }
    if (!selectedDefinition.description.isEmpty())
        ImGui::TextWrapped("%s", selectedDefinition.description.c_str());
}

// Edits the value in place, calling itself for the elements of sequences and maps. A null, or a
// value that is neither scalar, sequence nor map, draws nothing.
void ComponentsLoaderImguiEditor::MakeInput(Brask::Config* value) {
    if (!value)
        return;
    if (value->IsScalar()) {
        char text[kValueBytes];
        std::snprintf(text, sizeof text, "%s", value->AsString().c_str());
        char label[32];
        // The value's address serves as the id, so fields stay distinct even where names repeat.
        // With two # signs and at most 20 digits it fits the 32 bytes.
        std::snprintf(label, sizeof label, "##%llu", (unsigned long long)(uintptr_t)value);
        if (ImGui::InputText(label, text, sizeof text))
            *value = text;
    } else if (value->IsSeq()) {
        bool first = true;
        for (const Brask::Ptr<Brask::Config>& element : value->AsSeq()) {
            if (!first)
                ImGui::SameLine();
            first = false;
            // Narrows the fields so that the elements of a sequence fit side by side; the width
            // also holds for nested values until it is popped.
            ImGui::PushItemWidth(80);
            MakeInput(element.get());
            ImGui::PopItemWidth();
        }
    } else if (value->IsMap()) {
        // Each key starts a row of its own, with its value's fields beside it.
        for (const auto& [key, element] : value->AsMap()) {
            ImGui::Text("%s ", key.c_str());
            ImGui::SameLine();
            MakeInput(element.get());
        }
    }
}

} // namespace QOR
