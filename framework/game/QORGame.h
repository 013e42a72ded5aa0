#pragma once
// The framework's game object: the frame's event processing at the speed
// of the current state, scene changes, pause, resume and exit with the
// crash marker, the language string tables loaded on demand, loading a
// saved game, the achievements and profiles stores, the social-services
// hub and the remote-control message. The system scenes, the analytics
// front end and the developer console come with their own work; every call
// here tolerates their absence.
#include "BraskBaseGame.h"
#include "BraskGestureAccepter.h"
#include "BraskHttpRequest.h"
#include "BraskNetClientStatus.h"
#include "BraskPlayerID.h"
#include "BraskResource.h"
#include "BraskSavedFilesUploader.h"
#include "BraskTimer.h"
#include "QORAnalytics.h"
#include "QOREventSession.h"
#include "QORHeldMoves.h"
#include "QORPushTokenMessages.h"
#include "QORGameSocialServices.h"
#include "QORProfiles.h"
#include "QORReconnectScene.h"
#include "QORStringManager.h"
#include "FastDelegate.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace QOR {

class Achievements;
class NetChatMessage;
class Component;
class OnlineSessionDescription;
class PuppetMasterMsg;
class PopupScene;
class Profile;
class Profiles;

class Game : public Brask::BaseGame {
public:
    // A per-frame delegate: called with the frame's milliseconds.
    typedef fastdelegate::FastDelegate1<float, void> FrameDelegate;

    // Makes the user-interface manager when none exists and becomes the
    // engine's gesture dispatcher.
    Game();
    ~Game() override;

    void init() override;
    // Sets the main loop back to its default frame rate after this frame.
    // While an event session loads the switch happens at once, without the
    // loading scene; otherwise the engine switches on its next update.
    void changeScene(const Brask::Ptr<Brask::BaseScene>& scene) override;
    // False while an event session loads.
    bool IsAbleToHideLoadingScene() override;
    // The game's first scene; nothing here.
    virtual void StartFirstScene() {}

    // Pause deletes the crash marker, resume writes it, exit deletes it.
    void OnPauseMethod() override;
    void OnResumeMethod() override;
    void OnExitMethod() override;
    // The marker "crashcheck": {"running": true} in the binary form.
    void CrashCheckSetRunning();
    // True when the platform reported an error deleting it.
    bool CrashCheckSetExited();
    // Sets the crash flag when the marker exists: the last run was killed.
    void CrashCheckDidCrashed();
    bool HasDetectedCrash() const { return crashDetected; }

    // Keys reach the user-interface manager first.
    int ProcessKeyEvent(s3eKeyboardEvent* event) override;
    void OnKeyboardHeightChanged(float height) override;
    bool CloseVirtualKeyboard();
    // 0.7 on notched layouts and on surfaces wider than 2000 pixels, else 1.
    virtual float GetUIScaling() const;

    void AddFrameDelegate(const FrameDelegate& delegate) { frameDelegates.push_back(delegate); }
    void RemoveFrameDelegate(const FrameDelegate& delegate);

    // The first input-taking scene from the top with an accepter that
    // accepts the event; otherwise every such scene hears of the miss.
    Brask::GestureAccepter* GetGestureAccepter(float x, float y, const char* eventName);
    // To the scene the accepter was found in, unless it is paused.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    Brask::GestureDispatcher* GetGestureDispatcher() const;
    // A prepared new session becomes the current one.
    void ActiveNewSession();

    // Multiplied into a correlated drag's offset.
    float dragOffsetScale = 1.0f;

    // The framework's name for the client, the "appID" of every notice.
    Brask::String GetApplicationIdentifier() override { return "QOR"; }

    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    void ProcessEvents(float ms) override;
    // The engine update runs at the current state's speed.
    bool update(float ms) override;

