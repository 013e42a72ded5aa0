// The console's screen-insets window over the main menu's world: opening
// it puts the strip scene on top, a typed inset turns the manual override
// on and the red strips follow the virtual screen's insets (inside the
// root, or around it with the insets enabled), a hidden group draws no
// strips, and closing or collapsing the window ends the override and
// removes the scene.
#include "ConsoleToolsWorld.h"

#include "BraskVirtualScreen.h"
#include "QORArea.h"
#include "QORScene.h"

#include <vector>

namespace {

using DevToolsTest::ConsoleToolsWorld;

class ScreenInsetsTab : public ConsoleToolsWorld {
protected:
    Brask::VirtualScreen& Screen() { return *game->GetVirtualScreen(); }
    QOR::Scene* TopScene() {
        Brask::BaseScene* top = game->GetScene(game->GetScenesCount() - 1);
        return top && top->Is(QOR::Scene::CLASS_NAME) && top != scene.get() ? static_cast<QOR::Scene*>(top) : nullptr;
    }
    // The strips of the test scene: four per group, red, green, blue.
    std::vector<QOR::Area*> Strips() {
        std::vector<QOR::Area*> strips;
        if (QOR::Scene* top = TopScene())
            for (const Brask::Ptr<QOR::Component>& child : top->GetRootArea()->GetChildren())
                strips.push_back(static_cast<QOR::Area*>(child.get()));
        return strips;
    }
    // Lays the virtual screen out again as the game's frame does.
    void ScreenFrame() {
        Screen().update(2048, 1536, s3eScreenInsetsGet(), false);
        ImFrame();
    }
    // The field of an editor: group 0 to 2, "Top", "Left", "Right" or "Bottom".
    ImVec2 Field(int group, const std::string& name) {
        ImGuiWindow* window = Window("ScreenInsets");
        const float line = ImGui::GetFrameHeightWithSpacing();
        const float start = window->DC.CursorStartPos.x, top = window->DC.CursorStartPos.y + line * float(4 * group);
        const float half = ImGui::GetFrameHeight() / 2;
        if (name == "Top")
            return ImVec2(start + 100 + 90, top + line + half);
        if (name == "Left")
            return ImVec2(start + 90, top + 2 * line + half);
        if (name == "Right")
            return ImVec2(window->Pos.x + 200 + 90, top + 2 * line + half);
        return ImVec2(start + 100 + 90, top + 3 * line + half);
    }
};

TEST_F(ScreenInsetsTab, ATypedInsetTurnsManualOnAndTheRedStripsShowIt) {
    const unsigned before = game->GetScenesCount();
    OpenTab("ScreenInsets");
    ASSERT_EQ(before + 1, game->GetScenesCount()) << "the strip scene is on top";
    ASSERT_EQ(12u, Strips().size());
    for (QOR::Area* strip : Strips())
        EXPECT_EQ(0, strip->GetWidth() * strip->GetHeight()) << "no insets on this display";

    Click(Field(0, "Top"));
    Type("50");
    EXPECT_TRUE(Screen().manualInsets);
    EXPECT_EQ(50u, Screen().manualInsetsData.screenInsets.top);
    ScreenFrame();
    ASSERT_EQ(50u, Screen().lastInsets.screenInsets.top);
    ASSERT_FLOAT_EQ(1, Screen().scaleY) << "pixels are virtual units here";
    const float w = TopScene()->GetRootArea()->GetWidth(), h = TopScene()->GetRootArea()->GetHeight();
    struct Strip {
        int index; // top, left, right, bottom
        float x, y, width, height;
    };
    // Insets not applied: the strips lie inside the root.
    for (const Strip& s : std::vector<Strip>{{0, 0, 0, w, 50}, {1, 0, 50, 0, h - 50}}) {
        QOR::Area* strip = Strips()[size_t(s.index)];
        EXPECT_FLOAT_EQ(s.x, strip->GetX()) << s.index;
        EXPECT_FLOAT_EQ(s.y, strip->GetY()) << s.index;
        EXPECT_FLOAT_EQ(s.width, strip->GetWidth()) << s.index;
        EXPECT_FLOAT_EQ(s.height, strip->GetHeight()) << s.index;
    }
    const CIwColour red = Strips()[0]->GetBgColor();
    EXPECT_EQ(CIwColour(255, 0, 0, 80), red);

    // Clearing "Mandatory" hides the red strips; the override stays.
    Click(ImVec2(Window("ScreenInsets")->DC.CursorStartPos.x + 8,
                 Window("ScreenInsets")->DC.CursorStartPos.y + ImGui::GetFrameHeight() / 2));
    ScreenFrame();
    EXPECT_TRUE(Screen().manualInsets);
    EXPECT_EQ(0, Strips()[0]->GetHeight());
}

TEST_F(ScreenInsetsTab, WithTheInsetsEnabledTheRedStripsLieAroundTheRoot) {
    OpenTab("ScreenInsets");
    Screen().applyInsets = true;
    Screen().manualInsets = true;
    Screen().manualInsetsData.screenInsets = s3eScreenInsetsValues{20, 40, 0, 0};
    ScreenFrame();
    ScreenFrame();
    QOR::Area* top = Strips()[0];
    const float l = Screen().insets[0], t = Screen().insets[1];
    ASSERT_GT(t, 0);
    EXPECT_FLOAT_EQ(-l, top->GetX());
    EXPECT_FLOAT_EQ(-t, top->GetY());
    EXPECT_FLOAT_EQ(t, top->GetHeight());
    QOR::Area* left = Strips()[1];
    EXPECT_FLOAT_EQ(-l, left->GetX());
    EXPECT_FLOAT_EQ(l, left->GetWidth());
}

TEST_F(ScreenInsetsTab, ClosingOrCollapsingTheWindowEndsTheOverride) {
    const unsigned before = game->GetScenesCount();
    struct Case {
        const char* how;
        bool collapse;
    } const cases[] = {{"switched off", false}, {"collapsed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        OpenTab("ScreenInsets");
        ASSERT_EQ(before + 1, game->GetScenesCount());
        Screen().manualInsets = true;
        if (c.collapse)
            ImGui::SetWindowCollapsed("ScreenInsets", true);
        else
            QOR::Console::Tabs()["ScreenInsets"] = false;
        ImFrame();
        Frames(2);
        EXPECT_FALSE(Screen().manualInsets);
        EXPECT_EQ(before, game->GetScenesCount()) << "the strip scene is gone";
        if (c.collapse)
            ImGui::SetWindowCollapsed("ScreenInsets", false);
    }
}

} // namespace
