#pragma once
// The lobby's data provider ("LobbyData") and the data events it posts.
#include "BraskDataModules.h"
#include "BraskNetMessageObject.h"
#include "BraskUtils.h"
#include "QORMultiplayerSession.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace QOR {

// ---- the lobby's data events ----
// Codes are global: lobby events 1-4, session events 5-18, user events
// 19-24; the live-session join event reuses 20, so test the class first.
class LobbyEvent : public Brask::DataEvent {
public:
    enum Type : int32_t {
        LIST_LOADING = 1,
        LIST_UPDATE = 2,
        NUMBERS_UPDATE = 3,
        LOBBY_MSG = 4,
        SESSION_CREATED = 5,
        SESSION_FULL_UPDATE = 6,
        SESSION_CANCELED = 7,
        SESSION_SETTINGS = 8,
        SESSION_STATUS = 9,
        SESSION_TURN = 10,
        SESSION_USER_JOIN = 11,
        SESSION_USER_LEFT = 12,
        SESSION_USER_GAME_LEFT = 13,
        SESSION_DECISION = 14,
        SESSION_EXPIRED = 15,
        SESSION_SLOT_CHANGE = 16,
        SESSION_OWNER_CHANGE = 17,
        SESSION_CHAT_UNSEEN = 18,
        LIVE_SESSION_JOIN = 20,
    };
    static const char* const CLASS_NAME; // "LobbyEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    int32_t type = 0;
};

// Carries the session the change is about.
class LobbySessionEvent : public LobbyEvent {
public:
    static const char* const CLASS_NAME; // "LobbySessionEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Brask::Ptr<MultiplayerSession> session;
};

// A change of one user; carries only the members its type sets.
class LobbyUserEvent : public LobbyEvent {
public:
    enum Type : int32_t {
        AVATAR_UPDATE = 19,
        LOGIN_UPDATE = 20,
        RANK_UPDATE = 21,
        STATUS_UPDATE = 22,
        SEX_UPDATE = 23,
        COLOR_UPDATE = 24,
    };
    static const char* const CLASS_NAME; // "LobbyUserEvent"
    LobbyUserEvent(Type type, int userId);
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    int32_t userId;
    int32_t rank = 1;
    int32_t rankScore = 0;
    int8_t onlineState = Brask::BraskOnlineState::OFFLINE;
    int32_t gameId = -1;
    Brask::SessionId onlineSessionId = Brask::SessionId(-1);
    Brask::String avatar;
    Brask::String login;
    Brask::String sex;
    Brask::Color color = Brask::COLOR_NONE;
};

// A user joined a live session (type 20, like a login change).
class LobbyLiveSessionJoinEvent : public LobbyEvent {
public:
    static const char* const CLASS_NAME; // "LobbyLiveSessionJoinEvent"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Brask::Ptr<MultiplayerSession> session;
    Brask::Ptr<LobbyOnlineAccount> user;
};

class ChatCommunicationData;
class ChatGroupUnreadMsgsCount;
class LobbyOpenedSessionsComparator;
class LobbyRunningSessionsComparator;
class LobbyCreateSessionRequest;
class LobbyGetListResponse;
class LobbyNewSessionUpdate;
class LobbyStatusUpdate;
class LobbyStartTurnUpdate;
class LobbyEndTurnUpdate;
class LobbyStartUpdate;
class LobbyChangeOwner;
class LobbySessionUpdate;
class LobbyUserUpdate;
class LobbyUserSessionUpdate;

// The client's model of the online lobby: every session the signed-in
// player can see in three lists (open, running, finished), each by id and
// in display order, kept current from the server's lobby updates; listeners
// hear of each change through the lobby events above. Registered under
// "LobbyData"; the chat provider must be in the game's providers before one
// is made. Main thread only.
class LobbyData : public Brask::NetMessagesDataProvider, public Brask::DataListener {
public:
    using SessionPtr = Brask::Ptr<MultiplayerSession>;
    using SessionMap = std::map<int32_t, SessionPtr>;
    using SessionList = std::vector<SessionPtr>;
    using SessionFilter = std::function<bool(const SessionPtr&)>;

