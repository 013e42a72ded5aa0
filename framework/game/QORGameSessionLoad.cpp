// The framework game object entering an online session: the request and
// the wait for it, the server's answer held and applied in the next frame
// (to a window that asked for it, as a reload of the running session, or as
// a session built anew), events that arrive from the network, and the
// server's running-games summary and news data.
#include "QORGame.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"
#include "QOROnlineSessionDescription.h"
#include "QORPuppetMasterMsg.h"
#include "s3eFile.h"
#include "s3eFirebase.h"

namespace QOR {

namespace {

// Keeps one session answer in loadData until ProcessSavedSessionLoadingData applies it, so network
// callbacks only store it. A waiting sessionDataHandler takes the answer first, then the count of
// abandoned answers may use it up, and what is left reloads the current session or rebuilds it
// through ProcessLoadSession. The flags waitingForSessionLoad and pushLoading record what was
// asked for and steer that choice. While the answer is held, a puppet master message can still
// change it. Events that cannot be played yet go to the session's event saver and are gathered
// again for a rebuild.
constexpr const char* kUrlNewsFile = "urlNewsData.yaml";

// Null covers a missing message, missing data and data that is not a map, so callers need a single
// test.
Brask::Ptr<Brask::ConfigMapping> messageData(Brask::NetMessageConfig* config) {
    Brask::Config* data = config ? config->GetData() : nullptr;
    return data && data->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&data->AsMapping()) : nullptr;
}

} // namespace

// ---- asking and waiting ----------------------------------------------------------

void Game::StartWaitingForSessionLoad() {
    // The connection scene is shown even without a session, but the waiting flag is set only when
    // there is one to reload. The hold on locally processed events lasts until
    // ProcessSavedSessionLoadingData lifts it.
    ShowConnectionScene(true, true);
    if (Brask::Ptr<EventSession> current = GetEventSession()) {
        current->SetWaitingForSessionLoad(true);
        waitingForSessionLoad = true;
        current->GetEventSaver().SetHoldLocallyProcessedEvents(true);
    }
}

void Game::OnLoadSessionRequestSend(const Brask::SessionId&) { StartWaitingForSessionLoad(); }

// Does nothing while another load is under way, when the session is already the current one, or
// without an online account.
void Game::LoadSessionFromPush(const Brask::SessionId& id) {
    Brask::Ptr<Brask::GameSession> current = getGameSession();
    if (waitingForSessionLoad || pushLoading || (current && current->GetSessionId() == id) ||
        !GetActiveProfileOnlineAccount())
        return;
    pushSessionId = id;
    // The id and flag are set before the connection is tested. When offline no request goes out
    // here, and GetCurrentSessionIDAfterLogin hands over the id after the login instead.
    pushLoading = true;
    if (Brask::NetClient* client = GetNetClient(); client && client->IsConnected())
        client->SendLoadSessionRequest(id, true, false);
    SessionIsLoadingByPush(id);
}

// A pushed session wins over the running one. The id -1 means no session: entering was not wanted,
// or the current session is absent or not online.
Brask::SessionId Game::GetCurrentSessionIDAfterLogin(bool enter) {
    if (!enter)
        return Brask::SessionId(-1);
    if (pushLoading)
        return pushSessionId;
    Brask::Ptr<EventSession> current = GetEventSession();
    return current && current->IsOnline() ? current->GetSessionId() : Brask::SessionId(-1);
}

// ---- the answer ------------------------------------------------------------------

bool Game::OnSessionResponse(Brask::ConfigMapping* reply) {
    Brask::Ptr<Brask::DataProvider> lobby = GetDataProvider(LobbyData_ClassName);
    if (lobby && lobby->Is(LobbyData_ClassName))
        static_cast<LobbyData*>(lobby.get())->SetSessionRequested(false);
    // A reply without a data map leaves loadData as it was, while the lobby's request mark is
    // cleared in either case.
    if (reply && reply->HasMap("data"))
        SetLoadDataConfig(Brask::Ptr<Brask::ConfigMapping>(&reply->GetValue("data")->AsMapping()));
    return true;
}

