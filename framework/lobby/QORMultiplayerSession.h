#pragma once
// The lobby's model of one online session, read from the session record the
// server sends: owner, settings, seats, the users in it, reservations of
// seats for named players, invitations, the users on turn, AI and left
// users, and copies of the lobby messages received for it.
//
// Seat counts from the server are bounded (at most MAX_SEATS seats, with a
// log line when a record asks for more) and its users' times are clamped,
// so a hostile record cannot make the model huge or its sums overflow. The
// decision time is kept as the server gave it: nothing adds to it.
#include "BraskConfig.h"
#include "BraskOnlineAccount.h"
#include "BraskPlayerID.h"
#include "QORChatGroup.h"
#include "QORLobbyOnlineAccount.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace QOR {

class LobbyMsg;
class MultiplayerSession;

// One seat; copied by value.
struct LobbySlot {
    // On the wire: "required", "reserved", "optional", "closed", "ai".
    enum Status : int32_t { REQUIRED = 0, RESERVED = 1, OPTIONAL = 2, CLOSED = 3, AI = 4 };

    // Reads a slot entry (a mapping): "name", "lock", "id", "settings" (a
    // string holding JSON is parsed) and "user_id", whose user the session
    // is asked for.
    void Init(const Brask::Config* entry, const MultiplayerSession& session);
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig() const;

    // The one default seat GetSlot answers for an unknown id.
    static const LobbySlot& invalidSlot();

    Brask::Ptr<LobbyOnlineAccount> user;
    int32_t userId = -1;
    Brask::String reservedLogin;
    Brask::String name;
    Brask::Ptr<Brask::Config> settings;
    int32_t status = REQUIRED;
    int32_t id = -1; // -1: a seat the client added, not in the server's list
    bool lock = false;
};

// A seat reserved for a named player; slot id -1 names no seat.
struct Reservation {
    Reservation() = default;
    Reservation(const Brask::String& login, int32_t slotId) : login(login), slotId(slotId) {}
    Brask::String login;
    int32_t slotId = -1;
};

struct InviteData {
    int32_t userId = 0;
    Brask::String login;
};

class MultiplayerSession : public Brask::RefCount {
public:
    // Which lobby list the session is in.
    enum SessionType : int32_t { OPEN = 0, RUNNING = 1, FINISHED = 2, NO_LIST = 3 };
    static constexpr int32_t MAX_SEATS = 16;

    MultiplayerSession();
    MultiplayerSession(int id, const Brask::String& name);
    // A session read from a record.
    MultiplayerSession(const Brask::ConfigMapping* record, SessionType type);
    ~MultiplayerSession() override = default;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    // Applies a full session record (the lobby clears seats, users, invites
    // and reservations first when it refreshes a session).
    virtual void UpdateWith(const Brask::ConfigMapping* record);
    // Tops up the required seats and orders the seats: seats with ids by
    // id, then client seats with users by join time, then empty ones by
    // status.
    virtual void SortLobbySlots();

    Brask::SessionId GetSessionId() const { return sessionId; }
    void SetSessionId(Brask::SessionId id) { sessionId = id; }
    int32_t GetOwnerId() const { return ownerId; }
    void SetOwnerId(int32_t id) { ownerId = id; }
    int32_t GetMaxPlayers() const { return maxPlayers; }
    void SetMaxPlayers(int32_t value) { maxPlayers = value; }
    SessionType GetSessionType() const { return sessionType; }
    void SetSessionType(SessionType type) { sessionType = type; }
    const Brask::String& GetStatusText() const { return statusText; }
    void SetStatusText(const Brask::String& text) { statusText = text; }
    int32_t GetRequiredPlayers() const { return requiredPlayers; }
    void SetRequiredPlayers(int32_t value) { requiredPlayers = value; }
    bool IsLive() const { return live; }
    void SetLive(bool value) { live = value; }
    bool IsAutoStart() const { return autoStart; }
    bool IsDecisionTimeKnown() const { return decisionTimeKnown; }
    int64_t GetDecisionTime() const { return decisionTime; }
    void SetDecisionTime(int64_t value) {
        decisionTime = value;
        decisionTimeKnown = true;
    }
    int64_t GetUpdatedAt() const { return updatedAt; }
    void SetUpdatedAt(int64_t value) { updatedAt = value; }
    int64_t GetCreatedAt() const { return createdAt; }
    void SetCreatedAt(int64_t value) { createdAt = value; }
    int64_t GetFinishedAt() const { return finishedAt; }
    int64_t GetCreatedOnDevice() const { return createdOnDevice; }
    int32_t GetOldPosition() const { return oldPosition; }
    void SetOldPosition(int32_t position) { oldPosition = position; }
    int32_t GetFirstTurnTime() const { return firstTurnTime; }
    void SetFirstTurnTime(int32_t seconds) { firstTurnTime = seconds; }
    int32_t GetTimeReserve() const { return timeReserve; }
    void SetTimeReserve(int32_t seconds) { timeReserve = seconds; }

