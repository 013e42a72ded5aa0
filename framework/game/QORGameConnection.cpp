// The framework game object's connection overlay and crash report scene,
// and what it does when the game-server connection comes, goes or fails.
#include "QORGame.h"

#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "QORAchievements.h"
#include "QORCrashReportScene.h"
#include "QORMoreGamesData.h"
#include "QORReconnectScene.h"
#include "s3eFirebase.h"

#include <cstring>

namespace QOR {

namespace {

// A lost connection that comes back at once is not worth a strip.
constexpr float kStripAfterMs = 2000;

// Whether the overlay may keep touches from the scenes below. A watcher
// sends nothing that a wait could keep from the server: its board, its menu
// and its back key stay with the player while the overlay waits.
bool overlayBlocks(const Game& game) {
    Brask::Ptr<EventSession> current = GetEventSession();
    return game.connectionSceneBlocksInput && !(current && current->IsSpectate());
}

} // namespace

void Game::ShowConnectionScene(bool waitForEvent, bool waitForSessionLoad) {
    if (!connectionSceneEnabled)
        return;
    if (!connectionScene) {
        CreateConnectionScene();
        if (waitForEvent)
            connectionScene->SetWaitingForEvent();
        if (waitForSessionLoad)
            connectionScene->SetWaitingForSessionLoad();
    } else {
        connectionScene->SetBlockingAllowed(overlayBlocks(*this));
        if (waitForEvent)
            connectionScene->SetWaitingForEvent();
    }
    connectionScene->ShowConnecting();
}

// Loaded when added: a wait set afterwards reaches the built root area.
void Game::CreateConnectionScene() {
    LocalizeReconnectSettings(reconnectSettings);
    connectionScene = new ReconnectScene(*this, reconnectSettings);
    connectionScene->SetBlockingAllowed(overlayBlocks(*this));
    AddScene(connectionScene.get());
}

void Game::HideConnectionScene(bool keepWhileWaiting) {
    if (!connectionScene || (keepWhileWaiting && connectionScene->IsWaitingForEvent()))
        return;
    RemoveSceneSafely(connectionScene.get());
    connectionScene = nullptr;
}

void Game::QuitGame() {
    if (!connectionScene)
        return;
    Brask::Ptr<ReconnectScene> leaving = connectionScene;
    connectionScene = nullptr;
    RemoveScene(leaving.get(), false);
}

// The one place that asks for a new connection on the player's behalf. A
// client that is still trying keeps its attempt: opening anew would drop
// the messages the server has not acknowledged yet.
void Game::ReconnectNow() {
    offlineMs = 0;
    lostPanelShown = false;
    Brask::NetClient* client = GetNetClient();
    if (!client)
        return;
    // A client waiting for its next try, or failed with its profile, tries
    // again at once and keeps what the server has not acknowledged; only a
    // client that never started opens a new connection.
    if (client->Reconnect())
        return;
    const Brask::NetClient::State state = client->GetState();
    if (state == Brask::NetClient::FAILED || state == Brask::NetClient::INACTIVE)
        client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(GetActiveProfile().get()));
}

bool Game::IsPlayerOnline() {
    Brask::Ptr<EventSession> current = GetEventSession();
    if (current && current->IsOnline())
        return true;
    Brask::Ptr<Brask::BaseScene> main = GetMainScene();
    return main && std::strcmp(main->GetQORClassName(), "MultiplayerLobbyV2") == 0;
}

Brask::String Game::LostConnectionText(const Brask::NetClientStatus& status) {
    const int64_t now = Brask::Utils::GetTimeSinceEpochMS();
    if (status.time > now)
        return Brask::String::Format("Connection lost. Next try in %d s.", int((status.time - now + 999) / 1000));
    if (status.state >= Brask::NetClientStatus::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT)
        return "Connection lost.";
    return "Connection lost. Reconnecting...";
}

