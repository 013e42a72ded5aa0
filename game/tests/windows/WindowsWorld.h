#pragma once
// The game object, headless on the Noop renderer, with a 2048 x 1536
// surface whose virtual units are its pixels, the build's rom tree as
// "rom://" and a temporary "ram://", one host scene as the current scene,
// and the gesture engine fed with mouse input at surface positions, so
// that screens are driven as a person drives them.
#include "EngineDriveFixture.h"

#include "BraskAnimTimeline.h"
#include "BraskCamera2D.h"
#include "BraskConfig.h"
#include "BraskGestureEngine.h"
#include "BraskResourceManager.h"
#include "BraskTimerManager.h"
#include "BraskVirtualScreen.h"
#include "QORScene.h"
#include "VURNGame.h"
#include "VURNSlider.h"
#include "s3ePointer.h"

#include <memory>
#include <vector>

namespace WindowsTest {

constexpr int kConfigVersion = 4100;

class WindowsGame : public VURN::Game {
public:
    // The game keeps one screen and one camera for its whole life, as the
    // running program does: a new size is laid onto the same screen, so the
    // game's camera and every camera a board or test made on that screen
    // stay valid and see the change, and components holding the camera
    // never hold a freed one. The camera is marked before the scenes hear
    // of the change, so their layouts read the new size.
    void UseSurface(int width, int height) {
        if (!virtualScreen) {
            virtualScreen = new Brask::VirtualScreen();
            InitVirtualScreen(*virtualScreen);
        }
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
        if (!camera)
            camera = new Brask::Camera2D(virtualScreen.get());
        camera->SetDirty();
        OnScreenChanged(*virtualScreen);
    }
};

// Hands gestures to its sliders first, as the settings scene does.
class HostScene : public QOR::Scene {
public:
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override {
        for (VURN::Slider* slider : sliders)
            if (slider->ProcessGesture(accepter, event))
                return true;
        return QOR::Scene::ProcessGesture(accepter, event);
    }
    std::vector<VURN::Slider*> sliders;
};

inline uint64_t gClock = 1000;
inline uint64_t Clock() { return gClock; }

class World : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        resources = std::make_unique<Brask::ResourceManager>();
        game = NewGame();
        game->SetHeadless(true);
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("version", kConfigVersion);
        game->SetConfig(config);
        UseSurface(2048, 1536);
        scene = new HostScene();
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    void TearDown() override {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        game->ClearScenes();
        game->SetMainScene(nullptr);
        scene = nullptr;
        game = nullptr;
        resources.reset();
        EngineDriveTest::TearDown();
    }

    // The game object the world runs; a derived fixture may give its own.
    virtual WindowsGame* NewGame() { return new WindowsGame(); }
    void UseSurface(int width, int height) { game->UseSurface(width, height); }

    // One frame in the main loop's order: timers, animations, the running
    // scenes, then the gesture engine.
    void Frame(float ms = 16) {
        gClock += uint64_t(ms);
        game->GetTimerManager().Update(ms);
        Brask::AnimTimeline::updateRunCount();
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (Brask::BaseScene* each = game->GetScene(i); each && !each->IsUpdatePaused())
                each->update(ms);
        engine.update(ms);
    }
    void Frames(int count, float ms = 16) {
        for (int i = 0; i < count; ++i)
            Frame(ms);
    }
    void Button(bool pressed, float x, float y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(x), int(y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
    void Move(float x, float y) {
        s3ePointerMotionEvent e{int(x), int(y), 0};
        Brask::GestureEngine::singleTouchMotionCB(&e, &engine);
    }
    // A click at a surface position.
    void Tap(float x, float y) {
        Button(true, x, y);
        Frame(50);
        Button(false, x, y);
        Frames(20, 50);
    }
    // A press, a slow move in steps and a release.
    void Drag(float x0, float y0, float x1, float y1) {
        Button(true, x0, y0);
        Frame();
        for (int i = 1; i <= 8; ++i) {
            Move(x0 + (x1 - x0) * float(i) / 8, y0 + (y1 - y0) * float(i) / 8);
            Frame();
        }
        Button(false, x1, y1);
        Frames(10);
    }
    // The screen position of a component's centre.
    static CIwFVec2 CentreOf(QOR::Component& component) { return component.GetWorldPosOfCenter2(); }

    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<WindowsGame> game;
    Brask::Ptr<HostScene> scene;
    Brask::GestureEngine engine;
};

} // namespace WindowsTest
