/*
 * Turns lobby messages into config trees and back. Init stores a received map and CreateDataConfig
 * builds a new one; both then call the virtual TransferKeys with an LobbyMsgKeys that holds either
 * a source or a target mapping, so one list of keys per class serves both directions. Derived
 * classes with more keys run their base's TransferKeys first and then name their own. The key
 * helpers decide what an absent key does on reading: reset the member to a fallback or leave it
 * alone. RegisterLobbyMessages must run before the factory can create these classes by name.
 */
#include "QORLobbyMessages.h"

#include "BraskMessageFactory.h"
#include "QORSessionsRestrictionsData.h"
#include "s3eTimer.h"

#include <utility>

namespace QOR {

// ---- one pass over the keys ----

namespace {

// The cast makes the argument match %lld on platforms where int64_t is long rather than long long.
Brask::String LobbyDecimal(int64_t value) { return Brask::String::Format("%lld", (long long)value); }

} // namespace

// Reading passes the member itself as the fallback of a key read only when
// present; writing adds a scalar only where the mapping lacks the key.
void LobbyMsgKeys::Int(const char* key, int32_t& member, int32_t fallback) {
    // Reading overwrites the member even when the key is absent: a member holding 7 becomes the
    // fallback. Writing ignores the fallback and sends the member as it stands.
    if (in)
        member = in->GetValueAsInt(key, fallback);
    else
        out->AddScalar(key, (int)member);
}

// The fallback is passed by value, so the member's current content is taken before the assignment,
// and an absent key puts the same number back.
void LobbyMsgKeys::IntIfPresent(const char* key, int32_t& member) { Int(key, member, member); }

void LobbyMsgKeys::Int8IfPresent(const char* key, int8_t& member) {
    // Goes through a 32-bit copy because Int binds to an int32_t reference. The value is narrowed
    // afterwards without a range check, so a received 300 ends up as 44. When writing, the copy
    // comes back unchanged and the member keeps its value.
    int32_t wide = member;
    Int(key, wide, wide);
    member = (int8_t)wide;
}

void LobbyMsgKeys::Bool(const char* key, bool& member, bool fallback) {
    if (in)
        member = in->GetValueAsBool(key, fallback);
    else
        out->AddScalar(key, member);
}

void LobbyMsgKeys::String(const char* key, Brask::String& member, const char* fallback) {
    if (in)
        member = in->GetValueAsString(key, fallback);
    else
        out->AddScalar(key, member);
}

void LobbyMsgKeys::StringIfPresent(const char* key, Brask::String& member) {
    // String takes its fallback as a C string, so keeping the old value is done by testing for the
    // key instead of passing the member. A key that holds a map or a sequence is no scalar and
    // also leaves the member alone. Writing skips the test and adds the string even when it is
    // empty.
    if (!in || in->HasScalar(key))
        String(key, member, "");
}

void LobbyMsgKeys::Session(const char* key, Brask::SessionId& member, int32_t fallback) {
    // The id travels as a plain 32-bit integer, so it is copied out, transferred and wrapped
    // again. On writing, the last step stores back the id that was just sent.
    int32_t id = member;
    Int(key, id, fallback);
    member = Brask::SessionId(id);
}

void LobbyMsgKeys::SessionIfPresent(const char* key, Brask::SessionId& member) { Session(key, member, member); }

void LobbyMsgKeys::LLInt(const char* key, int64_t& member, int64_t fallback) {
    // Writes a numeric scalar, unlike DecimalIfPresent, which sends a 64-bit value as text.
    if (in)
        member = in->GetValueAsLLInt(key, fallback);
    else
        out->AddScalar(key, (long long)member);
}

void LobbyMsgKeys::ULLInt(const char* key, uint64_t& member, uint64_t fallback) {
    if (in)
        member = in->GetValueAsULLInt(key, fallback);
    else
        out->AddScalar(key, (unsigned long long)member);
}

void LobbyMsgKeys::DecimalIfPresent(const char* key, int64_t& member) {
    // The two directions differ in form: 1500 is written as the string "1500", while reading
    // leaves the conversion to GetValueAsLLInt. An absent key keeps the member.
    if (in)
        member = in->GetValueAsLLInt(key, member);
    else
        out->AddScalar(key, LobbyDecimal(member));
}

void LobbyMsgKeys::Tree(const char* key, Brask::Ptr<Brask::Config>& member) {
    // Reading replaces the member with whatever GetValue returns, so a tree set earlier does not
    // survive. Writing leaves the key out when there is no tree, which a reader using
    // TreeIfPresent takes as "keep what you have".
    if (in)
        member = in->GetValue(key);
    else if (member)
        out->Add(key, member.get());
}

void LobbyMsgKeys::TreeIfPresent(const char* key, Brask::Ptr<Brask::Config>& member) {
    // The presence test matters for reading alone; when writing, Tree itself drops a null member.
    if (!in || in->HasKey(key))
        Tree(key, member);
}

void LobbyMsgKeys::IntList(const char* key, std::vector<int32_t>& list) {
    // Reading appends, so numbers already in the list stay in front of the received ones.
    if (in) {
        // An item that is null or not a scalar becomes 0 instead of being skipped, so later items
        // keep their index: 7, a map, 9 is read as 7, 0, 9.
        for (const Brask::Ptr<Brask::Config>& item : in->GetValueAsSeq(key))
            list.push_back(item && item->IsScalar() ? item->AsInt() : 0);
        return;
    }
    // The node is added first and filled through the raw pointer afterwards, which relies on the
    // mapping holding this same node. An empty list still produces the key, with an empty sequence
    // under it.
    Brask::ConfigSequence* sequence = new Brask::ConfigSequence();
    out->Add(key, sequence);
    for (int32_t value : list)
        sequence->AddScalar((int)value);
}

void LobbyMsgKeys::DecimalList(const char* key, std::vector<int64_t>& list) {
    // Reads like IntList, with 64-bit items: it appends, and an unusable item counts as 0.
    if (in) {
        for (const Brask::Ptr<Brask::Config>& item : in->GetValueAsSeq(key))
            list.push_back(item && item->IsScalar() ? item->AsLLInt() : 0);
        return;
    }
    // Unlike IntList, an empty list writes no key at all. The reader should therefore not expect
    // the key to be there.
    if (list.empty())
        return;
    Brask::ConfigSequence* sequence = new Brask::ConfigSequence();
    out->Add(key, sequence);
    // Items go out as decimal text, in the same form as DecimalIfPresent.
    for (int64_t value : list)
        sequence->AddScalar(LobbyDecimal(value));
}

// Defines the statics and the type test of one message class. The name is built from the class, so
// LobbyChatUpdate is called "QOR_LobbyChatUpdate". Is compares pointers, not text: pass a class's
// CLASS_NAME, since an equal string in another buffer need not match. A miss goes on to Base, so
// LobbyChatUpdate also answers to LobbySessionUpdate and LobbyMsg. Base must therefore be the
// class's real parent, or the chain skips a level.
#define QOR_LOBBY_MESSAGE(Class, Base)                                                                              \
    const char* const Class::CLASS_NAME = "QOR_" #Class;                                                            \
    bool Class::_registeredInMessageFactory = false;                                                                \
    bool Class::Is(const char* className) const { return className == CLASS_NAME || Base::Is(className); }

// ---- bases ----

QOR_LOBBY_MESSAGE(LobbyMsg, Brask::NetMessageObject)
QOR_LOBBY_MESSAGE(LobbyRequest, LobbyMsg)
QOR_LOBBY_MESSAGE(LobbySessionRequest, LobbyRequest)
QOR_LOBBY_MESSAGE(LobbySessionUpdate, LobbyMsg)
QOR_LOBBY_MESSAGE(LobbyUserUpdate, LobbyMsg)
QOR_LOBBY_MESSAGE(LobbyUserSessionUpdate, LobbyUserUpdate)

LobbyMsg::LobbyMsg() : timestamp(s3eTimerGetUTC()) {}

// The engine base's attached objects are neither read nor written: lobby
// messages carry none.
void LobbyMsg::Init(Brask::Config* config) {
    // A null or non-map config does not replace a source stored earlier. In that case the keys are
    // read again from the stored one, and with none stored the message keeps its present values.
    if (config && config->IsMap()) {
        sourceConfig = config;
        const Brask::ConfigMapping& tree = config->AsMapping();
        // Without the key the timestamp stays as it was, which for a new message is the time of
        // its construction.
        if (tree.HasKey("timestamp"))
            timestamp = tree.GetValueAsLLInt("timestamp", timestamp);
    }
    if (!sourceConfig)
        return;
    // With a source and no target the helpers read. TransferKeys is virtual, so this call reaches
    // the keys of the actual message class.
    LobbyMsgKeys keys(&sourceConfig->AsMapping(), nullptr);
    TransferKeys(keys);
}

// The counterpart of Init. The int argument is not used.
Brask::Ptr<Brask::Config> LobbyMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    // Sent as text and written before the class's own keys, so a later scalar under the same name
    // would not replace it.
    tree->AddScalar("timestamp", LobbyDecimal(timestamp));
    LobbyMsgKeys keys(nullptr, tree.get());
    TransferKeys(keys);
    // The second Ptr takes its own reference to the mapping before the local one lets go, which is
    // what keeps the tree alive for the caller.
    return Brask::Ptr<Brask::Config>(tree.get());
}

