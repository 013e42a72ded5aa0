/*
 * Keeps the game's stack of scenes and runs its frame: update advances timers, network, session
 * and scenes, and draw renders the stack. Index 0 is the back and the last entry the front. A new
 * main scene and a deferred session are requests, carried out together by changeMainScene in the
 * next update that finds nextMainScene different from mainScene. Scene callbacks may change the
 * stack while it is being walked, so the loops that call them use copies, held pointers or a size
 * read afresh.
 */
#include "BraskBaseGame.h"

#include "BraskBaseApp.h"
#include "BraskCamera2D.h"
#include "BraskEventArchive.h"
#include "BraskGameSession.h"
#include "BraskGestureEngine.h"
#include "BraskMusicManager.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskRenderer.h"
#include "BraskVirtualScreen.h"

#include "s3eSurface.h"
#include "s3eTimer.h"
#include "imgui_impl_qor.h"
#include "s3eFirebase.h"

#include <SDL.h>
#include <imgui.h>

namespace Brask {

// Each thread has its own copy, starting null; the constructor sets it just for the thread that
// builds the game.
thread_local BaseGame* currentGame = nullptr;

namespace {
// Scene callbacks run inside this count; a scene removed meanwhile is kept
// alive until the next update, so it can remove itself.
int g_ScenePass = 0;

// Raises the count for the length of a block, on early returns too. Passes nest: AddScene called
// from a scene's update takes the count from 1 to 2 and back to 1, so the outer callback still
// counts as running.
struct ScenePass {
    ScenePass() { ++g_ScenePass; }
    ~ScenePass() { --g_ScenePass; }
};
} // namespace

BaseGame::BaseGame() : musicManager(new MusicManager()) {
    netClient = new NetClient(this);
    currentGame = this;
}

BaseGame::~BaseGame() {
    destroying = true;
    // Release() normally did this; a game destroyed without it must not
    // leave the platform calling into freed memory.
    if (keyboardRegistered)
        s3eKeyboardUnRegister(S3E_KEYBOARD_KEY_EVENT, KeyboardHandler);
    // A game built later may have taken the pointer over, so it is cleared only while it still
    // names this one.
    if (currentGame == this)
        currentGame = nullptr;
    // References are dropped by hand so that the order stands here and does not depend on how the
    // members are declared.
    repeatKeys.clear();
    requestedFiles.clear();
    dataProviders.clear();
    renderer = nullptr;
    options = nullptr;
    config = nullptr;
    netClient = nullptr;
    musicManager = nullptr;
    camera = nullptr;
    virtualScreen = nullptr;
    nextSession = nullptr;
    session = nullptr;
    removedScenes.clear();
    loadingScene = nullptr;
    nextMainScene = nullptr;
    mainScene = nullptr;
    scenes.clear();
}

// ---- scene stack -----------------------------------------------------------

int BaseGame::scenePosition(const BaseScene* scene) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scene && scenes[i].get() == scene)
            return (int)i;
    return -1;
}

// Moves permanent scenes with a pin to their end of the stack. They are collected first and moved
// by pointer, because each move shifts the indexes of others.
void BaseGame::applyPins() {
    std::vector<BaseScene*> back, front;
    for (auto& scene : scenes)
        if (scene && scene->IsPermanent()) {
            if (scene->GetPinPosition() == BaseScene::PIN_BACK)
                back.push_back(scene.get());
            else if (scene->GetPinPosition() == BaseScene::PIN_FRONT)
                front.push_back(scene.get());
        }
    // Each list in stack order; sending to the back in that order would
    // reverse it, so two scenes pinned to the back would swap at every
    // addition (their drawing order flipping): the back list is sent last
    // first.
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        SendSceneToBack(*it);
    // Stack order is kept here by going forwards: with F and G pinned to the front in [F, X, G],
    // moving F and then G gives [X, F, G].
    for (BaseScene* scene : front)
        BringSceneToFront(scene);
}