    // ---- popups ----
    // The resource group of the popups' pictures ("popup").
    static const Brask::ResourceGroup RG_POPUP;
    // Builds a 1200 x 250 popup (scaled by the interface scale, centred at
    // the top of the canvas, 120 lower on a portrait screen with cut-outs)
    // with the text as markup, an optional background (nine-patch on
    // request) and icon, and shows it through ShowPopup. Callers escape
    // text that came from outside.
    void CreateAndShowPopup(const Brask::String& text, const Brask::String& background, const Brask::String& icon,
                            int durationMs, const Brask::String& sound, bool ninePatch, const Brask::String& font,
                            int fontSizeScale, Brask::Config* data);
    // Queues the popup on the popup scene, put on the stack first when needed.
    virtual void ShowPopup(Brask::Ptr<Component> popup, int durationMs, const Brask::String& sound,
                           Brask::Config* data);
    // The popup scene on the stack: persistent, pinned to the front, its tap
    // and hide events routed to OnPopupTapped and OnPopupHidden.
    void CreatePopupScene();
    // The horizontal span, in canvas units, that the shown friends panel
    // (its list and an open chat window) takes; false while it is not shown.
    bool FriendPanelSpan(float& left, float& right);
    PopupScene* GetPopupScene() const { return popupScene.get(); }
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;
    virtual void ShowPopupNotification(const Brask::String&, int) {}
    virtual void OnPopupTapped(Brask::Config*) {}
    virtual void OnPopupHidden(Brask::Config*) {}
    // Where the shown popup's centre stands this frame, given where it was
    // placed; the game keeps it off what its screens show beneath.
    virtual float PopupCentreY(const Component&, float placedY) { return placedY; }
    // The framework's notices in fixed English; the game localises them.
    virtual void CreateAndShowRescueMissionAvailablePopup();
    virtual void CreateAndShowTurnStartPopup(const Brask::String& sessionName, const Brask::SessionId& sessionId);
    virtual void CreateAndShowFriendReqPopup(const Brask::String& login);
    // A friend request for a login that no user has.
    virtual void CreateAndShowUserNotFoundPopup(const Brask::String& login);
    virtual void CreateAndShowRemoveFriendPopup(const Brask::String& login);
    virtual void CreateAndShowIgnoreUserPopup(const Brask::String& login);
    virtual void CreateAndShowUnignoreUserPopup(const Brask::String& login);
    virtual void CreateAndShowWrongVersionPopup();
    virtual void CreateAndShowConnectionFailedPopup(const Brask::String& reason);
    virtual void CreateAndShowLiveJoinPopup(const Brask::String& login, const Brask::String& sessionName, bool autoStart);
    virtual void CreateAndShowliveFullPopup(const Brask::String& login, const Brask::String& sessionName, bool autoStart);
    virtual void CreateAndShowLiveStartedPopup(const Brask::String& sessionName, const Brask::SessionId& sessionId);

    // The friends corner, disabled while a session loads, takes taps again.
    virtual void OnSessionLoadingFinished();
    // ---- connection overlay ----
    // Puts the overlay on the stack when none is there (waiting as asked;
    // a session-load wait only on creation), then shows its indicator.
    // Nothing while the overlay is switched off.
    void ShowConnectionScene(bool waitForEvent, bool waitForSessionLoad);
    // Removes the overlay at the end of the update, unless asked to keep
    // one that waits for an event.
    void HideConnectionScene(bool keepWhileWaiting);
    // Shows the overlay's panel when one is up.
    virtual void OnConnectionLost();
    // Removes the overlay at once; the game goes on from there.
    virtual void QuitGame();
    // The overlay's "Reconnect": a failed or closed client opens the
    // connection again for the active profile; one still trying keeps its
    // attempt. The panel may show again if it fails.
    void ReconnectNow();
    // Whether the player is where a lost connection must be shown: an
    // online game or the lobby; the game adds places of its own.
    virtual bool IsPlayerOnline();
    // The status strip's text for the connection's status, as markup.
    virtual Brask::String LostConnectionText(const Brask::NetClientStatus& status);
    // The overlay's texts in the player's language, just before an overlay
    // is made from the settings; the framework keeps its English.
    virtual void LocalizeReconnectSettings(ReconnectSceneSetting&) {}
    // The crash report scene over the uploader, when there is one.
    void ShowCrashReportScene(const std::vector<Brask::String>& files);
    ReconnectSceneSetting& GetReconnectSettings() { return reconnectSettings; }
    ReconnectScene* GetConnectionScene() const { return connectionScene.get(); }
    Brask::SavedFilesUploader* GetCrashReportUploader() const { return crashReportUploader.get(); }
    // From the configuration's "crashReport" mapping ("url", "gameID").
    void CreateCrashReportUploader();
    // Whether ShowConnectionScene shows anything, and whether the overlay
    // keeps touches from the scenes below while it waits.
    bool connectionSceneEnabled = true;
    bool connectionSceneBlocksInput = true;

