#pragma once
// The game's named sound effects: each operation stands for one moment of
// play and plays its name from the sound list "sounds/config.yaml" at the
// user's sound volume. One instance for the whole program.
#include "BraskSingleton.h"
#include "QORSoundLoader.h"

namespace VURN {

class Sounds : public QOR::SoundLoader, public Brask::Singleton<Sounds> {
public:
    Sounds() = default;
    ~Sounds() override = default;

    // A card dealt into the card row or drawn, after the delay in seconds.
    void DealCard(float delaySeconds);

    // The user's sound volume, read anew at every call (0 without a game).
    static float Volume();
};

} // namespace VURN
