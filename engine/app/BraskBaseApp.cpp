#include "BraskBaseApp.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskHttpManager.h"
#include "BraskParticleEffectManager.h"
#include "BraskRenderer.h"
#include "BraskSoundSystem.h"
#include "BraskVirtualScreen.h"
#include "imgui_impl_qor.h"

#include "s3eDevice.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"
#include "s3eSurface.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Brask {

bool BaseApp::shuttingDown = false;
int32_t BaseApp::lastTimingYield = 0;
int32_t BaseApp::lastTimingUpdate = 0;
int32_t BaseApp::lastTimingDraw = 0;
int32_t BaseApp::lastTimingBGFX = 0;
int32_t BaseApp::lastTimingLateUpdate = 0;

namespace {
constexpr int64_t kNsPerMs = 1000000;
// How far behind its schedule the loop may fall and still make the frames
// up (a quarter second: a busy machine, a slow frame, not a pause or a load).
constexpr int64_t kMakeUpLimitNs = 250 * kNsPerMs;

AppPlatform realPlatform() {
    AppPlatform p;
    p.checkQuit = [] { return s3eDeviceCheckQuitRequest() != 0; };
    p.getNs = [] {
        return (int64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    p.yield = [](int ms) { s3eDeviceYield(ms); };
    p.sleepUntilNs = [](int64_t ns) {
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns)));
    };
    p.updateInput = [] {
        s3ePointerUpdate();
        s3eKeyboardUpdate();
    };
    p.swapBuffers = [] { s3eSurfaceSwapBuffers(); };
    return p;
}

AppPlatform g_Platform = realPlatform();

// The frame time of `rate` frames per second, in milliseconds as the game
// sees it and in nanoseconds as the loop paces.
float frameMs(uint32_t rate) { return 1000.0f / (float)rate; }
int64_t frameNs(uint32_t rate) { return std::llround(1e9 / (double)rate); }
} // namespace

AppPlatform BaseApp::GetRealPlatform() { return realPlatform(); }
void BaseApp::SetPlatform(const AppPlatform& platform) { g_Platform = platform; }

BaseApp::BaseApp() {
    Config::Init2F();
    renderer = new Renderer();
    callbacksRegistered = s3eDeviceRegister(S3E_DEVICE_PAUSE, OnPauseCallback, this) == S3E_RESULT_SUCCESS;
    s3eDeviceRegister(S3E_DEVICE_UNPAUSE, OnResumeCallback, this);
    s3eDeviceRegister(S3E_DEVICE_EXIT, OnExitCallback, this);
    HttpManager::CreateInstance();
    if (!SoundSystem::GetInstance())
        SoundSystem::CreateInstance()->Init(16);
    if (!ParticleEffectManager::GetInstance())
        ownedEffectCache = new ParticleEffectManager();
    startModuleServices();
    BraskBaseEvent::RegisterAllEvents();
}

BaseApp::~BaseApp() {
    if (callbacksRegistered) {
        s3eDeviceUnRegister(S3E_DEVICE_PAUSE, OnPauseCallback);
        s3eDeviceUnRegister(S3E_DEVICE_UNPAUSE, OnResumeCallback);
        s3eDeviceUnRegister(S3E_DEVICE_EXIT, OnExitCallback);
    }
    stopModuleServices();
    if (SoundSystem* sound = SoundSystem::GetInstance()) {
        sound->Stop();
        sound->Release();
        SoundSystem::DestroyInstance();
    }
    HttpManager::DestroyInstance();
    delete ownedEffectCache;
    ownedEffectCache = nullptr;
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
    resumePending = true;
    if (game)
        game->OnResumeMethod();
}

void BaseApp::OnExitMethod() {
    if (game)
        game->OnExitMethod();
}

void BaseApp::ResetToDefaultFrameRate() {
    frameRate = defaultFrameRate;
    if (game)
        game->requestedFrameRate = defaultFrameRate;
}

double BaseApp::GetAverageFrameRate() const {
    if (framesRun < 3 || lastFrameNs <= firstFrameNs)
        return 0.0;
    return (double)(framesRun - 2) * 1e9 / (double)(lastFrameNs - firstFrameNs);
}