    // ---- language string tables ----
    // Loads pathPrefix + language + ".yaml" (pathPrefix + "EN.yaml" when that
    // file is missing) into a new table named `name`, stored under `table`.
    void AddStringManager(const Brask::String& table, const Brask::String& pathPrefix,
                          const Brask::String& language, Brask::String name);
    // The stored table; otherwise whatever TryToLoadStringsForStringManager loads.
    virtual Brask::Ptr<StringManager> GetStringManager(const Brask::String& table);
    // The game loads its tables here; null for a name it does not know.
    virtual Brask::Ptr<StringManager> TryToLoadStringsForStringManager(const Brask::String&) { return nullptr; }
    // The option "language", "EN" without options.
    virtual Brask::String GetCurrentLanguage() const;
    Brask::String GetCurrentLanguageAsString() const { return GetCurrentLanguage(); }
    // A language code as it may enter a file name: a code of the
    // configuration's list or of the shape "DE", "pt-BR"; else "EN" (logged).
    Brask::String GetLanguageForFiles(const Brask::String& code) const;
    virtual void ChangeLanguage(Brask::String) {}
    size_t GetLoadedStringTablesCount() const { return stringManagers.size(); }

    // ---- profiles, achievements, local data ----
    // The active profile's gender, 0 without one.
    int GetActiveGender() const;
    // The "Achievements" provider's definitions afresh, with no progress:
    // the caller loads the profile's progress after it.
    void ResetAchievements();
    // Resets the achievements, loads the new profile's progress, hands it to
    // the platform's social services and, for a linked profile, turns
    // synchronisation on.
    virtual void OnProfileChanged(const Brask::Ptr<Profile>& profile);
    // Deletes the player's local data and ends the main loop after this frame.
    void ClearDataRam();
    // The bug report text, with the game's data, onto the clipboard.
    void CopyBugReportToClipboard();
    virtual Brask::String CreateBugReportData() { return Brask::String(); }
    // Hooks the game may fill: an online account's record changed; the
    // developer picked another account server.
    virtual void OnOnlineAccountUpdate(Brask::OnlineAccount*) {}
    virtual void DebugOnLoginServerChanged() {}
    // The developer console's way to make a profile the active one. A game
    // may do more; by default the store makes the profile of that name
    // active (the benchmark and fuzzing games derive this class too).
    virtual void DebugChangeProfile(Profile& profile);
    GameSocialServices& GetGameSocialServices() { return socialServices; }

    // ---- platform push-messaging and review hooks ----
    // The platform has a new token: it goes to the server.
    virtual void OnFirebaseRegistered();
    virtual void OnReceivePushNotification(Brask::String) {}
    virtual void OnLaunchThroughNotification(Brask::String) {}
    virtual void OnInAppReviewRequestResultCallback(bool) {}

    // Whether a live session the lobby reports as started is loaded by itself.
    bool autoLoadStartedLiveSessions = true;

    // Builds the game's session for a save name; null when it cannot.
    virtual Brask::Ptr<EventSession> CreateSessionFromFile(const Brask::String&) { return nullptr; }
    // Whether the game lets a running session be reloaded from the server.
    virtual bool IsAbleToReloadSession() { return true; }
    // Plays the current game again from its start; the game knows how.
    virtual void RestartGame() {}
    // Makes a session of the save current and starts replaying its log.
    virtual bool LoadGameFromFile(const Brask::String& name);
    // The same, keeping only the events 0 to n.
    bool LoadGameFromFileWithEventsCnt(const Brask::String& name, int n);