// There is room for one answer: a newer one replaces an answer that has not been applied yet.
void Game::SetLoadDataConfig(Brask::Ptr<Brask::ConfigMapping> data) {
    loadData = data;
    // The crash context names the session only: the answer carries the
    // players' logins and addresses.
    if (data && data->HasScalar("sessionID")) {
        const Brask::String id = data->GetValueAsString("sessionID", "");
        s3eFirebaseSetCustomCrashKey("sessionID", id.c_str());
        s3eFirebaseLogCrashContextMessage(("session answer: sessionID " + id).c_str());
    }
}

void Game::ProcessSavedSessionLoadingData() {
    if (!loadData || !loadData->HasKey("sessionID"))
        return;
    if (sessionDataHandler) {
        Brask::Ptr<Brask::ConfigMapping> data = loadData;
        SessionDataHandler handler = sessionDataHandler;
        // Both members are emptied before the call, so the handler can ask for another session and
        // set a new handler without it being wiped afterwards.
        loadData = nullptr;
        sessionDataHandler.clear();
        handler(data);
        return;
    }
    // Comes after the handler, so an answer somebody waits for is not counted off. A dropped
    // answer is already cleared from loadData.
    if (DropAbandonedSessionAnswer())
        return;
    Brask::Ptr<Brask::ConfigMapping> data = loadData;
    pushLoading = false;
    if (Brask::Ptr<EventSession> current = GetEventSession())
        current->GetEventSaver().SetHoldLocallyProcessedEvents(false);
    Brask::NetClient* client = GetNetClient();
    const Brask::SessionId id(data->GetValueAsInt("sessionID", 0));
    Brask::Ptr<EventSession> current = GetEventSession();
    // With session 12 running, an answer for 12 takes the reload path and one for 15 is built
    // anew. Having no session also means building.
    bool rebuild = !current || current->GetSessionId() != id;
    if (!rebuild) {
        if (!waitingForSessionLoad) {
            // Not asked for: reconnect so that the next answer reloads cleanly.
            if (client) {
                client->ClearEventMessagesToResend();
                client->CloseConnection();
            }
        } else {
            waitingForSessionLoad = false;
            if (data->HasKey("error")) {
                OnSessionLoadError(id, data->GetValueAsString("error", ""));
                if (client)
                    client->ClearEventMessagesToResend();
            } else {
                SendClientOnlineState(Brask::BraskOnlineState::IN_SESSION, nullptr);
                // The flag covers exactly the reload call and must be reset before its result is
                // handled, since a rebuild may follow.
                reloadingSession = true;
                const int result = current->ProcessReloadSession(data, true);
                reloadingSession = false;
                // Result 0 keeps the events still to be resent; any other value discards them. In
                // addition, 3 rebuilds the session from the same answer and 2 closes the
                // connection.
                if (result != 0 && client)
                    client->ClearEventMessagesToResend();
                if (result == 3) {
                    // The events must be collected now: the rebuild resets the last event id to -1
                    // and replaces the session whose saver and manager hold them.
                    serverEvents = CreateListOfServerEvents();
                    rebuild = true;
                } else if (result == 2) {
                    waitingForSessionLoad = false;
                    if (client)
                        client->CloseConnection();
                }
            }
        }
    }
    if (rebuild) {
        if (client)
            client->SetLastSessionEventID(-1);
        ProcessLoadSession(data);
        OnSessionLoadingStarted();
    }
    // The collected events and the answer live until the rebuild is done, as
    // CreateListOfServerEvents and the puppet master message both work on loadData.
    serverEvents.clear();
    loadData = nullptr;
}