// Shared first step of the Swap methods of the turn updates, which then exchange their own lists.
void LobbyMsg::SwapLobbyMsg(LobbyMsg& other) {
    NetMessageObject::Swap(other);
    sourceConfig.swap(other.sourceConfig);
    std::swap(timestamp, other.timestamp);
}

LobbySessionRequest::LobbySessionRequest() {
    // Session requests get this routing through their base constructor. Requests derived directly
    // from LobbyRequest, such as LobbyCreateSessionRequest, have to set their own.
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

// Requests spell the key "session_id" and fall back to -1, so an id set before reading is lost
// when the key is absent.
void LobbySessionRequest::TransferKeys(LobbyMsgKeys& keys) { keys.Session("session_id", sessionId, -1); }

// Updates spell the key "sessionID" and keep the present id when it is absent. The two spellings
// are not interchangeable.
void LobbySessionUpdate::TransferKeys(LobbyMsgKeys& keys) { keys.SessionIfPresent("sessionID", sessionId); }

// Adds the user key that the user updates below share; an absent one leaves userId alone.
void LobbyUserUpdate::TransferKeys(LobbyMsgKeys& keys) { keys.IntIfPresent("userID", userId); }

void LobbyUserSessionUpdate::TransferKeys(LobbyMsgKeys& keys) {
    // Called by qualified name, because a virtual call here would come back to this or a derived
    // override.
    LobbyUserUpdate::TransferKeys(keys);
    keys.SessionIfPresent("sessionID", sessionId);
}

// ---- requests ----

QOR_LOBBY_MESSAGE(LobbyCreateSessionRequest, LobbyRequest)
QOR_LOBBY_MESSAGE(LobbyLeaveSessionRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyCancelSessionRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyStartSessionRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyLoadSessionRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyDropSessionRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyRefuseReservationRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyGetListRequest, LobbyRequest)
QOR_LOBBY_MESSAGE(LobbyJoinSessionRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyMoveToSlotRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyKickUserRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyAddReservationRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyMoveReservationRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyRemoveReservationRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyUpdateSessionSettingRequest, LobbySessionRequest)
QOR_LOBBY_MESSAGE(LobbyGetListResponse, LobbyMsg)

// The defaults a received request falls back to are the server's; a new
// one starts from zero players and no name until the sender fills it.
LobbyCreateSessionRequest::LobbyCreateSessionRequest() {
    SetRoutingDirectiveType(2);
    // This request goes to the "Lobby" service, whereas the list and session requests name
    // "QorGame".
    SetMessageServiceType("Lobby");
}

void LobbyCreateSessionRequest::TransferKeys(LobbyMsgKeys& keys) {
    // The fallbacks matter on reading alone. An empty map gives 4 players and the name "session",
    // while a request written with 0 players is sent with 0.
    keys.Int("max_players", maxPlayers, 4);
    keys.String("name", name, "session");
    keys.Bool("is_live", isLive, false);
    keys.Bool("unlimited", unlimited, false);
    // Settings use Tree and are replaced on every read, while the next three trees keep their old
    // value when the key is missing.
    keys.Tree("settings", settings);
    keys.TreeIfPresent("slots", slots);
    keys.TreeIfPresent("invites", invites);
    keys.TreeIfPresent("reservations", reservations);
    keys.Bool("autostart", autostart, false);
    keys.LLInt("first_turn_time", firstTurnTime, 31536000);
    keys.Int("time_reserve", timeReserve, 31536000);
    keys.Int("min_rank", minRank, 0);
    keys.Int("max_rank", maxRank, 0);
    keys.Int("min_rep", minRep, 0);
    keys.Int("max_rep", maxRep, 0);
    // The key is the bare "id", not "session_id", as this class does not derive from
    // LobbySessionRequest. Without it the member becomes -1.
    keys.Int("id", sessionIdToUpdate, -1);
    keys.Int("type", type, 0);
}

LobbyGetListRequest::LobbyGetListRequest() {
    // Set here because the parent is LobbyRequest, which does not supply the routing of
    // LobbySessionRequest.
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

void LobbyGetListRequest::TransferKeys(LobbyMsgKeys& keys) {
    // All three fall back to -1 when read. Note the leading underscore in the user key, which is
    // part of the name on the wire.
    keys.Int("finished_limit", finishedLimit, -1);
    keys.Int("finished_day_limit", finishedDayLimit, -1);
    keys.Int("_forUserID", forUserId, -1);
}

void LobbyJoinSessionRequest::TransferKeys(LobbyMsgKeys& keys) {
    // The base transfers the session id; leaving this call out would drop it in both directions.
    LobbySessionRequest::TransferKeys(keys);
    keys.Int("slot_id", slotId, -1);
}

void LobbyMoveToSlotRequest::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionRequest::TransferKeys(keys);
    keys.Int("slot_id", slotId, -1);
    // A received request that names no user leaves -1 here, whatever the member held before.
    keys.Int("moved_user", movedUserId, -1);
}

void LobbyKickUserRequest::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionRequest::TransferKeys(keys);
    keys.Int("kicked_user", kickedUserId, -1);
}

