// The console's layout editor over the layout preview scene's loader: the
// paths it reads and writes, "Save to file" and the save path following
// another loader, "Hard Reload" through "tmpUI.yaml", the R key (not while
// typing) and re-parenting a node by dragging it onto another.
#include "ConsoleToolsWorld.h"

#include "BraskFile.h"
#include "QORComponentsLoader.h"
#include "QORComponentsLoaderImguiEditor.h"
#include "QORUIInputBox.h"
#include "QORUITextButton.h"
#include "VURNComponentTestScene.h"
#include "VURNComponentsLoader.h"
#include "s3eKeyboard.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using DevToolsTest::ConsoleToolsWorld;
using QOR::ComponentsLoaderImguiEditor;
using VURN::CreateComponentsScene;

// Other tests rely on details of this layout: the panel's x of 10 shows that a reload took place,
// and the order panel, a, b gives the tree lines their numbers 1, 2 and 3.
const char* const kLayout = R"(- class_name: QORArea
  name: panel
  size: [400, 300]
  position: [10, 20]
  children:
    - class_name: QORArea
      name: a
      size: [50, 50]
    - class_name: QORArea
      name: b
      size: [60, 60]
)";

TEST(LayoutEditorPaths, ReadsFromLayoutFoldersAndWritesOnlyIntoItsOwn) {
    struct Case {
        const char* typed;
        const char* read;  // empty: refused
        const char* write; // empty: refused
    } const cases[] = {
        {"ui_configs/create.yaml", "ram://ui_configs/create.yaml", "ram://ui_configs/create.yaml"},
        {" ram://ui_configs/presets/button.yaml ", "ram://ui_configs/presets/button.yaml",
         "ram://ui_configs/presets/button.yaml"},
        {"rom://ComponentsConf/replay_window.yaml", "rom://ComponentsConf/replay_window.yaml", ""},
        {"ram://options.yaml", "", ""},
        {"ui_configs/../options.yaml", "", ""},
        {"ui_configs/", "", ""},
        {"rom://../x.yaml", "", ""},
        {"raw://ui_configs/x.yaml", "", ""},
        {"/etc/passwd", "", ""},
        {"C:/ui_configs/x.yaml", "", ""},
        {"ui_configs\\x.yaml", "", ""},
        {"https://example.org/ui_configs/x.yaml", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.read, ComponentsLoaderImguiEditor::ReadablePath(c.typed).c_str()) << c.typed;
        EXPECT_STREQ(c.write, ComponentsLoaderImguiEditor::WritablePath(c.typed).c_str()) << c.typed;
    }
}

// Every test starts with the preview scene open, the editor's window shown and kLayout loaded as a
// single top node.
class LayoutEditor : public ConsoleToolsWorld {
protected:
    void SetUp() override {
        ConsoleToolsWorld::SetUp();
        // The layout has to be in place before "Load from file" is clicked below.
        writeHost("ram/ui_configs/create.yaml", kLayout);
        ASSERT_TRUE(CreateComponentsScene::Open());
        game->update(16);
        preview = dynamic_cast<CreateComponentsScene*>(game->getCurrentScene().get());
        ASSERT_TRUE(preview);
        OpenTab("Components Loader");
        ASSERT_NE(nullptr, Window("Components Loader"));
        Click(Button(0, "Load from file"));
        // Shows that the computed click position really hit the button; otherwise later tests
        // would fail for unclear reasons.
        ASSERT_EQ(1u, Loader().GetNodes().size());
    }
    void TearDown() override {
        // The fixture's reference is dropped first, so that it does not keep the scene alive while
        // its game is torn down.
        preview = nullptr;
        ConsoleToolsWorld::TearDown();
    }
    // Asked from the preview on each call, because confirming another path there gives it a new
    // loader.
    QOR::ComponentsLoader& Loader() { return *preview->GetLoader(); }
    ImGuiWindow* Editor() { return Window("Components Loader"); }
    // A button after the path field of line `line` (0 load, 1 reload, 2
    // save), or on the reload line (4) when `line` is 4.
    ImVec2 Button(int line, const char* label) {
        ImGuiWindow* window = Editor();
        const ImGuiStyle& style = ImGui::GetStyle();
        const float frame = ImGui::GetFrameHeightWithSpacing();
        // The position is computed from the window's layout: two framed lines and one text line
        // come first, then `line` more framed lines, then half a frame to reach the button's
        // middle. A change to the editor's rows has to be repeated here.
        const float y = window->DC.CursorStartPos.y + 2 * frame + ImGui::GetTextLineHeightWithSpacing() +
                        float(line) * frame + ImGui::GetFrameHeight() / 2;
        float x = window->DC.CursorStartPos.x + 10;
        if (line < 4)
            x += std::floor(window->Size.x * 0.65f) + style.ItemSpacing.x;
        else if (std::string(label) == "Hard Reload")
            x += ImGui::CalcTextSize("Reload").x + style.FramePadding.x * 2 + style.ItemSpacing.x;
        return ImVec2(x, y);
    }
    // Finds the live component, not the settings node. A reload builds new components, so look the
    // name up again instead of keeping the pointer.
    QOR::Component* Named(const char* name) { return Loader().GetComponent(name); }
    Brask::Ptr<CreateComponentsScene> preview;
};

