#pragma once
// The game object of the board benchmarks: a 2048 x 1536 surface, fitted as
// the game fits its canvas.
#include "BraskVirtualScreen.h"
#include "VURNGame.h"

namespace BoardBench {

class BenchGame : public VURN::Game {
public:
    BenchGame() {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
        OnScreenChanged(*virtualScreen);
    }
};

} // namespace BoardBench
