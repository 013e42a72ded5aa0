#pragma once
// The game's application object: the start-up in two phases (before the
// first frame, and on the third frame of the splash), the language string
// tables, the music, the loading scene, the interface scale and the layout
// refresh, the deferred scene changes, the running session, saved games and
// the headless switch.
#include "BraskResource.h"
#include "BraskEvents.h"
#include "BraskLoginServer.h"
#include "BraskNetClientStatus.h"
#include "QORGame.h"
#include "QORGameCenter.h"
#include "QORUIOnlineProfileWindow.h"
#include "VURNAnalytics.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QOR {
class Achievement;
class FriendList;
class FriendScene;
class NetChatMessage;
class OnlineSessionDescription;
}

namespace VURN {

class SpectateInputWindow;

class GameScene;
class GameSession;
class DataLoader;
class LoadingScene;
class Profile;
class Profiles;
class RateUsDialog;
class Sounds;
class StatsUploader;

// The resource group of the common resources ("vurn-common").
extern const Brask::ResourceGroup RG_COMMON;

class Game : public QOR::Game {
public:
    // Start-up settings of group NET: "AccountServer", a custom account
    // server (https only) added and selected; "TrustedCAFile", a PEM file of
    // authorities trusted besides the system's; "DnsServers", the name
    // servers ("ip" or "ip:port", comma-separated) that the HTTP client's own
    // DNS client asks beside the system's resolver (none: it stays off).
    static void ApplyNetSettings();
    // Song types: the main menu, age A to IV, war, the end of the game,
    // its final events and the credits (the last two reuse files).
    enum SongType {
        SONG_NONE = 0,
        SONG_MENU = 1,
        SONG_ANCIENT = 2,
        SONG_AGE1 = 3,
        SONG_AGE2 = 4,
        SONG_AGE3 = 5,
        SONG_AGE4 = 6,
        SONG_WAR = 7,
        SONG_END_GAME = 8,
        SONG_FINAL_EVENTS = 9,
        SONG_CREDITS = 10,
    };

    // Creates the card-data loader and the sound loader when none exist.
    Game();
    // Deletes the loader and the sound loader this game created.
    ~Game() override;

    // ---- start-up ----
    // Before the first frame: the framework's start-up, the language, the
    // loading scene, the common resources, the frame rate, the first scene.
    void init() override;
    // On the splash's third frame: social services, profiles, card data,
    // data providers, downloaded-language fonts, achievements.
    void InitAfterLoadingScene();
    // The splash scene becomes the current scene.
    void StartFirstScene() override;
    // A new loading scene, installed as the engine's.
    void CreateDefaultLoadingScreen();
    // Installs the kept loading scene again.
    void SetDefaultLoadingScene();
    LoadingScene* GetLoadingScene() const { return loadingScene.get(); }
    // The atlases, the numbers font and the three outline-font families.
    void LoadDefaultCommonResources();
    // When the option "sd" differs from the pictures in use: the common
    // resources are dropped and loaded again at the chosen resolution.
    // Nothing on a device that always uses the low resolution.
    void SwitchResolutionToOption();
    // A face searched first for glyphs, size 64, in each of the three families.
    void AddPriorityFont(const char* file, int offset);
    // The "fonts" pairs (file, offset) of a downloaded language's
    // information; at most 8, and only files inside the language's folder.
    void AddDownloadedLanguageFonts(const Brask::Config* languageInfo);
    // Those of the current language, when it is a downloaded one.
    void AddCurrentLanguageFonts();
    // Device, version, protocol version and renderer: "linux_1.0.0-7 Renderer:OpenGL".
    Brask::String GetBuildVersion() const { return GetBuildVersion((int)GetRendererType()); }
    // The same for a renderer type index.
    Brask::String GetBuildVersion(int rendererType) const;
    // Counts a frame the splash scene has drawn and answers the count: the
    // set-up runs at the end of the third.
    int CountSplashFrame();
    // Starts decoding the pictures the set-up and the main menu show first.
    void DecodeFirstPicturesAhead();
    // Once a frame: the pending scene change, the statistics uploader's
    // re-creation, then the framework's update.
    bool update(float ms) override;
    // The developer console with the window "VURN" of developer shortcuts
    // and the layout editor, drawn while developer mode is on.
    void DrawImGui() override;
    // Set by init when the first-launch marker was missing.
    bool IsFirstLaunch() const { return firstLaunch; }

