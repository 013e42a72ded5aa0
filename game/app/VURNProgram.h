#pragma once
// The program's life as the platform's entry runs it: the engine's
// application object and the game's, the paced main loop until the window
// closes or the device asks to quit, then a line with the frame count.
// Test drivers run the same program; `beforeRun` sees both objects before
// the loop starts.
#include <functional>

namespace Brask {
class BaseApp;
}

namespace VURN {

class Game;

int RunProgram(const std::function<void(Brask::BaseApp&, Game&)>& beforeRun = {});

} // namespace VURN
