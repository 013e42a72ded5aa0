#pragma once
// The game's achievements provider: the framework's, registered under
// "Achievements" at start-up.
#include "QORAchievements.h"

namespace VURN {

class Achievements : public QOR::Achievements {};

} // namespace VURN