    // Takes ownership of openComparator; without one a default one is made
    // whose live bonus is -10 when liveSessionsFirst.
    LobbyData(bool finishedInRunningList = true, bool liveSessionsFirst = false,
              LobbyOpenedSessionsComparator* openComparator = nullptr);
    ~LobbyData() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) override;
    void RegisterMessages(Brask::NetMessages& messages) override;
    // Every new account empties the lists and asks for them again.
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    void OnlineAccountRemoved(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    // Never consumes a message.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    // The chat provider's group list and unread counts.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;

    // ---- queries ----
    // Open, then running, then finished; none when absent.
    virtual SessionPtr GetSession(const Brask::SessionId& id) const;
    const SessionList& GetOpenSessionsOrdered() const { return openOrdered; }
    const SessionList& GetRunningSessionsOrdered() const { return runningOrdered; }
    const SessionList& GetFinishedSessionsOrdered() const { return finishedOrdered; }
    const SessionMap& GetOpenSessions() const { return openById; }
    const SessionMap& GetRunningSessions() const { return runningById; }
    const SessionMap& GetFinishedSessions() const { return finishedById; }
    // Running sessions (but the one passed) where the signed-in user is on
    // turn, neither locked nor finished.
    int GetMyTurnsCount(int exceptSessionId) const;
    // Open sessions the signed-in user owns.
    virtual int GetMyOpenSessionsCount() const;
    // False without a signed-in account.
    bool IsOnlineUserInLiveGame() const;
    int GetUsersOnline() const { return usersOnline; }
    int GetRunningSessionsNumber() const { return runningSessionsNumber; }
    bool IsListRequestPending() const { return listRequestPending; }
    bool AreListsReceived() const { return listsReceived; }
    int64_t GetLastListTime() const { return lastListTime; }

    // The event session sets this when the signed-in player's seat was
    // given to the computer; the game's scene sets the abandoned flag when
    // the player abandons the game. The lobby scene clears both and shows
    // its time-out notice unless the game was abandoned.
    void SetReplacedByComputer(bool value) { replacedByComputer = value; }
    bool IsReplacedByComputer() const { return replacedByComputer; }
    void SetAbandoned(bool value) { abandoned = value; }
    bool IsAbandoned() const { return abandoned; }

    // Set while a load request the lobby sent awaits the server's answer;
    // the game object clears it when the answer arrives. The lobby scene
    // hides its loading overlay while it is set and the client is offline.
    void SetSessionRequested(bool value) { sessionRequested = value; }
    bool IsSessionRequested() const { return sessionRequested; }

    // Sessions for which it is true leave the ordered open list when sorted.
    void SetOpenSessionFilter(SessionFilter filter) { openFilter = std::move(filter); }

    // ---- requests ----
    void SendCreateSession(MultiplayerSession* session);
    void SendUpdateSession(MultiplayerSession* session);
    void SendJoinSession(const Brask::SessionId& id, int slotId);
    void SendLeaveSession(const Brask::SessionId& id);
    void SendStartSession(const Brask::SessionId& id);
    // Both remove a held session (event 7) before the request goes out.
    void SendCancelSession(const Brask::SessionId& id);
    void SendDropSession(const Brask::SessionId& id);
    void SendKickUserFromSession(const Brask::SessionId& id, int userId);
    void SendAddReservationIntoSession(const Brask::SessionId& id, int userId, int slotId);
    void SendMoveReservationInSession(const Brask::SessionId& id, int userId, int slotId);
    void SendRemoveReservationFromSession(const Brask::SessionId& id, int userId);
    void SendRefuseReservation(const Brask::SessionId& id);
    void SendRefuseReservationInSession(const Brask::SessionId& id);
    // False, sending nothing, for a session not held or locked, unless the
    // game is in developer mode.
    bool SendLoadSession(const Brask::SessionId& id);
    // Sets the setting in the held session and sends it; a value that is
    // not JSON changes nothing, sends nothing and is logged.
    virtual void UpdateSessionSettings(const Brask::SessionId& id, const Brask::String& key,
                                       const Brask::String& jsonValue);
    // Asks once from the empty state; force asks again after a list came.
    void SendAskForSessionLists(bool force);

    // ---- the model ----
    // Files a running session as finished (the end-of-game dialog).
    void FinishRunningSession(const Brask::SessionId& id);
    void ClearUnseenMsgs(const Brask::SessionId& id);
    void RemoveSession(const Brask::SessionId& id);
    virtual void RemoveSession(SessionPtr session);
    virtual void SortOpenedSessions();
    void SortRunningSessions();
    static void MemorizeOldPositions(const SessionList& list);
    virtual void ClearData();
    static void InitializeCreateSessionMsg(LobbyCreateSessionRequest* request, MultiplayerSession* session);

protected:
    virtual SessionPtr CreateLobbySession(const Brask::ConfigMapping* record, MultiplayerSession::SessionType type);
    void LoadListFromConfig(const Brask::ConfigSequence* records, SessionMap& map, SessionList& list,
                            MultiplayerSession::SessionType type);
    virtual void ProcessSessionList(const LobbyGetListResponse& answer);
    // Null for a "sess_type" other than 0 and 1.
    virtual SessionPtr ProcessNewSession(const LobbyNewSessionUpdate& message);
    virtual SessionPtr OnNewOpenSession(const Brask::SessionId& id, const Brask::ConfigMapping* record);
    virtual SessionPtr OnNewRunningSession(const Brask::SessionId& id, const Brask::ConfigMapping* record);
    void ProcessFullUpdateSession(const LobbyNewSessionUpdate& message, const SessionPtr& session);
    virtual void ProcessStatusUpdate(const SessionPtr& session, const LobbyStatusUpdate& message);
    // The event to post: 9 when the signed-in user plays in it, else 7.
    virtual int OnSessionStateChangedToRunning(const SessionPtr& session);
    void ProcessStartTurnUpdate(const SessionPtr& session, const LobbyStartTurnUpdate& message);
    void ProcessEndTurnUpdate(const SessionPtr& session, const LobbyEndTurnUpdate& message);
    void ProcessStartUpdate(const SessionPtr& session, const LobbyStartUpdate& message);
    void ProcessChangeOwner(const SessionPtr& session, const LobbyChangeOwner& message);
    void UpdateUserState(int userId, int state, int gameId, int sessionId);
    void UpdateAvatar(int userId, const Brask::String& avatar);
    void UpdateSex(int userId, const Brask::String& sex);
    void UpdateColor(int userId, int color);
    void UpdateLogin(int userId, const Brask::String& login);
    void UpdateRank(int userId, int rank, int rankScore, int scoreToNext, int scoreToPrev);

private:
    void processSessionUpdate(const LobbySessionUpdate& message);
    void processUserUpdate(const LobbyUserUpdate& message);
    void processUserSessionUpdate(const LobbyUserSessionUpdate& message, const SessionPtr& session);
    void processChatGroups(const ChatCommunicationData& chat);
    void processUnreadCount(const ChatGroupUnreadMsgsCount& event);
    // Every online user with that id, in the open, running, finished maps.
    template <typename Fn>
    void forEachUser(int userId, Fn&& change);
    void postLobby(int type);
    void postSession(int type, const SessionPtr& session);
    void post(Brask::DataEvent* event);
    void memorizeOpenAndRunning();
    bool hasSignedInUser(const MultiplayerSession& session) const;
    void send(Brask::NetMessageObject& message);

    bool listRequestPending = false;
    bool listsReceived = false;
    int32_t usersOnline = 0;
    int32_t runningSessionsNumber = 0;
    bool finishedInRunningList;
    bool replacedByComputer = false;
    bool abandoned = false;
    bool sessionRequested = false;
    bool askListsOnAccountChange = true;
    int64_t lastListTime = 0;
    SessionMap openById;
    SessionList openOrdered;
    SessionMap runningById;
    SessionList runningOrdered;
    SessionMap finishedById;
    SessionList finishedOrdered;
    SessionFilter openFilter;
    std::unique_ptr<LobbyRunningSessionsComparator> runningComparator;
    std::unique_ptr<LobbyOpenedSessionsComparator> openComparator;
};

extern const char* const LobbyData_ClassName;

} // namespace QOR
