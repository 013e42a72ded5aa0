// The online game on this client: the session built from the server's
// description, the launch through a push notification that names a
// session, and the user's running games on the application badge.
#include "VURNGame.h"

#include "BraskConsoleLog.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetPlayersInfo.h"
#include "QORChatMessages.h"
#include "QORClientConnectedMsg.h"
#include "QORFriendList.h"
#include "QOROnlineSessionDescription.h"
#include "VURNMenuScene1.h"
#include "s3eFirebase.h"
#include "VURNGameSession.h"
#include "VURNSessionConfig.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>

namespace VURN {

namespace {

// Missing settings, settings that are no map and an absent key all count as "not this value", so a
// rule the server leaves out is off. The scalar test comes before the value is read.
bool settingIs(const Brask::Config* settings, const char* key, const char* value) {
    return settings && settings->IsMap() && settings->HasScalar(key) && (*settings)[key].AsString() == value;
}

bool settingIsTrue(const Brask::Config* settings, const char* key) {
    return settings && settings->IsMap() && settings->HasScalar(key) && (*settings)[key].AsBool();
}

// A member of the push payload as the 32-bit integer it holds, 0 for any
// other value; the configuration tree reads numbers as text, so the payload
// is read with RapidJSON itself.
int integerOrZero(const rapidjson::Value& value) { return value.IsInt() ? value.GetInt() : 0; }

} // namespace

// Accepts a description only if its users are a sequence, their number lies between kMinSeats and
// kMaxSeats inclusive, and each id is positive and used once. CreateOnlineSession asks this before
// it builds anything.
bool Game::IsPlayableOnlineDescription(const QOR::OnlineSessionDescription& description) {
    if (!description.users || !description.users->IsSeq())
        return false;
    const std::vector<Brask::NetPlayersInfo::PlayerInfo> seats =
        Brask::NetPlayersInfo::LoadFromConfig(description.users.get())->GetPlayerInfos();
    if (seats.size() < (size_t)GameSession::kMinSeats || seats.size() > (size_t)GameSession::kMaxSeats)
        return false;
    std::set<int32_t> ids;
    for (const Brask::NetPlayersInfo::PlayerInfo& seat : seats)
        if (seat.userId < 1 || !ids.insert(seat.userId).second)
            return false;
    return true;
}

// Turns the server's description into a started session, or returns null after requesting a scene
// to go to. Settings, turns and permissions are all put on the session before the start, which may
// depend on them.
Brask::Ptr<QOR::EventSession> Game::CreateOnlineSession(const QOR::OnlineSessionDescription& description) {
    if (!IsPlayableOnlineDescription(description)) {
        // Every client would seat a different game from such a description.
        Brask::ConsoleLog::Error("Game", Brask::String::Format("session %d: the description seats no playable game",
                                                               (int)description.sessionId));
        // OnSessionLoadError sets pendingSceneChange itself, and picks the main menu when no
        // online session is current. The lobby therefore has to be set after this call, or it
        // would be overwritten.
        OnSessionLoadError(Brask::SessionId(description.sessionId), "invalid session description");
        // The running game was dropped for the load; the session came from the lobby.
        pendingSceneChange = CST_LOBBY;
        return nullptr;
    }
    Brask::Ptr<GameSession> session(new GameSession());
    Brask::Ptr<SessionConfig> config(new SessionConfig());
    config->seed = description.seed;
    config->version = description.version;
    config->name = description.sessionName;
    config->numEventsSeen = description.userEventsSeen;
    config->isOnline = true;
    config->sessionID = description.sessionId;
    config->gameType = GameSession::GTMultiPlayer;
    // Read by the same loader as in IsPlayableOnlineDescription, so the seats that were checked
    // are the seats the game gets.
    config->netPlayers = Brask::NetPlayersInfo::LoadFromConfig(description.users.get());

    const Brask::Config* settings = description.settings.get();
    config->areEventsResolvedBeforePlayerTurn = settingIs(settings, "rules_events", "digital");
    config->isColonizationSingleRounded = settingIs(settings, "rules_colonization", "digital");
    if (settingIsTrue(settings, "spectate"))
        session->SetSpectate(true);
    // The presence of the key is what counts; its value is not looked at. The spectate setting
    // above, in contrast, must hold true.
    if (settings && settings->IsMap() && settings->HasKey("tournament_id"))
        session->SetTournament(true);

    // The server marks the users it has on turn: a reload resumes their turns.
    std::vector<int> onTurn;
    // Keeps "nobody is on turn" apart from "the server did not say". If each user has on_turn
    // false, the session gets an empty list; if no user has the key, SetServerTurnsAtLoad is not
    // called at all.
    bool turnsTold = false;
    if (description.users && description.users->IsSeq())
        for (const Brask::Ptr<Brask::Config>& user : description.users->AsSequence().GetItems())
            if (user && user->IsMap() && user->AsMapping().HasScalar("on_turn")) {
                turnsTold = true;
                if (user->AsMapping().GetValueAsBool("on_turn", false))
                    onTurn.push_back(user->AsMapping().GetValueAsInt("userID", 0));
            }
    if (turnsTold)
        session->SetServerTurnsAtLoad(std::move(onTurn));
    session->SetSessionConfig(config);
    session->SetSpectatePermissions(description.spectating, description.spectatingFinished);
    if (!session->StartGameFromSessionConfig(config)) {
        // No lobby is forced here: the scene is the one OnSessionLoadError chooses from the
        // session current at that moment.
        OnSessionLoadError(Brask::SessionId(description.sessionId), "the session cannot be started");
        return nullptr;
    }
    config->agesToPlay = 3;
    if (friendList)
        friendList->EnableInGameChat(session.get());
    // A second counted pointer is made from the raw one. This holds only because the count is kept
    // in the object itself; with a separate count the session would be freed twice.
    return Brask::Ptr<QOR::EventSession>(session.get());
}

void Game::OnSessionLoadError(const Brask::SessionId&, const Brask::String&) {
    Brask::Ptr<GameSession> current = GetVURNGameSession();
    // The arguments are not used; the running session alone decides. An online one leads back to
    // the lobby, a local one or none to the main menu.
    pendingSceneChange = current && current->IsOnline() ? CST_LOBBY : CST_MAIN_MENU;
}

// Both outputs are written only when true is returned. The members must be present, but one that
// is no 32-bit integer still counts, as 0: user_id 7 with sessionID "42" in quotes gives 7 and 0.
bool Game::ReadPushPayload(const Brask::String& payload, int& userId, int& sessionId) {
    if (payload.isEmpty())
        return false;
    rapidjson::Document tree;
    // Without recursion: a deeply nested payload would run the stack out.
    tree.Parse<rapidjson::kParseIterativeFlag>(payload.c_str(), (size_t)payload.getLength());
    if (tree.HasParseError() || !tree.IsObject())
        return false;
    const auto user = tree.FindMember("user_id"), session = tree.FindMember("sessionID");
    if (user == tree.MemberEnd() || session == tree.MemberEnd())
        return false;
    userId = integerOrZero(user->value);
    sessionId = integerOrZero(session->value);
    return true;
}

void Game::OnLaunchThroughNotification(Brask::String payload) {
    if (payload.isEmpty())
        return;
    int userId = 0;
    int sessionId = 0;
    if (!ReadPushPayload(payload, userId, sessionId)) {
        Brask::ConsoleLog::Error("Game", "the notification names no user and session; ignored");
        return;
    }
    // Only kept here, since the session can be loaded once the client is connected;
    // ProcessNetMessage picks it up. A second valid notification before that replaces the first,
    // while an unreadable one leaves it as it was.
    pushUserId = userId;
    pushSessionId = sessionId;
    pushLaunchPending = true;
}

bool Game::ProcessNetMessage(const Brask::NetMessage& message) {
    if (pushLaunchPending && message.Is(QOR::ClientConnectedMsg_ClassName)) {
        // Consumed at the first connection, whoever signed in.
        pushLaunchPending = false;
        Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
        // The push is meant for one user. If another account, or none, is active at the
        // connection, it is dropped, as the pending flag is already cleared.
        if (account && account->userId == pushUserId)
            LoadSessionFromPush(Brask::SessionId(pushSessionId));
    }
    // The framework gets each message, the one that released the push included, after the game's
    // own part.
    return QOR::Game::ProcessNetMessage(message);
}

void Game::SessionIsLoadingByPush(const Brask::SessionId&) { ShowLoadingScene(); }

void Game::SessionLoadingByPushCanceled() {
    HideLoadingScene();
    Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    if (!current || !current->Is(MenuScene1::CLASS_NAME))
        pendingSceneChange = CST_MAIN_MENU;
}

void Game::ProcessUserOnlineGamesInfo(Brask::NetMessageConfig* config) {
    QOR::Game::ProcessUserOnlineGamesInfo(config);
    // The framework's call above comes first, as this writes out the userOnlineGamesInfo member. A
    // failed write is only logged, and the badge below is still updated.
    if (userOnlineGamesInfo &&
        !userOnlineGamesInfo->SaveAsBinaryFile(kUserOnlineGamesInfoFile, Brask::Config::COMPRESSION_LZ4))
        Brask::ConsoleLog::Error("Game", Brask::String("the running games could not be kept in ") +
                                             kUserOnlineGamesInfoFile);
    const Brask::Config* data = config ? config->GetData() : nullptr;
    // Read as 64 bits and clamped before the cast, so a huge count cannot wrap into a negative
    // badge: -3 becomes 0, and anything above kMaxOnTurnBadge becomes that limit. Missing data
    // gives 0.
    long long onTurn = data && data->IsMap() ? data->AsMapping().GetValueAsLLInt("on_turn_count", 0) : 0;
    onTurn = std::clamp<long long>(onTurn, 0, kMaxOnTurnBadge);
    s3eFirebaseSetBadgeNumber((int32)onTurn);
}

Brask::String Game::LocalizeServerMsg(const QOR::NetChatMessage& message) {
    Brask::Ptr<QOR::StringManager> common = GetCommonTexts();
    // The server's text is tried as a key of the common texts. Where it is none, it is shown as it
    // came, so plain sentences pass through too.
    if (common && !message.text.isEmpty() && common->HasText(message.text))
        return common->GetText(message.text);
    return message.text;
}

// The line is markup, so name and message are escaped on their own before they go between the
// tags: a message of <b> shows as those three characters, and cannot close the div or change the
// colours.
Brask::String Game::ProcessLobbyChatMsgLobbyInfo(const Brask::String& login, const Brask::String& msg) {
    Brask::String line("<div color='C17528'>");
    line.Append(Brask::String::escapeHTML(login.c_str()));
    line.Append("</div><div color='887A54'>: ");
    line.Append(Brask::String::escapeHTML(msg.c_str()));
    line.Append("</div>");
    return line;
}

} // namespace VURN
