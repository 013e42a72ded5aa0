#pragma once
// The graph window over a four-seat game scene on the Noop renderer, with
// the gesture engine fed with mouse input at surface positions (the 2048 x
// 1536 surface is the virtual screen, so the window's root is 1536 high),
// usage events recorded, and series of the seats built for the canvases.
#include "SceneWorld.h"

#include "BraskGestureEngine.h"
#include "BraskResourceManager.h"
#include "BraskTimerManager.h"
#include "RecordingAnalytics.h"
#include "VURNGraphStatsArea.h"
#include "VURNGraphStatsCanvasLeaders.h"
#include "VURNPlayerImage.h"
#include "VURNTestWorldBase.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "s3ePointer.h"

#include <memory>
#include <string>
#include <vector>

namespace GraphTest {

inline uint64_t gWindowClock = 1000;
inline uint64_t WindowClock() { return gWindowClock; }

// A card of the given identifier and age, outside any catalogue.
inline Brask::Ptr<VURN::Civil> MadeCard(const std::string& id, int age = 1) {
    return Brask::Ptr<VURN::Civil>(
        new VURN::Civil(*VURNTest::YamlTree("{id: " + id + ", age: " + std::to_string(age) + "}")));
}

// The starting seat order of a session, filled as the game's start does.
struct StartingSeats : VURN::GameSession {
    static void Fill(VURN::GameSession& session, const std::vector<Brask::Ptr<SceneTest::RecordingSeat>>& seats) {
        auto& order = session.*(&StartingSeats::originalPlayers);
        order.clear();
        for (const auto& seat : seats)
            order.emplace_back(seat.get());
    }
};

// rom:// on the build's rom tree and a resource manager, made before the
// game and released after it.
struct RomAndResources {
    RomAndResources() {
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        resources = std::make_unique<Brask::ResourceManager>();
    }
    ~RomAndResources() {
        resources.reset();
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }
    std::unique_ptr<Brask::ResourceManager> resources;
};

class GraphWindowWorld : private RomAndResources, public SceneTest::SceneWorld {
public:
    explicit GraphWindowWorld(int seats = 4, SceneTest::Surface surface = {})
        : SceneTest::SceneWorld(surface, false, 1234, nullptr, seats) {
        const Brask::Color colours[] = {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN,
                                        Brask::COLOR_YELLOW};
        for (int i = 0; i < seats; ++i) {
            players[size_t(i)]->SetPlayerColor(colours[i]);
            players[size_t(i)]->SetName(Brask::String::Format("Seat%d", i));
        }
        StartingSeats::Fill(*session, players);
        game->GetAnalytics().SetInterface(&analytics);
        engine.init(false);
        engine.SetClock(&WindowClock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    ~GraphWindowWorld() {
        if (window && game)
            game->RemoveScene(window.get(), false);
        window = nullptr;
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        game->GetAnalytics().SetInterface(nullptr);
    }

    // The resource manager's picture of that name.
    static Brask::Texture* Picture(const std::string& name) {
        Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(name.c_str(), true);
        EXPECT_NE(texture, nullptr) << name;
        return texture;
    }

    // Series of every seat over `rounds` rounds with a rising culture.
    Brask::Ptr<VURN::GraphStats> Series(int rounds) {
        Brask::Ptr<VURN::GraphStats> stats(new VURN::GraphStats(int(players.size())));
        for (int r = 0; r < rounds; ++r) {
            if (r > 0)
                stats->IncrementRoundNumber();
            for (int p = 0; p < int(players.size()); ++p) {
                stats->players[size_t(p)]->AddCultureRating(1 + p);
                stats->players[size_t(p)]->AddCulture(r, p, 3 * r + p);
            }
        }
        return stats;
    }

    // The window made with the series and opened over the game scene.
    VURN::GraphStatsArea& OpenWindow(const Brask::Ptr<VURN::GraphStats>& stats) {
        window = new VURN::GraphStatsArea(stats);
        Reopen();
        return *window;
    }
    void Reopen() {
        ASSERT_TRUE(window->Open(scene.get()));
        window->GetRootArea()->SetCamera(camera().get());
    }

    // One frame: timers, the game scene and the window, gesture engine.
    void Tick(float ms = 16) {
        gWindowClock += uint64_t(ms);
        game->GetTimerManager().Update(ms);
        Frame(ms);
        if (window)
            window->update(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    // A press at one surface position and a release at another.
    void Drag(CIwFVec2 from, CIwFVec2 to) {
        Button(true, from.x, from.y);
        Tick(50);
        Move(to.x, to.y);
        Tick(50);
        Button(false, to.x, to.y);
        Ticks(10, 50);
    }
    void Tap(CIwFVec2 at) { Drag(at, at); }
    void Tap(QOR::Component& component) { Tap(component.GetWorldPosOfCenter2()); }

    bool OnStack(Brask::BaseScene* target) const {
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (game->GetScene(i) == target)
                return true;
        return false;
    }

    Brask::Ptr<Brask::Camera2D> camera() {
        if (!windowCamera)
            windowCamera = new Brask::Camera2D(game->GetVirtualScreen());
        return windowCamera;
    }

    Brask::GestureEngine engine;
    QORTest::RecordingAnalytics analytics;
    Brask::Ptr<VURN::GraphStatsArea> window;

private:
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
    void Move(float x, float y) {
        s3ePointerMotionEvent e{int(x), int(y), 0};
        Brask::GestureEngine::singleTouchMotionCB(&e, &engine);
    }
    Brask::Ptr<Brask::Camera2D> windowCamera;
};

} // namespace GraphTest
