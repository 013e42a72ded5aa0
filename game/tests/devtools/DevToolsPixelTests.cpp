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
    QOR::ConsoleData::Release();
    ImGui_QOR_Init(false);
    ImGui_QOR_SetRenderer(renderer.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.FontGlobalScale = 2;
    world->game->SetDebugMode(true);
    QOR::Console::Tabs()["Components"] = true;
    for (int i = 0; i < 40; ++i)
        world->Frame(25);
    // ImGui units are the board's units (2048 x 1536), two to a pixel.
    ImGui_QOR_FrameInput input;
    input.surfaceWidth = kWidth;
    input.surfaceHeight = kHeight;
    input.dpi = 80;
    const unsigned board = world->game->GetSceneId(world->scene.get());
    for (int frame = 0; frame < 14; ++frame) {
        input.nowSeconds = 1 + frame / 60.0f;
        input.pointerX = kWidth - 5;
        input.pointerY = kHeight - 5;
        input.buttonsHeld[0] = frame == 6;
        ImGui_QOR_NewFrameFrom(input);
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
        QOR::ConsoleData::Get().Draw(*world->game);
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
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/devtools_component_inspector.png", kWidth, kHeight,
                               true);
    ImGui_QOR_SetRenderer(nullptr);
    ImGui_QOR_Shutdown();
    QOR::ConsoleData::Release();
    world->game->SetDebugMode(false);

    // The window's text: light pixels over its dark background.
    int light = 0;
    for (int y = 20; y < 760; y += 2)
        for (int x = 510; x < 1020; x += 2) {
            const Pixel p = At(float(x) * kUnitsPerPixel, float(y) * kUnitsPerPixel);
            light += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(light, 200) << "the tree's lines";
}

} // namespace

