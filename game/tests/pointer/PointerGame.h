#pragma once
// A new game as the set-up screen starts one: two seats, seat 0 played on
// this device, seat 1 a level-0 computer opponent, the shipped catalogue,
// pictures from the build's rom tree, the Noop renderer, a window of
// 1280 x 960 pixels over the 2048 x 1536 canvas.
//
// The pointer reaches the board as in the program: mouse events in SDL's
// queue, the platform's pointer module (pumped by the device's yield) and
// its callbacks, the gesture engine, the game's gesture dispatcher, the
// scene, the current state.
#include "BoardMoves.h"
#include "BraskGestureEngine.h"
#include "BraskResourceManager.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace PointerTest {

class PointerGame : public BoardHost {
public:
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 960;

    explicit PointerGame(uint32_t seed);
    ~PointerGame();
    PointerGame(const PointerGame&) = delete;
    PointerGame& operator=(const PointerGame&) = delete;

    // False when the platform, the catalogue or the game could not start.
    bool Started() const { return started; }

    // One frame in the main loop's order: the device's yield (SDL events,
    // then the callbacks they queued), the gesture engine, the game.
    void Frame(float ms = 16);
    // Frames until `done` holds; false when `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) override;

    // Mouse events in window pixels, queued as the window system sends them.
    static void PushMotion(int x, int y);
    static void PushButton(bool pressed, int x, int y);

    VURN::Game& App() const { return *game; }
    VURN::GameSession* Session() const override;
    VURN::GameScene* Scene() const override;
    VURN::Player* Seat(int index) const;
    Brask::GestureEngine& Engine() override { return engine; }
    // The game clock the gesture engine measures taps with.
    static uint64_t Now();

private:
    void StartPlatform();
    void StopPlatform();
    bool StartGame(uint32_t seed);

    bool started = false;
    std::filesystem::path ramRoot;
    Brask::Ptr<VURN::Game> game;
    Brask::Ptr<VURN::DataLoader> loader;
    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::GestureEngine engine;
};

} // namespace PointerTest