// Joins the events in the order saved, queued, then those read from the answer. Without a current
// session the list is empty.
std::vector<Brask::Ptr<Brask::BaseEvent>> Game::CreateListOfServerEvents() {
    std::vector<Brask::Ptr<Brask::BaseEvent>> list;
    Brask::Ptr<EventSession> current = GetEventSession();
    if (!current)
        return list;
    const std::vector<Brask::Ptr<Brask::BaseEvent>>& saved = current->GetEventSaver().GetEvents();
    list.insert(list.end(), saved.begin(), saved.end());
    if (Brask::BaseEventManager* manager = current->GetEventManager()) {
        std::vector<Brask::Ptr<Brask::BaseEvent>> queued = manager->GetEvents();
        list.insert(list.end(), queued.begin(), queued.end());
    }
    Brask::NetClient* client = GetNetClient();
    // Reading starts behind the last known event: after id 41 it begins at 42, and without a
    // client at 0, because -1 plus 1 is 0.
    EventSession::LoadBinarySessionEvents(loadData, (client ? client->GetLastSessionEventID() : -1) + 1, list);
    return list;
}

// The waiting state is ended and the old session left before the data is examined, so this happens
// for null data and error answers too.
void Game::ProcessLoadSession(Brask::Ptr<Brask::ConfigMapping> data) {
    waitingForSessionLoad = false;
    changeGameSession(nullptr, true);
    SendClientOnlineState(Brask::BraskOnlineState::IN_SESSION, nullptr);
    HideConnectionScene(false);
    if (Brask::Ptr<EventSession> current = GetEventSession())
        current->SetWaitingForSessionLoad(false);
    if (!data)
        return;
    if (data->HasKey("error")) {
        OnSessionLoadError(Brask::SessionId(data->GetValueAsInt("sessionID", 0)), data->GetValueAsString("error", ""));
        return;
    }
    // True means the session was created there, and the online setup below must not run as well.
    if (CreateEveSession(data))
        return;
    OnlineSessionDescription description(Brask::Ptr<Brask::Config>(data.get()));
    Brask::Ptr<EventSession> session = CreateOnlineSession(description);
    if (!session)
        return;
    session->InitializeOnlineSession(description);
    session->SetOnline(true);
    // The entry may come with the answer or have been added by ProcessPuppetMasterMessage while it
    // was held. If the session has no player for this device, the game's own method takes over.
    if (data->GetValueAsBool("puppetMaster", false)) {
        if (Brask::Ptr<Brask::Player> device = session->GetThisPlayer())
            device->puppetMaster = true;
        else
            SetThisPlayerPuppetMaster();
    }
    if (Brask::NetClient* client = GetNetClient())
        client->ResetInfoMsg();
    StartLoadedSession(session.get());
    session->ProcessLoadSession(data);
    // Set last, so the early returns above leave preparedSession untouched.
    preparedSession = session;
}

// ---- network events --------------------------------------------------------------

bool Game::ProcessPuppetMasterMessage(const PuppetMasterMsg& message) {
    // A held answer goes before the running session. If it is for session 42, the first message
    // for 42 marks it and returns true; a second one, or one for session 7, returns false.
    if (loadData) {
        // The session starts under remote control once loaded.
        if (loadData->HasKey("puppetMaster") ||
            loadData->GetValueAsInt("sessionID", -1) != message.GetSessionId().id)
            return false;
        loadData->Set("puppetMaster", true);
        return true;
    }
    Brask::Ptr<EventSession> current = GetEventSession();
    if (!current)
        return false;
    current->ProcessPuppetMasterMsg(message);
    return true;
}

void Game::ProcessEventFromNetwork(Brask::Ptr<Brask::BaseEvent> event) {
    Brask::Ptr<EventSession> current = GetEventSession();
    if (!current || !event)
        return;
    // Played after the session's own replay, in order.
    if (current->GetNotSentEventsNum() < 1) {
        if (Brask::BaseEventManager* manager = current->GetEventManager())
            manager->ProcessEventFromNetwork(event);
    } else {
        current->GetEventSaver().AddEvent(event);
    }
}