    // A canvas of 2048 x 1536 units, fitted to the width, origin top left:
    // wide screens keep the width and lose height.
    void InitVirtualScreen(Brask::VirtualScreen& screen) override;
    void OnScreenChanged(const Brask::VirtualScreen& screen) override;
    // The game's events are registered under application id 2.
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override;

    // The visible canvas height over 1536; 1 before a screen exists.
    float GetScreenRatio() const;
    // Below 0.89 a screen counts as wide.
    bool IsWideScreen() const { return GetScreenRatio() < 0.89f; }
    // The scale from the virtual height (truncated, over 1536) when it is
    // 0.89 or more; otherwise the framework's answer.
    float GetUIScaling() const override;
    float GetRawUIScaling() const { return uiScaling; }
    // After a change of the interface scale: the screens it concerns in a
    // fixed order (the statistics page closes), then every other open one.
    void ResizeUI();
    // The developer's scale steps: moves the interface scale by `delta`
    // (never below kMinUIScaling), stores it as the option "uiScale" and
    // lays every open screen out again. A later screen change derives the
    // scale from the canvas height anew.
    static constexpr float kMinUIScaling = 0.1f;
    void StepUIScaling(float delta);
    // Parses the layered building pictures of age III into the picture cache.
    void ParseAllPsds();

    // ---- texts ----
    // One of the thirteen tables, from its file in the current language
    // (else English); null for any other name.
    Brask::Ptr<QOR::StringManager> TryToLoadStringsForStringManager(const Brask::String& name) override;
    Brask::Ptr<QOR::StringManager> GetGTexts() { return GetStringManager("gameStrings"); }
    Brask::Ptr<QOR::StringManager> GetTTexts() { return GetStringManager("tutorialStrings"); }
    Brask::Ptr<QOR::StringManager> GetCommonTexts() { return GetStringManager("common"); }
    Brask::Ptr<QOR::StringManager> GetChTexts() { return GetStringManager("challengeStrings"); }
    // Drops every loaded table unless the language is the current one and
    // a table is loaded; tables load again in the option's language.
    void ChangeLanguage(Brask::String lang) override;
    // Changes the language, then stores and saves the option.
    void SetAndSaveLanguage(Brask::String lang);
    // The title font: "#benguiat" for the language option "EN" exactly, else "#merri".
    Brask::String GetBenguiatFontByLang() const;
    // The text of a key of the game texts; the key itself when missing.
    Brask::String GetGText(const char* key);

