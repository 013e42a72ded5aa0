#pragma once
// The engine's game object: the one object the main loop updates and draws
// every frame. It owns the scene stack, the sessions, the net client and
// data providers, the timers, two random generators, the virtual screen and
// camera, the engine configuration and the user options.
#include "BraskAppLanguages.h"
#include "BraskBaseEvent.h"
#include "BraskBaseScene.h"
#include "BraskCamera2D.h"
#include "BraskGameSession.h"
#include "BraskMusicManager.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskRenderer.h"
#include "BraskVirtualScreen.h"
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskOptions.h"
#include "BraskRandom.h"
#include "BraskTimerManager.h"

#include "IwGeomFMat.h"
#include "s3eKeyboard.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Brask {

class BaseEvent;
class Camera2D;
class GameSession;
class MusicManager;
class NetClient;
class NetMessageConfig;
class NetMessageObject;
class OnlineAccount;
class Renderer;
class VirtualScreen;
struct Serializer;

// The platform's window calls the game object makes; tests replace them.
struct WindowPlatform {
    bool (*isDeferred)();
    bool (*createWindow)(int width, int height, bool fullscreen, int display);
    bool (*initDisplay)();
    void (*setFullscreen)(bool fullscreen);
    void (*resize)(int width, int height);
    void (*center)();
    bool (*isFullscreen)();
    int (*width)();
    int (*height)();
    int (*displayIndex)();
};

class BaseGame;
extern thread_local BaseGame* currentGame;
// The running game object, or null. (Only in this namespace: a second,
// global one would be ambiguous wherever the namespace is used.)
inline BaseGame* GetGame() { return currentGame; }

class BaseGame : public NetMessagesListener, public DataListener, public RefCount {
public:
    struct RepeatKeyEvent {
        s3eKeyboardEvent event;
        bool targetIsGame = false;
        SoftLinkPtr<BaseScene> scene;
        float timeLeft = 0;
    };

    BaseGame();
    ~BaseGame() override;

    // Net messages: configuration queries go to ProcessConfigMessage.
    bool ProcessNetMessage(const NetMessage& message) override;
    void ProcessDataEvent(const Ptr<DataEvent>&, DataProvider*) override {}

    virtual void Clear();
    virtual void init();
    virtual void draw(bool drawDeveloperConsole);
    // False ends the main loop.
    virtual bool update(float ms);
    virtual void OnResumeUpdate(float) {}
    virtual void ProcessEvents(float) {}
    virtual void ProcessEventFromNetwork(Ptr<BaseEvent>) {}
    virtual void ProcessServerConnectionEstablished() {}
    virtual bool IsCurrentSession(const SessionId& id);
    virtual void changeScene(const Ptr<BaseScene>& scene) { nextMainScene = scene; }
    virtual BaseScene* GetScene(unsigned index);
    virtual BaseScene* GetSceneByHash(const char* className);
    virtual void InitVirtualScreen(VirtualScreen& screen) = 0;
    virtual void OnScreenChanged(const VirtualScreen& screen);
    virtual void OnNetMessageAck(unsigned) {}
    // The running session is about to be released for another or none.
    virtual void OnLeavingSession(GameSession&) {}
    virtual void CreateAndShowWrongVersionPopup() {}
    virtual QORApp GetGameID() const = 0;
    virtual QORApp GetAppID() const { return GetGameID(); }
    virtual String GetApplicationIdentifier();
    virtual void Release();
    virtual void OnPauseMethod();
    virtual void OnResumeMethod();
    virtual void OnExitMethod() {}
    virtual void UpdateLeaderboard(OnlineAccount*) {}
    virtual bool SendConfigEvent(NetMessageConfig* message, const char* query, unsigned short* outId, bool flag);
    virtual bool SendMessageObject(NetMessageObject& message, unsigned short* outId, bool flag);
    virtual bool OnSessionResponse(ConfigMapping*) { return true; }
    virtual Ptr<ConfigMapping> GetLoginCustomData();
    virtual void OnLoadSessionRequestSend(const SessionId&) {}
    virtual void OnKeyboardHeightChanged(float) {}
    virtual void ProcessServerLobbyInfo(NetMessageConfig*, bool) {}
    virtual void ProcessUserOnlineGamesInfo(NetMessageConfig*) {}
    virtual void ProcessPlaymateLeftSession(NetMessageConfig*) {}
    virtual void ProcessUrlNewsData(NetMessageConfig*) {}
    virtual void ProcessUserReplacedWithAI(NetMessageConfig*) {}
    virtual void ProcessServerDefinedMessage(NetMessageConfig*) {}
    virtual void ProcessServerDefinedError(NetMessageConfig*) {}
    virtual void FileReceived(const String&) {}
    virtual bool IsAbleToHideLoadingScene() { return true; }
    virtual bool IsAbleToShowLoadingScene() { return true; }
    virtual void OnNetClientFailed() = 0;
    virtual int ProcessKeyEvent(s3eKeyboardEvent* event);
    virtual void DrawImGui() {}

