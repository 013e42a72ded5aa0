#pragma once
// A game scene with its pause scene on the Noop renderer, the gesture
// engine fed with mouse input at surface positions (the 2048 x 1536 surface
// is the virtual screen), a session whose state, game type and scenario a
// test sets, clicks and usage events counted.
#include "SceneWorld.h"

#include "BraskCamera2D.h"
#include "BraskOptions.h"
#include "BraskGestureEngine.h"
#include "BraskTimerManager.h"
#include "CountingSounds.h"
#include "RecordingAnalytics.h"
#include "VURNGameSessionStates.h"
#include "VURNPauseScene.h"
#include "VURNSessionConfig.h"
#include "VURNSounds.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"

#include <memory>
#include <string>

namespace PauseTest {

inline uint64_t gClock = 1000;
inline uint64_t Clock() { return gClock; }

using KitTest::CountingSounds;

// The session with its state and hand-over reachable from the test.
class PauseSession : public VURN::GameSession {
public:
    explicit PauseSession(Brask::BaseGame* game) : VURN::GameSession(game) {}
    void SetCurrentState(Brask::Ptr<QOR::State> state) { currentState = state; }
    void SetLoadingState(int state) { loadingState = state; }
    // Sent events go to this manager (none by default).
    void SetEventManager(Brask::Ptr<Brask::BaseEventManager> manager) { eventManager = manager; }
    // The lobby's name of an online game.
    void SetSessionName(const Brask::String& name) { sessionName = name; }
    using VURN::GameSession::PreparePassAndPlay;
};

// The phases of the politics step the resign button looks at.
constexpr int kPoliticsPhase = 5;
constexpr int kActionsPhase = 11;

class PauseWorld : public VURNTest::GameWorld<SceneTest::ScreenGame, PauseSession, SceneTest::RecordingSeat> {
public:
    // Seat 0 is this device's player; `prepare` shapes the configuration
    // and `beforeBoard` the session before the board and its pause scene
    // load.
    explicit PauseWorld(const std::function<void(VURN::SessionConfig&)>& prepare = {}, bool tutorial = false,
                        SceneTest::Surface surface = {},
                        const std::function<void(PauseSession&)>& beforeBoard = {}) {
        game = SceneTest::ScreenGame::Headless(surface.width, surface.height);
        game->GetAnalytics().SetInterface(&analytics);
        // Effects play at full volume, so that clicks are asked for.
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        game->GetOptions()->SetSoundVolume(1, false);
        LoadCatalogue(VURNTest::ReadFixture("CivilCards.yaml"), VURNTest::ReadFixture("MilitaryCards.yaml"));
        Brask::Ptr<VURN::SessionConfig> config = VURNTest::NewSessionConfig(300, 1234, nullptr, tutorial);
        if (prepare)
            prepare(*config);
        Start(new PauseSession(game.get()), config);
        for (int i = 0; i < 2; ++i)
            Join(new SceneTest::RecordingSeat(session.get()), i, false);
        session->SetThisPlayer(players[0].get());
        if (beforeBoard)
            beforeBoard(*session);
        scene = new VURN::GameScene(tutorial);
        // The main scene now and after the next frame's update.
        game->SetMainScene(scene.get());
        game->changeScene(Brask::Ptr<Brask::BaseScene>(scene.get()));
        game->AddScene(scene.get());
        // What loading the board tagged is kept apart from what a test does.
        boardEntryTags.swap(analytics.events);
        camera = new Brask::Camera2D(game->GetVirtualScreen());
        scene->GetRootArea()->SetCamera(camera.get());
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    ~PauseWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        game->GetAnalytics().SetInterface(nullptr);
        ClearUndoLists();
        scene = nullptr;
        Close();
    }

    VURN::PauseScene& Pause() { return *scene->GetPauseScene(); }
    VURN::Game& App() { return *game; }

    // One frame: the application (scene changes, timers, scenes), then
    // the gesture engine.
    void Tick(float ms = 16) {
        gClock += uint64_t(ms);
        Brask::AnimTimeline::updateRunCount();
        game->update(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    // A click at a surface position, its gestures handled; what it asks of
    // the application's next frame has not happened yet.
    void Click(CIwFVec2 at) {
        Button(true, at.x, at.y);
        Tick(50);
        Button(false, at.x, at.y);
        gClock += 16;
        engine.update(16);
    }
    void Click(QOR::Component& component) { Click(component.GetWorldPosOfCenter2()); }
    // A click, then the fades and any scene change played out.
    void Tap(CIwFVec2 at) {
        Click(at);
        Ticks(20, 50);
    }
    void Tap(QOR::Component& component) { Tap(component.GetWorldPosOfCenter2()); }
    // The back key pressed and released, as the device sends it.
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyEsc, pressed};
            game->HandleKeyboardEvent(&key);
        }
    }
    // The politics or the actions step of the session's turn; the state is
    // only looked at, the paused session never runs it.
    void SetPhase(int phase) {
        session->SetPaused(true);
        session->SetCurrentState(Brask::Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(scene.get())));
        session->SetPoliticsAndActionsPhase(phase, false);
    }

    QORTest::RecordingAnalytics analytics;
    std::vector<std::string> boardEntryTags;
    Brask::Ptr<VURN::GameScene> scene;
    Brask::GestureEngine engine;
    Brask::Ptr<Brask::Camera2D> camera;

private:
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
};

} // namespace PauseTest
