// The game's window "VURN" of the developer console on real ImGui frames
// over the main menu, drawn by the game's own overlay in the build players
// get, its buttons clicked with synthetic mouse input: the news replay and
// the bug report only while the main menu is current.
#include "MenuWorld.h"

#include "BraskOptions.h"
#include "QORBugReportWindow.h"
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORLoadScene.h"
#include "QORUIWindowScene.h"
#include "VURNComponentTestScene.h"
#include "VURNSpectateInputWindow.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace {

class DeveloperTab : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        QOR::ConsoleData::Release();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1024, 768);
        io.DeltaTime = 1.0f / 60;
        io.IniFilename = nullptr;
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        game->SetDebugMode(true);
        QOR::Console::Tabs()["VURN"] = true;
    }
    void TearDown() override {
        QOR::ConsoleData::Release();
        ImGui::DestroyContext();
        MenuWorld::TearDown();
    }
    void ImFrame() {
        ImGui::NewFrame();
        // Away from the console's main window (the window exists from its first frame).
        ImGui::SetWindowPos("VURN", ImVec2(500, 100));
        ImGui::SetWindowSize("VURN", ImVec2(300, 400));
        game->DrawImGui();
        ImGui::Render();
    }
    // A few frames, then a click away from every window that closes the
    // announcement of developer mode.
    void Settle() {
        for (int i = 0; i < 4; ++i)
            ImFrame();
        Click(ImVec2(1010, 750));
    }
    void Click(ImVec2 at) {
        ImGui::GetIO().MousePos = at;
        ImFrame();
        ImGui::GetIO().MouseDown[0] = true;
        ImFrame();
        ImGui::GetIO().MouseDown[0] = false;
        ImFrame();
    }
    // The game's bug-report uploader, as the game object makes it from its
    // configuration's "crashReport".
    void ConfigureReportUploader() {
        Brask::Ptr<Brask::ConfigMapping> report(new Brask::ConfigMapping());
        report->Set("url", "https://127.0.0.1:1/report");
        report->Set("gameID", "vurn");
        static_cast<Brask::ConfigMapping*>(game->GetConfig())->Add("crashReport", report.get());
        game->CreateCrashReportUploader();
        ASSERT_NE(nullptr, game->GetCrashReportUploader());
    }
    // The rows the window holds (a line of buttons counts once).
    static float Rows() {
        ImGuiWindow* window = ImGui::FindWindowByName("VURN");
        if (!window)
            return 0;
        const float step = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.y;
        return (window->DC.CursorMaxPos.y - window->DC.CursorStartPos.y + ImGui::GetStyle().ItemSpacing.y) / step;
    }
    void ClickRow(int row) {
        ImGuiWindow* window = ImGui::FindWindowByName("VURN");
        ASSERT_NE(nullptr, window);
        const float step = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.y;
        Click(ImVec2(window->DC.CursorStartPos.x + 20, window->DC.CursorStartPos.y + step * float(row) + step / 2 - 2));
    }
};

TEST_F(DeveloperTab, OnTheMainMenuUpdateNewsTestShowsTheNewsAgain) {
    OpenMenu();
    Settle();
    ASSERT_FALSE(menu->GetRootArea()->GetChildrenByName("updateNews")) << "the news were seen";
    // Rows without a report uploader: Load, Continue, Scale, Parse PSDs,
    // Component loader, Spectate, Debug achiev, Update News test.
    ClickRow(7);
    Frames(5);
    EXPECT_TRUE(menu->GetRootArea()->GetChildrenByName("updateNews"));
}

TEST_F(DeveloperTab, OnTheMainMenuReportBugOpensTheReportWindow) {
    ConfigureReportUploader();
    OpenMenu();
    Settle();
    const unsigned before = game->GetScenesCount();
    ClickRow(4);
    Frames(5);
    ASSERT_EQ(before + 1, game->GetScenesCount());
    EXPECT_TRUE(game->GetScene(game->GetScenesCount() - 1)->Is(QOR::UIWindowScene::CLASS_NAME));
}

TEST_F(DeveloperTab, OnTheMainMenuLoadShowsTheSavedGamesWindowOnce) {
    OpenMenu();
    Settle();
    const unsigned before = game->GetScenesCount();
    for (int time = 0; time < 2; ++time) {
        ClickRow(0);
        Frames(5);
        ASSERT_NE(nullptr, menu->GetLoadWindow());
        EXPECT_EQ(before + 1, game->GetScenesCount()) << "on the stack once";
        EXPECT_EQ(menu->GetLoadWindow(), game->GetScene(game->GetScenesCount() - 1));
        EXPECT_TRUE(menu->GetLoadWindow()->GetPanel()->IsVisible());
        TapOn(menu->GetLoadWindow()->GetCloseButton());
        EXPECT_FALSE(menu->GetLoadWindow()->GetPanel()->IsVisible());
    }
}

TEST_F(DeveloperTab, AwayFromTheMainMenuTheMenuButtonsAreAbsent) {
    // The host scene is current: Continue, Scale, Parse PSDs, Component
    // loader, Spectate, Debug achiev.
    ConfigureReportUploader();
    Settle();
    EXPECT_NEAR(6, Rows(), 0.1f);
    const unsigned before = game->GetScenesCount();
    ClickRow(5); // "Debug achiev": no scene opens
    EXPECT_EQ(before, game->GetScenesCount());
}

