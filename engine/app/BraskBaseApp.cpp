#include "BraskBaseApp.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskConsoleLog.h"
#include "BraskEvents.h"
#include "BraskHttpManager.h"
#include "BraskRenderer.h"
#include "BraskSoundSystem.h"
#include "BraskVirtualScreen.h"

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

    float frameTime = 1000.0f / (float)(frameRate ? frameRate : 60);
    uint64_t last = g_Platform.getMs();
    while (!g_Platform.checkQuit() && !game->quitRequested) {
        int64_t frameStart = g_Platform.getNs();
        uint64_t now = g_Platform.getMs();
        float elapsed = (float)(now - last);
        if (frameTime > elapsed) {
            g_Platform.yield((int)(frameTime - elapsed));
            continue;
        }
        g_Platform.yield(0);
        int64_t afterYield = g_Platform.getNs();
        if (resumePending) {
            game->OnResumeUpdate(elapsed - frameTime);
            resumePending = false;
            elapsed = frameTime;
        }
        g_Platform.updateInput();
        if (SoundSystem* sound = SoundSystem::GetInstance())
            sound->Update(elapsed);
        if (HttpManager* http = HttpManager::GetInstance())
            http->update();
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
        frameTime = 1000.0f / (float)frameRate;

        int64_t frameEnd = g_Platform.getNs();
        lastTimingYield = (int32_t)(afterYield - frameStart);
        lastTimingUpdate = (int32_t)(afterUpdate - afterYield);
        lastTimingDraw = (int32_t)(afterDraw - afterUpdate);
        lastTimingBGFX = (int32_t)(afterSwap - afterDraw);
        lastTimingLateUpdate = (int32_t)(frameEnd - afterSwap);
        last = now;
    }
    shuttingDown = true;
    game->Release();
}

} // namespace Brask
