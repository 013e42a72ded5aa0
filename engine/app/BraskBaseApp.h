#pragma once
// The engine's application object: starts and stops the process-wide
// engine services and runs the one paced main loop around a game object.
#include "BraskRefCount.h"

#include <cstdint>

namespace Brask {

class BaseGame;
class GestureEngine;
class Renderer;

// The platform calls the loop makes; tests replace them with a fake clock.
struct AppPlatform {
    bool (*checkQuit)();
    // A monotonic clock in nanoseconds: the loop paces on it.
    int64_t (*getNs)();
    // One platform frame (events, timers, callbacks), waiting up to `ms`.
    void (*yield)(int ms);
    // Sleeps until getNs reaches `ns` without pumping events: the part of a
    // frame's wait that is shorter than the yield's whole milliseconds.
    void (*sleepUntilNs)(int64_t ns);
    void (*updateInput)();
    void (*swapBuffers)();
};

class BaseApp : public RefCount {
public:
    BaseApp();
    ~BaseApp() override;

    virtual void run(BaseGame* game);
    virtual void OnPauseMethod();
    virtual void OnResumeMethod();
    virtual void OnExitMethod();

    static int32_t OnPauseCallback(void* systemData, void* userData);
    static int32_t OnResumeCallback(void* systemData, void* userData);
    static int32_t OnExitCallback(void* systemData, void* userData);

    void ResetToDefaultFrameRate();
    uint32_t GetFrameRate() const { return frameRate; }
    // Frames per second over the last run, from its second frame on (0
    // before three frames).
    double GetAverageFrameRate() const;
    uint32_t GetDefaultFrameRate() const { return defaultFrameRate; }
    bool IsPaused() const { return paused; }
    Renderer* GetRenderer() const { return renderer.get(); }

    // The process-wide gesture engine while an application object exists.
    static GestureEngine* GetGestureEngine();

    static void SetPlatform(const AppPlatform& platform);
    static AppPlatform GetRealPlatform();

    static bool shuttingDown;
    static int32_t lastTimingYield;
    static int32_t lastTimingUpdate;
    static int32_t lastTimingDraw;
    static int32_t lastTimingBGFX;
    static int32_t lastTimingLateUpdate;

protected:
    // Services of other engine modules (resources, particle effects,
    // gestures) that the application starts, feeds and stops.
    void startModuleServices();
    void stopModuleServices();
    void gesturesSetDpi(int dpi);
    void gesturesUpdate(float ms);

    uint32_t defaultFrameRate = 60;
    uint32_t frameRate = 60;
    Ptr<Renderer> renderer;
    BaseGame* game = nullptr;
    bool paused = false;
    bool resumePending = false;
    bool callbacksRegistered = false;
    class ParticleEffectManager* ownedEffectCache = nullptr;

private:
    // Waits until `due` on the platform clock, or less: the loop tests its
    // end after every wait.
    void waitForFrame(int64_t due);

    int64_t framesRun = 0;
    int64_t firstFrameNs = 0;
    int64_t lastFrameNs = 0;
};

} // namespace Brask