// "Report Bug" only where a report can be sent: with the game's uploader.
TEST_F(DeveloperTab, OnTheMainMenuReportBugIsOfferedOnlyWithAnUploader) {
    struct Case {
        bool uploader;
        // Load, Continue, Scale, Parse PSDs, [Report Bug,] Component loader,
        // Spectate, Debug achiev, Update News test.
        float rows;
    } const cases[] = {{false, 8}, {true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uploader ? "with an uploader" : "without an uploader");
        if (c.uploader)
            ConfigureReportUploader();
        OpenMenu();
        Settle();
        EXPECT_NEAR(c.rows, Rows(), 0.1f);
        // The row after "Parse PSDs": the report window or the layout preview.
        const unsigned before = game->GetScenesCount();
        ClickRow(4);
        Frames(5);
        if (c.uploader) {
            ASSERT_EQ(before + 1, game->GetScenesCount());
            EXPECT_TRUE(game->GetScene(game->GetScenesCount() - 1)->Is(QOR::UIWindowScene::CLASS_NAME));
            game->RemoveScene(game->GetScene(game->GetScenesCount() - 1), false);
        } else {
            game->update(16);
            Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
            ASSERT_TRUE(current);
            EXPECT_NE(nullptr, dynamic_cast<VURN::CreateComponentsScene*>(current.get()))
                << "no report row: the next row is the component loader";
        }
    }
}

// "Spectate" asks for the code of a game to watch, on the menu and elsewhere.
TEST_F(DeveloperTab, SpectateOpensTheCodeInputOverTheCurrentScene) {
    struct Case {
        const char* where;
        bool menu;
        int row; // after Component loader
    } const cases[] = {{"away from the main menu", false, 4}, {"on the main menu", true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.menu)
            OpenMenu();
        Settle();
        Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
        ASSERT_TRUE(current && current->Is(QOR::Scene::CLASS_NAME));
        QOR::Component* root = static_cast<QOR::Scene*>(current.get())->GetRootArea();
        ASSERT_FALSE(root->GetChildrenByName("spectateInput"));
        ClickRow(c.row);
        Frames(5);
        Brask::Ptr<QOR::Component> input = root->GetChildrenByName("spectateInput");
        ASSERT_TRUE(input);
        EXPECT_TRUE(input->Is(VURN::SpectateInputWindow::CLASS_NAME));
        EXPECT_TRUE(static_cast<VURN::SpectateInputWindow*>(input.get())->IsShown());
        static_cast<VURN::SpectateInputWindow*>(input.get())->CloseWindow(false);
        Frames(5);
    }
}

TEST_F(DeveloperTab, ComponentLoaderOpensTheLayoutPreview) {
    Settle();
    ClickRow(3); // away from the main menu: Continue, Scale, Parse PSDs, Component loader
    game->update(16); // the scene change asked for is made on the game's next frame
    Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene();
    ASSERT_TRUE(current);
    EXPECT_NE(nullptr, dynamic_cast<VURN::CreateComponentsScene*>(current.get())) << current->GetQORClassName();
    // It answers as the framework scene it is.
    EXPECT_EQ(QOR::Scene::CLASS_NAME, current->GetQORClassName());
}

TEST_F(DeveloperTab, TheScaleButtonsStepTheInterfaceScaleAndStoreIt) {
    struct Case {
        const char* button;
        float step;
    } const cases[] = {{"+0.1", 0.1f}, {"-0.1", -0.1f}, {"-0.1", -0.1f}};
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    Settle();
    const ImGuiStyle& style = ImGui::GetStyle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ImGuiWindow* window = ImGui::FindWindowByName("VURN");
        ASSERT_NE(nullptr, window);
        // Row 1 away from the menu: "Scale:" -0.1 +0.1 on one line.
        const float step = ImGui::GetFrameHeight() + style.ItemSpacing.y;
        float x = window->DC.CursorStartPos.x + ImGui::CalcTextSize("Scale:").x + style.ItemSpacing.x;
        if (c.step > 0)
            x += ImGui::CalcTextSize("-0.1").x + style.FramePadding.x * 2 + style.ItemSpacing.x;
        x += ImGui::CalcTextSize(c.button).x / 2 + style.FramePadding.x;
        const float before = game->GetRawUIScaling();
        Click(ImVec2(x, window->DC.CursorStartPos.y + step * 1.5f - 2));
        EXPECT_NEAR(before + c.step, game->GetRawUIScaling(), 1e-4f);
        EXPECT_NEAR(game->GetRawUIScaling(), game->GetOptions()->GetFloat("uiScale", -1), 1e-4f)
            << "stored as the option";
    }
}

TEST_F(DeveloperTab, TheWindowIsAbsentWhileDeveloperModeIsOff) {
    game->SetDebugMode(false);
    for (int i = 0; i < 3; ++i)
        ImFrame();
    ImGuiWindow* window = ImGui::FindWindowByName("VURN");
    EXPECT_TRUE(!window || !window->Active);
}

} // namespace
