// The developer overlay of this game: the framework console follows the
// developer-mode flag in every build; the game's own window "VURN" is
// added only in developer builds.
#include "VURNGame.h"

#include "QORConsoleData.h"
#include "VURNDeveloperTab.h"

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
    DrawDeveloperTab(*this);
    DrawLayoutEditorTab(*this);
}

} // namespace VURN