    Brask::Ptr<Achievements> GetAchievements();
    Brask::Ptr<Profiles> GetProfiles() const { return profiles; }
    Brask::Ptr<Profile> GetActiveProfile() const;
    // The active profile's online account; null without a profile or account.
    Brask::Ptr<Brask::OnlineAccount> GetActiveProfileOnlineAccount() const;
    // The account server of the active profile's account; without an
    // account the production server (0), the only one this client selects.
    int GetActiveLoginServerIndex() const;
    void SetProfiles(const Brask::Ptr<Profiles>& value) { profiles = value; }

    // Set while a session is rebuilt from the server's data: the session's
    // events then go through the manager's ProcessEvent even while loading.
    bool IsReloadingSession() const { return reloadingSession; }
    void SetReloadingSession(bool value) { reloadingSession = value; }
    bool IsConnectionSceneWaitingForEvent() const;
    bool IsConnectionSceneWaitingForSessionLoad() const;

    // ---- platform services and analytics (QORGamePlatform.cpp) ----
    // The push callbacks of the platform are registered by init and
    // removed by the destructor; the game's hooks above hear them.
    void RegisterPlatformCallbacks();
    void UnregisterPlatformCallbacks();
    // The platform's review request; false where it has no prompt.
    bool TryShowInAppReview();
    // The analytics client, and the front end that init makes over it.
    AnalyticsTool& GetAnalyticsTool() { return *analyticsTool; }
    IAnalytics* GetAnalyticsInterface() const { return analyticsFrontEnd.get(); }