void LobbyAddReservationRequest::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionRequest::TransferKeys(keys);
    // Reservation requests use the short keys "user" and "slot", not the "slot_id" of join and
    // move requests.
    keys.Int("user", userId, -1);
    keys.Int("slot", slotId, -1);
}

void LobbyMoveReservationRequest::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionRequest::TransferKeys(keys);
    keys.Int("user", userId, -1);
    keys.Int("slot", slotId, -1);
}

void LobbyRemoveReservationRequest::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionRequest::TransferKeys(keys);
    keys.Int("user", userId, -1);
}

// "sessionID" is read always and replaces the id read from "session_id".
void LobbyUpdateSessionSettingRequest::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionRequest::TransferKeys(keys);
    // Runs after the base on purpose. A received map with "session_id" 12 and no "sessionID" first
    // sets 12 and then ends at 0. Writing sends the same id under both keys.
    keys.Session("sessionID", sessionId, 0);
    keys.String("keyToUpdate", keyToUpdate, "");
    keys.String("newValue", newValue, "");
}

void LobbyUpdateSessionSettingRequest::SetUpdateData(const Brask::SessionId& session, const Brask::String& key,
                                                     const Brask::String& value) {
    // Sets the three values that TransferKeys and GetUpdateDataConfig both send.
    sessionId = session;
    keyToUpdate = key;
    newValue = value;
}