    // ---- scene changes ----
    // What the next frame's update does to leave the current screen.
    enum ChangeSceneType : int32_t {
        CST_NONE = 0,
        CST_MAIN_MENU = 1,
        CST_LOBBY = 2,
        CST_CHALLENGES = 3,
        CST_CHALLENGES_EXP = 4,
        CST_CHALLENGES_MIX = 5,
        CST_LAST_SINGLEPLAYER = 6,
        CST_LAST_CHALLENGE = 7,
        CST_RELOAD_ONLINE_GAME = 8,
    };
    // Each request only stores its code; a later request of the same frame
    // replaces an earlier one.
    void GoToLobby() { pendingSceneChange = CST_LOBBY; }
    void GoToChallenges() { pendingSceneChange = CST_CHALLENGES; }
    void GoToChallengesExp() { pendingSceneChange = CST_CHALLENGES_EXP; }
    void GoToChallengesMix() { pendingSceneChange = CST_CHALLENGES_MIX; }
    void GoToStartLastSingleplayer() { pendingSceneChange = CST_LAST_SINGLEPLAYER; }
    void GoToStartLastChallenge() { pendingSceneChange = CST_LAST_CHALLENGE; }
    void ReloadOnlineGame() { pendingSceneChange = CST_RELOAD_ONLINE_GAME; }
    // Back to the main menu from a running game.
    void KickThisPlayerFromSession() { pendingSceneChange = CST_MAIN_MENU; }
    // A new main menu replaces the current scene (after a settings change).
    void GoToMainMenu() { pendingSceneChange = CST_MAIN_MENU; }
    // Removes the reconnect overlay at once, then back to the main menu.
    void QuitGame() override;
    ChangeSceneType GetPendingSceneChange() const { return pendingSceneChange; }
    // The challenge won for the first time by the game that just ended; the
    // challenges screen plays its win effect once, then clears it.
    const Brask::String& GetLastCompletedChallenge() const { return lastCompletedChallenge; }
    void SetLastCompletedChallenge(const Brask::String& id) { lastCompletedChallenge = id; }
    // The end of a challenge game: the result goes to the card set's progress;
    // a first win becomes the last completed challenge and the challenge
    // achievements are brought up to date. The previous best, -1 for none.
    static int RecordChallengeResult(int cardSet, const Brask::String& scenario, int result);
    // Carries a change out at once: the session is cleaned up and dropped,
    // then the new scene or saved game takes over. Called by update only.
    void GoTo(ChangeSceneType code);
    // Clears the particle effects, drops the engine's current session and
    // tells the net client that no session event has been received.
    void GameCleanUp();

    // ---- sessions ----
    Brask::Ptr<GameSession> GetVURNGameSession() const;
    // The same players, card set and options again from the beginning;
    // nothing without a current session.
    void RestartGame() override;
    // A game session built from the session-info file of a save; null and a
    // notice when the file is missing or unreadable, or the configuration
    // seats no game.
    Brask::Ptr<QOR::EventSession> CreateSessionFromFile(const Brask::String& name) override;
    // A saved chapter (above 1) is copied over the tutorial's autosave and
    // loaded; otherwise a new tutorial game starts for the active profile.
    void StartTutorial(int chapter);
    // StartTutorial on the next frame's update, with the scene changes:
    // the running game is never replaced inside its own gesture handling.
    void StartTutorialLater(int chapter) { pendingTutorialChapter = chapter; }
    int GetPendingTutorialChapter() const { return pendingTutorialChapter; }
    // Whether the autosave of a game type holds more than 50 events per
    // configured player; false without players or a readable configuration.
    bool IsGameInAdvancedState(int gameType) const;
    // Null until a screen with the friends corner first opens for a profile.
    QOR::FriendList* GetFriendList() const { return friendList.get(); }
    // ---- profiles ----
    // The active profile when it is this game's kind of profile, else null.
    Brask::Ptr<Profile> GetActiveVURNProfile() const;
    // The profile store when it is this game's kind of store, else null.
    Brask::Ptr<Profiles> GetProfiles() const;
    // A new active profile: the statistics uploader is to be made again,
    // then the framework's reactions.
    void OnProfileChanged(const Brask::Ptr<QOR::Profile>& profile) override;
    bool IsStatsUploaderRecreateRequested() const { return statsUploaderRecreateRequested; }
    // A new statistics uploader for the active profile in place of the old
    // one; the request is answered. Each frame asks for it after a profile
    // change once the old uploader has nothing under way.
    void RecreatStatsUploader();
    // The active profile's statistics store; null before the start-up data
    // are loaded.
    StatsUploader* GetStatsUploader() const { return statsUploader.get(); }

    // The usage-event facade; it tags nothing until an interface is set.
    Analytics& GetAnalytics() { return analytics; }

