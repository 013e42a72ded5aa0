// The developer console's windows on real ImGui frames driven by synthetic
// mouse input: the main window follows the developer-mode flag, its
// "Windows" menu switches the log window, and the switches are saved on
// pause (only once the console was shown) and read back at the next start.
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"

#include "BraskConfig.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class ConsoleWindows : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        QOR::ConsoleData::Release();
        game = new QORTest::TestGame();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1024, 768);
        io.DeltaTime = 1.0f / 60;
        io.IniFilename = nullptr;
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override {
        QOR::ConsoleData::Release();
        ImGui::DestroyContext();
        game = nullptr;
        EngineDriveTest::TearDown();
    }
    void Frame() {
        ImGui::NewFrame();
        QOR::ConsoleData::Get().Draw(*game);
        ImGui::Render();
    }
    void Click(ImVec2 at) {
        ImGui::GetIO().MousePos = at;
        Frame();
        ImGui::GetIO().MouseDown[0] = true;
        Frame();
        ImGui::GetIO().MouseDown[0] = false;
        Frame();
    }
    static ImGuiWindow* Window(const char* name) {
        ImGuiWindow* window = ImGui::FindWindowByName(name);
        return window && window->Active ? window : nullptr;
    }
    static ImGuiWindow* MainWindow() {
        for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
            if (window->Active && std::string(window->Name).find("###DebugConsole") != std::string::npos)
                return window;
        return nullptr;
    }
    // Whether the pop-up announcing the flag is open.
    static bool PopupShown() {
        ImGuiContext& g = *ImGui::GetCurrentContext();
        return !g.OpenPopupStack.empty();
    }
    // Opens the "Windows" menu and clicks its row of the tab.
    void TickInWindowsMenu(const char* tab) {
        ImGuiWindow* main = MainWindow();
        ASSERT_NE(nullptr, main);
        const ImRect bar = main->MenuBarRect();
        Click(ImVec2(bar.Min.x + 30, (bar.Min.y + bar.Max.y) / 2));
        ImGuiContext& g = *ImGui::GetCurrentContext();
        ASSERT_FALSE(g.OpenPopupStack.empty()) << "the menu opened";
        ImGuiWindow* menu = g.OpenPopupStack.back().Window;
        ASSERT_NE(nullptr, menu);
        int row = 0;
        for (const auto& [title, shown] : QOR::Console::Tabs()) {
            if (title == tab)
                break;
            ++row;
        }
        const float line = ImGui::GetFrameHeight() - ImGui::GetStyle().FramePadding.y * 2 + ImGui::GetStyle().ItemSpacing.y;
        Click(ImVec2(menu->Pos.x + 40, menu->DC.CursorStartPos.y + line * (float(row) + 0.5f)));
    }
    bool SavedSwitch(const char* tab, bool& value) {
        Brask::Ptr<Brask::Config> saved = Brask::Config::LoadFromYaml(QOR::Console::kTabsFile);
        if (!saved || !saved->IsMap() || !saved->HasScalar(tab))
            return false;
        value = (*saved)[tab].AsBool();
        return true;
    }

    Brask::Ptr<QORTest::TestGame> game;
};

TEST_F(ConsoleWindows, TheMainWindowFollowsTheFlagAndItsCloseBoxSwitchesItOff) {
    Frame();
    EXPECT_EQ(nullptr, MainWindow()) << "nothing while the flag is off";
    game->SetDebugMode(true);
    Frame();
    Frame();
    ImGuiWindow* main = MainWindow();
    ASSERT_NE(nullptr, main);
    EXPECT_NE(std::string::npos, std::string(main->Name).find("Debug Console (FPS: "));
    EXPECT_TRUE(PopupShown()) << "Debug Mode turned ON";
    EXPECT_EQ(nullptr, Window("Console")) << "the log window is off by default";
    EXPECT_EQ(1u, QOR::Console::Tabs().count("Console")) << "known once drawn";

    // The close box of the main window, once the pop-up has gone.
    Click(ImVec2(900, 700));
    EXPECT_FALSE(PopupShown()) << "a click elsewhere closes the pop-up";
    main = MainWindow();
    ASSERT_NE(nullptr, main);
    const ImRect title = main->TitleBarRect();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float glyph = ImGui::GetFontSize();
    const ImVec2 box(title.Max.x - style.FramePadding.x - glyph / 2, title.Min.y + style.FramePadding.y + glyph / 2);
    Click(box);
    Frame();
    Frame();
    EXPECT_FALSE(game->IsDebugMode());
    EXPECT_EQ(nullptr, MainWindow());
    EXPECT_TRUE(PopupShown()) << "Debug Mode turned OFF";
}

TEST_F(ConsoleWindows, TheWindowsMenuSwitchesTheLogWhichPauseSavesAndTheNextStartReads) {
    game->SetDebugMode(true);
    Frame();
    Frame();
    Click(ImVec2(900, 700)); // away from every window: closes the pop-up
    TickInWindowsMenu("Console");
    Frame();
    EXPECT_TRUE(QOR::Console::Tabs()["Console"]);
    EXPECT_NE(nullptr, Window("Console"));

    game->OnPauseMethod();
    bool saved = false;
    ASSERT_TRUE(SavedSwitch("Console", saved));
    EXPECT_TRUE(saved);

    // The next start shows the log as soon as the console shows.
    QOR::ConsoleData::Release();
    EXPECT_TRUE(QOR::Console::Tabs().empty());
    game->SetDebugMode(false);
    Frame();
    game->SetDebugMode(true);
    Frame();
    Frame();
    EXPECT_NE(nullptr, Window("Console"));
}

TEST_F(ConsoleWindows, APauseBeforeTheConsoleWasShownWritesNothing) {
    Frame();
    game->OnPauseMethod();
    EXPECT_FALSE(hostExists("ram/imgui_dock.yaml"));
    // A saved file that is no mapping leaves every window at its default.
    writeHost("ram/imgui_dock.yaml", "- Console\n");
    QOR::ConsoleData::Release();
    game->SetDebugMode(true);
    Frame();
    Frame();
    EXPECT_NE(nullptr, MainWindow());
    EXPECT_EQ(nullptr, Window("Console"));
}

} // namespace