// ---- running games and news ------------------------------------------------------

void Game::ProcessUserOnlineGamesInfo(Brask::NetMessageConfig* config) {
    Brask::Ptr<Brask::ConfigMapping> data = messageData(config);
    // Stored even when null, so after a message without usable data the getters below report no
    // games instead of old ones.
    userOnlineGamesInfo = data;
    if (!data)
        return;
    const int gameId = data->GetValueAsInt("gameID", 0);
    const Brask::SessionId onTurn(data->GetValueAsInt("on_turn_sessionID", 0));
    const Brask::String name = data->GetValueAsString("on_turn_session_name", "");
    Brask::Ptr<EventSession> current = GetEventSession();
    // No notice for a missing id, for the session already on screen, or for another game's id.
    if (onTurn.id < 1 || (current && current->GetSessionId() == onTurn) || gameId != (int)GetGameID())
        return;
    Brask::Ptr<Brask::DataProvider> provider = GetDataProvider(LobbyData_ClassName);
    Brask::Ptr<MultiplayerSession> known =
        provider ? static_cast<LobbyData*>(provider.get())->GetSession(onTurn) : nullptr;
    if (known && known->IsLive() && known->GetSessionType() == MultiplayerSession::OPEN)
        return;
    if (known && sessionToLoadAfterLiveStart == onTurn)
        return;
    // The popup escapes the server's session name.
    CreateAndShowTurnStartPopup(name, onTurn);
}

Brask::Ptr<Brask::ConfigMapping> Game::GetActiveUserOnlineGamesInfoData() const {
    Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
    // The summary may belong to an account that was active earlier, so its user id must match the
    // present one.
    if (!account || !userOnlineGamesInfo || userOnlineGamesInfo->GetValueAsInt("userID", 0) != account->userId)
        return nullptr;
    return userOnlineGamesInfo;
}

int Game::GetNumberOfGamesActiveUserIsOnTurn() const {
    Brask::Ptr<Brask::ConfigMapping> info = GetActiveUserOnlineGamesInfoData();
    return info ? info->GetValueAsInt("on_turn_count", 0) : 0;
}

// Appends to the caller's list without clearing it, and skips entries that are not scalars.
void Game::GetSessionIDsOfGamesActiveUserIsOnTurn(std::vector<int>& ids) const {
    Brask::Ptr<Brask::ConfigMapping> info = GetActiveUserOnlineGamesInfoData();
    if (!info || !info->HasSeq("sessionIDs"))
        return;
    for (const Brask::Ptr<Brask::Config>& id : info->GetValueAsSeq("sessionIDs"))
        if (id && id->IsScalar())
            ids.push_back(id->AsInt());
}

void Game::ProcessUrlNewsData(Brask::NetMessageConfig* config) { SetUrlNewsData(messageData(config)); }

// The binary form whatever the name says: the file helpers would pick YAML
// text by the ".yaml" ending.
void Game::SetUrlNewsData(Brask::Ptr<Brask::ConfigMapping> data) {
    // Null data writes nothing, so the news saved last stays on disk.
    if (data && !data->SaveAsBinaryFile(kUrlNewsFile, Brask::Config::COMPRESSION_NONE))
        Brask::ConsoleLog::Error("Game", "the news data could not be saved");
}

Brask::Ptr<Brask::ConfigMapping> Game::GetUrlNewsData() const {
    if (!s3eFileCheckExists(kUrlNewsFile))
        return nullptr;
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromBinaryFile(kUrlNewsFile, Brask::Config::COMPRESSION_NONE);
    // The compression named in the load must match the one used in SetUrlNewsData. Content that
    // does not load or is not a map gives null, the same as a missing file.
    return tree && tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping()) : nullptr;
}

} // namespace QOR