    // The session config's "state", 0 when missing; 2 finished, 6 locked;
    // setting 5 forgets the decision time.
    void SetState(int state);
    int GetState() const;
    bool IsInFinishedState() const;
    bool IsInLockedState() const;

    // The session config's "name", "NoName" when missing.
    Brask::String GetName() const;
    void SetName(const Brask::String& name);

    // The settings mapping (shared), none while the record has none.
    Brask::Ptr<Brask::ConfigMapping> GetSettings() const;
    void SetSettings(Brask::Ptr<Brask::ConfigMapping> settings);
    void SetAutoStart(bool value);

    int GetMinRank() const { return minRank; }
    int GetMaxRank() const { return maxRank; }
    int GetMinRep() const { return minRep; }
    int GetMaxRep() const { return maxRep; }
    void SetMinRank(int value) { minRank = value; }
    void SetMaxRank(int value) { maxRank = value; }
    void SetMinRep(int value) { minRep = value; }
    void SetMaxRep(int value) { maxRep = value; }

    // ---- users ----
    const std::vector<Brask::Ptr<LobbyOnlineAccount>>& GetOnlineUsers() const { return onlineUsers; }
    bool HasOnlineUser(int32_t userId) const;
    bool HasOnlineUser(const Brask::Ptr<LobbyOnlineAccount>& user) const;
    bool HasOnlineUser(const Brask::String& login) const;
    Brask::Ptr<LobbyOnlineAccount> GetOnlineUserByID(int32_t userId) const;
    // Seats the user in the slot (-1: any seat without id), unless present.
    void AddOnlineUser(Brask::Ptr<LobbyOnlineAccount> user, int32_t slotId);
    void AddOnlineUser(Brask::Ptr<Brask::OnlineAccount> account, int32_t slotId);
    void RemoveOnlineUser(int32_t userId);
    void RemoveOnlineUser(const Brask::Ptr<LobbyOnlineAccount>& user);
    // Empties the user list; the users on turn, AI and left users stay.
    void ClearUsers() { onlineUsers.clear(); }
    void AddLeftUser(int32_t userId) { leftUsers.insert(userId); }
    const std::set<int32_t>& GetLeftUsers() const { return leftUsers; }
    const std::set<int32_t>& GetAIUsers() const { return aiUsers; }
    void AddAIUser(int32_t userId) { aiUsers.insert(userId); }
    void AddUserOnTurn(int32_t userId) { usersOnTurn.insert(userId); }
    void SetUsersOnTurn(const std::set<int32_t>& users) { usersOnTurn = users; }
    const std::set<int32_t>& GetUsersOnTurn() const { return usersOnTurn; }
    bool IsUserOnTurn(int32_t userId) const { return usersOnTurn.count(userId) != 0; }
    // Follows the replacements of users who left to the user playing now;
    // a cycle of replacements ends at the first user met again.
    int32_t GetIdOfReplacement(int32_t userId) const;
    bool IsUserReplaced(int32_t userId) const { return GetIdOfReplacement(userId) != userId; }
    // Whether the user may take a seat: not in yet, a seat free, and either
    // a reservation or a seat left beside the reservations and the owner's.
    bool CanJoinSession(int32_t userId) const;

