/*
 * Brings up the application's services, runs a game in a paced main loop and takes the services
 * down again. Platform pause, resume and exit events arrive through static callbacks that forward
 * to the app object and from there to the game. A resume also leaves a flag that the loop picks
 * up, so time spent away does not reach the game as one huge step. Clock, yield, input and buffer
 * swap go through a replaceable table of functions, and the loop records how long each phase of a
 * frame took.
 */
#include "BraskBaseApp.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskHttpManager.h"
#include "BraskRenderer.h"
#include "BraskSoundSystem.h"
#include "BraskVirtualScreen.h"
#include "imgui_impl_qor.h"

#include "IwGeomFMat.h"
#include "s3eDevice.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"
#include "s3eSurface.h"
#include "s3eTimer.h"

#include <chrono>

namespace Brask {

bool BaseApp::shuttingDown = false;
int32_t BaseApp::lastTimingYield = 0;
int32_t BaseApp::lastTimingUpdate = 0;
int32_t BaseApp::lastTimingDraw = 0;
int32_t BaseApp::lastTimingBGFX = 0;
int32_t BaseApp::lastTimingLateUpdate = 0;

namespace {
// Two clocks are used: getMs paces the loop, while getNs, from a steady clock that never runs
// backwards, measures phases and the average rate.
AppPlatform realPlatform() {
    AppPlatform p;
    p.checkQuit = [] { return s3eDeviceCheckQuitRequest() != 0; };
    p.getMs = [] { return (uint64_t)s3eTimerGetMs(); };
    p.getNs = [] {
        return (int64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    p.yield = [](int ms) { s3eDeviceYield(ms); };
    p.updateInput = [] {
        s3ePointerUpdate();
        s3eKeyboardUpdate();
    };
    p.swapBuffers = [] { s3eSurfaceSwapBuffers(); };
    return p;
}

AppPlatform g_Platform = realPlatform();

// The frame time of `rate` frames per second, in milliseconds.
float frameMs(uint32_t rate) { return 1000.0f / (float)rate; }

// A rate of 0 would make the frame time endless and the loop would never
// run another frame: it falls back to the default rate, or to 60.
uint32_t usableRate(uint32_t rate, uint32_t defaultRate) {
    if (rate)
        return rate;
    return defaultRate ? defaultRate : 60;
}
} // namespace

AppPlatform BaseApp::GetRealPlatform() { return realPlatform(); }
// Replaces the whole table, so each function the loop calls must be set.
void BaseApp::SetPlatform(const AppPlatform& platform) { g_Platform = platform; }

BaseApp::BaseApp() {
    CIwFMat& identity = CIwFMat::g_Identity;
    identity.SetZero();
    identity.m[0][0] = identity.m[1][1] = identity.m[2][2] = 1.0f;
    Config::Init2F();
    renderer = new Renderer();
    // The object itself is the user data, which is how the static callbacks find it again.
    callbacksRegistered = s3eDeviceRegister(S3E_DEVICE_PAUSE, OnPauseCallback, this) == S3E_RESULT_SUCCESS;
    s3eDeviceRegister(S3E_DEVICE_UNPAUSE, OnResumeCallback, this);
    s3eDeviceRegister(S3E_DEVICE_EXIT, OnExitCallback, this);
    HttpManager::CreateInstance();
    if (!SoundSystem::GetInstance())
        SoundSystem::CreateInstance()->Init(16);
    startModuleServices();
    BraskBaseEvent::RegisterAllEvents();
}

BaseApp::~BaseApp() {
    // The platform would otherwise call a pause, resume or exit that comes
    // later into this destroyed object.
    if (callbacksRegistered) {
        s3eDeviceUnRegister(S3E_DEVICE_PAUSE, OnPauseCallback);
        s3eDeviceUnRegister(S3E_DEVICE_UNPAUSE, OnResumeCallback);
        s3eDeviceUnRegister(S3E_DEVICE_EXIT, OnExitCallback);
    }
    // Started after sound and HTTP, so stopped before them.
    stopModuleServices();
    if (SoundSystem* sound = SoundSystem::GetInstance()) {
        sound->Stop();
        sound->Release();
        SoundSystem::DestroyInstance();
    }
    HttpManager::DestroyInstance();
    if (renderer)
        renderer->Terminate();
    renderer = nullptr;
}

int32_t BaseApp::OnPauseCallback(void*, void* userData) {
    if (auto* app = static_cast<BaseApp*>(userData))
        app->OnPauseMethod();
    return 1;
}

int32_t BaseApp::OnResumeCallback(void*, void* userData) {
    if (auto* app = static_cast<BaseApp*>(userData))
        app->OnResumeMethod();
    return 1;
}

int32_t BaseApp::OnExitCallback(void*, void* userData) {
    if (auto* app = static_cast<BaseApp*>(userData))
        app->OnExitMethod();
    return 1;
}

void BaseApp::OnPauseMethod() {
    ConsoleLog::Info("App", "Paused");
    // A repeated pause is logged but not forwarded, so the game sees pause and resume strictly in
    // turn.
    if (paused)
        return;
    paused = true;
    if (game)
        game->OnPauseMethod();
}

void BaseApp::OnResumeMethod() {
    ConsoleLog::Info("App", "Resumed");
    if (!paused)
        return;
    paused = false;
    // Consumed by the next frame in run, which takes the time away out of the step.
    resumePending = true;
    if (game)
        game->OnResumeMethod();
}

void BaseApp::OnExitMethod() {
    if (game)
        game->OnExitMethod();
}

// When called during a frame, the loop's frame time follows at the end of that frame.
void BaseApp::ResetToDefaultFrameRate() {
    frameRate = defaultFrameRate;
    if (game)
        game->requestedFrameRate = defaultFrameRate;
}

double BaseApp::GetAverageFrameRate() const {
    if (framesRun < 3 || lastFrameNs <= firstFrameNs)
        return 0.0;
    // Timing starts at the second frame, so n frames span n - 2 intervals: 62 frames with one
    // second between the two marks give 60.
    return (double)(framesRun - 2) * 1e9 / (double)(lastFrameNs - firstFrameNs);
}

// Takes over the caller's reference and releases it once the loop ends; if it returns early,
// because the window could not be set up, the game is not released.
void BaseApp::run(BaseGame* runGame) {
    if (!runGame)
        return;
    runGame->LoadConfig("rom://config");
    runGame->LoadOptions("options");
    if (!runGame->InitWindowWhenDeferred())
        return;
    // Needs the window from the step above, and must come before the game receives the renderer
    // and runs init.
    renderer->Initialize();
    runGame->SetRenderer(renderer.get());
    game = runGame;
    game->init();
    gesturesSetDpi((int)VirtualScreen::GetScreenDPI());

    frameRate = usableRate(frameRate, defaultFrameRate);
    float frameTime = frameMs(frameRate);
    uint64_t last = g_Platform.getMs(); // start of the last frame
    framesRun = 0;
    while (!g_Platform.checkQuit() && !game->quitRequested) {
        const int64_t frameStart = g_Platform.getNs();
        const uint64_t now = g_Platform.getMs();
        // The game advances by the real time since the last frame started.
        float elapsed = (float)(int64_t)(now - last);
        // At 60 frames per second the frame time is 16.67 ms. After 10 ms this yields 6 ms and
        // tries again; last is unchanged, so the elapsed time keeps growing. On the
        // whole-millisecond clock the frame runs at 17. Should the clock step back, the signed
        // difference is negative and the loop just waits.
        if (frameTime > elapsed) {
            g_Platform.yield((int)(frameTime - elapsed));
            continue;
        }
        // Frames that are already late skip the wait above, so this is their only chance to give
        // the platform time.
        g_Platform.yield(0);
        const int64_t afterYield = g_Platform.getNs();
        if (resumePending) {
            // After 30 s away at 60 frames per second, the game is told of about 29983 ms here and
            // then advances by a normal 16.67 ms.
            game->OnResumeUpdate(elapsed - frameTime);
            resumePending = false;
            elapsed = frameTime;
        }
        g_Platform.updateInput();
        if (SoundSystem* sound = SoundSystem::GetInstance())
            sound->Update(elapsed);
        if (HttpManager* http = HttpManager::GetInstance())
            http->update();
        ImGui_QOR_NewFrame();
        gesturesUpdate(elapsed);
        // A false result leaves at once: this frame is not drawn, swapped or timed.
        if (!game->update(elapsed))
            break;
        const int64_t afterUpdate = g_Platform.getNs();
        game->draw(true);
        const int64_t afterDraw = g_Platform.getNs();
        g_Platform.swapBuffers();
        const int64_t afterSwap = g_Platform.getNs();

        // A set request also changes the default, while a temporary one leaves it alone. With a
        // default of 60, a temporary 30 runs at 30 until a reset brings back 60.
        if (game->frameRateSetRequested) {
            game->frameRateSetRequested = false;
            defaultFrameRate = frameRate = game->requestedFrameRate;
        }
        if (game->frameRateResetRequested) {
            game->frameRateResetRequested = false;
            frameRate = defaultFrameRate;
            game->requestedFrameRate = defaultFrameRate;
        }
        if (game->frameRateTemporaryRequested) {
            game->frameRateTemporaryRequested = false;
            frameRate = game->requestedFrameRate;
        }
        // Requests may have asked for 0, so the rate is checked again before the division.
        frameRate = usableRate(frameRate, defaultFrameRate);
        frameTime = frameMs(frameRate);

        const int64_t frameEnd = g_Platform.getNs();
        // Covers only the final yield, since each waiting turn of the loop takes a new frameStart.
        lastTimingYield = (int32_t)(afterYield - frameStart);
        lastTimingUpdate = (int32_t)(afterUpdate - afterYield);
        lastTimingDraw = (int32_t)(afterDraw - afterUpdate);
        lastTimingBGFX = (int32_t)(afterSwap - afterDraw);
        lastTimingLateUpdate = (int32_t)(frameEnd - afterSwap);
        // The rate is counted from the second frame's start: the first one
        // carries the start's one-time work (the first draw compiles shaders
        // and uploads textures).
        if (framesRun++ == 1)
            firstFrameNs = frameStart;
        lastFrameNs = frameStart;
        // Uses the frame's start, not its end, so the time spent working counts towards the next
        // frame's wait.
        last = now;
    }
    // Set before the release, so code that runs during the game's teardown can already see it.
    shuttingDown = true;
    game->Release();
}

} // namespace Brask
