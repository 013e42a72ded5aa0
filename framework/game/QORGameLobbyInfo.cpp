// What the game object does with the server's lobby information and the
// lobby's events: lines of the lobby chat, the signed-in user's own status,
// live-session joins and starts, and the automatic load of a started live
// session.
#include "QORGame.h"

#include "BraskGameSession.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "QORLobbyData.h"
#include "QORMultiplayerLobbyV2.h"

#include <algorithm>

namespace QOR {

namespace {

// A live session is loaded this long after its start was shown.
constexpr float kLiveStartDelayMs = 5000;

// Text from the server, safe inside markup.
Brask::String EscapedServerText(const Brask::String& text) { return Brask::String::escapeHTML(text.c_str()); }

// A text of the entry cut to its bound before anything lays it out.
Brask::String BoundedField(const Brask::ConfigMapping& entry, const char* key, int maxChars) {
    // A missing key reads as an empty text. The callers cut first and escape afterwards, so the
    // cut can't split an escape sequence in two, and the bound counts the characters the player
    // sees.
    return CutChatText(entry.GetValueAsString(key, ""), maxChars);
}

} // namespace

// The answer is false even after a file list was handled, so a caller can't tell from it whether
// the message was used.
bool Game::ProcessConfigMessage(Brask::NetMessageConfig* config) {
    // The file list is a sequence: GetData gives mappings only.
    if (config && config->GetQuery() == "receive_files")
        ProcessReceiveFiles(config->GetConfig()->GetValue("data").get());
    return false;
}

// The lines go straight to the lobby scene and are not stored: when another scene is the main one,
// the whole message is dropped.
void Game::ProcessServerLobbyInfo(Brask::NetMessageConfig* config, bool) {
    Brask::Config* data = config ? config->GetData() : nullptr;
    if (!data || !data->IsMap() || !data->AsMapping().HasSeq("messages"))
        return;
    Brask::Ptr<Brask::BaseScene> main = GetMainScene();
    if (!main || !main->Is(MultiplayerLobbyV2::CLASS_NAME))
        return;
    // The class check above is what makes this static cast valid; keep the two together.
    MultiplayerLobbyV2* lobby = static_cast<MultiplayerLobbyV2*>(main.get());
    // A copy: a builder may change the message.
    const Brask::Config::Seq entries = data->AsMapping().GetValueAsSeq("messages");
    // The chat keeps only the newest lines: the entries are read from the
    // last one back until that many lines are made.
    std::vector<Brask::String> texts;
    // The bound counts lines made, not entries read. With a bound of 3 and ten entries whose last
    // two are of an unknown kind, entries 8, 7 and 6 give the lines and the older ones are never
    // looked at.
    for (auto it = entries.rbegin(); it != entries.rend() && texts.size() < kChatLinesKept; ++it) {
        const Brask::Ptr<Brask::Config>& item = *it;
        if (!item || !item->IsMap())
            continue;
        Brask::ConfigMapping& entry = item->AsMapping();
        const Brask::String kind = entry.GetValueAsString("identifier", "undefined");
        // Escaped here once for the builders that take a login, which put it into their text as it
        // is. Chat lines don't use it: they read their own key and are passed raw, because their
        // builder does the escaping.
        const Brask::String login = EscapedServerText(BoundedField(entry, "user_login", kChatLoginChars));
        Brask::String text;
        if (kind == "user_rank_update")
            text = ProcessUserRankUpdateInfo(login, entry.GetValueAsInt("user_rank", 0));
        else if (kind == "session_started")
            text = ProcessSessionStartedInfo(&entry);
        else if (kind == "session_finished")
            text = ProcessSessionFinishedInfo(&entry);
        else if (kind == "quick_duel_searching")
            text = ProcessQuickMatchSearchStartedInfo(login, entry.GetValueAsInt("rank_low", 0),
                                                      entry.GetValueAsInt("rank_high", 0));
        else if (kind == "user_in_lobby")
            text = ProcessQuickUserInLobbyInfo(login);
        else if (kind == "lobby_chat")
            text = ProcessLobbyChatMsgLobbyInfo(BoundedField(entry, "login", kChatLoginChars),
                                                BoundedField(entry, "msg", kChatTextChars));
        // An unknown kind leaves the text empty, and a builder can return an empty text to keep
        // its entry out of the chat.
        if (!text.isEmpty())
            texts.push_back(text);
    }
    // The lines were collected newest first; turning them round gives the lobby the server's order
    // again, with the newest line last.
    std::reverse(texts.begin(), texts.end());
    lobby->ProcessServerLobbyInfo(texts);
}

// Gets the whole entry rather than a finished name, so an override can read further keys. The name
// is escaped here, before the line is built.
Brask::String Game::ProcessSessionStartedInfo(Brask::ConfigMapping* entry) {
    return entry ? CreateSessionStartedMsg(EscapedServerText(BoundedField(*entry, "session_name", kChatTextChars)))
                 : Brask::String();
}

Brask::String Game::ProcessSessionFinishedInfo(Brask::ConfigMapping* entry) {
    if (!entry)
        return Brask::String();
    // The session name has the longer bound of a chat text, the winner the bound of a login. Both
    // are escaped before they are joined into one line.
    return CreateSessionFinishedMsg(EscapedServerText(BoundedField(*entry, "session_name", kChatTextChars)),
                                    EscapedServerText(BoundedField(*entry, "winner_login", kChatLoginChars)));
}

// Expects a name that is already escaped and adds it unchanged. Without the lobby strings the line
// falls back to English.
Brask::String Game::CreateSessionStartedMsg(const Brask::String& sessionName) {
    if (GetStringManager("lobbyStrings"))
        return GetStringManager("lobbyStrings")->Msg("info_SessionStarted", sessionName);
    return "Session " + sessionName + " started";
}

Brask::String Game::CreateSessionFinishedMsg(const Brask::String& sessionName, const Brask::String& winnerLogin) {
    if (GetStringManager("lobbyStrings"))
        return GetStringManager("lobbyStrings")->Msg("info_SessionFinished", sessionName, winnerLogin);
    return winnerLogin + " won session " + sessionName;
}

// The translated text gets the rank as its first argument and the login as its second, the reverse
// of the order in the fallback line. An entry without a rank arrives here as 0.
Brask::String Game::ProcessUserRankUpdateInfo(const Brask::String& login, int rank) {
    if (GetStringManager("lobbyStrings"))
        return GetStringManager("lobbyStrings")->Msg("info_UserRankUpdate", rank, login);
    return login + " reached rank " + Brask::String::Format("%d", rank);
}

// The translated text takes the lower rank, the upper rank and then the login. The login must be
// escaped by the caller.
Brask::String Game::ProcessQuickMatchSearchStartedInfo(const Brask::String& login, int rankLow, int rankHigh) {
    if (GetStringManager("lobbyStrings"))
        return GetStringManager("lobbyStrings")->Msg("info_QuickMatchSearchStarted", rankLow, rankHigh, login);
    return login + Brask::String::Format(" is looking for quickDuel opponent between ranks %d and %d", rankLow, rankHigh);
}

Brask::String Game::ProcessQuickUserInLobbyInfo(const Brask::String& login) {
    if (GetStringManager("lobbyStrings"))
        return GetStringManager("lobbyStrings")->Msg("info_UserInLobby", login);
    return login + " is in lobby";
}

// Takes the server's raw texts and escapes them, as every override must.
Brask::String Game::ProcessLobbyChatMsgLobbyInfo(const Brask::String& login, const Brask::String& msg) {
    return "<div color='ff8000'>" + EscapedServerText(login) + "</div>: " + EscapedServerText(msg);
}

// True means the event was one of the three lobby kinds, even when nothing was done with it; false
// leaves it to other handlers.
bool Game::ProcessLobbyDataEvent(const Brask::Ptr<Brask::DataEvent>& event) {
    Brask::Ptr<Brask::OnlineAccount> account = GetActiveProfileOnlineAccount();
    if (event->Is(LobbyUserEvent::CLASS_NAME)) {
        const LobbyUserEvent& user = static_cast<const LobbyUserEvent&>(*event);
        // The lobby reports the status of other users too. Only the signed-in user's own status is
        // copied to the account.
        if (account && account->userId == user.userId) {
            account->onlineState = user.onlineState;
            // The session id is written only for the in-session state. With any other state the
            // account keeps the id it had, so read it together with the online state.
            if (user.onlineState == Brask::BraskOnlineState::IN_SESSION)
                account->sessionId = user.onlineSessionId.id;
        }
        return true;
    }
    if (event->Is(LobbyLiveSessionJoinEvent::CLASS_NAME)) {
        const LobbyLiveSessionJoinEvent& join = static_cast<const LobbyLiveSessionJoinEvent&>(*event);
        const MultiplayerSession* session = join.session.get();
        // Joins matter only while the session is still open; a join to one that already runs is
        // taken without a popup.
        if (!session || !account || session->GetSessionType() != MultiplayerSession::OPEN)
            return true;
        Brask::Ptr<LobbyOnlineAccount> owner = session->GetOnlineUserByID(session->GetOwnerId());
        // Only the owner is told about joins. The owner is looked up among the session's online
        // users, so no popup appears when the owner is missing from that list.
        if (!owner || owner->GetUserId() != account->userId)
            return true;
        // The popups escape what they show.
        const Brask::String login = join.user && join.user->account ? join.user->account->login : Brask::String();
        // With 3 users listed and a maximum of 4 the join popup appears; with 4 of 4 it is the one
        // for a full session.
        if (int(session->GetOnlineUsers().size()) < session->GetMaxPlayers())
            CreateAndShowLiveJoinPopup(login, session->GetName(), session->IsAutoStart());
        else
            CreateAndShowliveFullPopup(login, session->GetName(), session->IsAutoStart());
        return true;
    }
    if (event->Is(LobbySessionEvent::CLASS_NAME)) {
        const LobbySessionEvent& update = static_cast<const LobbySessionEvent&>(*event);
        const MultiplayerSession* session = update.session.get();
        if (update.type != LobbyEvent::SESSION_STATUS || !session || !account)
            return true;
        // The popup is for a member who does not own the live session, once it runs and is not
        // finished. While the start timer runs, further updates neither open a second popup nor
        // replace the session that is waiting to load.
        if (session->GetSessionType() != MultiplayerSession::RUNNING || session->IsInFinishedState() ||
            !session->HasOnlineUser(account->userId) || session->GetOwnerId() == account->userId ||
            IsLiveStartTimerRunning() || !session->IsLive())
            return true;
        CreateAndShowLiveStartedPopup(session->GetName(), session->GetSessionId());
        if (autoLoadStartedLiveSessions) {
            // The timer's callback takes no argument, so the id is passed through this member. It
            // has to be set before the timer starts.
            sessionToLoadAfterLiveStart = session->GetSessionId();
            if (!liveStartTimer)
                liveStartTimer = std::make_unique<Brask::Timer>();
            // The timer object is reused for later starts, so each of its settings is written
            // again before it is reset and started. It calls back into this game object, which
            // owns it.
            liveStartTimer->callback = fastdelegate::MakeDelegate(this, &Game::LoadJustStartedLiveSession);
            liveStartTimer->duration = kLiveStartDelayMs;
            liveStartTimer->elapsed = 0;
            // One shot: the session is loaded once per announced start.
            liveStartTimer->repeat = false;
            liveStartTimer->Reset();
            liveStartTimer->Start();
        }
        return true;
    }
    return false;
}

// The timer's callback, which runs 5 seconds after the popup. It takes the id and clears it first,
// so a second call finds 0 and returns without a request.
void Game::LoadJustStartedLiveSession() {
    const Brask::SessionId id = sessionToLoadAfterLiveStart;
    sessionToLoadAfterLiveStart = Brask::SessionId(0);
    if (id.id < 1)
        return;
    Brask::Ptr<Brask::GameSession> current = Brask::GetGameSession();
    // The player may have opened the session by hand during the delay; loading it again would only
    // repeat that.
    if (current && current->GetSessionId() == id)
        return;
    if (Brask::NetClient* client = GetNetClient())
        client->SendLoadSessionRequest(id, true, false);
}

} // namespace QOR