    // Replaces the analytics front end by a new one over the analytics tool.
    void InitAnalytics();
    // The analytics service's application key; none here.
    virtual Brask::String GetFlurryAPPID() { return Brask::String(); }

protected:
    std::unique_ptr<AnalyticsTool> analyticsTool{new AnalyticsTool(*this)};
    std::unique_ptr<IAnalytics> analyticsFrontEnd;

public:
    // ---- entering an online session (load data, reload, reconnect) ----
    typedef fastdelegate::FastDelegate1<Brask::Ptr<Brask::ConfigMapping>, void> SessionDataHandler;
    // Shows the overlay waiting for the session and holds back the running
    // session's new events until the answer is applied.
    void StartWaitingForSessionLoad();
    void OnLoadSessionRequestSend(const Brask::SessionId& id) override;
    void LoadSessionFromPush(const Brask::SessionId& id);
    virtual void SessionIsLoadingByPush(const Brask::SessionId&) {}
    virtual void SessionLoadingByPushCanceled() {}
    // The session re-entered after a login: the push session while one
    // loads, else the running online session; -1 for none.
    virtual Brask::SessionId GetCurrentSessionIDAfterLogin(bool enter);
    bool OnSessionResponse(Brask::ConfigMapping* reply) override;
    void SetLoadDataConfig(Brask::Ptr<Brask::ConfigMapping> data);
    Brask::Ptr<Brask::ConfigMapping> GetLoadDataConfig() const { return loadData; }
    // The held answer, applied once a frame: to the handler when one is
    // set, as a reload of the running session, or as a new session.
    void ProcessSavedSessionLoadingData();
    void ProcessLoadSession(Brask::Ptr<Brask::ConfigMapping> data);
    // The saved log, then the queued events, then the held answer's events
    // after the last one the client has seen.
    std::vector<Brask::Ptr<Brask::BaseEvent>> CreateListOfServerEvents();
    const std::vector<Brask::Ptr<Brask::BaseEvent>>& GetServerEvents() const { return serverEvents; }
    void SetSessionDataHandler(const SessionDataHandler& handler) { sessionDataHandler = handler; }
    bool IsWaitingForSessionLoad() const { return waitingForSessionLoad; }
    bool IsLoadingByPush() const { return pushLoading; }
    virtual bool CreateEveSession(Brask::Ptr<Brask::ConfigMapping>) { return false; }
    virtual Brask::Ptr<EventSession> CreateOnlineSession(const OnlineSessionDescription&) { return nullptr; }
    virtual void StartLoadedSession(EventSession*) {}
    virtual void OnSessionLoadError(const Brask::SessionId&, const Brask::String&) {}
    virtual void OnSessionLoadingStarted() {}
    virtual void SetThisPlayerPuppetMaster() {}
    bool IsNewSessionPrepared() const { return preparedSession != nullptr; }
    // Network events queue for the session, or join its log while events
    // of its own are still to be replayed.
    void ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) override;
    // "user_online_games_info": kept; a turn started elsewhere is told.
    void ProcessUserOnlineGamesInfo(Brask::NetMessageConfig* config) override;
    Brask::Ptr<Brask::ConfigMapping> GetActiveUserOnlineGamesInfoData() const;
    int GetNumberOfGamesActiveUserIsOnTurn() const;
    void GetSessionIDsOfGamesActiveUserIsOnTurn(std::vector<int>& ids) const;
    // "url_news_data": kept in "urlNewsData.yaml" (binary form, mode 0).
    void ProcessUrlNewsData(Brask::NetMessageConfig* config) override;
    void SetUrlNewsData(Brask::Ptr<Brask::ConfigMapping> data);
    Brask::Ptr<Brask::ConfigMapping> GetUrlNewsData() const;

    // ---- connection hooks ----
    void OnRawConnectionEstablished();
    void OnConnectionEstablished();
    void ProcessServerConnectionEstablished() override;
    Brask::SessionId HandleServerConnectedActions();
    void OnNetMessageAck(unsigned id) override;
    void OnNetClientFailed() override;
    // An online board left with moves the server has not taken: they are
    // held and sent from wherever the player is once the client is back.
    void OnLeavingSession(Brask::GameSession& leaving) override;
    // The running board's moves just went out: written to disk until the
    // server has them, in case the program is killed meanwhile.
    void KeepUnsentMoves(EventSession& running);
    // The main loop has ended: a running board's moves are held as when it is left.
    void Release() override;
    HeldMoves& GetHeldMoves() { return heldMoves; }
    // The server went on without held moves: the player says whether they
    // are given up (HeldMoves::Answer); the framework keeps them.
    virtual void AskToGiveUpHeldMoves(const HeldMoves::Entry&) {}
    // Each frame: the waiting overlay's panel once the connection has
    // failed or stayed away too long, and the status strip wherever the
    // player is online while the connection is away.
    void UpdateLostConnection(float ms);
    // A new overlay from the settings, on the stack, blocking as allowed.
    void CreateConnectionScene();
    // Saves the profiles, which took the login's reply over.
    virtual void UpdateAccountAfterLogin(Profile& profile, const Brask::LoginServer::LoginResult& result);
    // What a failed login means to the player is the game's to show.
    virtual void HandleGenericLoginError(const Brask::LoginServer::LoginResult&) {}
    void MoreGamesUpdateCheck();
    // Remote control: marks a pending load of that session, else goes to
    // the running event session; false when neither takes it.
    bool ProcessPuppetMasterMessage(const PuppetMasterMsg& message);
    // The connection data events of the net client; false for others.
    bool ProcessConnectionDataEvent(const Brask::Ptr<Brask::DataEvent>& event);
    // Every provider that follows the online account, in list order.
    void forEachNetProvider(const std::function<void(Brask::NetMessagesDataProvider&)>& action);