    // Scene stack ("position" counts from the bottom).
    void AddScene(BaseScene* scene);
    void AddPermanentScene(BaseScene* scene);
    void RemoveScene(BaseScene* scene, bool safely);
    void RemoveSceneSafely(BaseScene* scene) { RemoveScene(scene, true); }
    void RemoveScene(const char* className);
    void ClearScenes();
    void BringSceneToFront(BaseScene* scene);
    void BringSceneToFront(unsigned position);
    void SendSceneToBack(BaseScene* scene);
    void SendSceneToBack(unsigned position);
    void MoveSceneUp(BaseScene* scene);
    void MoveSceneUp(unsigned position);
    void MoveSceneDown(BaseScene* scene);
    void MoveSceneDown(unsigned position);
    void MoveSceneBelowScene(BaseScene* scene, const char* className);
    void ClearPermanentScenes();
    unsigned GetSceneId(BaseScene* scene) const;
    unsigned GetScenesCount() const { return (unsigned)scenes.size(); }
    Ptr<BaseScene> getCurrentScene() const { return mainScene; }
    Ptr<BaseScene> GetMainScene() const { return mainScene; }
    void SetMainScene(BaseScene* scene) { mainScene = scene; }
    void SetLoadingScene(BaseScene* scene);
    void ShowLoadingScene();
    void HideLoadingScene();
    bool IsLoadingSceneShown() const { return loadingSceneShown; }
    size_t GetRemovedScenesCount() const { return removedScenes.size(); }

    // Sessions.
    // By reference: the computer opponent's search asks for the session
    // many times a leaf, and a copy costs two atomic counts.
    const Ptr<GameSession>& getGameSession() const { return session; }
    void changeGameSession(const Ptr<GameSession>& next, bool immediately);

    // Data providers.
    void AddDataProvider(DataProvider* provider);
    void EraseDataProvider(DataProvider* provider);
    Ptr<DataProvider> GetDataProvider(const char* className);
    void RegisterDataListener(const WeakPtr<DataListener>& listener, const char* className);
    void OnLoginNotifyProviders(OnlineAccount* account);
    void ResetProviders(OnlineAccount* account);

    // Configuration, options, window mode, renderer choice, server requests.
    void LoadConfig(const char* path);
    void SetConfig(Ptr<Config> tree);
    void LoadOptions(const char* name);
    void SetOptions(Ptr<Options> value) { options = value; }
    bool InitWindowWhenDeferred();
    void RequestWindowMode(bool fullscreen, int width, int height, float trialSeconds);
    void FinishWindowModeCountdown(bool keep);
    void SaveWindowModeOptions();
    static void SetWindowPlatform(const WindowPlatform& platform);
    static WindowPlatform GetRealWindowPlatform();
    OskelRendererType GetRendererType() const;
    static const char* GetRendererTypeName(int type);
    static int GetRendererTypeFromName(const char* name);
    // Rewrites the renderer line of "s3e.icf", keeping its other settings.
    bool ChangeRendererAfterRestart(OskelRendererType type);
    bool ProcessConfigMessage(NetMessageConfig* message);
    void SendAskFiles(const std::vector<String>& names);
    void SendAskFile(const String& name);
    void AskWaitingFilesToDownload();
    void ProcessReceiveFiles(Config* data);
    // The folder received files are confined to.
    static const char* GetDownloadFolder();

    // Other services.
    void ForceScreenAwake(float seconds) { keepAwakeTime = std::max(keepAwakeTime, seconds); }
    // Seconds the screen is still kept awake.
    float GetScreenAwakeTime() const { return keepAwakeTime; }
    void SetRenderer(Renderer* value);
    Renderer* GetRenderer() const { return renderer.get(); }
    void RegisterNetMsgListener(const char* typeName, NetMessagesListener* listener, int priority);
    Ptr<BaseEvent> CreateEventFromArchive(Serializer& serializer);
    static int32_t KeyboardHandler(void* systemData, void* userData);
    void HandleKeyboardEvent(s3eKeyboardEvent* event);
    void UpdateKeyRepeat(float ms);
    // Releases the default resource group (the scenes' default release).
    void ReleaseDefaultResources();