// Builds a separate tree with the three values nested under "data". It does not go through
// TransferKeys, so it carries neither a timestamp nor the "session_id" key.
Brask::Ptr<Brask::ConfigMapping> LobbyUpdateSessionSettingRequest::GetUpdateDataConfig() const {
    Brask::Ptr<Brask::ConfigMapping> result(new Brask::ConfigMapping());
    Brask::ConfigMapping* data = new Brask::ConfigMapping();
    // Added while still empty and filled through the raw pointer, so the result must hold this
    // same node.
    result->Add("data", data);
    data->Add("sessionID", new Brask::ConfigScalar((int)sessionId));
    data->Add("keyToUpdate", new Brask::ConfigScalar(keyToUpdate));
    data->Add("newValue", new Brask::ConfigScalar(newValue));
    return result;
}

namespace {

// Only a sequence counts as a list of session records.
void LobbyReadSessionList(const Brask::ConfigMapping& lists, const char* key,
                          Brask::Ptr<Brask::ConfigSequence>& member) {
    Brask::Ptr<Brask::Config> node = lists.GetValue(key);
    // A missing key or another kind of node leaves the member as it was instead of clearing it.
    if (node && node->IsSeq())
        member = &node->AsSequence();
}

void LobbyWriteSessionList(Brask::ConfigMapping& lists, const char* key,
                           const Brask::Ptr<Brask::ConfigSequence>& member) {
    // A list that was never created writes no key, which differs from an empty list, written as an
    // empty sequence.
    if (member)
        lists.Add(key, member.get());
}

void LobbyAddSessionTo(Brask::Ptr<Brask::ConfigSequence>& list, const Brask::Ptr<Brask::ConfigMapping>& session) {
    // The list is created before the session is checked. Adding a null session therefore adds no
    // item, but still turns an absent list into an empty one.
    if (!list)
        list = new Brask::ConfigSequence();
    if (session)
        list->Add(session.get());
}

} // namespace

