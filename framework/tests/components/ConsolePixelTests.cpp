// The developer console drawn for real (OpenGL through Mesa under SDL's
// offscreen driver) by the engine's ImGui back end: developer mode on, the
// log window switched on in the main window's "Windows" switches, five log
// lines of which one is an error. The frame is saved as PNG for a person to
// look at.
#include "GLFrameFixture.h"
#include "QORConsole.h"
#include "QORConsoleData.h"
#include "QORImGuiConsoleWidget.h"
#include "imgui_impl_qor.h"

#include <imgui.h>

#include <cstdlib>

namespace {

using ComponentTest::Pixel;

class ConsolePixels : public ComponentTest::GLFrameFixture<ComponentTest::Fixture> {};

TEST_F(ConsolePixels, TheLogWindowShowsItsLinesAndTheErrorInRed) {
    QOR::ConsoleData::Release();
    QOR::ImGuiConsoleWidget& log = QOR::ImGuiConsoleWidget::GetInstance();
    log.ClearLog();
    log.LogInfo("Game", "started");
    log.LogInfo("Menu", "credits opened");
    log.LogError("Save", "disk full");
    log.LogInfo("Menu", "credits closed");
    log.LogInfo("Game", "paused");

    ImGui_QOR_Init(false);
    ImGui_QOR_SetRenderer(renderer.get());
    ImGui::GetIO().IniFilename = nullptr;
    game->SetDebugMode(true);
    QOR::Console::Tabs()["Console"] = true;
    ImGui_QOR_FrameInput input;
    input.surfaceWidth = ComponentTest::kWidth;
    input.surfaceHeight = ComponentTest::kHeight;
    input.dpi = 160;
    for (int frame = 0; frame < 12; ++frame) {
        input.nowSeconds = 1 + frame / 60.0f;
        // A click away from the console closes the announcement.
        input.pointerX = ComponentTest::kWidth - 5;
        input.pointerY = ComponentTest::kHeight - 5;
        input.buttonsHeld[0] = frame == 6;
        ImGui_QOR_NewFrameFrom(input);
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(float(ComponentTest::kWidth), 60));
        ImGui::SetNextWindowCollapsed(false);
        ImGui::SetWindowPos("Console", ImVec2(0, 60));
        ImGui::SetWindowSize("Console", ImVec2(float(ComponentTest::kWidth), float(ComponentTest::kHeight) - 60));
        QOR::ConsoleData::Get().Draw(*game);
        ImGui::Render();
    }
    BeginFrame(CIwColour(20, 20, 30, 255));
    ImGui_QOR_RenderDrawLists(ImGui::GetDrawData());
    renderer->End();
    bgfx::frame();
    SaveFrame("console_log.png");
    ImGui_QOR_SetRenderer(nullptr);
    ImGui_QOR_Shutdown();
    QOR::ConsoleData::Release();
    game->SetDebugMode(false);

    // Glyph pixels of the error line are red (1.0, 0.4, 0.4); the others are not.
    int red = 0, light = 0;
    for (int y = 0; y < ComponentTest::kHeight; ++y)
        for (int x = 0; x < ComponentTest::kWidth; ++x) {
            const Pixel p = At(x, y);
            if (p[0] > 200 && p[1] > 70 && p[1] < 130 && p[2] > 70 && p[2] < 130)
                ++red;
            else if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                ++light;
        }
    EXPECT_GT(red, 20) << "the error line";
    EXPECT_GT(light, 4 * red) << "four lines of ordinary text and the window's labels";
}

} // namespace
