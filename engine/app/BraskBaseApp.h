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
    // The platform's millisecond clock: the loop paces on it.
    uint64_t (*getMs)();
    // A monotonic clock in nanoseconds: the durations of a frame's parts.
    int64_t (*getNs)();
    // One platform frame (events, timers, callbacks), waiting up to `ms`.
    void (*yield)(int ms);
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
    // Services of other engine modules that the application starts (the
    // resource manager, the particle effect manager, the gesture engine, in
    // this order), feeds and stops (in the reverse order).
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

private:
    int64_t framesRun = 0;
    int64_t firstFrameNs = 0;
    int64_t lastFrameNs = 0;
};

} // namespace Brask