    // ---- reservations and invites ----
    const std::map<int32_t, Reservation>& GetReservations() const { return reservations; }
    void AddReservation(int32_t userId, const Brask::String& login, int32_t slotId);
    // None when the user has no reservation.
    const Reservation* GetReservation(int32_t userId) const;
    void RemoveReservation(int32_t userId) { reservations.erase(userId); }
    void RemoveReservation(const Brask::String& login);
    void ClearReservations() { reservations.clear(); }
    // Reserved ids ascending, then the other online users in order.
    std::vector<int32_t> GetUsersWithReservationOrJoined() const;
    std::vector<Brask::Ptr<LobbyOnlineAccount>> GetOnlineUsersWithReservation() const;
    std::vector<Brask::Ptr<LobbyOnlineAccount>> GetOnlineUsersWithoutReservation() const;
    // Logins of reservations no online user has taken.
    std::set<Brask::String> GetNotFilledReservations() const;
    const std::vector<InviteData>& GetInvites() const { return invites; }
    void AddInvite(const InviteData& invite) { invites.push_back(invite); }
    void ClearInvites() { invites.clear(); }
    bool HasInviteFor(int32_t userId) const;

    // ---- seats ----
    const std::vector<LobbySlot>& GetSlots() const { return slots; }
    bool AreSlotsKnown() const { return slotsKnown; }
    void ClearSlots() { slots.clear(); }
    // The first seat with that id, else LobbySlot::invalidSlot().
    const LobbySlot& GetSlot(int32_t slotId) const;
    // Whether a seat from the server's list holds the user.
    bool HasSlot(int32_t userId) const;
    int32_t GetSlotIdForUser(int32_t userId) const;
    void ChangeSlot(int32_t userId, int32_t slotId);
    // The seats the server set at the start; null seats the users by join time.
    void UpdateSlotsAfterStart(const Brask::Config* slotEntries);
    // Seats reserved for a login and still empty, named or not.
    int GetReservedSlotCount(bool named) const;
    int GetUnassignedPlayerCount() const;

    // ---- chat ----
    void SetChatGroup(Brask::Ptr<ChatGroup> group) { chatGroup = std::move(group); }
    const Brask::Ptr<ChatGroup>& GetChatGroup() const { return chatGroup; }
    // A group other than the chat provider's invalid one.
    bool HasValidChatGroup() const;
    // 0 without a group; a group that has no count yet (negative) reads 0.
    int GetUnseenChatCount() const;

    // ---- received lobby messages ----
    void AddReceivedMsg(const LobbyMsg& message);
    const std::vector<Brask::Ptr<LobbyMsg>>& GetLobbyMsgs() const { return receivedMsgs; }

private:
    int32_t RequiredFromSettings() const;
    void SeatUsersByJoinTime();
    void ApplyReservations(const Brask::ConfigMapping& entries);
    // The first seat holding the user, or slots.end().
    std::vector<LobbySlot>::iterator FindSeatOf(int32_t userId);

    int32_t ownerId = 0;
    Brask::Ptr<Brask::ConfigMapping> sessionConfig{new Brask::ConfigMapping()};
    Brask::SessionId sessionId = Brask::SessionId(0);
    std::vector<Brask::Ptr<LobbyOnlineAccount>> onlineUsers;
    int32_t maxPlayers = 4;
    SessionType sessionType = NO_LIST;
    Brask::String statusText;
    std::set<int32_t> usersOnTurn;
    std::set<int32_t> aiUsers;
    std::set<int32_t> leftUsers;
    bool decisionTimeKnown = false;
    int64_t decisionTime = 0;
    int64_t updatedAt;
    int64_t createdAt;
    int64_t finishedAt;
    bool live = false;
    int32_t requiredPlayers = 2;
    std::map<int32_t, Reservation> reservations;
    std::vector<InviteData> invites;
    bool autoStart = false;
    std::vector<LobbySlot> slots;
    bool slotsKnown = false;
    int32_t oldPosition = -1;
    int32_t firstTurnTime = 31536000; // seconds: 365 days
    int32_t timeReserve = -1;
    int32_t minRank = 0;
    int32_t maxRank = 0;
    int32_t minRep = 0;
    int32_t maxRep = 0;
    Brask::Ptr<ChatGroup> chatGroup;
    int64_t createdOnDevice;
    std::vector<Brask::Ptr<LobbyMsg>> receivedMsgs;
};

// Builds a session from each mapping of the sequence, in order: appended to
// the list and filed by id in the map (a later id replaces an earlier one).
// Both are emptied first; a null sequence leaves them empty.
void LoadSessionRecords(const Brask::ConfigSequence* records, std::map<int32_t, Brask::Ptr<MultiplayerSession>>& map,
                        std::vector<Brask::Ptr<MultiplayerSession>>& list,
                        const std::function<Brask::Ptr<MultiplayerSession>(const Brask::ConfigMapping*)>& make);

} // namespace QOR
