#pragma once
// The console's layout editor ("Components Loader") for one layout loader:
// the loader's tree of layout nodes with adding, deleting, renaming,
// re-parenting (drag and drop) and reordering nodes; a node's parameters
// and preset parameters added as JSON or from their predefined values and
// edited in place; reloading, loading and saving layout files, saving a
// node as a preset; and the current scene's area and the virtual width.
//
// Typed paths stay on their drives: layouts are read from "rom://" or from
// the editor's folder "ui_configs/" on "ram://", and files are written
// into that folder only ("tmpUI.yaml" of the hard reload aside). A refused
// path changes nothing and is logged. Main thread only, inside the
// console's ImGui frame.
#include "BraskConfigParams.h"
#include "BraskString.h"
#include "QORSettingsNode.h"

namespace QOR {

class ComponentsLoader;
class Game;

class ComponentsLoaderImguiEditor {
public:
    static constexpr size_t kBufferBytes = 255;
    static constexpr const char* kHardReloadFile = "tmpUI.yaml";
    static constexpr const char* kPayload = "COMPONENT_LOADER_NODE";

    ComponentsLoaderImguiEditor();

    // Draws the editor for `loader` (null draws nothing of the loader).
    void Content(Game& game, ComponentsLoader* loader);
    void SceneManipulation(Game& game);

    // The file operations; false (nothing happens) without a loader, for
    // a refused path, or when the loader or the file refuses.
    bool LoadFromFile(const Brask::String& path);
    bool ReloadFromFile(const Brask::String& path);
    bool SaveToFile(const Brask::String& path);

    static int GetComponentsCount(const SettingsNode* node);
    // An empty text, and the buffers' initial "\n", count as empty.
    static bool IsStringEmpty(const char* text);
    Brask::String GetPresetPath(const Brask::String& name) const;

    // Where a typed path may be read: a layout on "rom://", or the folder
    // "ui_configs/" on "ram://" (also given without a drive). Empty when
    // refused.
    static Brask::String ReadablePath(const Brask::String& typed);
    // Where a typed path may be written: inside "ram://ui_configs/".
    static Brask::String WritablePath(const Brask::String& typed);

    // The path buffers shared by every editor.
    static char* LoadPath();
    static char* ReloadPath();
    static char* SavePath();
    char* PresetPathBuffer() { return presetPath; }

    SettingsNode* GetSelectedNode() const { return selectedNode.get(); }
    ComponentsLoader* GetLoader() const { return loader; }

private:
    void ComponentLine(SettingsNode* node, int& counter);
    void NodeUIs(SettingsNode* node, int index);
    // The line as drag source (picks the node up) and as drop target (the
    // dragged node becomes its child).
    void StartNodeDrag(SettingsNode* node);
    void EndNodeDrag(SettingsNode* node);
    void ComponentContent(SettingsNode* node, int index);
    void AddChildNodeButton(SettingsNode* node, int index);
    void AddMoveUpButton(SettingsNode* node, int index);
    void AddMoveDownButton(SettingsNode* node, int index);
    void CreateAvailableParamsListBox(SettingsNode* node, int index);
    void CreateAvailablePresetParamsListBox(SettingsNode* node, int index);
    void ParamsListBox(SettingsNode* node, bool preset);
    void MakeInput(Brask::Config* value);
    void HardReload();
    void ReloadLoader();
    // Forgets the node references a rebuild of the node tree leaves behind.
    void ForgetNodes();

    // The references keep their nodes alive; they are dropped whenever the
    // loader rebuilds or deletes nodes.
    Brask::Ptr<SettingsNode> selectedNode;
    ComponentsLoader* loader = nullptr; // not owned; replaced on every draw
    Brask::Ptr<SettingsNode> draggedNode;
    Brask::ConfigParamDefinition selectedDefinition;
    char paramCustomValue[kBufferBytes + 1];
    Brask::String paramPredefinedValue;
    char presetCustomValue[kBufferBytes + 1];
    Brask::String presetPredefinedValue;
    Brask::String classToAdd;
    Brask::String presetFileToAdd;
    char presetPath[kBufferBytes + 1];
};

} // namespace QOR