    // ---- saved games ----
    // The autosave of a game type in the active profile's save folder: its
    // event log (".events") or its session information (".v2", else
    // ".info2" when that exists, else ".info"); empty without a profile.
    Brask::String GetSaveFilePath(int gameType, bool events) const;
    // Loads the newest event log of the active profile's save folder by its
    // name without extension; false without a profile or a log.
    bool LoadLastGame();
    // The pass-and-play reload configuration in the save folder (the
    // configured folder alone without a profile).
    Brask::String GetPapReloadConfigPath() const;
    // "tut_chap" and the chapter number: the stem of a tutorial chapter's files.
    static Brask::String GetTutorialChapterSaveFile(int chapter);
    // The offline rulebook of the current language, downloaded ("ram://")
    // before shipped ("rom://"), else the English one; empty without any.
    Brask::String GetRulebookPath() const;

    // The music of a song type at the option's volume; nothing when it
    // already plays unless restarted. Types outside 1 to 10 play nothing.
    void StartSong(SongType type, bool restart);
    SongType GetCurrentSong() const { return currentSong; }
    // The file of a song type; null outside 1 to 10.
    static const char* GetSongFile(int type);
    // Applies the volume (0.01 or less stops the music, more resumes the
    // current song) and, with save, stores the option "music".
    void SetMusicVolume(float volume, bool save) const;
    // With save, stores the option "sounds"; effects read it when they play.
    void SetSoundVolume(float volume, bool save) const;
    // An information line of the friends panel's game chat, stamped with
    // the seconds of the event at the front of the session's queue, or the
    // current UTC seconds when none is queued; nothing without a panel.
    void AddInfoTextToIngameChat(const Brask::String& text);

    // ---- popups and notices ----
    // A notice on the message-window frame in "#merri" at size 50.
    void ShowPopupNotification(const Brask::String& text, int durationMs) override;
    // A notice or an achievement's toast stands off the titles of the
    // dialogs shown on the board: where it was placed when that is clear of
    // them, else at the bottom of the screen.
    float PopupCentreY(const QOR::Component& popup, float placedY) override;
    // A notice of the "common" table with the outside strings escaped.
    void ShowCommonNotice(const char* key, const Brask::String& argument, int durationMs);
    void CreateAndShowTurnStartPopup(const Brask::String& sessionName, const Brask::SessionId& sessionId) override;
    // Held moves the game went on without: a notice that a tap answers by
    // giving them up; untapped, they stay held and the player is asked again.
    void AskToGiveUpHeldMoves(const QOR::HeldMoves::Entry& entry) override;
    void OnPopupTapped(Brask::Config* data) override;
    void CreateAndShowFriendReqPopup(const Brask::String& login) override;
    void CreateAndShowUserNotFoundPopup(const Brask::String& login) override;
    void CreateAndShowRemoveFriendPopup(const Brask::String& login) override;
    void CreateAndShowIgnoreUserPopup(const Brask::String& login) override;
    void CreateAndShowUnignoreUserPopup(const Brask::String& login) override;
    void CreateAndShowWrongVersionPopup() override;
    void CreateAndShowConnectionFailedPopup(const Brask::String& reason) override;
    void CreateAndShowLiveJoinPopup(const Brask::String& first, const Brask::String& second, bool) override;
    void CreateAndShowliveFullPopup(const Brask::String& first, const Brask::String& second, bool automatic) override;
    // Shows nothing.
    void CreateAndShowLiveStartedPopup(const Brask::String&, const Brask::SessionId&) override {}
    // Completes the named achievement once; unknown or completed ones stay.
    void AchievementDone(Brask::String name);
    // Announces a completed achievement for five seconds; none: nothing.
    void ShowAchievementPopup(QOR::Achievement* achievement);
    // The developer console's achievement shortcut: advances the first of
    // "win_game_modes", "n_pacts", "triplet_britain", "feat_game_wonders"
    // not completed yet, on this device only.
    void DebugAchievementStep();
    // The rating question of a won game: 900 x 750 over a black backdrop,
    // unmovable and centred, leaving its parent once closed; not yet shown.
    Brask::Ptr<RateUsDialog> CreateRateUsDialog();
    // Opens the game's page in the system's store; false (nothing opened)
    // on a system without a store for the game, as this one, or when no page
    // is configured or links cannot be opened.
    bool RateUsExecLink();