protected:
    Brask::Ptr<Brask::ConfigMapping> loadData;
    SessionDataHandler sessionDataHandler;
    bool waitingForSessionLoad = false;
    bool pushLoading = false;
    Brask::SessionId pushSessionId{0};
    std::vector<Brask::Ptr<Brask::BaseEvent>> serverEvents;
    Brask::Ptr<EventSession> preparedSession;
    Brask::Ptr<Brask::ConfigMapping> userOnlineGamesInfo;
    // The live session the game is about to load; its turn needs no popup.
    Brask::SessionId sessionToLoadAfterLiveStart{0};

    class Dispatcher;
    // Makes the game the gesture engine's dispatcher once one runs.
    void RegisterDispatcher();
    std::unique_ptr<Dispatcher> dispatcher;
    bool dispatcherRegistered = false;
    bool ownsUIManager = false;
    std::vector<FrameDelegate> frameDelegates;
    Brask::Ptr<Profiles> profiles;
    bool reloadingSession = false;
    ReconnectSceneSetting reconnectSettings;
    Brask::Ptr<ReconnectScene> connectionScene;
    HeldMoves heldMoves;
    void holdMovesOf(Brask::GameSession& leaving, bool programEnds);
    // Frame time without a connection, and whether this loss has shown
    // the panel (once, until the player asks for a new attempt).
    float offlineMs = 0;
    bool lostPanelShown = false;
    std::unique_ptr<Brask::SavedFilesUploader> crashReportUploader;
    bool crashDetected = false;
    std::map<Brask::String, Brask::Ptr<StringManager>> stringManagers;
    GameSocialServices socialServices;
    Brask::Ptr<PopupScene> popupScene;

private:
    // A framework notice: info background, default font, scale 72.
    void ShowInfoPopup(const Brask::String& text, int durationMs, int fontSizeScale = 72, Brask::Config* data = nullptr);

    // ---- answering the server: notices, lobby information, push token, accounts ----
public:
    // The configuration notices, stamped with "gameID", "version" and
    // "appID". Only the dropped-session notice is kept by the net client
    // for a reconnect.
    virtual void SendClientOnlineState(Brask::BraskOnlineState::OnlineState state, Brask::Ptr<Brask::ConfigMapping> data);
    virtual void SendDroppSession(const Brask::SessionId& session, int userId);
    // Nothing for an empty text.
    virtual void SendLobbyChat(int gameId, int userId, const Brask::String& msg);
    virtual void SendUserIsInLobbySession(int gameId, const Brask::SessionId& session, int userId);
    virtual void SendReportInapropriateChatLobbyMsg(int gameId, int userId, int reporterId, const Brask::String& msg);
    virtual void SendReportInapropriateChatSessionMsg(const Brask::SessionId& session, int userId, int reporterId,
                                                      const Brask::String& msg);
    void SendMoveToSlot(const Brask::SessionId& session, int userId, int slotId);
    // Sends `data` under the query with the stamp added to it.
    virtual void PreloadAndSendConfigEvent(Brask::ConfigMapping* data, const char* query);
    // Through the chat provider; nothing without one.
    virtual void SendLobbySessionChat(const Brask::SessionId& session, const Brask::String& text, Brask::Config* data);
    // The text to show for a server's chat line; the game translates.
    virtual Brask::String LocalizeServerMsg(const NetChatMessage& message);
    void SendTimezoneToServer();

    // The platform's push token, empty when it has none.
    Brask::String GetFirebaseToken() const;
    bool IsFirebaseTokenValid(const Brask::String& token) const;
    void SendFirebaseTokenToServer();
    // Registers the token for every profile with an online account when
    // the token, the profiles or (checked on request) the language changed,
    // or the last upload is a week old. False when nothing was sent.
    virtual bool SendUpdateFirebaseCloudMessagingToken(bool checkLanguage);
    void OnFirebaseTokenUpdateResponse(const UserIdSet& users, const Brask::String& token,
                                       const Brask::String& language);
    // Asks the server to forget the token for the profile's user; false
    // when the profile has none there or nothing could be sent.
    bool DoSendRemoveFirebaseCloudMessagingToken(Brask::Ptr<Profile> profile);
    virtual void OnFirebaseTokenRemovalResponse(bool success, const Brask::UserId& userId, const Brask::String& token);
    // A token equal to this is never sent.
    static const char* const REJECTED_FIREBASE_TOKEN; // "BLACKLISTED"

    // Hides the engine's: stores received files, then the engine's dispatch.
    bool ProcessConfigMessage(Brask::NetMessageConfig* config);
    // Each entry of the message's "messages" becomes a line of the lobby
    // scene's chat, when the lobby scene is the main scene. Logins, session
    // and winner names and chat texts are escaped.
    void ProcessServerLobbyInfo(Brask::NetMessageConfig* config, bool batch) override;
    virtual Brask::String ProcessSessionStartedInfo(Brask::ConfigMapping* entry);
    virtual Brask::String ProcessSessionFinishedInfo(Brask::ConfigMapping* entry);
    virtual Brask::String ProcessUserRankUpdateInfo(const Brask::String& login, int rank);
    virtual Brask::String ProcessQuickMatchSearchStartedInfo(const Brask::String& login, int rankLow, int rankHigh);
    virtual Brask::String ProcessQuickUserInLobbyInfo(const Brask::String& login);
    virtual Brask::String ProcessLobbyChatMsgLobbyInfo(const Brask::String& login, const Brask::String& msg);
    Brask::String CreateSessionStartedMsg(const Brask::String& sessionName);
    Brask::String CreateSessionFinishedMsg(const Brask::String& sessionName, const Brask::String& winnerLogin);
    // The live start timer's handler: loads the remembered session unless
    // the game is in it already.
    void LoadJustStartedLiveSession();
    bool IsLiveStartTimerRunning() const { return liveStartTimer && liveStartTimer->running; }
    const Brask::SessionId& GetSessionToLoadAfterLiveStart() const { return sessionToLoadAfterLiveStart; }

    // Links the signed-in game-centre player to the active account.
    void RecordGameCenterOnline();
    void RecordGameServices();
    // Asks the account host which accounts are connected to the signed-in
    // platform accounts; one request at a time.
    virtual void CheckForConnectedAccounts();
    void OnHTTPResponse(Brask::HttpRequest* request, void* userData);
    // The account host's answer, a sequence; the game acts on it.
    virtual void ProcessConnectedAccounts(Brask::ConfigSequence*) {}
    bool IsConnectedAccountsRequestPending() const { return connectedAccountsRequest != nullptr; }
    // The path of the connected-accounts request on the account host.
    static const char* const HTTP_API_CONNECTED_ACCOUNTS; // "connected_accounts.php"
    // A profile not linked to its account forgets it; the connection closes.
    void LogoutOnline();
    void GoOffline();
    void OpenAppStore(const Brask::String& appId);
    virtual void OpenAppStore() {}