void BaseGame::AddScene(BaseScene* scene) {
    if (!scene)
        return;
    s3eFirebaseLogCrashContextMessage(String::Format("AddScene(%s)", scene->GetQORClassName()).c_str());
    // Keeps the scene alive until the end of this method, even if one of its callbacks below takes
    // it off the stack again.
    Ptr<BaseScene> hold(scene);
    scene->SetGame(this);
    scenes.push_back(hold);
    {
        ScenePass pass;
        scene->loadResources();
        if (virtualScreen)
            scene->OnScreenSizeChanged(*virtualScreen);
        // A zero-time update lets the scene set itself up before it can be drawn, without
        // advancing its time.
        scene->update(0);
    }
    // The new scene was pushed on top, so scenes pinned to the front have to be moved above it
    // again.
    applyPins();
}

void BaseGame::AddPermanentScene(BaseScene* scene) {
    AddScene(scene);
    if (scene)
        scene->SetPermanent(true);
}

void BaseGame::RemoveScene(BaseScene* scene, bool safely) {
    s3eFirebaseLogCrashContextMessage(
        String::Format("RemoveScene(%s%s)", scene ? scene->GetQORClassName() : "nullptr", safely ? ", safely" : "")
            .c_str());
    int position = scenePosition(scene);
    if (position < 0)
        return;
    Ptr<BaseScene> hold = scenes[(size_t)position];
    // Gestures and key repeats aimed at the scene are dropped while it is still alive and on the
    // stack.
    ResetGestures(scene);
    dropRepeatsOf(scene);
    // Erased before releaseResources runs: if that callback asks for the same removal again, no
    // position is found and the resources are not released twice.
    scenes.erase(scenes.begin() + position);
    {
        ScenePass pass;
        scene->releaseResources();
    }
    // Inside a scene callback the scene may be the one running: keep it
    // until the next update as a safe removal would.
    if (safely || g_ScenePass > 0)
        removedScenes.push_back(hold);
}

void BaseGame::RemoveScene(const char* className) {
    if (BaseScene* scene = GetSceneByHash(className))
        RemoveScene(scene, false);
}

void BaseGame::ClearScenes() {
    ResetGestures(nullptr);
    // The scenes to remove are listed first, since RemoveScene erases from the stack and would
    // upset a loop over it. Permanent scenes stay.
    std::vector<Ptr<BaseScene>> doomed;
    for (auto& scene : scenes)
        if (scene && !scene->IsPermanent())
            doomed.push_back(scene);
    for (auto& scene : doomed)
        RemoveScene(scene.get(), false);
}

void BaseGame::BringSceneToFront(BaseScene* scene) {
    int position = scenePosition(scene);
    if (position >= 0)
        BringSceneToFront((unsigned)position);
}

void BaseGame::BringSceneToFront(unsigned position) {
    if (position >= scenes.size())
        return;
    Ptr<BaseScene> scene = scenes[position];
    scenes.erase(scenes.begin() + position);
    scenes.push_back(scene);
}

void BaseGame::SendSceneToBack(BaseScene* scene) {
    int position = scenePosition(scene);
    if (position >= 0)
        SendSceneToBack((unsigned)position);
}

void BaseGame::SendSceneToBack(unsigned position) {
    if (position >= scenes.size())
        return;
    Ptr<BaseScene> scene = scenes[position];
    scenes.erase(scenes.begin() + position);
    scenes.insert(scenes.begin(), scene);
}

void BaseGame::MoveSceneUp(BaseScene* scene) {
    int position = scenePosition(scene);
    if (position >= 0)
        MoveSceneUp((unsigned)position);
}

void BaseGame::MoveSceneUp(unsigned position) {
    if (position + 1 < scenes.size())
        std::swap(scenes[position], scenes[position + 1]);
}

void BaseGame::MoveSceneDown(BaseScene* scene) {
    int position = scenePosition(scene);
    if (position >= 0)
        MoveSceneDown((unsigned)position);
}

void BaseGame::MoveSceneDown(unsigned position) {
    if (position > 0 && position < scenes.size())
        std::swap(scenes[position], scenes[position - 1]);
}

