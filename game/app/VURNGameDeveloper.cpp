// The developer overlay's window of this game: shortcuts for testing that
// change only this device's data. Compiled always, drawn only in developer
// builds.
#include "VURNGame.h"

#include "QORConsoleData.h"

#include <imgui.h>

namespace VURN {

namespace {

#ifdef VURN_DEVELOPER_TOOLS
constexpr bool kDeveloperTools = true;
#else
constexpr bool kDeveloperTools = false;
#endif

} // namespace

void Game::DrawImGui() {
    QOR::Game::DrawImGui();
    // The console follows the developer-mode flag in every build.
    QOR::ConsoleData::Get().Draw(*this);
    if constexpr (!kDeveloperTools)
        return;
    if (ImGui::Begin("VURN")) {
        if (ImGui::Button("Debug achiev"))
            DebugAchievementStep();
    }
    ImGui::End();
}

} // namespace VURN