TEST_F(LayoutEditor, SaveToFileWritesTheTreeAndTheSavePathFollowsAnotherLoader) {
    ASSERT_NE(nullptr, Named("panel"));
    Click(Button(2, "Save to file"));
    Brask::Ptr<Brask::Config> saved = Brask::Config::LoadFromYaml("ram://ui_configs/save.yaml");
    ASSERT_TRUE(saved && saved->IsSeq());
    // A saved layout is a sequence of top nodes, hence the index before the name.
    EXPECT_EQ("panel", (*saved)[0]["name"].AsString());
    ASSERT_TRUE((*saved)[0].HasSeq("children"));
    EXPECT_EQ("b", (*saved)[0]["children"][1]["name"].AsString());

    // The preview builds another layout with a loader of its own.
    preview->GetPathBox()->SetText("ComponentsConf/replay_window.yaml");
    TapOn(preview->GetConfirmButton());
    ImFrames(2);
    EXPECT_STREQ("rom://ComponentsConf/replay_window.yaml", ComponentsLoaderImguiEditor::SavePath());
    // That path is not in the editor's folder: nothing is written.
    Click(Button(2, "Save to file"));
    EXPECT_FALSE(Brask::File::fileExists("ram://ComponentsConf/replay_window.yaml"));
}

TEST_F(LayoutEditor, HardReloadRebuildsFromTmpUI) {
    // An edit the layout file does not have yet.
    Loader().UpdateNodeName(Loader().GetNodes()[0].get(), "board");
    // Holding a reference keeps the old component alive through the rebuild, so its parent can be
    // read and its address cannot be reused by the new one.
    Brask::Ptr<QOR::Component> shown(Named("panel"));
    struct Case {
        const char* how;
        bool key;
    } const cases[] = {{"button", false}, {"shift R", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Otherwise the second case could pass on the file written by the first.
        Brask::File::fileDelete("ram://tmpUI.yaml");
        ASSERT_TRUE(shown);
        if (c.key)
            Key(s3eKeyR, true);
        else
            Click(Button(4, "Hard Reload"));
        Frames(2);
        Brask::Ptr<Brask::Config> written = Brask::Config::LoadFromYaml("ram://tmpUI.yaml");
        ASSERT_TRUE(written && written->IsSeq());
        EXPECT_EQ("board", (*written)[0]["name"].AsString());
        Brask::Ptr<QOR::Component> rebuilt(Named("board"));
        ASSERT_TRUE(rebuilt);
        EXPECT_NE(shown.get(), rebuilt.get()) << "built anew from the file";
        EXPECT_EQ(nullptr, shown->GetParent()) << "the old tree is gone";
        shown = rebuilt;
    }
}

TEST_F(LayoutEditor, RReloadsButNotWhileTyping) {
    struct Case {
        const char* how;
        bool typing;
        float x; // afterwards
    } const cases[] = {{"typing a path", true, 999}, {"not typing", false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A place the layout does not have: x stays 999 if the key is ignored and returns to 10 if
        // the file is loaded again.
        Named("panel")->SetPosition(999, 999);
        // Clicks into the path field of the first line. Only the height is taken from Button, so
        // the label does not matter.
        if (c.typing)
            Click(ImVec2(Editor()->DC.CursorStartPos.x + 40, Button(0, "").y));
        // ImGui works out WantCaptureKeyboard at the start of a frame, so the click's focus shows
        // only after another one.
        ImFrame();
        ASSERT_EQ(c.typing, ImGui::GetIO().WantCaptureKeyboard);
        Key(s3eKeyR);
        EXPECT_FLOAT_EQ(c.x, Named("panel")->GetX());
        if (c.typing) {
            // Escape and a click near the window's lower right corner leave the field, so the next
            // case starts with nothing being typed.
            Key(ImGui::GetIO().KeyMap[ImGuiKey_Escape]);
            Click(ImVec2(Editor()->Pos.x + Editor()->Size.x - 30, Editor()->Pos.y + Editor()->Size.y - 30));
        }
    }
}

TEST_F(LayoutEditor, DraggingANodeOntoAnotherMakesItItsChild) {
    ImGuiWindow* window = Editor();
    // Tree lines are numbered through the whole layout while each id is built on its parent's:
    // panel is 1, and a and b are 2 and 3 under it.
    const ImGuiID panel = LineId(window->ID, 1);
    // The children's lines are drawn only while the panel is open, so this and a frame must come
    // before looking for them.
    SetOpen(window, panel);
    ImFrame();
    const ImVec2 a = Find(window, LineId(panel, 2), 40);
    const ImVec2 b = Find(window, LineId(panel, 3), 40);
    // A negative position means that the line was not found.
    ASSERT_GE(a.y, 0);
    ASSERT_GE(b.y, 0);

    ImGuiIO& io = ImGui::GetIO();
    // The mouse rests on the line for a frame before the press, so that ImGui already sees it as
    // hovered.
    io.MousePos = a;
    ImFrame();
    io.MouseDown[0] = true;
    ImFrame();
    // ImGui starts a drag only once the held mouse has moved far enough, so the way is split over
    // ten frames. The last step, 10/10, lands exactly on b's height.
    for (int i = 1; i <= 10; ++i) {
        io.MousePos = ImVec2(a.x + 2, a.y + (b.y - a.y) * float(i) / 10);
        ImFrame();
    }
    io.MouseDown[0] = false;
    ImFrames(2);

    const QOR::SettingsNode& top = *Loader().GetNodes()[0];
    // The panel had two children; a must have left it, not been copied.
    ASSERT_EQ(1u, top.children.size());
    EXPECT_EQ("b", top.children[0]->name);
    ASSERT_EQ(1u, top.children[0]->children.size());
    EXPECT_EQ("a", top.children[0]->children[0]->name);
    EXPECT_EQ(Named("b"), Named("a")->GetParent()) << "the components follow";
}

TEST_F(LayoutEditor, SaveAsPresetWritesTheNodeIntoThePresetFolder) {
    ImGuiWindow* window = Editor();
    const ImGuiID panel = LineId(window->ID, 1);
    SetOpen(window, panel);
    ImFrame();
    // The node's name becomes the preset's file name. Its tree line is still found as number 3,
    // since the id does not depend on the name.
    Loader().UpdateNodeName(Loader().GetNodes()[0]->children[1].get(), "button");
    const ImVec2 line = Find(window, LineId(panel, 3), 40);
    ASSERT_GE(line.y, 0);
    // Mouse button 1, the right one, opens the line's context menu.
    Click(line, 1);
    ImGuiWindow* popup = TopPopup();
    ASSERT_NE(nullptr, popup);
    const ImVec2 save = Find(popup, IdIn(popup->ID, "Save as preset"), 30);
    ASSERT_GE(save.y, 0);
    Click(save);
    Brask::Ptr<Brask::Config> preset = Brask::Config::LoadFromYaml("ram://ui_configs/presets/button.yaml");
    ASSERT_TRUE(preset);
    // A preset holds the node itself, so its keys are read without the index a whole layout needs.
    EXPECT_EQ("button", (*preset)["name"].AsString());
    EXPECT_EQ("QORArea", (*preset)["class_name"].AsString());
}

TEST_F(LayoutEditor, AddingAParameterTakesItsReadBackOrItsPredefinedValue) {
    ImGuiWindow* window = Editor();
    const ImGuiID panel = LineId(window->ID, 1);
    SetOpen(window, panel);
    ImFrame();
    // The reference is used through both cases, so adding a parameter must not replace the node.
    QOR::SettingsNode& a = *Loader().GetNodes()[0]->children[0];
    struct Case {
        const char* definition;
        const char* value; // as added; null: the boolean true
    } const cases[] = {
        {"visible", nullptr},       // an empty custom value: the value read back
        {"hsize_policy", "fixed"},  // the first predefined value, chosen at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        const ImVec2 line = Find(window, LineId(panel, 2), 40);
        ASSERT_GE(line.y, 0);
        Click(line, 1);
        ImGuiWindow* popup = TopPopup();
        ASSERT_NE(nullptr, popup);
        SetOpen(popup, IdIn(popup->ID, "Params"));
        ImFrame();
        // ImGui hides what follows "##" from the shown label but includes it in the id, so the
        // full string is needed here.
        const ImVec2 combo = FindAnywhere(popup, IdIn(popup->ID, "Params list##paramscombo"));
        ASSERT_GE(combo.y, 0);
        Click(combo);
        ImGuiWindow* list = TopPopup();
        // The combo opens its list as another popup on top of the menu; the same window again
        // would mean the click missed.
        ASSERT_NE(popup, list) << "the definitions' list";
        const ImVec2 item = Find(list, IdIn(list->ID, c.definition), 20);
        ASSERT_GE(item.y, 0);
        Click(item);
        const ImVec2 add = FindAnywhere(popup, IdIn(popup->ID, "Add##paramadd"));
        ASSERT_GE(add.y, 0);
        Click(add);
        // Checked first because the lookups below assume the entry exists.
        ASSERT_EQ(1u, a.parameters.count(c.definition));
        if (c.value)
            EXPECT_STREQ(c.value, a.parameters[c.definition]->AsString().c_str());
        else
            EXPECT_TRUE(a.parameters[c.definition]->AsBool());
        // Closes the menu so that the next case can open it afresh on the same line.
        Key(ImGui::GetIO().KeyMap[ImGuiKey_Escape]);
        Click(ImVec2(Editor()->Pos.x + Editor()->Size.x - 40, Editor()->Pos.y + Editor()->Size.y - 40));
    }
}

} // namespace