void Game::UpdateLostConnection(float ms) {
    Brask::NetClient* client = GetNetClient();
    if (!client || client->IsConnected() || !client->GetActiveProfile()) {
        offlineMs = 0;
        lostPanelShown = false;
        if (connectionScene) {
            connectionScene->HideLostConnection();
            if (!connectionScene->IsWaitingForEvent() && !connectionScene->IsWaitingForSessionLoad())
                HideConnectionScene(false);
        }
        return;
    }
    offlineMs += ms;
    const bool failed = client->GetState() == Brask::NetClient::FAILED;
    // Once shown, the panel comes back whenever a new wait blocks the game
    // again: input is never kept without a way out.
    const bool due = lostPanelShown ? connectionScene && connectionScene->IsBlocking()
                                    : failed || offlineMs >= reconnectSettings.lostAfter;
    if (connectionScene && connectionScene->IsWaitingForEvent() && !connectionScene->IsInfoShown() && due) {
        lostPanelShown = true;
        connectionScene->ShowInfo();
    }
    if (!(failed || offlineMs >= kStripAfterMs) || !connectionSceneEnabled || !IsPlayerOnline())
        return;
    // A wait that keeps the game has its own indicator and panel.
    if (connectionScene && (connectionScene->IsInfoShown() || connectionScene->IsBlocking()))
        return;
    if (!connectionScene) {
        CreateConnectionScene();
        // Built without a wait: the indicator says nothing here.
        if (Area* indicator = connectionScene->GetConnectingIndicator())
            indicator->SetVisible(false);
    }
    connectionScene->ShowLostConnection(LostConnectionText(client->AnalyzeState()));
}

bool Game::IsConnectionSceneWaitingForEvent() const {
    return connectionScene && connectionScene->IsWaitingForEvent();
}

bool Game::IsConnectionSceneWaitingForSessionLoad() const {
    return connectionScene && connectionScene->IsWaitingForSessionLoad();
}

void Game::ShowCrashReportScene(const std::vector<Brask::String>& files) {
    if (!crashReportUploader)
        return;
    Brask::Ptr<CrashReportScene> scene(new CrashReportScene(crashReportUploader.get(), files));
    AddScene(scene.get());
}

void Game::CreateCrashReportUploader() {
    Brask::Config* config = GetConfig();
    if (!config || !config->IsMap() || !config->AsMapping().HasKey("crashReport"))
        return;
    crashReportUploader = std::make_unique<Brask::SavedFilesUploader>();
    Brask::Ptr<Brask::Config> report = config->AsMapping().GetValue("crashReport");
    if (!report || !report->IsMap())
        return;
    const Brask::ConfigMapping& mapping = report->AsMapping();
    if (mapping.HasKey("url"))
        crashReportUploader->url = mapping.GetValueAsString("url", "");
    if (mapping.HasKey("gameID"))
        crashReportUploader->gameID = mapping.GetValueAsString("gameID", "");
}

// ---- connection hooks ------------------------------------------------------------

void Game::forEachNetProvider(const std::function<void(Brask::NetMessagesDataProvider&)>& action) {
    // A copy: a provider may add or remove providers.
    const std::vector<Brask::Ptr<Brask::DataProvider>> providers = dataProviders;
    for (const Brask::Ptr<Brask::DataProvider>& provider : providers)
        if (provider && provider->Is(Brask::NetMessagesDataProvider_ClassName))
            action(static_cast<Brask::NetMessagesDataProvider&>(*provider));
}

bool Game::ProcessConnectionDataEvent(const Brask::Ptr<Brask::DataEvent>& event) {
    if (event->Is(Brask::ConnectionClosedEvent_ClassName)) {
        const Brask::Ptr<Brask::NetClientProfile>& profile =
            static_cast<Brask::NetClientEvent&>(*event).GetProfile();
        ResetProviders(profile ? profile->GetNetOnlineAccount().get() : nullptr);
    } else if (event->Is(Brask::RawConnectionEstablishedEvent_ClassName)) {
        OnRawConnectionEstablished();
    } else if (event->Is(Brask::ConnectionEstablishedEvent_ClassName)) {
        OnConnectionEstablished();
    } else if (event->Is(Brask::ConnectionLostEvent_ClassName)) {
        OnConnectionLost();
    } else if (event->Is(Brask::SuccessfulLoginEvent_ClassName)) {
        Brask::SuccessfulLoginEvent& login = static_cast<Brask::SuccessfulLoginEvent&>(*event);
        if (Profile* profile = dynamic_cast<Profile*>(login.GetProfile().get()))
            UpdateAccountAfterLogin(*profile, login.GetLoginResult());
    } else {
        return false;
    }
    return true;
}