void LobbyGetListResponse::TransferKeys(LobbyMsgKeys& keys) {
    // The lists sit one level down, inside "session_list", where the key helpers do not reach, so
    // the two directions are handled by hand here.
    if (keys.IsReading()) {
        Brask::Ptr<Brask::Config> lists = keys.In()->GetValue("session_list");
        if (lists && lists->IsMap()) {
            LobbyReadSessionList(lists->AsMapping(), "open_sessions", openSessions);
            LobbyReadSessionList(lists->AsMapping(), "running_sessions", runningSessions);
            LobbyReadSessionList(lists->AsMapping(), "finished_sessions", finishedSessions);
        }
    } else {
        // The inner map is written even when all three lists are absent; the receiver then finds
        // an empty map.
        Brask::ConfigMapping* lists = new Brask::ConfigMapping();
        keys.Out()->Add("session_list", lists);
        LobbyWriteSessionList(*lists, "open_sessions", openSessions);
        LobbyWriteSessionList(*lists, "running_sessions", runningSessions);
        LobbyWriteSessionList(*lists, "finished_sessions", finishedSessions);
    }
    // Back on the outer level and common to both directions, so the user id is read even if
    // "session_list" is missing or no map.
    keys.Int("_userID", userId, -1);
}

void LobbyGetListResponse::AddOpenSession(Brask::Ptr<Brask::ConfigMapping> session) {
    // The list comes into being with the first call, as for the running and finished lists.
    LobbyAddSessionTo(openSessions, session);
}

void LobbyGetListResponse::AddRunningSession(Brask::Ptr<Brask::ConfigMapping> session) {
    LobbyAddSessionTo(runningSessions, session);
}

void LobbyGetListResponse::AddFinishedSession(Brask::Ptr<Brask::ConfigMapping> session) {
    LobbyAddSessionTo(finishedSessions, session);
}

// ---- session updates ----

QOR_LOBBY_MESSAGE(LobbyStatusUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyChatUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyNewSessionUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyStartTurnUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyEndTurnUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyRemoveSessionUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyDecisionUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyStartUpdate, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbyChangeOwner, LobbySessionUpdate)
QOR_LOBBY_MESSAGE(LobbySettingsUpdate, LobbySessionUpdate)

void LobbyStatusUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    // An update without the key leaves the status untouched rather than resetting it.
    keys.IntIfPresent("status", status);
}

void LobbyChatUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    keys.IntIfPresent("chat_count", chatCount);
}

void LobbyNewSessionUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    keys.TreeIfPresent("sess_config", sessionConfig);
    // Passes through 32 bits and is cut to 8 on reading, so values outside -128 to 127 do not
    // survive.
    keys.Int8IfPresent("sess_type", sessionType);
}

// Starts from a default-constructed object, so after the swap the source is left with empty lists.
LobbyStartTurnUpdate::LobbyStartTurnUpdate(LobbyStartTurnUpdate&& other) noexcept : LobbyStartTurnUpdate() {
    Swap(other);
}