void BaseGame::MoveSceneBelowScene(BaseScene* scene, const char* className) {
    int target = scenePosition(GetSceneByHash(className));
    int position = scenePosition(scene);
    // Only moves a scene downwards. A scene already below the target stays put, and one not on the
    // stack has position -1, which this test also catches.
    if (target < 0 || position <= target)
        return;
    Ptr<BaseScene> moved = scenes[(size_t)position];
    scenes.erase(scenes.begin() + position);
    // The scene came from above the target, so the target's index still holds after the erase: in
    // [A, T, B, S], moving S below T takes it from 3 to 1 and gives [A, S, T, B].
    scenes.insert(scenes.begin() + target, moved);
}

// Releases the resources of all scenes on the stack, pinned or not, but leaves the scenes there.
// The copy keeps the loop valid if a callback changes the stack.
void BaseGame::ClearPermanentScenes() {
    ScenePass pass;
    auto copy = scenes;
    for (auto& scene : copy)
        if (scene)
            scene->releaseResources();
}

unsigned BaseGame::GetSceneId(BaseScene* scene) const {
    int position = scenePosition(scene);
    return position < 0 ? 0xFFFFFFFFu : (unsigned)position;
}

BaseScene* BaseGame::GetScene(unsigned index) { return index < scenes.size() ? scenes[index].get() : nullptr; }

BaseScene* BaseGame::GetSceneByHash(const char* className) {
    for (auto& scene : scenes)
        if (scene && scene->Is(className))
            return scene.get();
    return nullptr;
}

void BaseGame::SetLoadingScene(BaseScene* scene) {
    if (!scene)
        return;
    loadingScene = scene;
    scene->SetGame(this);
}

void BaseGame::showLoadingSceneNow() {
    loadingSceneShown = true;
    AddScene(loadingScene.get());
    loadingScene->SetPermanent(true);
    loadingScene->SetPinPosition(BaseScene::PIN_FRONT);
    // AddScene applied the pins before this scene was marked permanent and pinned, so they are
    // applied again to put it on top.
    applyPins();
    // Drawn and swapped at once, so the player sees the loading scene before the caller goes on to
    // load resources and holds up the main loop. The developer windows are left out.
    draw(false);
    s3eSurfaceSwapBuffers();
}

void BaseGame::ShowLoadingScene() {
    if (loadingScene)
        showLoadingSceneNow();
}

void BaseGame::HideLoadingScene() {
    loadingSceneShown = false;
    if (loadingScene)
        RemoveScene(loadingScene.get(), false);
}

// ---- sessions ----------------------------------------------------------------

bool BaseGame::IsCurrentSession(const SessionId& id) { return session && session->GetSessionId() == id; }

// Without immediately, the session is just noted, and the switch waits for changeMainScene; a
// request alone does not start it, as that needs a new main scene too. With immediately, passing
// the current session releases and initialises it again without calling OnLeavingSession.
void BaseGame::changeGameSession(const Ptr<GameSession>& next, bool immediately) {
    if (!immediately) {
        nextSession = next;
        sessionChangeRequested = true;
        return;
    }
    if (session && session != next)
        OnLeavingSession(*session);
    if (session)
        session->Release();
    session = next;
    if (next && netClient && next->GetSessionId() != netClient->GetCurrentSessionId())
        netClient->CloseSession();
    // Init comes last, when session already points to the new one, so code it calls that asks for
    // the current session finds it.
    if (next)
        next->Init();
}

// ---- data providers ------------------------------------------------------------

void BaseGame::AddDataProvider(DataProvider* provider) {
    if (!provider)
        return;
    dataProviders.push_back(Ptr<DataProvider>(provider));
    // The cast relies on the class check before it. Message types are registered with the net
    // client as soon as the provider joins.
    if (provider->Is(NetMessagesDataProvider_ClassName) && netClient)
        static_cast<NetMessagesDataProvider*>(provider)->RegisterMessages(netClient->GetMessages());
}

