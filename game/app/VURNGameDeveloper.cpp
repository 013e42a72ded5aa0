// The developer overlay of this game: the framework console and the game's
// own window "VURN" follow the developer-mode flag in every build, so a
// tester can switch them on in the build players get.
#include "VURNGame.h"

#include "QORConsoleData.h"
#include "VURNDeveloperTab.h"

namespace VURN {

void Game::DrawImGui() {
    QOR::Game::DrawImGui();
    // Each window draws only while the console shows (developer mode on).
    QOR::ConsoleData::Get().Draw(*this);
    DrawDeveloperTab(*this);
    DrawLayoutEditorTab(*this);
}

} // namespace VURN