// The account server took the login and the game server's socket is open:
// the providers learn who signed in and ask for that user's lists.
void Game::OnRawConnectionEstablished() {
    Brask::Ptr<Brask::OnlineAccount> account = GetNetClient() ? GetNetClient()->GetActiveAccount() : nullptr;
    OnLoginNotifyProviders(account.get());
}

void Game::OnConnectionEstablished() {
    // Each connection asks for the notification permission (a device puts
    // its question only once). Analytics consent is not granted here: a
    // connection is no consent, and granting it for everyone who signs in
    // would report a consent the player never gave.
    s3eFirebaseAskNotificationPermission();
    forEachNetProvider([](Brask::NetMessagesDataProvider& provider) { provider.OnConnectionEstablished(); });
    const std::vector<Brask::Ptr<Brask::BaseScene>> stack = scenes;
    for (const Brask::Ptr<Brask::BaseScene>& scene : stack)
        if (scene)
            scene->OnConnectionEstablished();
    ProcessServerConnectionEstablished();
    SendFirebaseTokenToServer();
}

void Game::ProcessServerConnectionEstablished() {
    const Brask::SessionId id = HandleServerConnectedActions();
    Brask::NetClient* client = GetNetClient();
    if (!client)
        return;
    if (id != Brask::SessionId(-1))
        client->SendLoadSessionRequest(id, true, false);
    else
        client->CloseSession();
}

Brask::SessionId Game::HandleServerConnectedActions() {
    MoreGamesUpdateCheck();
    AskWaitingFilesToDownload();
    RecordGameCenterOnline();
    Brask::Ptr<Brask::BaseScene> main = GetMainScene();
    if (main && std::strcmp(main->GetQORClassName(), "MultiplayerLobbyV2") == 0)
        SendClientOnlineState(Brask::BraskOnlineState::IN_LOBBY, nullptr);
    const Brask::SessionId id = GetCurrentSessionIDAfterLogin(true);
    if (id != Brask::SessionId(-1))
        StartWaitingForSessionLoad();
    return id;
}

void Game::OnNetMessageAck(unsigned id) {
    Brask::NetClient* client = GetNetClient();
    if (!client || !client->IsConnected())
        return;
    heldMoves.OnAck((uint16_t)id);
    if (!waitingForSessionLoad && connectionScene && connectionScene->IsWaitingForEvent() &&
        !client->IsSomeEventNotReturned()) {
        RemoveSceneSafely(connectionScene.get());
        connectionScene = nullptr;
    }
    // The achievements' progress waits for its acknowledgement.
    if (Brask::Ptr<Achievements> achievements = GetAchievements())
        achievements->OnAckMessage((uint16_t)id);
}

void Game::OnLeavingSession(Brask::GameSession& leaving) { holdMovesOf(leaving, false); }

void Game::holdMovesOf(Brask::GameSession& leaving, bool programEnds) {
    Brask::NetClient* client = GetNetClient();
    Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
    auto* session = dynamic_cast<EventSession*>(&leaving);
    if (!client || !account || !session)
        return;
    heldMoves.Hold(*session, *client, account->userId, programEnds);
}

void Game::KeepUnsentMoves(EventSession& running) {
    Brask::NetClient* client = GetNetClient();
    Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
    if (client && account)
        heldMoves.Keep(running, *client, account->userId);
}

// However the program ends (the window closed, a quit request, the game's
// own quit), the loop leaves the board without a change of scene: its
// moves the server has not taken are held here, or they would be lost.
void Game::Release() {
    if (session)
        holdMovesOf(*session, true);
    Brask::BaseGame::Release();
}

void Game::OnNetClientFailed() {
    if (Brask::NetClient* client = GetNetClient())
        CreateAndShowConnectionFailedPopup(client->GetFailureText());
}

void Game::UpdateAccountAfterLogin(Profile&, const Brask::LoginServer::LoginResult&) {
    if (profiles)
        profiles->SaveProfilesToMemory();
}

void Game::MoreGamesUpdateCheck() {
    if (Brask::Ptr<Brask::DataProvider> provider = GetDataProvider(MoreGamesData::CLASS_NAME))
        static_cast<MoreGamesData*>(provider.get())->SendTimestamp();
}

} // namespace QOR