    bool IsAbleToHideLoadingScene() override { return loadingSceneMayHide; }
    void SetAbleToHideLoadingScene(bool value) { loadingSceneMayHide = value; }
    bool GetEditMode() const { return editMode; }
    void SetEditMode(bool value) { editMode = value; }
    // Set by tests and the headless runner: information dialogs close
    // themselves and game time steps in fixed frames.
    bool IsHeadless() const { return headless; }
    void SetHeadless(bool value) { headless = value; }

    // ---- the online game on this client ----
    // Builds and starts the online game the server describes, spectator
    // mode, tournament and rule switches from its settings, always three
    // ages. A description that does not seat 2 to 4 distinct users (ids
    // above 0) is refused: null, the load fails and the lobby comes back.
    Brask::Ptr<QOR::EventSession> CreateOnlineSession(const QOR::OnlineSessionDescription& description) override;
    // Whether a description seats 2 to 4 distinct users with ids above 0;
    // one without "seed" has no users.
    static bool IsPlayableOnlineDescription(const QOR::OnlineSessionDescription& description);
    // A failed session load: back to the lobby from an online game, else
    // to the main menu. The text is not shown here.
    void OnSessionLoadError(const Brask::SessionId& id, const Brask::String& error) override;
    // The push notification that launched the program names a user and a
    // session: a JSON object with "user_id" and "sessionID" (each 0 when it
    // is not a 32-bit integer); anything else is ignored. The session loads
    // once the server confirms the connection of that user.
    void OnLaunchThroughNotification(Brask::String payload) override;
    // The user and the session of a push payload; false (both untouched)
    // for anything but an object with both keys.
    static bool ReadPushPayload(const Brask::String& payload, int& userId, int& sessionId);
    bool IsPushLaunchPending() const { return pushLaunchPending; }
    int GetPushUserId() const { return pushUserId; }
    int GetPushSessionId() const { return pushSessionId; }
    // The server's confirmation of the connection consumes a pending push
    // launch; every message then goes on to the framework.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    // The loading scene while a pushed session loads; a cancelled load
    // returns to the main menu.
    void SessionIsLoadingByPush(const Brask::SessionId& id) override;
    void SessionLoadingByPushCanceled() override;
    // The user's running games, also kept on the writable drive as the
    // binary configuration kUserOnlineGamesInfoFile (LZ4; nothing reads it
    // back): the badge shows the sessions on turn, 0 to kMaxOnTurnBadge.
    void ProcessUserOnlineGamesInfo(Brask::NetMessageConfig* config) override;
    static constexpr const char* kUserOnlineGamesInfoFile = "userOnlineGamesInfoData.yaml";
    static constexpr int kMaxOnTurnBadge = 999;
    // A chat line the server sent as a key of the "common" table reads as
    // that table's text; any other text stays as it is.
    Brask::String LocalizeServerMsg(const QOR::NetChatMessage& message) override;
    // One lobby chat line: the name in orange-brown, a colon and the text in
    // olive-brown; both are escaped before they enter the markup.
    Brask::String ProcessLobbyChatMsgLobbyInfo(const Brask::String& login, const Brask::String& msg) override;

private:
    // Step 1 of a frame: the pending scene change, taken and cleared before
    // it runs; true when one ran.
    bool UpdateSceneChange();
    // Switches to the low-resolution choice, then a new main menu takes over.
    void OpenMainMenu();
    // The picture resolution from the option "sd" (the default when unset).
    void ApplyResolutionOption();
    // Loads a save; when it cannot, the main menu takes over.
    void LoadSavedGameOrMenu(const Brask::String& name);
    // The save named by the progress file of a card set's challenges.
    void LoadLastChallenge(int cardSet);
    void CreateDataProviders();
    void LoadProfiles();