void BaseGame::EraseDataProvider(DataProvider* provider) {
    dataProviders.erase(std::remove_if(dataProviders.begin(), dataProviders.end(),
                                       [&](const Ptr<DataProvider>& p) { return p.get() == provider; }),
                        dataProviders.end());
}

Ptr<DataProvider> BaseGame::GetDataProvider(const char* className) {
    // Compared by address: the base class name constant stands for the net client itself, which is
    // not in the provider list.
    if (className == DataProvider_ClassName)
        return Ptr<DataProvider>(netClient.get());
    for (auto& provider : dataProviders)
        if (provider->Is(className))
            return provider;
    return nullptr;
}

void BaseGame::RegisterDataListener(const WeakPtr<DataListener>& listener, const char* className) {
    if (Ptr<DataProvider> provider = GetDataProvider(className))
        provider->RegisterListener(listener);
}

void BaseGame::OnLoginNotifyProviders(OnlineAccount* account) {
    // Holds the account for the whole round of calls, in case a provider drops the last other
    // reference. The copied list allows providers to be added or erased meanwhile.
    Ptr<OnlineAccount> held(account);
    auto copy = dataProviders;
    for (auto& provider : copy)
        if (provider->Is(NetMessagesDataProvider_ClassName))
            static_cast<NetMessagesDataProvider*>(provider.get())->ChangeOnlineAccount(held);
}

void BaseGame::ResetProviders(OnlineAccount* account) {
    Ptr<OnlineAccount> held(account);
    auto copy = dataProviders;
    for (auto& provider : copy)
        if (provider->Is(NetMessagesDataProvider_ClassName))
            static_cast<NetMessagesDataProvider*>(provider.get())->OnlineAccountRemoved(held);
}

// ---- frame -------------------------------------------------------------------

void BaseGame::Clear() {
    session = nullptr;
    nextSession = nullptr;
    musicManager = nullptr;
    // Entries are emptied, not erased, so the stack keeps its length and code that walks it must
    // expect null scenes.
    for (auto& scene : scenes)
        scene = nullptr;
    nextMainScene = nullptr;
}

void BaseGame::init() {
    virtualScreen = new VirtualScreen();
    InitVirtualScreen(*virtualScreen);
    windowModeChanged = true;
    // Reads the virtual size, so InitVirtualScreen has to fill it in first. A square screen takes
    // the value 1.
    s3eSurfaceSetInt(S3E_SURFACE_DEVICE_ORIENTATION_LOCK,
                     virtualScreen->virtualWidth > virtualScreen->virtualHeight ? 2 : 1);
    virtualScreen->update();
    virtualScreen->dirty = true;
    camera = new Camera2D(virtualScreen.get());
    if (loadingSceneShown && loadingScene)
        loadingScene->releaseResources();
    sceneChangeTime = s3eTimerGetMs();
    netClient->RegisterNetMsgListener(NetMessageConfig_ClassName, this, 0);
    netClient->RegisterListener(WeakPtr<DataListener>(this));
    // The result is remembered so that the destructor unregisters the handler only if this
    // succeeded.
    keyboardRegistered = s3eKeyboardRegister(S3E_KEYBOARD_KEY_EVENT, KeyboardHandler, this) == S3E_RESULT_SUCCESS;
    ImGui_QOR_Init(true);
    ImGui::StyleColorsClassic();
    ImGui_QOR_SetRenderer(renderer.get());
    if (GestureEngine* gestures = BaseApp::GetGestureEngine())
        gestures->SetMouseCaptureQuery(ImGui_QOR_WantCaptureMouse);
}

