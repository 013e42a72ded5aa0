#pragma once
// The lobby's messages to and from the game server: the client's requests,
// the answer to the list request, and the updates and notices the server
// pushes about sessions, users and the lobby as a whole.
//
// Every message reads itself from the received mapping in Init and writes a
// new mapping in CreateDataConfig. Reading never fails: a missing key or a
// value of another kind gives the default, or leaves a member that is read
// "only when present" as it was. Sub-trees (settings, slots, session
// records) stay shared references into the received mapping, which the
// message keeps alive. Writing adds a scalar only when the mapping lacks
// the key, so a base's value wins; the protocol version is ignored.
//
// RegisterLobbyMessages() makes the registered names known to the message
// factory; call it once at start-up (a second call changes nothing).
#include "BraskConfig.h"
#include "BraskNetMessageObject.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace QOR {

void RegisterLobbyMessages();

// One pass over a message's own keys, reading them from the source mapping
// or writing them into a new one. The kinds of key:
//   plain      read with the fallback when missing;
//   IfPresent  a missing key (or a value of another kind) keeps the member;
//   Tree       a sub-tree, kept and written by shared reference.
class LobbyMsgKeys {
public:
    LobbyMsgKeys(const Brask::ConfigMapping* in, Brask::ConfigMapping* out) : in(in), out(out) {}
    bool IsReading() const { return in != nullptr; }
    const Brask::ConfigMapping* In() const { return in; }
    Brask::ConfigMapping* Out() const { return out; }

    void Int(const char* key, int32_t& member, int32_t fallback);
    void IntIfPresent(const char* key, int32_t& member);
    void Int8IfPresent(const char* key, int8_t& member);
    void Bool(const char* key, bool& member, bool fallback);
    void String(const char* key, Brask::String& member, const char* fallback);
    void StringIfPresent(const char* key, Brask::String& member);
    void Session(const char* key, Brask::SessionId& member, int32_t fallback);
    void SessionIfPresent(const char* key, Brask::SessionId& member);
    // Written as a 64-bit number scalar.
    void LLInt(const char* key, int64_t& member, int64_t fallback);
    void ULLInt(const char* key, uint64_t& member, uint64_t fallback);
    // Written as a string scalar with the decimal text.
    void DecimalIfPresent(const char* key, int64_t& member);
    // A missing tree empties the member.
    void Tree(const char* key, Brask::Ptr<Brask::Config>& member);
    void TreeIfPresent(const char* key, Brask::Ptr<Brask::Config>& member);
    // Read items are appended (non-scalars as 0); a missing key adds none.
    // Ints are always written, the decimal list only when not empty.
    void IntList(const char* key, std::vector<int32_t>& list);
    void DecimalList(const char* key, std::vector<int64_t>& list);

private:
    const Brask::ConfigMapping* in;
    Brask::ConfigMapping* out;
};

// Type name, registration flag and identity of one message class; Is()
// compares type-name constants by address, up to the engine's bases.
#define QOR_LOBBY_MESSAGE_IDENTITY                                        \
public:                                                                   \
    static const char* const CLASS_NAME;                                  \
    static bool _registeredInMessageFactory;                              \
    bool Is(const char* className) const override;                        \
    const char* GetQORClassName() const override { return CLASS_NAME; }

// ---- bases ----

class LobbyMsg : public Brask::NetMessageObject {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbyMsg();
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // Each class reads (Init) or writes (CreateDataConfig) its own keys
    // here, after its base's.
    virtual void TransferKeys(LobbyMsgKeys&) {}

    // Milliseconds since 1970 UTC; the moment of construction unless read.
    int64_t GetTimestamp() const { return timestamp; }
    void SetTimestamp(int64_t value) { timestamp = value; }
    // The mapping the message was read from; none on a message built here.
    const Brask::Ptr<Brask::Config>& GetSourceConfig() const { return sourceConfig; }

protected:
    void SwapLobbyMsg(LobbyMsg& other);

private:
    Brask::Ptr<Brask::Config> sourceConfig;
    int64_t timestamp;
};