    SongType currentSong = SONG_NONE;
    bool connectionErrorShown = false;
    bool editMode = false;
    ChangeSceneType pendingSceneChange = CST_NONE;
    int pendingTutorialChapter = 0;

    Brask::String lastCompletedChallenge;
    Brask::Ptr<QOR::FriendList> friendList;
    float uiScaling = 1.0f;
    Brask::Ptr<LoadingScene> loadingScene;
    bool loadingSceneMayHide = true;
    // Frames the splash scene has drawn.
    int preLoadingFrames = 0;
    int pushUserId = -1;
    int pushSessionId = -1;
    bool pushLaunchPending = false;

    bool headless = false;
    bool firstLaunch = false;
    bool statsUploaderRecreateRequested = false;
    std::unique_ptr<StatsUploader> statsUploader;
    Analytics analytics;
    // The single instances this game made, released with it.
    Brask::Ptr<DataLoader> ownLoader;
    std::unique_ptr<Sounds> ownSounds;

    // ---- online: logins, connection failures, account data ----
public:
    // After the framework's routing, a "ConnectionOpenedEvent" forgets the
    // last reported status.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;
    // Tells the player once what a connection status means; the same status
    // twice in a row is told once, the generic notice once until a login
    // succeeds.
    void HandleGenericError(const Brask::NetClientStatus& status);
    // Why a connection failed, in the player's language: the server's
    // certificate is not trusted, the server is not available, or the
    // network is away. The one mapping of statuses to these texts.
    Brask::String ConnectionProblemText(const Brask::NetClientStatus& status);
    // The connection overlay's look, set once at start-up.
    void SetUpReconnectOverlay();
    // Its texts in the current language, whenever an overlay is made.
    void LocalizeReconnectSettings(QOR::ReconnectSceneSetting& settings) override;
    // Online games, the lobby and the spectator window.
    bool IsPlayerOnline() override;
    Brask::String LostConnectionText(const Brask::NetClientStatus& status) override;
    void UpdateAccountAfterLogin(QOR::Profile& profile, const Brask::LoginServer::LoginResult& result) override;
    void HandleGenericLoginError(const Brask::LoginServer::LoginResult& result) override;
    // Sends the active profile's gender and colour when its account differs.
    void UpdateProfileDataOnline();
    // "VURNOnlineRank", or the configuration's "leaderboard".
    Brask::String GetLeaderboardName() const;
    void UpdateLeaderboardXP(int score);
    virtual void UpdateLeaderboard(Brask::OnlineAccount* account);
    // Once, while no local profile has an account: the server is asked for
    // the accounts of this device's identity (option "connectedAccountCheck").
    void CheckForConnectedAccounts() override;
    void ProcessConnectedAccounts(Brask::ConfigSequence* accounts) override;
    // The framework's bookkeeping, then the profile screen over the main
    // menu, which waits for it before it removes a profile.
    void OnFirebaseTokenRemovalResponse(bool success, const Brask::UserId& userId, const Brask::String& token) override;
    // The social services of a device type (Brask::Utils::getDeviceType):
    // a game centre on a phone or tablet, the games service on Android
    // when the configuration maps its achievements, the desktop store on
    // Windows and macOS, each with its sign-in handler; the hub deletes
    // those the device lacks. None for this desktop's type. The bridge is
    // the game centre's.
    void RegisterSocialServices(int deviceType,
                                const QOR::GameCenter::Bridge& centreBridge = QOR::GameCenter::PlatformBridge());
    // Sign-in callbacks of the platform's services.
    void OnGCLogin();
    void OnSteamAuth();
    void OnGogAuth();
    void DebugChangeProfile(QOR::Profile& profile) override;
    // The privacy-policy page of the configuration ("privacyUrl"); empty
    // when it is missing or not http(s).
    static Brask::String GetPrivacyLink();
    // The game's store page for a system by its name: "appStoreUrl" of the
    // configuration for "IPHONE" and "OSX", "playStoreUrl" for "ANDROID";
    // empty for any other system and for a missing or non-http(s) page.
    static Brask::String GetRateUsStoreLink(const Brask::Config* config, const char* osName);
    // The leaderboard page of the account server `serverUrl` for a user:
    // ".../score.php?gameID=2&userID=..&width=..&dpi=380&lang=..".
    static Brask::String GetLeaderboardAddress(const Brask::String& serverUrl, int userId, int width,
                                               const Brask::String& language);
    const Brask::NetClientStatus& GetLastNetStatus() const { return lastNetStatus; }
    bool IsConnectionErrorShown() const { return connectionErrorShown; }

