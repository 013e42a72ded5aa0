#pragma once
// The action menu of a card. Here: the game texts table it formats with.

namespace Brask {
class StringManager;
}

namespace VURN {

// The game texts table "gameStrings" of the running game object, or null
// while no game object offers it.
Brask::StringManager* GS();

} // namespace VURN