// A message the client sends.
class LobbyRequest : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
};

// A request about one session, the message's session id ("session_id").
class LobbySessionRequest : public LobbyRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbySessionRequest();
    void TransferKeys(LobbyMsgKeys& keys) override;
};

// A notice about one session ("sessionID", the message's session id).
class LobbySessionUpdate : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;
};

// A notice about one user ("userID").
class LobbyUserUpdate : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;
    int32_t userId = 0;
};

// A notice about one user in one session ("sessionID").
class LobbyUserSessionUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;
};

// ---- requests ----

// Creates a session, or changes one ("id"), from a session record.
class LobbyCreateSessionRequest : public LobbyRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbyCreateSessionRequest();
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t maxPlayers = 0;
    Brask::String name;
    bool isLive = false;
    bool autostart = false;
    bool unlimited = false;
    int64_t firstTurnTime = 31536000; // seconds: 365 days
    int32_t timeReserve = 31536000;
    int32_t sessionIdToUpdate = -1;
    int32_t type = 0;
    Brask::Ptr<Brask::Config> settings;
    Brask::Ptr<Brask::Config> slots;
    Brask::Ptr<Brask::Config> invites;
    Brask::Ptr<Brask::Config> reservations;
    int32_t minRank = 0;
    int32_t maxRank = 0;
    int32_t minRep = 0;
    int32_t maxRep = 0;
};

class LobbyLeaveSessionRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyCancelSessionRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyStartSessionRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyLoadSessionRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyDropSessionRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyRefuseReservationRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyGetListRequest : public LobbyRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbyGetListRequest();
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t finishedLimit = -1;
    int32_t finishedDayLimit = -1;
    int32_t forUserId = -1;
};

class LobbyJoinSessionRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t slotId = -1;
};

class LobbyMoveToSlotRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t slotId = -1;
    int32_t movedUserId = -1;
};

class LobbyKickUserRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t kickedUserId = -1;
};

class LobbyAddReservationRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t userId = -1;
    int32_t slotId = -1;
};

class LobbyMoveReservationRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t userId = -1;
    int32_t slotId = -1;
};

class LobbyRemoveReservationRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t userId = -1;
};

// One setting of a session: its key and its new value as JSON text.
class LobbyUpdateSessionSettingRequest : public LobbySessionRequest {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    void SetUpdateData(const Brask::SessionId& session, const Brask::String& key, const Brask::String& value);
    // {"data": {"sessionID", "keyToUpdate", "newValue"}}, without timestamp.
    Brask::Ptr<Brask::ConfigMapping> GetUpdateDataConfig() const;

    Brask::String keyToUpdate;
    Brask::String newValue;
};

// The answer to the list request: the open, running and finished session
// records under "session_list".
class LobbyGetListResponse : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    void AddOpenSession(Brask::Ptr<Brask::ConfigMapping> session);
    void AddRunningSession(Brask::Ptr<Brask::ConfigMapping> session);
    void AddFinishedSession(Brask::Ptr<Brask::ConfigMapping> session);

    int32_t userId = -1;
    Brask::Ptr<Brask::ConfigSequence> openSessions;
    Brask::Ptr<Brask::ConfigSequence> runningSessions;
    Brask::Ptr<Brask::ConfigSequence> finishedSessions;
};

// ---- session updates ----

class LobbyStatusUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t status = 0;
};

class LobbyChatUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t chatCount = 0;
};

// A whole session record and the list it belongs to (0 open, 1 running).
class LobbyNewSessionUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    Brask::Ptr<Brask::Config> sessionConfig;
    int8_t sessionType = 0;
};

