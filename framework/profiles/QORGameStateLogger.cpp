#include "QORGameStateLogger.h"

namespace QOR {

void GameStateLogger::LogAchievement(Brask::String, int32_t value) {
    if (value < 1)
        return;
}

} // namespace QOR
