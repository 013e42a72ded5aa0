#pragma once
// A tutorial-capable game scene on the Noop renderer with the gesture
// engine fed with mouse input at surface positions (the 2048 x 1536 surface
// is the virtual screen), so that dialogs are tapped as a person taps them.
#include "TutorialWorld.h"

#include "BraskCamera2D.h"
#include "BraskGestureEngine.h"
#include "BraskTimerManager.h"
#include "VURNDialog.h"
#include "s3ePointer.h"

namespace DialogTest {

inline uint64_t gClock = 1000;
inline uint64_t Clock() { return gClock; }

// A tutorial without a script: the test queues its items, sets its answer
// to "close-dialog" and counts the steps that a finished queue moves on.
class GateTutorial : public VURN::Tutorial {
public:
    using VURN::Tutorial::Tutorial;
    void InitTutorial() override {}
    void NextPhase() override { ++phase; }
    void PerformPhase() override {}
    int CheckAction(Brask::String action, QOR::Component*) override {
        return action == "close-dialog" && refuseClose ? 1 : 0;
    }
    bool refuseClose = false;
    int phase = 0;
};

class DialogWorld : public SceneTest::SceneWorld {
public:
    explicit DialogWorld(bool tutorial = false, int seats = 2)
        : SceneTest::SceneWorld(SceneTest::Surface{}, tutorial, 1234, nullptr, seats) {
        session->SetThisPlayer(players[0].get());
        // The board's own camera: hits are found through it.
        camera = new Brask::Camera2D(game->GetVirtualScreen());
        scene->GetRootArea()->SetCamera(camera.get());
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    ~DialogWorld() {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
    }

    // A tutorial on the session; waiting for a tap, it holds a long delay.
    Brask::Ptr<GateTutorial> StartTutorial(bool waitsForTap) {
        Brask::Ptr<GateTutorial> tutorial(new GateTutorial(scene.get(), session.get()));
        session->SetTutorial(Brask::Ptr<VURN::Tutorial>(tutorial.get()));
        if (waitsForTap)
            tutorial->AddDelay(60000);
        return tutorial;
    }

    // One frame in the main loop's order: timers, animations, the scene,
    // then the gesture engine.
    void Tick(float ms = 16) {
        gClock += uint64_t(ms);
        game->GetTimerManager().Update(ms);
        Frame(ms);
        engine.update(ms);
    }
    void Ticks(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Tick(ms);
    }
    // A click at a surface position.
    void Tap(CIwFVec2 at) {
        Button(true, at.x, at.y);
        Tick(50);
        Button(false, at.x, at.y);
        Ticks(20, 50);
    }
    void Tap(QOR::Component& component) { Tap(component.GetWorldPosOfCenter2()); }
    // A press, a slow move in steps and a release, between surface
    // positions; then `settle` frames of 50 ms.
    void Drag(CIwFVec2 from, CIwFVec2 to, int settle = 20) {
        Button(true, from.x, from.y);
        Tick();
        for (int i = 1; i <= 8; ++i) {
            s3ePointerMotionEvent e{int(from.x + (to.x - from.x) * float(i) / 8),
                                    int(from.y + (to.y - from.y) * float(i) / 8), 0};
            Brask::GestureEngine::singleTouchMotionCB(&e, &engine);
            Tick();
        }
        Button(false, to.x, to.y);
        Ticks(settle, 50);
    }
    // A dialog's grow animation played out.
    void Settle() { Ticks(50, 20); }

    Brask::GestureEngine engine;
    Brask::Ptr<Brask::Camera2D> camera;

private:
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
};

} // namespace DialogTest