    // ---- watching online games (VURNGameSpectate.cpp) ----
    // The window in which the player types or pastes the code of a session
    // to watch, over the current scene; null without a scene.
    Brask::Ptr<SpectateInputWindow> ShowSpectateInputWindow();
    // ---- in-game chat of the online game ----
    // The chat lines of the running game as their events are processed,
    // kept until the game is cleaned up; the friend list's game chat shows
    // them. Forwarding is on from construction.
    void AddChatEventToIngameChat(const Brask::Ptr<Brask::EventChatMessage>& message);
    const std::vector<Brask::Ptr<Brask::EventChatMessage>>& GetIngameChatMessages() const { return ingameChatMessages; }
    bool IsIngameChatForwarding() const { return ingameChatForwarding; }
    void SetIngameChatForwarding(bool on) { ingameChatForwarding = on; }
    void ClearIngameChat();
    // Puts a panel of the caller's making in place of the game's own.
    void SetFriendList(QOR::FriendList* panel);

    // ---- other players' online profiles (VURNGameProfileWindow.cpp) ----
    // The profile window's texts, tables and makers in the current language.
    void InitProfileDetailSettings();
    // The user's profile in a window scene of its own over the current scene.
    void ShowProfileWindow(int userId) override;
    // The window listing a friend's sessions, sized like the profile window
    // whose spectate button asked for it.
    void ShowFriendSessionsWindow(int userId, float width, float height);
    // The avatar a profile window shows for an account (none: a blank one).
    Brask::Ptr<QOR::Component> ProfileGenerateUserAvatar(Brask::OnlineAccount* account);
    // The friend panel's icon of an application; none without a panel.
    Brask::Ptr<QOR::Area> ProfileAppIcon(Brask::QORApp app);
    QOR::UIOnlineProfileWindow::Settings profileWindowSettings;

private:
    std::vector<Brask::Ptr<Brask::EventChatMessage>> ingameChatMessages;
    bool ingameChatForwarding = true;

    // `service` is the adapter class's own name constant.
    void SignInCallback(const char* service, bool gameCenter);
    Brask::NetClientStatus lastNetStatus;

    // ---- the friends corner (VURNGameFriends.cpp) ----
public:
    // The corner scene with the friends panel over the current screen,
    // placed for the board (inGame) or for the menus; the panel is made on
    // first use. Null when the corner is switched off, no profile is
    // active, or the stack has a corner scene already.
    QOR::FriendScene* AddFriendsScene(bool inGame);
    // The corner scene on the stack, or null.
    QOR::FriendScene* GetFriendScene();
    // Drops the corner scene and the panel, so that the next
    // AddFriendsScene builds them anew (after a graphics change).
    void ResetFriendlist();
    bool IsFriendListEnabled() const { return friendListEnabled; }
    void SetFriendListEnabled(bool on) { friendListEnabled = on; }
    // The newest news entry the what's-new window showed since the program
    // started (0: none): it does not open again by itself for it.
    int& NewsShownThisRun() { return newsShownThisRun; }

private:
    bool friendListEnabled = true;
    int newsShownThisRun = 0;
};

// The running game object when it is this game, else null.
Game* GetVURNGame();
// The current scene when it is the game scene and a game session is
// current, else null: a board whose game was cleaned up is no game's board.
GameScene* GetVURNScene();

} // namespace VURN