// The users whose turn starts; timeouts[i] and reserves[i] belong to users[i].
class LobbyStartTurnUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbyStartTurnUpdate() = default;
    LobbyStartTurnUpdate(const LobbyStartTurnUpdate& other) = default;
    LobbyStartTurnUpdate(LobbyStartTurnUpdate&& other) noexcept;
    LobbyStartTurnUpdate& operator=(const LobbyStartTurnUpdate& other);
    LobbyStartTurnUpdate& operator=(LobbyStartTurnUpdate&& other) noexcept;
    void Swap(LobbyStartTurnUpdate& other);

    void TransferKeys(LobbyMsgKeys& keys) override;

    std::vector<int32_t> users;
    std::vector<int64_t> timeouts;
    std::vector<int64_t> reserves;
};

class LobbyEndTurnUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbyEndTurnUpdate() = default;
    LobbyEndTurnUpdate(const LobbyEndTurnUpdate& other) = default;
    LobbyEndTurnUpdate(LobbyEndTurnUpdate&& other) noexcept;
    LobbyEndTurnUpdate& operator=(const LobbyEndTurnUpdate& other);
    LobbyEndTurnUpdate& operator=(LobbyEndTurnUpdate&& other) noexcept;
    void Swap(LobbyEndTurnUpdate& other);

    void TransferKeys(LobbyMsgKeys& keys) override;

    std::vector<int32_t> users;
};

class LobbyRemoveSessionUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyDecisionUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int64_t decisionTime = 0;
};

// The seats as the server set them when the game started.
class LobbyStartUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    Brask::Ptr<Brask::Config> slots;
};

class LobbyChangeOwner : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t ownerId = 0;
};

class LobbySettingsUpdate : public LobbySessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    Brask::Ptr<Brask::Config> settings;
};

// ---- user updates ----

// The user's online state (Brask::BraskOnlineState), game and session.
class LobbyUserStatusUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    LobbyUserStatusUpdate();
    void TransferKeys(LobbyMsgKeys& keys) override;

    int8_t onlineState = 3;
    int32_t gameId = 0;
    int32_t onlineSessionId = -1;
};

class LobbyUserRankUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t rank = 1;
    int32_t rankScore = 0;
    int32_t scoreToNextRank = 0;
    int32_t scoreToPrevRank = 0;
};

class LobbyUserAvatarUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    Brask::String avatar;
};

class LobbyUserSexUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    Brask::String sex;
};

class LobbyUserColorUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t color = 0;
};

class LobbyUserLoginUpdate : public LobbyUserUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    Brask::String login;
};

// ---- user session updates ----

// The user joined the session; "lobby_user" is the user's record.
class LobbyUserJoinUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t slotId = -1;
    Brask::Ptr<Brask::Config> lobbyUser;
};

class LobbyUserUnseenChatMsgsUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t unseenChatMsgsCount = 0;
};

class LobbyUserChangeSlotUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t slotId = -1;
};

class LobbyUserAddReservationUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t slotId = -1;
    bool succeeded = true;
};

class LobbyUserRefuseReservationUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    bool succeeded = true;
};

class LobbyUserMoveReservationUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t slotId = -1;
    int32_t replacedUserId = -1;
    int32_t originalSlotId = -1;
    bool succeeded = true;
};

class LobbyUserRemoveReservationUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    bool succeeded = true;
};

class LobbyUserLeftUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbyUserLeftGameUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
};

class LobbySessionExpiredUpdate : public LobbyUserSessionUpdate {
    QOR_LOBBY_MESSAGE_IDENTITY
};

// ---- lobby-wide notices ----

class LobbyNumbersUpdate : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t usersOnline = 0;
    int32_t runningSessions = 0;
};

class LobbyServerInfo : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t gameId = 0;
    Brask::Ptr<Brask::Config> serverInfoItem;
    Brask::Ptr<Brask::Config> serverInfoData;
};

class LobbyServerInfoLastMessages : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;

    int32_t gameId = 0;
    uint64_t connectionId = 0;
};

// The session is the message's session id ("_sessionID").
class SetIngameChatSeenMsg : public LobbyMsg {
    QOR_LOBBY_MESSAGE_IDENTITY
    void TransferKeys(LobbyMsgKeys& keys) override;
};

#undef QOR_LOBBY_MESSAGE_IDENTITY

} // namespace QOR