LobbyStartTurnUpdate& LobbyStartTurnUpdate::operator=(const LobbyStartTurnUpdate& other) {
    // The copying is done before this object is touched; if it throws, the target is unchanged.
    LobbyStartTurnUpdate copy(other);
    Swap(copy);
    return *this;
}

LobbyStartTurnUpdate& LobbyStartTurnUpdate::operator=(LobbyStartTurnUpdate&& other) noexcept {
    // The source receives the target's old lists instead of being emptied, so they are freed when
    // the source goes.
    Swap(other);
    return *this;
}

void LobbyStartTurnUpdate::Swap(LobbyStartTurnUpdate& other) {
    SwapLobbyMsg(other);
    users.swap(other.users);
    timeouts.swap(other.timeouts);
    reserves.swap(other.reserves);
}

void LobbyStartTurnUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    // Users go as numbers and the key is present even for an empty list. Timeouts and reserves go
    // as decimal text and are left out when empty, so a written message may hold "users" alone.
    keys.IntList("users", users);
    keys.DecimalList("timeouts", timeouts);
    keys.DecimalList("reserves", reserves);
}

// Works like the move constructor of LobbyStartTurnUpdate: the source ends with the empty list of
// a new object.
LobbyEndTurnUpdate::LobbyEndTurnUpdate(LobbyEndTurnUpdate&& other) noexcept : LobbyEndTurnUpdate() { Swap(other); }

LobbyEndTurnUpdate& LobbyEndTurnUpdate::operator=(const LobbyEndTurnUpdate& other) {
    // Copy first, swap second, for the same reason as in LobbyStartTurnUpdate.
    LobbyEndTurnUpdate copy(other);
    Swap(copy);
    return *this;
}

LobbyEndTurnUpdate& LobbyEndTurnUpdate::operator=(LobbyEndTurnUpdate&& other) noexcept {
    Swap(other);
    return *this;
}

void LobbyEndTurnUpdate::Swap(LobbyEndTurnUpdate& other) {
    SwapLobbyMsg(other);
    users.swap(other.users);
}

void LobbyEndTurnUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    // Appends on reading, as IntList does, so reading into a message that already has users
    // extends its list.
    keys.IntList("users", users);
}

void LobbyDecisionUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    // Written as text; an absent key keeps the earlier time.
    keys.DecimalIfPresent("decision_time", decisionTime);
}

void LobbyStartUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    // Read with Tree, not TreeIfPresent as in LobbyCreateSessionRequest, so slots held before are
    // replaced even when the key is absent.
    keys.Tree("slots", slots);
}

void LobbyChangeOwner::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    keys.Int("oID", ownerId, -1);
}

void LobbySettingsUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbySessionUpdate::TransferKeys(keys);
    // Keeps the settings already held when the key is absent, and writes no key when there are
    // none.
    keys.TreeIfPresent("settings", settings);
}

// ---- user updates ----

QOR_LOBBY_MESSAGE(LobbyUserStatusUpdate, LobbyUserUpdate)
QOR_LOBBY_MESSAGE(LobbyUserRankUpdate, LobbyUserUpdate)
QOR_LOBBY_MESSAGE(LobbyUserAvatarUpdate, LobbyUserUpdate)
QOR_LOBBY_MESSAGE(LobbyUserSexUpdate, LobbyUserUpdate)
QOR_LOBBY_MESSAGE(LobbyUserColorUpdate, LobbyUserUpdate)
QOR_LOBBY_MESSAGE(LobbyUserLoginUpdate, LobbyUserUpdate)

LobbyUserStatusUpdate::LobbyUserStatusUpdate() {
    // Uses its own routing type and service, unlike the requests above, which use type 2.
    SetRoutingDirectiveType(1);
    SetMessageServiceType("UserStatus");
}

void LobbyUserStatusUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserUpdate::TransferKeys(keys);
    // State and game survive a message that omits them, but the online session falls back to -1 in
    // the same case.
    keys.Int8IfPresent("state", onlineState);
    keys.IntIfPresent("gameID", gameId);
    keys.Int("online_session_id", onlineSessionId, -1);
}

void LobbyUserRankUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserUpdate::TransferKeys(keys);
    // These are reset rather than kept: a message with only a user id yields rank 1 and 0 for the
    // three scores.
    keys.Int("rank", rank, 1);
    keys.Int("rank_score", rankScore, 0);
    keys.Int("score_to_next_rank", scoreToNextRank, 0);
    keys.Int("score_to_prev_rank", scoreToPrevRank, 0);
}

void LobbyUserAvatarUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserUpdate::TransferKeys(keys);
    // A key holding an empty string does overwrite the avatar; an absent key does not. Sex and
    // login below behave the same way.
    keys.StringIfPresent("avatar", avatar);
}

void LobbyUserSexUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserUpdate::TransferKeys(keys);
    keys.StringIfPresent("sex", sex);
}

void LobbyUserColorUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserUpdate::TransferKeys(keys);
    // No fallback color exists; an absent key leaves the present one.
    keys.IntIfPresent("color", color);
}

void LobbyUserLoginUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserUpdate::TransferKeys(keys);
    keys.StringIfPresent("login", login);
}

// ---- user session updates ----

QOR_LOBBY_MESSAGE(LobbyUserJoinUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserUnseenChatMsgsUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserChangeSlotUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserAddReservationUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserRefuseReservationUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserMoveReservationUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserRemoveReservationUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserLeftUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbyUserLeftGameUpdate, LobbyUserSessionUpdate)
QOR_LOBBY_MESSAGE(LobbySessionExpiredUpdate, LobbyUserSessionUpdate)

void LobbyUserJoinUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    // The slot is reset to -1 when absent, while the user's tree is kept.
    keys.Int("slotID", slotId, -1);
    keys.TreeIfPresent("lobby_user", lobbyUser);
}

void LobbyUserUnseenChatMsgsUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    // An absent count reads as -1, which stays distinct from a received 0. The underscore belongs
    // to the key.
    keys.Int("_unseenChatMsgsCount", unseenChatMsgsCount, -1);
}

void LobbyUserChangeSlotUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    keys.Int("slotID", slotId, -1);
}

// The reservation updates apply only when "succeeded" says so: a received
// one without it did not.
void LobbyUserAddReservationUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    // The slot is read whether or not the reservation succeeded, so check the flag before using
    // it.
    keys.Int("slotID", slotId, -1);
    keys.Bool("succeeded", succeeded, false);
}

void LobbyUserRefuseReservationUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    keys.Bool("succeeded", succeeded, false);
}

void LobbyUserMoveReservationUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    keys.Int("slotID", slotId, -1);
    // This update spells three of its keys with a leading underscore, the flag included. A plain
    // "succeeded", as used by the other reservation updates, is not found here and the flag reads
    // false.
    keys.Int("_replacedUserID", replacedUserId, -1);
    keys.Int("_originalSlotID", originalSlotId, -1);
    keys.Bool("_succeeded", succeeded, false);
}

void LobbyUserRemoveReservationUpdate::TransferKeys(LobbyMsgKeys& keys) {
    LobbyUserSessionUpdate::TransferKeys(keys);
    keys.Bool("succeeded", succeeded, false);
}

// ---- lobby-wide notices ----

QOR_LOBBY_MESSAGE(LobbyNumbersUpdate, LobbyMsg)
QOR_LOBBY_MESSAGE(LobbyServerInfo, LobbyMsg)
QOR_LOBBY_MESSAGE(LobbyServerInfoLastMessages, LobbyMsg)
QOR_LOBBY_MESSAGE(SetIngameChatSeenMsg, LobbyMsg)

void LobbyNumbersUpdate::TransferKeys(LobbyMsgKeys& keys) {
    // Both counts drop to 0 when their key is missing, so a partial notice does not keep the
    // earlier number.
    keys.Int("users_online", usersOnline, 0);
    keys.Int("running_sessions", runningSessions, 0);
}

void LobbyServerInfo::TransferKeys(LobbyMsgKeys& keys) {
    // The game id falls back to 0, while the two trees keep their content when absent.
    keys.Int("gameId", gameId, 0);
    keys.TreeIfPresent("server_info_item", serverInfoItem);
    keys.TreeIfPresent("server_info_data", serverInfoData);
}

