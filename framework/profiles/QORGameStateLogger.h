#pragma once
// The framework's hooks for logging game state. Main thread only.
#include "BraskString.h"

#include <cstdint>

namespace QOR {

class GameStateLogger {
public:
    // A hook for an achievement's progress: a value below 1 returns at once,
    // and nothing is recorded for any other. Nothing calls it.
    static void LogAchievement(Brask::String name, int32_t value);
};

} // namespace QOR
