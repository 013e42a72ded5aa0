// The console's component inspector over the host scene: the count shown
// for a scene, picking with the space key held (only in the scene picked,
// never through a transparent area without background, cleared over empty
// space), the picking rule, and the right-click editor whose colour values
// are cut to their byte's low eight bits and whose x scale scales uniformly.
#include "ConsoleToolsWorld.h"

#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORComponentsList.h"
#include "s3eKeyboard.h"

namespace {

using DevToolsTest::ConsoleToolsWorld;
using QOR::ComponentsList;

// Puts two areas under the root of the host scene and drives the inspector through real ImGui
// frames. The red one spans 300 to 500 on both axes, so (400, 400) hits it and (650, 1300)
// doesn't, while the glass lies over both points. The picking mode is a global that the tests
// change, so it is set to off before and after each of them.
class ComponentInspector : public ConsoleToolsWorld {
protected:
    void SetUp() override {
        ConsoleToolsWorld::SetUp();
        QOR::pickingSceneComponent = QOR::kPickingOff;
        red = new QOR::Area(255, 0, 0, 255);
        red->SetName("red");
        red->SetSize(200, 200);
        // Red is added before the glass, which makes it the root's first child: FirstChildLine()
        // counts on that.
        scene->GetRootArea()->Add(red, 300, 300);
        // Drawn over everything, seen by nobody: it must not block picking.
        glass = new QOR::Area(QOR::Area::BgNone);
        glass->SetName("glass");
        glass->SetSize(2048, 1536);
        scene->GetRootArea()->Add(glass, 0, 0);
        Frames(2);
        // RootLine() and picking by scene number both take the host scene to be number 0.
        ASSERT_EQ(scene.get(), game->GetScene(0));
    }
    void TearDown() override {
        QOR::pickingSceneComponent = QOR::kPickingOff;
        QOR::hoverPicking = false;
        // The references go before the base class takes its world down.
        red = glass = nullptr;
        ConsoleToolsWorld::TearDown();
    }
    ComponentsList& Inspector() { return QOR::ConsoleData::Get().GetComponentsList(); }
    // Draws one frame by hand and returns the text of the tab's lines. ImGui logs what it draws,
    // and LogFinish passes the log to the clipboard function, here one that writes into a local
    // string.
    std::string Text() {
        std::string shown;
        // Without captures the lambda converts to the plain function pointer ImGui asks for, so
        // the string has to travel as user data.
        ImGui::GetIO().SetClipboardTextFn = [](void* user, const char* text) { *static_cast<std::string*>(user) = text; };
        ImGui::GetIO().ClipboardUserData = &shown;
        ImGui::NewFrame();
        QOR::Console::Draw(game->debugMode);
        ImGui::LogToClipboard(0);
        QOR::ConsoleData::Get().ComponentsListTab(*game);
        ImGui::LogFinish();
        ImGui::Render();
        return shown;
    }
    // Two frames with the key down let the tab see both the pointer and the key. The last frame
    // sees the key up, so the next call starts as a new press.
    void HoldSpaceAt(ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        io.KeysDown[s3eKeySpace] = true;
        ImFrames(2);
        io.KeysDown[s3eKeySpace] = false;
        ImFrame();
    }
    // The root's line of scene 0 (opened) and the line of its first child.
    ImGuiID RootLine() { return LineId(IdIn(Window("Components")->ID, 0), 1); }
    ImGuiID FirstChildLine() { return LineId(RootLine(), 2); }

