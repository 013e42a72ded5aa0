// The developer windows drawn for real (OpenGL through Mesa under SDL's
// offscreen driver); the frames are saved beside the test program as PNG.
#include "CardListWorld.h"

#include "QORBugReportWindow.h"
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "VURNBugReport.h"
#include "VURNButton.h"
#include "VURNEditValues.h"
#include "VURNLabel.h"
#include "VURNPlayerImage.h"
#include "WorldPixels.h"
#include "imgui_impl_qor.h"

#include <bgfx/bgfx.h>
#include <bx/math.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>


using CardListTest::CardListWorld;
using namespace ScenePixels;

namespace {

class DevToolsPixels : public WorldPixels<CardListWorld> {
protected:
    void TearDown() override {
        if (world)
            if (auto* editor = world->game->GetSceneByHash(VURN::EditValues::CLASS_NAME))
                world->game->RemoveScene(editor, false);
        WorldPixels<CardListWorld>::TearDown();
    }

    // Developer mode on, the console's windows drawn with ImGui over the
    // game's scenes for `frames` frames (the pointer held at `pressFrame`),
    // and the last frame saved as `png`. `place` runs inside each ImGui
    // frame before `overlay` draws the windows.
    void DrawConsoleAndSave(const char* png, int frames, int pressFrame, const std::function<void(int)>& place,
                            const std::function<void()>& overlay) {
        QOR::ConsoleData::Release();
        ImGui_QOR_Init(false);
        ImGui_QOR_SetRenderer(renderer.get());
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.FontGlobalScale = 2;
        world->game->SetDebugMode(true);
        for (int i = 0; i < 40; ++i)
            world->Frame(25);
        // ImGui units are the board's units (2048 x 1536), two to a pixel.
        ImGui_QOR_FrameInput input;
        input.surfaceWidth = kWidth;
        input.surfaceHeight = kHeight;
        input.dpi = 80;
        for (int frame = 0; frame < frames; ++frame) {
            input.nowSeconds = 1 + frame / 60.0f;
            input.pointerX = kWidth - 5;
            input.pointerY = kHeight - 5;
            input.buttonsHeld[0] = frame == pressFrame;
            ImGui_QOR_NewFrameFrom(input);
            place(frame);
            overlay();
            ImGui::Render();
        }
        renderer->Cleanup();
        float matrix[16];
        const bgfx::Caps* caps = bgfx::getCaps();
        bx::mtxOrtho(matrix, 0, 2048, 1536, 0, -1, 1, 0, caps ? caps->homogeneousDepth : true);
        renderer->currentState.SetProjViewTransform(matrix);
        renderer->Begin(nullptr, kBlack);
        renderer->viewport[2] = kWidth;
        renderer->viewport[3] = kHeight;
        Brask::BaseScene::DrawParams params;
        params.renderer = renderer.get();
        for (unsigned i = 0; i < world->game->GetScenesCount(); ++i) {
            params.position = i;
            world->game->GetScene(i)->draw(params);
        }
        ImGui_QOR_RenderDrawLists(ImGui::GetDrawData());
        renderer->End();
        bgfx::frame();
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + png, kWidth, kHeight, true);
        ImGui_QOR_SetRenderer(nullptr);
        ImGui_QOR_Shutdown();
        QOR::ConsoleData::Release();
        world->game->SetDebugMode(false);
    }
    // Light pixels (text) in a rectangle of frame pixels, every second one.
    int LightPixels(int left, int top, int right, int bottom) {
        int light = 0;
        for (int y = top; y < bottom; y += 2)
            for (int x = left; x < right; x += 2) {
                const Pixel p = At(float(x) * kUnitsPerPixel, float(y) * kUnitsPerPixel);
                light += p[0] > 200 && p[1] > 200 && p[2] > 200;
            }
        return light;
    }
};

TEST_F(DevToolsPixels, TheValueEditorShowsItsRowsAndButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->game->SetEditMode(true);
    world->session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    world->Seat(1).GetPlayerImage()->culturePoints = 40;
    VURN::EditValues* editor = VURN::EditValues::Open(world->scene.get(), &world->Seat(1));
    ASSERT_NE(editor, nullptr);
    editor->ChangeCulture(3);
    DrawAndSave("devtools_edit_values.png");
    for (int row = 0; row < VURN::EditValues::RowCount; ++row) {
        const auto r = VURN::EditValues::Row(row);
        EXPECT_GT(Drawn(*editor->GetPlus(r)), 50) << row;
        EXPECT_GT(Drawn(*editor->GetMinus(r)), 50) << row;
        EXPECT_GT(Drawn(*editor->GetLabel(r)), 20) << row;
    }
}