protected:
    // The lobby's events for the game object; false for other events.
    bool ProcessLobbyDataEvent(const Brask::Ptr<Brask::DataEvent>& event);
    // The server's token replies; the disconnection notices are heard from
    // init on (left to the net client after the listeners).
    void RegisterServerAnswerListeners();
    Brask::Ptr<Brask::HttpRequest> connectedAccountsRequest;
    std::unique_ptr<Brask::Timer> liveStartTimer;

    // ---- answers a window gave up waiting for (QORGameSessionAnswers.cpp) ----
public:
    const SessionDataHandler& GetSessionDataHandler() const { return sessionDataHandler; }
    // A window that asked for a session and no longer waits: the next
    // answer that no handler takes is dropped, so it neither reaches a
    // freed window nor loads a session nobody asked to enter.
    void DropNextSessionAnswer() { ++sessionAnswersToDrop; }
    int GetSessionAnswersToDrop() const { return sessionAnswersToDrop; }

protected:
    // True when the held answer was one to drop (it is gone then).
    bool DropAbandonedSessionAnswer();
    int sessionAnswersToDrop = 0;
    // ---- windows the lobby asks the game for (the game supplies them) ----
public:
    // A user's online profile; nothing in the framework.
    virtual void ShowProfileWindow(int /*userId*/) {}
    // A help text with an action that switches the hints off; nothing in
    // the framework.
    virtual void ShowHintWindow(const Brask::String& /*text*/, const std::function<void()>& /*doNotShowAgain*/) {}
};

// The platform services' callbacks: the user data is the game object.
struct FirebaseCallbacks {
    static int32_t firebaseTokenChanged(void* systemData, void* userData);
    static int32_t firebaseNotificationReceived(void* systemData, void* userData);
    static int32_t firebaseNotificationLaunch(void* systemData, void* userData);
};
struct InAppReviewCallbacks {
    static int32_t inAppReviewRequestResult(void* systemData, void* userData);
};

// The running game when it is a framework game, otherwise null.
Game* GetQORGame();

} // namespace QOR
