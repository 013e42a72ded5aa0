// The connection overlay over a game scene whose taps are counted, on the
// framework test game, driven through the engine's gesture engine in
// frames of 16 ms.
#pragma once

#include "BraskAnimTimeline.h"
#include "BraskGestureEngine.h"
#include "BraskGestureEvent.h"
#include "QORReconnectScene.h"
#include "QORScene.h"
#include "ViewsFixture.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"

namespace ReconnectTest {

inline uint64_t gOverlayClock = 1000;
inline uint64_t OverlayClock() { return gOverlayClock; }

// The game below the overlay: a dark board that takes every tap and the
// back button, and counts both.
class BoardScene : public QOR::Scene {
public:
    void loadResources() override {
        QOR::Scene::loadResources();
        board = QOR::Area::CreateColor(20, 30, 45, 255);
        board->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
        board->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
        rootArea->Add(Brask::Ptr<QOR::Component>(board.get()), 0, 0);
    }
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override {
        if (accepter == board.get() && event->Is(Brask::TapGestureEvent_ClassName))
            ++taps;
        return true;
    }
    bool OnBackButtonTapped() override {
        ++backs;
        return true;
    }
    Brask::Ptr<QOR::Area> board;
    int taps = 0;
    int backs = 0;
};

// Counts the quits the overlay's menu button asks for.
class OverlayGame : public ComponentTest::ScreenGame {
public:
    void QuitGame() override {
        ++quits;
        QOR::Game::QuitGame();
    }
    float GetUIScaling() const override { return uiScale; }
    void SetConfig(Brask::Ptr<Brask::Config> tree) { config = tree; }
    int quits = 0;
    float uiScale = 1.0f;
};

class Fixture : public ViewsTest::Fixture {
protected:
    // A derived fixture may draw on a smaller screen.
    int screenWidth = 1600;
    int screenHeight = 1000;

    ComponentTest::ScreenGame* NewGame() override { return new OverlayGame(); }
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(screenWidth, screenHeight);
        board = new BoardScene();
        game->AddScene(board.get());
        engine.init(false);
        engine.SetClock(&OverlayClock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    void TearDown() override {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        game->ClearScenes();
        board = nullptr;
        ViewsTest::Fixture::TearDown();
    }

    OverlayGame& Game() { return static_cast<OverlayGame&>(*game); }
    QOR::ReconnectScene& Overlay() { return *Game().GetConnectionScene(); }

    void Tick(float ms = 16) {
        gOverlayClock += uint64_t(ms);
        Brask::AnimTimeline::updateRunCount();
        game->update(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    void Pointer(bool pressed, CIwFVec2 at) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(at.x), int(at.y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
    // A short press and release, then a few frames.
    void Tap(CIwFVec2 at) {
        Pointer(true, at);
        Tick(50);
        Pointer(false, at);
        Ticks(3);
    }
    void Tap(QOR::Component& component) { Tap(component.GetWorldPosOfCenter2()); }
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyEsc, pressed};
            game->HandleKeyboardEvent(&key);
        }
    }
    // Whether the scene is on the game's stack.
    bool OnStack(Brask::BaseScene* scene) const { return scene && game->GetSceneId(scene) != unsigned(-1); }

    Brask::GestureEngine engine;
    Brask::Ptr<BoardScene> board;
};

} // namespace ReconnectTest