// Switches scenes and session in a fixed order: the loading scene goes up first, the old scenes
// are removed while their session still exists, the session is replaced, and then the new scene
// loads with the new session in place. The loading scene is permanent, so ClearScenes spares it.
void BaseGame::changeMainScene() {
    if (loadingScene && !loadingSceneShown && IsAbleToShowLoadingScene())
        showLoadingSceneNow();
    ClearScenes();
    if (sessionChangeRequested) {
        if (session && session != nextSession)
            OnLeavingSession(*session);
        if (session)
            session->Release();
        session = nextSession;
        nextSession = nullptr;
        if (session)
            session->Init();
        else if (netClient)
            netClient->CloseSession();
        sessionChangeRequested = false;
    }
    // Also for a change to no scene: leaving the old main scene set would
    // run the change again on every update, clearing every scene that is
    // not pinned, each frame.
    mainScene = nextMainScene;
    if (nextMainScene) {
        AddScene(nextMainScene.get());
        // Hidden only after AddScene has loaded the new scene, so the loading scene covers the
        // whole wait.
        if (loadingScene && loadingSceneShown && IsAbleToHideLoadingScene()) {
            loadingSceneShown = false;
            RemoveScene(loadingScene.get(), false);
        }
        sceneChangeTime = s3eTimerGetMs();
    }
}

void BaseGame::removeInvalidScenes() {
    for (size_t i = 0; i < scenes.size();) {
        // The held reference lets releaseResources run after the erase. The index does not advance
        // on a removal, because the next scene has slid into the same slot.
        Ptr<BaseScene> scene = scenes[i];
        if (!scene || scene->IsValid()) {
            ++i;
            continue;
        }
        dropRepeatsOf(scene.get());
        scenes.erase(scenes.begin() + (long)i);
        scene->releaseResources();
        scene->SetRemoveCountdown(-1.0f);
    }
}

// Advances one frame in a fixed order and returns false once a scene asks to stop. The window
// trial and the keep-awake time count real seconds, so they are handled before the frame time is
// zeroed or scaled; a 16 ms frame takes 0.016 from each.
bool BaseGame::update(float ms) {
    if (windowModeCountdown > 0) {
        windowModeCountdown -= ms / 1000.0f;
        // The countdown is spent now, so the public finish (which acts only
        // on a running trial) would never undo the change.
        if (windowModeCountdown <= 0)
            endWindowTrial(false);
    }

    if (keepAwakeTime > 0)
        keepAwakeTime -= ms / 1000.0f;
    bool allowSaver = keepAwakeTime <= 0;
    // SDL is called only when the wanted state changes, not on each frame.
    if (allowSaver != screenSaverEnabled) {
        screenSaverEnabled = allowSaver;
        if (allowSaver)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    }

    if (virtualScreen) {
        // Read before the update below, which may change it; comparing the two values shows
        // whether the keyboard's height moved.
        float keyboardHeight = virtualScreen->GetKeyboardHeight();
        if (virtualScreen->update()) {
            if (camera)
                camera->SetDirty();
            OnScreenChanged(*virtualScreen);
            if (keyboardHeight != virtualScreen->GetKeyboardHeight())
                OnKeyboardHeightChanged(virtualScreen->GetKeyboardHeight());
        }
    }

    if (skipNextFrameTime) {
        skipNextFrameTime = false;
        ms = 0;
    }
    // From here on ms is game time: at a timeScale of 0.5 a 16 ms frame counts as 8 ms for timers,
    // key repeats, network, session and scenes.
    ms *= timeScale;

    timerManager.Update(ms);
    AdvanceAnimationRun();
    UpdateKeyRepeat(ms);

    // Scenes kept alive after their removal are let go here, last removed first, before this
    // update starts its own scene callbacks.
    for (auto it = removedScenes.rbegin(); it != removedScenes.rend(); ++it)
        *it = nullptr;
    removedScenes.clear();

    if (nextMainScene != mainScene)
        changeMainScene();

    if (netUpdatesEnabled && netClient) {
        // The state from before the update is kept so that OnNetClientFailed is called on the
        // change to FAILED, not on each frame spent in that state.
        NetClient::State before = netClient->GetState();
        netClient->Update(ms);
        auto providers = dataProviders;
        for (auto& provider : providers)
            provider->Update(ms);
        ProcessEvents(ms);
        if (before != NetClient::FAILED && netClient->GetState() == NetClient::FAILED)
            OnNetClientFailed();
    }

    if (session) {
        // Keeps the session alive through its own update, which may replace or clear the member.
        Ptr<GameSession> held = session;
        held->update(ms);
    }

    bool goOn = true;
    {
        ScenePass pass;
        // Goes from back to front and reads the size on each step, as an update may add or remove
        // scenes. The first false stops the loop, so scenes above that one are not updated in this
        // frame.
        for (size_t i = 0; i < scenes.size() && goOn; ++i) {
            Ptr<BaseScene> scene = scenes[i];
            if (!scene || scene->IsUpdatePaused() || !scene->IsValid())
                continue;
            goOn = scene->update(ms);
        }
    }
    // Done after the pass, so scenes that became invalid are not erased under the loop's index.
    removeInvalidScenes();
    return goOn;
}