    TimerManager& GetTimerManager() { return timerManager; }
    NetClient* GetNetClient() const { return netClient.get(); }
    VirtualScreen* GetVirtualScreen() const { return virtualScreen.get(); }
    Camera2D* GetCamera() const { return camera.get(); }
    MusicManager* GetMusicManager() const { return musicManager.get(); }
    Config* GetConfig() const { return config.get(); }
    Options* GetOptions() const { return options.get(); }
    const AppLanguages& GetLanguages() const { return languages; }
    Random& GetRandom() { return random; }
    Random& GetRandom2() { return random2; }
    bool IsDestroying() const { return destroying; }
    // The developer flag: a key chord and the developer console toggle it.
    bool IsDebugMode() const { return debugMode; }
    void SetDebugMode(bool on) { debugMode = on; }
    void SetNetUpdatesEnabled(bool value) { netUpdatesEnabled = value; }
    bool AreNetUpdatesEnabled() const { return netUpdatesEnabled; }
    const std::set<String>& GetRequestedFiles() const { return requestedFiles; }
    const std::map<int, RepeatKeyEvent>& GetRepeatKeys() const { return repeatKeys; }
    // Whether a key was down when the key event now handled happened, by
    // the events delivered so far: 1 down, 0 up, -1 no event of it yet. The
    // platform's per-frame state lags behind when a modifier and its key
    // come in the same frame (a quick Ctrl+Z).
    int KeyDownAtEvent(int key) const {
        const auto found = keysDown.find(key);
        return found == keysDown.end() ? -1 : int(found->second);
    }

    // Read and written by the main loop and by the game.
    bool defaultFullscreen = true;
    int32_t defaultWindowWidth = 0;
    int32_t defaultWindowHeight = 0;
    float windowModeCountdown = 0;
    bool windowModeChanged = false;
    bool quitRequested = false;
    int32_t version = 0;
    int32_t clientApiVersion = 0;
    float timeScale = 1.0f;
    bool skipNextFrameTime = false;
    bool debugMode = false;
    bool frameRateResetRequested = false;
    bool frameRateTemporaryRequested = false;
    bool frameRateSetRequested = false;
    uint32_t requestedFrameRate = 30;
    float keyRepeatDelay = 700.0f;
    float keyRepeatInterval = 70.0f;
    bool backKeyDown = false;
    bool drawDebug = true;
    uint64_t sceneChangeTime = 0;
    bool screenSaverEnabled = true;
    float keepAwakeTime = 0;

protected:
    void applyPins();
    void showLoadingSceneNow();
    void changeMainScene();
    void removeInvalidScenes();
    void setWindowMode(bool fullscreen, int width, int height);
    void endWindowTrial(bool keep);
    bool windowModeFromOptions(bool& fullscreen, int& width, int& height) const;
    int scenePosition(const BaseScene* scene) const;
    void dropRepeatsOf(const BaseScene* scene);
    // Services of other engine modules that the game object drives.
    void DecideResourceVariant();
    void ScreenToVirtualChanged(const CIwFMat& screenToVirtual);
    void ResetGestures(BaseScene* scene);
    void AdvanceAnimationRun();

    bool loadingSceneShown = false;
    std::vector<Ptr<BaseScene>> scenes;
    Ptr<BaseScene> mainScene;
    Ptr<BaseScene> nextMainScene;
    Ptr<BaseScene> loadingScene;
    std::vector<Ptr<BaseScene>> removedScenes;
    Ptr<GameSession> session;
    Ptr<GameSession> nextSession;
    bool sessionChangeRequested = false;
    Ptr<VirtualScreen> virtualScreen;
    Ptr<Camera2D> camera;
    Ptr<MusicManager> musicManager;
    Ptr<NetClient> netClient;
    AppLanguages languages;
    Random random;
    Random random2;
    Ptr<Config> config;
    Ptr<Options> options;
    TimerManager timerManager;
    Ptr<Renderer> renderer;
    bool netUpdatesEnabled = true;
    bool destroying = false;
    std::vector<Ptr<DataProvider>> dataProviders;
    std::set<String> requestedFiles;
    std::map<int, RepeatKeyEvent> repeatKeys;
    std::map<int, bool> keysDown;
    bool keyboardRegistered = false;
};

} // namespace Brask