TEST_F(DevToolsPixels, TheBugReportWindowShowsItsForm) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Brask::Ptr<QOR::BugReportWindow> window = VURN::BugReport::Show();
    ASSERT_TRUE(window);
    static_cast<QOR::UIInputBox*>(window->GetPart("emailInput"))->SetText("kit@example.org");
    static_cast<QOR::UIInputBox*>(window->GetPart("reportInput"))->SetText("The game froze after the war.");
    DrawAndSave("devtools_bug_report.png");
    for (const char* part : {"emailLabel", "emailInput", "reportLabel", "reportInput", "localFilesChB", "sendBtn", "closeButton"})
        EXPECT_GT(Drawn(*window->GetPart(part)), 50) << part;
    window->ShowSuccessDialog();
    DrawAndSave("devtools_bug_report_result.png");
    EXPECT_GT(Drawn(*window->GetPart("okBtn")), 50);
    world->game->RemoveScene(world->game->GetScene(world->game->GetScenesCount() - 1), false);
}

TEST_F(DevToolsPixels, TheComponentInspectorShowsTheBoardsTreeAndItsEditor) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    QOR::Console::Tabs()["Components"] = true;
    const unsigned board = world->game->GetSceneId(world->scene.get());
    DrawConsoleAndSave(
        "devtools_component_inspector.png", 14, 6,
        [board](int frame) {
            ImGui::SetWindowPos("###DebugConsole", ImVec2(0, 1000));
            ImGui::SetWindowSize("###DebugConsole", ImVec2(900, 500));
            ImGui::SetWindowPos("Components", ImVec2(1000, 20));
            ImGui::SetWindowSize("Components", ImVec2(1040, 1500));
            if (ImGuiWindow* window = ImGui::FindWindowByName("Components")) {
                // The board's root opened, and its editor.
                const ImGuiID scope = ImHashData(&board, sizeof(int), window->ID);
                int counter = 1;
                for (unsigned i = 0; i < board; ++i)
                    counter += 1;
                const ImGuiID root = ImHashStr(std::to_string(counter).c_str(), 0, scope);
                window->StateStorage.SetInt(root, 1);
                if (frame == 10)
                    ImGui::OpenPopupEx(root);
            }
        },
        [this] { QOR::ConsoleData::Get().Draw(*world->game); });
    // The window's text: light pixels over its dark background.
    EXPECT_GT(LightPixels(510, 20, 1020, 760), 200) << "the tree's lines";
}

// The game's own overlay in the build players get: with developer mode on
// and the window "VURN" switched on, its buttons are drawn.
TEST_F(DevToolsPixels, TheGamesOverlayDrawsTheVurnWindowWithItsButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    QOR::Console::Tabs()["VURN"] = true;
    float rows = 0;
    DrawConsoleAndSave(
        "devtools_vurn_window.png", 8, -1,
        [](int) {
            ImGui::SetWindowPos("###DebugConsole", ImVec2(0, 700));
            ImGui::SetWindowSize("###DebugConsole", ImVec2(900, 800));
            ImGui::SetWindowPos("VURN", ImVec2(1000, 20));
            ImGui::SetWindowSize("VURN", ImVec2(700, 900));
        },
        [this, &rows] {
            world->game->DrawImGui();
            ImGuiWindow* window = ImGui::FindWindowByName("VURN");
            const float step = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.y;
            rows = window && window->Active
                       ? (window->DC.CursorMaxPos.y - window->DC.CursorStartPos.y + ImGui::GetStyle().ItemSpacing.y) / step
                       : 0;
        });
    // Away from the main menu: Continue, Scale, Parse PSDs, Component loader, Spectate, Debug achiev.
    EXPECT_NEAR(6, rows, 0.1f) << "the window's rows of buttons";
    // The window's top left quarter of the frame: its buttons' labels light on
    // their blue, and below them the window's empty dark background.
    EXPECT_GT(LightPixels(502, 28, 700, 120), 60) << "the labels of the window's buttons";
    EXPECT_LT(LightPixels(502, 140, 840, 440), 5) << "below the buttons";
}

} // namespace