void LobbyServerInfoLastMessages::TransferKeys(LobbyMsgKeys& keys) {
    keys.Int("gameId", gameId, 0);
    // Uses the unsigned helper, so ids above the signed 64-bit range are not pushed through a
    // signed type.
    keys.ULLInt("connectionId", connectionId, 0);
}

// A third spelling of the session key, again not interchangeable with "session_id" or "sessionID".
void SetIngameChatSeenMsg::TransferKeys(LobbyMsgKeys& keys) { keys.Session("_sessionID", sessionId, -1); }

#undef QOR_LOBBY_MESSAGE

// ---- registration ----

void RegisterLobbyMessages() {
    // A new message class needs its own line here as well as the macro above. The shared bases,
    // such as LobbyMsg and LobbyUserUpdate, are not registered. The names are constants
    // initialized from literals, so they are ready even if this runs during static initialization.
    Brask::RegisterMessageClass<LobbyCreateSessionRequest>(LobbyCreateSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyLeaveSessionRequest>(LobbyLeaveSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyCancelSessionRequest>(LobbyCancelSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyStartSessionRequest>(LobbyStartSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyLoadSessionRequest>(LobbyLoadSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyDropSessionRequest>(LobbyDropSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyGetListRequest>(LobbyGetListRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyJoinSessionRequest>(LobbyJoinSessionRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyMoveToSlotRequest>(LobbyMoveToSlotRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyKickUserRequest>(LobbyKickUserRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyAddReservationRequest>(LobbyAddReservationRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyMoveReservationRequest>(LobbyMoveReservationRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyRemoveReservationRequest>(LobbyRemoveReservationRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyRefuseReservationRequest>(LobbyRefuseReservationRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUpdateSessionSettingRequest>(LobbyUpdateSessionSettingRequest::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyGetListResponse>(LobbyGetListResponse::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyStatusUpdate>(LobbyStatusUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyChatUpdate>(LobbyChatUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyNewSessionUpdate>(LobbyNewSessionUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyStartTurnUpdate>(LobbyStartTurnUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyEndTurnUpdate>(LobbyEndTurnUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyRemoveSessionUpdate>(LobbyRemoveSessionUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserStatusUpdate>(LobbyUserStatusUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserRankUpdate>(LobbyUserRankUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserAvatarUpdate>(LobbyUserAvatarUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserSexUpdate>(LobbyUserSexUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserColorUpdate>(LobbyUserColorUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserLoginUpdate>(LobbyUserLoginUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserJoinUpdate>(LobbyUserJoinUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserUnseenChatMsgsUpdate>(LobbyUserUnseenChatMsgsUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyServerInfo>(LobbyServerInfo::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyServerInfoLastMessages>(LobbyServerInfoLastMessages::CLASS_NAME);
    Brask::RegisterMessageClass<SetIngameChatSeenMsg>(SetIngameChatSeenMsg::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyNumbersUpdate>(LobbyNumbersUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserChangeSlotUpdate>(LobbyUserChangeSlotUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserAddReservationUpdate>(LobbyUserAddReservationUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserRefuseReservationUpdate>(LobbyUserRefuseReservationUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserMoveReservationUpdate>(LobbyUserMoveReservationUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserRemoveReservationUpdate>(LobbyUserRemoveReservationUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserLeftUpdate>(LobbyUserLeftUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyUserLeftGameUpdate>(LobbyUserLeftGameUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbySessionExpiredUpdate>(LobbySessionExpiredUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyDecisionUpdate>(LobbyDecisionUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyStartUpdate>(LobbyStartUpdate::CLASS_NAME);
    Brask::RegisterMessageClass<LobbyChangeOwner>(LobbyChangeOwner::CLASS_NAME);
    // Not in the server's list of lobby names, yet the lobby applies the
    // settings it carries: without a creator it would never arrive typed.
    Brask::RegisterMessageClass<LobbySettingsUpdate>(LobbySettingsUpdate::CLASS_NAME);
    // Adds the messages of the sessions restrictions as well, so one call to this function covers
    // both groups.
    RegisterSessionsRestrictionsMessages();
}

} // namespace QOR