    Brask::Ptr<QOR::Area> red, glass;
};

// A component counts itself plus what lies under it: 1 for the glass without children, 3 for the
// root with two, 0 for null.
TEST_F(ComponentInspector, TheSceneLineCountsEveryComponentUnderItsRoot) {
    OpenTab("Components");
    const std::string text = Text();
    const int count = ComponentsList::GetComponentsCount(scene->GetRootArea());
    EXPECT_EQ(3, count) << "the root, red and glass";
    EXPECT_NE(std::string::npos, text.find("Scene (3)")) << text;
    EXPECT_EQ(1, ComponentsList::GetComponentsCount(glass.get()));
    EXPECT_EQ(0, ComponentsList::GetComponentsCount(nullptr));
}

TEST_F(ComponentInspector, SpacePicksTheComponentUnderThePointerOnlyWhilePicking) {
    OpenTab("Components");
    HoldSpaceAt(ImVec2(400, 400));
    EXPECT_EQ(nullptr, Inspector().GetSelectedComponent()) << "picking is off";

    // "Start picking across all scenes" is the first line of the window.
    ImGuiWindow* window = Window("Components");
    ASSERT_NE(nullptr, window);
    // Half a frame height below the start of the content is the middle of the first line.
    Click(ImVec2(window->DC.CursorStartPos.x + 40, window->DC.CursorStartPos.y + ImGui::GetFrameHeight() / 2));
    ASSERT_EQ(QOR::kPickingAllScenes, QOR::pickingSceneComponent);
    HoldSpaceAt(ImVec2(400, 400));
    EXPECT_EQ(red.get(), Inspector().GetSelectedComponent()) << "the glass above does not count";
    HoldSpaceAt(ImVec2(650, 1300));
    EXPECT_EQ(nullptr, Inspector().GetSelectedComponent()) << "empty space clears the selection";

    // Picking one scene only: scene 1 is not on the stack, so nothing.
    QOR::pickingSceneComponent = 1;
    HoldSpaceAt(ImVec2(400, 400));
    EXPECT_EQ(nullptr, Inspector().GetSelectedComponent());
    // The same point picks red again once the number is that of the host scene, so the miss before
    // came from the scene number and not from the pointer.
    QOR::pickingSceneComponent = 0;
    HoldSpaceAt(ImVec2(400, 400));
    EXPECT_EQ(red.get(), Inspector().GetSelectedComponent());
}

// An area needs both alphas above 0: "faded" has an opaque background but a transparent draw
// colour, "clearBackground" the other way round. Either one alone makes it unpickable.
TEST_F(ComponentInspector, ThePickingRuleWantsSomethingDrawn) {
    Brask::Ptr<QOR::Component> plain(new QOR::Component());
    Brask::Ptr<QOR::Area> faded(new QOR::Area(255, 0, 0, 255));
    faded->SetColor(CIwColour(255, 255, 255, 0));
    Brask::Ptr<QOR::Area> clearBackground(new QOR::Area(255, 0, 0, 0));
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel());
    label->SetBgColor(255, 255, 255, 255);
    struct Case {
        const char* what;
        QOR::Component* component;
        bool accepted;
    } const cases[] = {
        {"coloured area", red.get(), true},
        {"area without background", glass.get(), false},
        {"plain component", plain.get(), false},
        {"area drawn transparent", faded.get(), false},
        {"background colour transparent", clearBackground.get(), false},
        {"label without background type", label.get(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, ComponentsList::ShouldAccept(nullptr, c.component, 0, 0)) << c.what;
}

// Works on one open editor, so each case starts from the values the one before left. 300 is 256 +
// 44 and gives 44, 7.8 gives 7, -5 gives 256 - 5 = 251, and 1e30, a multiple of 256 as a float,
// gives 0.
TEST_F(ComponentInspector, TheEditorCutsColourValuesToTheirByteAndScalesUniformly) {
    red->SetColor(CIwColour(10, 20, 30, 40));
    // Unequal on purpose: typing 1.5 for x must pull y from 2 to 1.5 as well, while 3 typed for y
    // leaves x alone.
    red->SetScaleXY(1, 2);
    OpenTab("Components");
    ImGuiWindow* window = Window("Components");
    ASSERT_NE(nullptr, window);
    SetOpen(window, RootLine());
    ImFrame();
    const ImVec2 line = Find(window, FirstChildLine(), 80);
    ASSERT_GE(line.y, 0) << "the red area's line";
    // Button 1 is the right one, which opens the editor as a popup.
    Click(line, 1);
    ImGuiWindow* popup = TopPopup();
    ASSERT_NE(nullptr, popup);

    const ImGuiStyle& style = ImGui::GetStyle();
    const float text = ImGui::GetTextLineHeightWithSpacing(), frame = ImGui::GetFrameHeightWithSpacing();
    // Lines: a label and its fields, five times, then the colour bytes.
    auto field = [&](int texts, int frames, int column, float width) {
        // Steps right by whole columns and down by the text and field lines above, then 10 pixels
        // in and half a frame down to land inside the field. For blue, field(5, 5, 2, 50) passes
        // five labels, five field lines and two columns.
        return ImVec2(popup->DC.CursorStartPos.x + float(column) * (width + style.ItemSpacing.x) + 10,
                      popup->DC.CursorStartPos.y + float(texts) * text + float(frames) * frame +
                          ImGui::GetFrameHeight() / 2);
    };
    const float dragWidth = ImGui::GetFontSize() * 16;
    struct Case {
        const char* what;
        ImVec2 at;
        const char* typed;
        CIwColour colour;
        float scaleX, scaleY;
    } const cases[] = {
        {"##R over the top: its low eight bits", ImVec2(0, 0), "300", CIwColour(44, 20, 30, 40), 1, 2},
        {"##G in range, its whole part", ImVec2(1, 0), "7.8", CIwColour(44, 7, 30, 40), 1, 2},
        {"##A below zero", ImVec2(3, 0), "-5", CIwColour(44, 7, 30, 251), 1, 2},
        {"##B far too large", ImVec2(2, 0), "1e30", CIwColour(44, 7, 0, 251), 1, 2},
        {"##scaleX", ImVec2(0, 1), "1.5", CIwColour(44, 7, 0, 251), 1.5f, 1.5f},
        {"##scaleY", ImVec2(1, 1), "3", CIwColour(44, 7, 0, 251), 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "at" is a place in the editor's grid, not a point on the screen: x is the column, and y
        // is 0 for the colour bytes and 1 for the scales.
        const bool colour = c.at.y == 0;
        // A double click turns an ImGui drag field into a text box, so the value can be typed.
        DoubleClick(colour ? field(5, 5, int(c.at.x), 50) : field(3, 2, int(c.at.x), dragWidth));
        Type(c.typed);
        Enter();
        EXPECT_EQ(c.colour, red->GetColor()) << int(red->GetColor().r) << " " << int(red->GetColor().g) << " "
                                             << int(red->GetColor().b) << " " << int(red->GetColor().a);
        EXPECT_FLOAT_EQ(c.scaleX, red->GetScaleX());
        EXPECT_FLOAT_EQ(c.scaleY, red->GetScaleY());
        ASSERT_EQ(popup, TopPopup()) << "the editor stays open";
    }
}

} // namespace