void BaseApp::waitForFrame(int64_t due) {
    const int64_t now = g_Platform.getNs();
    const int64_t wholeMs = (due - now) / kNsPerMs;
    if (wholeMs < 1) {
        // The platform waits in whole milliseconds; the rest is slept here,
        // so that frames are neither rounded up to the next millisecond nor
        // waited for by spinning.
        g_Platform.sleepUntilNs(due);
        return;
    }
    g_Platform.yield((int)wholeMs);
    // A yield soon after a full one only ticks the timers and returns at
    // once: sleep instead of spinning through it.
    if (g_Platform.getNs() - now < kNsPerMs)
        g_Platform.sleepUntilNs(due);
}

void BaseApp::run(BaseGame* runGame) {
    if (!runGame)
        return;
    runGame->LoadConfig("rom://config");
    runGame->LoadOptions("options");
    if (!runGame->InitWindowWhenDeferred())
        return;
    renderer->Initialize();
    runGame->SetRenderer(renderer.get());
    game = runGame;
    game->init();
    gesturesSetDpi((int)VirtualScreen::GetScreenDPI());

    if (frameRate == 0)
        frameRate = defaultFrameRate ? defaultFrameRate : 60;
    int64_t frameTime = frameNs(frameRate);
    int64_t last = g_Platform.getNs(); // start of the last frame
    int64_t due = last + frameTime;    // when the next frame may start
    framesRun = 0;
    while (!g_Platform.checkQuit() && !game->quitRequested) {
        const int64_t frameStart = g_Platform.getNs();
        if (frameStart < due) {
            waitForFrame(due);
            continue;
        }
        // A little late (timer slack, a busy machine, a slow frame) the
        // schedule is kept and the frames are made up, so the rate holds on
        // average; after a longer hold-up (a pause, a load) the schedule
        // starts afresh from this frame.
        if (frameStart - due > kMakeUpLimitNs)
            due = frameStart;
        const int64_t scheduled = due;
        g_Platform.yield(0);
        int64_t afterYield = g_Platform.getNs();
        // The game advances by the real time since the last frame.
        float elapsed = (float)(frameStart - last) / (float)kNsPerMs;
        if (resumePending) {
            game->OnResumeUpdate(elapsed - frameMs(frameRate));
            resumePending = false;
            elapsed = frameMs(frameRate);
        }
        g_Platform.updateInput();
        if (SoundSystem* sound = SoundSystem::GetInstance())
            sound->Update(elapsed);
        if (HttpManager* http = HttpManager::GetInstance())
            http->update();
        ImGui_QOR_NewFrame();
        gesturesUpdate(elapsed);
        if (!game->update(elapsed))
            break;
        int64_t afterUpdate = g_Platform.getNs();
        game->draw(true);
        int64_t afterDraw = g_Platform.getNs();
        g_Platform.swapBuffers();
        int64_t afterSwap = g_Platform.getNs();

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
        if (frameRate == 0)
            frameRate = defaultFrameRate ? defaultFrameRate : 60;
        frameTime = frameNs(frameRate);
        // The next frame is due one frame time after this one was due.
        due += frameTime;

        int64_t frameEnd = g_Platform.getNs();
        lastTimingYield = (int32_t)(afterYield - frameStart);
        lastTimingUpdate = (int32_t)(afterUpdate - afterYield);
        lastTimingDraw = (int32_t)(afterDraw - afterUpdate);
        lastTimingBGFX = (int32_t)(afterSwap - afterDraw);
        lastTimingLateUpdate = (int32_t)(frameEnd - afterSwap);
        // The rate is counted from the time the second frame was due: the
        // first one carries the start's one-time work (the first draw
        // compiles shaders and uploads textures).
        if (framesRun++ == 1)
            firstFrameNs = scheduled;
        lastFrameNs = frameStart;
        last = frameStart;
    }
    shuttingDown = true;
    game->Release();
}

} // namespace Brask