void BaseGame::draw(bool drawDeveloperConsole) {
    if (!renderer)
        return;
    renderer->Cleanup();
    if (camera) {
        // The matrix is brought up to date before it is handed to the renderer; otherwise a moved
        // camera or resized screen would show one frame late.
        camera->RecalcIfDirty();
        renderer->SetProjViewTransform(camera->GetProjView());
    }
    renderer->Begin(nullptr);
    // The developer windows are drawn by the frame's own draw, not by the
    // loading scene's draw in the middle of the update; they build only
    // while an ImGui frame is open (rendering without one trips ImGui's
    // assertions).
    const bool developerWindows = drawDeveloperConsole && ImGui_QOR_FrameOpen();
    if (developerWindows)
        DrawImGui();
    if (virtualScreen)
        virtualScreen->applyScissor(renderer.get());
    bool covered = false;
    {
        ScenePass pass;
        // Walks from the front down so that hidden scenes can be skipped. With [A, B, C] and B
        // fullscreen and opaque, C and B are drawn and A is not, unless it forces drawing. The
        // index passed along tells each scene its place in the stack.
        for (size_t i = scenes.size(); i-- > 0;) {
            // A draw callback may have removed scenes, leaving the index past the new end.
            if (i >= scenes.size())
                continue;
            Ptr<BaseScene> scene = scenes[i];
            if (!scene || !scene->IsValid() || scene->IsDrawPaused())
                continue;
            if (covered && !scene->ForceAlwaysDraw())
                continue;
            scene->draw(BaseScene::DrawParams{renderer.get(), (unsigned)i});
            if (!covered)
                covered = scene->IsFullscreenOpaque();
        }
    }
    // Uses the flag computed before the scenes were drawn, so ImGui is rendered exactly when
    // DrawImGui built its windows; being last, they lie over the scenes.
    if (developerWindows) {
        ImGui::Render();
        ImGui_QOR_RenderDrawLists(ImGui::GetDrawData());
    }
    renderer->End();
}

void BaseGame::OnPauseMethod() {
    ScenePass pass;
    // The copy holds each scene through its callback, and scenes added meanwhile are not told of
    // this pause.
    auto copy = scenes;
    for (auto& scene : copy)
        if (scene && scene->IsValid())
            scene->OnAppPause();
}

void BaseGame::OnResumeMethod() {
    ScenePass pass;
    auto copy = scenes;
    for (auto& scene : copy)
        if (scene && scene->IsValid())
            scene->OnAppResume();
}

// ---- other services ------------------------------------------------------------

void BaseGame::SetRenderer(Renderer* value) {
    renderer = value;
    // ImGui gets the renderer here as well as in init, so it may be set before or after init and
    // later replaced.
    ImGui_QOR_SetRenderer(value);
}

void BaseGame::RegisterNetMsgListener(const char* typeName, NetMessagesListener* listener, int priority) {
    if (netClient)
        netClient->RegisterNetMsgListener(typeName, listener, priority);
}

Ptr<BaseEvent> BaseGame::CreateEventFromArchive(Serializer& serializer) {
    // Set before loading, so the archive is read under this game's application id and not one left
    // in the serializer.
    serializer.appId = GetAppID();
    return LoadEventFromArchive(serializer, nullptr, nullptr);
}

} // namespace Brask
