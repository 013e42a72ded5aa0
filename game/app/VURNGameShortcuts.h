#pragma once
// Small shortcuts many of the game's sources share: the seat as a text
// argument, the click sound, the running game's interface scale and
// analytics.
#include "VURNGame.h"
#include "VURNPlayer.h"
#include "VURNSounds.h"

namespace VURN {

// The seat as a text argument: the texts table escapes its name.
inline const Brask::BraskPlayerI* Named(const Player* seat) { return seat; }

// The click of a button or tap, when the sounds are loaded.
inline void PlayClick() {
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
}

// The running game's interface scale; 1 without a game.
inline float GameUIScaling() {
    Game* game = GetVURNGame();
    return game ? game->GetUIScaling() : 1.0f;
}

// The running game's analytics; null without a game.
inline Analytics* GameAnalytics() {
    Game* game = GetVURNGame();
    return game ? &game->GetAnalytics() : nullptr;
}

} // namespace VURN
