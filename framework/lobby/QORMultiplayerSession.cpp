/*
 * Keeps the state of one multiplayer session, above all who takes part: the joined users, the
 * seats and the reservations by user id. A server record fills a session through UpdateWith, where
 * users must be read before seats and seats before reservations, since each step looks up what the
 * one before stored. Later changes go through AddOnlineUser, RemoveOnlineUser and ChangeSlot,
 * which end in SortLobbySlots, so seat positions do not last; a game start replaces the seats in
 * UpdateSlotsAfterStart. State, name and settings live in a shared config mapping, the rest in
 * plain fields.
 */
#include "QORMultiplayerSession.h"

#include "BraskNetMessages.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyMessages.h"
#include "s3eDebug.h"
#include "s3eTimer.h"

#include <algorithm>
#include <ctime>

namespace QOR {

namespace {

const char* const MultiplayerSession_ClassName = "MultiplayerSession";

// A seat count from the server, bounded to what a session can hold.
int32_t BoundedSeatCount(int32_t count, const char* what) {
    // Counts within the range pass unchanged; -3 becomes 0 and anything above the limit becomes
    // MAX_SEATS, with a trace line in both cases.
    if (count >= 0 && count <= MultiplayerSession::MAX_SEATS)
        return count;
    IwTraceChannel("LOBBY", "%s %d out of 0..%d: %d seats kept", what, count, MultiplayerSession::MAX_SEATS,
                   MultiplayerSession::MAX_SEATS);
    return count < 0 ? 0 : MultiplayerSession::MAX_SEATS;
}

LobbySlot OptionalSeat() {
    LobbySlot seat;
    seat.status = LobbySlot::OPTIONAL;
    return seat;
}

// Also used with an empty login and a user, for a player who gets an extra seat without a number;
// that seat has the reserved status but no reservedLogin.
LobbySlot ReservedSeat(const Brask::String& login, Brask::Ptr<LobbyOnlineAccount> user) {
    LobbySlot seat;
    seat.reservedLogin = login;
    seat.user = std::move(user);
    seat.status = LobbySlot::RESERVED;
    return seat;
}

// Returns a reference, into the account or to the shared empty string, so it must not be kept
// longer than the account.
const Brask::String& LoginOf(const Brask::Ptr<LobbyOnlineAccount>& user) {
    return user && user->account ? user->account->login : Brask::String::empty;
}

} // namespace

// ---- seats ----

void LobbySlot::Init(const Brask::Config* entry, const MultiplayerSession& session) {
    // An entry that is no mapping leaves the seat as the caller made it. The status is not read
    // from the entry either way.
    if (!entry || !entry->IsMap())
        return;
    const Brask::ConfigMapping& tree = entry->AsMapping();
    name = tree.GetValueAsString("name", "");
    lock = tree.GetValueAsBool("lock", false);
    id = tree.GetValueAsInt("id", 0);
    settings = tree.GetValue("settings");
    // Settings may come as a tree or as JSON text; the text is parsed here so that readers of the
    // seat meet the parsed form.
    if (settings && settings->GetType() == Brask::Config::TYPE_STRING)
        settings = Brask::Config::LoadFromJsonString(settings->AsString());
    // The user is looked up among the session's users, so those must be loaded first. An id not
    // found there stays in userId while user is none.
    if (tree.HasKey("user_id")) {
        userId = tree.GetValueAsInt("user_id", 0);
        user = session.GetOnlineUserByID(userId);
    }
}

// Writes the keys Init reads. The user id comes from the seated user object, so a seat that knows
// just a userId writes none; status and reservedLogin are not written.
Brask::Ptr<Brask::ConfigMapping> LobbySlot::CreateDataConfig() const {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Add("name", new Brask::ConfigScalar(name));
    tree->Add("lock", new Brask::ConfigScalar(lock));
    tree->Add("id", new Brask::ConfigScalar((int)id));
    if (settings)
        tree->Add("settings", settings.get());
    if (user)
        tree->Add("user_id", new Brask::ConfigScalar((int)user->GetUserId()));
    return tree;
}

const LobbySlot& LobbySlot::invalidSlot() {
    // Allocated once and not deleted, so the reference stays valid even while other statics are
    // destroyed at exit.
    static const LobbySlot* const seat = new LobbySlot();
    return *seat;
}

// ---- construction ----

MultiplayerSession::MultiplayerSession()
    : updatedAt(std::time(nullptr)), createdAt(updatedAt), finishedAt(updatedAt), createdOnDevice(s3eTimerGetUTC()) {
    // Gives SetAutoStart a mapping to write to from the start. The constructor from a record does
    // not do this, so there GetSettings returns none until a record brings settings.
    sessionConfig->Add("settings", new Brask::ConfigMapping());
}

MultiplayerSession::MultiplayerSession(int id, const Brask::String& name) : MultiplayerSession() {
    sessionId = Brask::SessionId(id);
    SetName(name);
}

MultiplayerSession::MultiplayerSession(const Brask::ConfigMapping* record, SessionType type)
    : sessionId(-1), sessionType(type), updatedAt(std::time(nullptr)), createdAt(updatedAt), finishedAt(updatedAt),
      createdOnDevice(s3eTimerGetUTC()) {
    UpdateWith(record);
}

// Compares addresses, not text: pass the pointer GetQORClassName returns, as an equal string
// stored elsewhere may not match.
bool MultiplayerSession::Is(const char* className) const { return className == MultiplayerSession_ClassName; }

const char* MultiplayerSession::GetQORClassName() const { return MultiplayerSession_ClassName; }

// ---- the session record ----

void MultiplayerSession::UpdateWith(const Brask::ConfigMapping* record) {
    if (!record)
        return;
    // Ids, seat limit and state fall back to 0 when their key is missing, unlike the texts and
    // times further down, which keep their held value.
    sessionId = Brask::SessionId(record->GetValueAsInt("sessionID", 0));
    ownerId = record->GetValueAsInt("ownerID", 0);
    maxPlayers = BoundedSeatCount(record->GetValueAsInt("maxPlayers", 0), "maxPlayers");
    SetState(record->GetValueAsInt("state", 0));
    if (record->HasKey("sessionName"))
        SetName(record->GetValueAsString("sessionName", ""));
    else if (record->HasKey("name"))
        SetName(record->GetValueAsString("name", ""));

    requiredPlayers = 2;
    if (record->HasMap("settings")) {
        Brask::Ptr<Brask::Config> settings = record->GetValue("settings");
        SetSettings(Brask::Ptr<Brask::ConfigMapping>(&settings->AsMapping()));
        const Brask::ConfigMapping& values = settings->AsMapping();
        // An explicit required_players wins over the seat keys. Without it, user_3 and user_4 both
        // "required" give 4, one of them gives 3.
        if (values.HasKey("required_players")) {
            requiredPlayers = values.GetValueAsInt("required_players", 2);
        } else {
            for (const char* seat : {"user_3", "user_4"})
                if (values.GetValueAsString(seat, "") == "required")
                    ++requiredPlayers;
        }
        // A limit that is missing, 0 or negative is taken from the settings, or is 4 if they have
        // none. It must be settled before the seats are made below, as it says how many there are.
        if (maxPlayers == 0)
            maxPlayers = BoundedSeatCount(values.GetValueAsInt("maxPlayers", 4), "settings' maxPlayers");
    }

    statusText = record->GetValueAsString("status_text", statusText.c_str());
    updatedAt = record->GetValueAsLLInt("updated_at", updatedAt);
    createdAt = record->GetValueAsLLInt("created_at", createdAt);
    finishedAt = record->GetValueAsLLInt("finished_at", finishedAt);
    live = record->GetValueAsBool("is_live", live);
    // decisionTimeKnown tells a received 0 from no value at all. SetState has already run and
    // clears the flag for state 5, so a record with state 5 and this key still ends with the time
    // known.
    if (record->HasKey("time_for_decision")) {
        decisionTime = record->GetValueAsLLInt("time_for_decision", 0);
        decisionTimeKnown = true;
    }
    autoStart = record->GetValueAsBool("auto_start", autoStart);

    for (const Brask::Ptr<Brask::Config>& item : record->GetValueAsSeq("users")) {
        if (!item || !item->IsMap())
            continue;
        const Brask::ConfigMapping& entry = item->AsMapping();
        const int32_t userId = entry.GetValueAsInt("userID", 0);
        if (!HasOnlineUser(userId)) {
            Brask::Ptr<LobbyOnlineAccount> user(new LobbyOnlineAccount(&entry));
            // A user whose account could not be made is skipped whole, his turn, AI and left marks
            // included.
            if (!user->account)
                continue;
            // The first check used the id read here, this one uses the id the account itself
            // holds, so neither can bring a second entry for the same user.
            if (!HasOnlineUser(user->GetUserId()))
                onlineUsers.push_back(user);
        }
        if (entry.GetValueAsBool("on_turn", false))
            usersOnTurn.insert(userId);
        if (entry.GetValueAsBool("is_ai", false))
            aiUsers.insert(userId);
        if (entry.GetValueAsBool("left_game", false))
            leftUsers.insert(userId);
    }

    // Seats are appended, so the list is expected to be empty here. The entries below then fill
    // these optional seats by index.
    for (int32_t i = 0; i < maxPlayers; ++i)
        slots.push_back(OptionalSeat());
    if (record->HasKey("slots")) {
        slotsKnown = true;
        const Brask::Config::Seq& entries = record->GetValueAsSeq("slots");
        // Cutting at MAX_SEATS + 1 keeps a huge size from overflowing the cast, yet leaves it one
        // over the limit, so that BoundedSeatCount still notices and traces it.
        const size_t count = (size_t)BoundedSeatCount((int32_t)std::min<size_t>(entries.size(), MAX_SEATS + 1), "slots");
        for (size_t i = 0; i < count; ++i) {
            // More entries than maxPlayers add seats: with a limit of 2 and 4 entries the session
            // has 4.
            if (i >= slots.size())
                slots.push_back(OptionalSeat());
            slots[i].Init(entries[i].get(), *this);
            if (slots[i].user)
                slots[i].user->hasSlot = true;
        }
    } else {
        SeatUsersByJoinTime();
    }

    // Runs after the seating, because a reservation without a seat number looks at who sits where.
    if (record->HasMap("reservations"))
        ApplyReservations(record->GetValue("reservations")->AsMapping());

    const int32_t required = RequiredFromSettings();
    // Marks seats by position and steps over reserved ones, which keep their status but use up a
    // position. With 3 required, 4 seats and seat 1 reserved, seats 0 and 2 become required and
    // seat 3 stays optional.
    for (int32_t i = 0; i < maxPlayers && i < (int32_t)slots.size(); ++i) {
        if (slots[i].status == LobbySlot::RESERVED)
            continue;
        if (i >= required)
            break;
        slots[i].status = LobbySlot::REQUIRED;
    }

    // A record without the key keeps the invites; an empty list clears them.
    if (record->HasKey("invites")) {
        invites.clear();
        for (const Brask::Ptr<Brask::Config>& item : record->GetValueAsSeq("invites")) {
            if (!item || !item->IsMap())
                continue;
            invites.push_back({item->AsMapping().GetValueAsInt("user_id", 0),
                               item->AsMapping().GetValueAsString("login", "")});
        }
    }

    minRank = record->GetValueAsInt("rank_low", 0);
    maxRank = record->GetValueAsInt("rank_high", 0);
    minRep = record->GetValueAsInt("rep_low", 0);
    maxRep = record->GetValueAsInt("rep_high", 0);
}

// Keys in the mapping's own order; a reservation without seat takes the
// first seat its player sits in, or the first unnamed empty one, or a new
// seat of its own.
void MultiplayerSession::ApplyReservations(const Brask::ConfigMapping& entries) {
    for (const auto& [key, value] : entries.GetNodes()) {
        if (!value || value->IsSeq())
            continue;
        Brask::String login;
        int32_t slotId = -1;
        // A value is either a mapping with login and slotID or just the login. The second form
        // leaves slotId at -1, which means no seat was named.
        if (value->IsMap()) {
            login = value->AsMapping().GetValueAsString("login", "");
            slotId = value->AsMapping().GetValueAsInt("slotID", -1);
        } else {
            login = value->AsString();
        }
        // Stored before any seat is sought, so the reservation counts in CanJoinSession even if it
        // finds no seat below.
        AddReservation(key.getAsInt(), login, slotId);
        // Here slotId is an index into the seats. One past the end leaves the reservation without
        // a seat.
        if (slotId >= 0) {
            if (slotId < (int32_t)slots.size()) {
                slots[slotId].reservedLogin = login;
                slots[slotId].status = LobbySlot::RESERVED;
            }
            continue;
        }
        if (slotId != -1)
            continue;
        // A taken seat fits by its player's login, an empty one if it is neither reserved nor
        // named. It is a single pass, so the first seat that fits either way is used.
        auto seat = std::find_if(slots.begin(), slots.end(), [&](const LobbySlot& s) {
            return s.user ? LoginOf(s.user) == login : s.reservedLogin.isEmpty() && s.name.isEmpty();
        });
        if (seat != slots.end()) {
            seat->reservedLogin = login;
            seat->status = LobbySlot::RESERVED;
        } else if (slots.size() < (size_t)MAX_SEATS) {
            slots.push_back(ReservedSeat(login, nullptr));
        } else {
            IwTraceChannel("LOBBY", "reservation without a seat: already %d seats", MAX_SEATS);
        }
    }
}

int32_t MultiplayerSession::RequiredFromSettings() const {
    Brask::Ptr<Brask::ConfigMapping> settings = GetSettings();
    return settings ? settings->GetValueAsInt("required_players", 2) : 2;
}

// Unstable on the server; stable here, so that equal join times keep the
// order the users came in.
void MultiplayerSession::SeatUsersByJoinTime() {
    std::stable_sort(onlineUsers.begin(), onlineUsers.end(),
                     [](const Brask::Ptr<LobbyOnlineAccount>& a, const Brask::Ptr<LobbyOnlineAccount>& b) {
                         return a->joinedAt < b->joinedAt;
                     });
    // Fills from the front: the earliest user gets seat 0. Users beyond the last seat get none,
    // and seats beyond the last user are left as they were.
    for (size_t i = 0; i < slots.size() && i < onlineUsers.size(); ++i) {
        slots[i].user = onlineUsers[i];
        slots[i].userId = onlineUsers[i]->GetUserId();
    }
}

// Restores the seat list after a change in three steps: fill it up to maxPlayers, mark enough free
// seats as required, then put the seats in order. Indexes and iterators into slots from before the
// call are no longer valid.
void MultiplayerSession::SortLobbySlots() {
    const int32_t required = RequiredFromSettings();
    int32_t count = 0;
    for (int32_t j = 0; j < maxPlayers; ++j) {
        if (j < (int32_t)slots.size())
            count += slots[j].status == LobbySlot::REQUIRED ? 1 : 0;
        else
            slots.push_back(OptionalSeat());
    }
    // Runs while too few users have joined. Free reserved seats count towards the number but keep
    // their status. With 3 required, one user on a required seat, then a reserved and two optional
    // seats, the count goes 1, 2, 3: the first optional seat becomes required, the second stays
    // optional.
    if ((int32_t)onlineUsers.size() < required && count < required) {
        for (LobbySlot& seat : slots) {
            if (count >= required)
                break;
            if (seat.user)
                continue;
            if (seat.status == LobbySlot::RESERVED) {
                ++count;
            } else if (seat.status == LobbySlot::OPTIONAL) {
                seat.status = LobbySlot::REQUIRED;
                ++count;
            }
        }
    }
    // Seats with an id come first, by id; then taken seats by join time; then empty ones by status
    // value. Each pair of tests first settles whether both sides have the thing compared, which
    // keeps the order consistent and the user pointers valid to read.
    std::stable_sort(slots.begin(), slots.end(), [](const LobbySlot& a, const LobbySlot& b) {
        const bool aHasId = a.id >= 0, bHasId = b.id >= 0;
        if (aHasId != bHasId)
            return aHasId;
        if (aHasId)
            return a.id < b.id;
        if (bool(a.user) != bool(b.user))
            return bool(a.user);
        if (a.user)
            return a.user->joinedAt < b.user->joinedAt;
        return a.status < b.status;
    });
}

// ---- session config ----

void MultiplayerSession::SetState(int state) {
    sessionConfig->Set("state", state);
    // Just the flag is dropped; decisionTime keeps its number, so read it together with
    // decisionTimeKnown.
    if (state == 5)
        decisionTimeKnown = false;
}

int MultiplayerSession::GetState() const { return sessionConfig->GetValueAsInt("state", 0); }

bool MultiplayerSession::IsInFinishedState() const { return sessionConfig->HasKey("state") && GetState() == 2; }

bool MultiplayerSession::IsInLockedState() const { return sessionConfig->HasKey("state") && GetState() == 6; }

Brask::String MultiplayerSession::GetName() const { return sessionConfig->GetValueAsString("name", "NoName"); }

void MultiplayerSession::SetName(const Brask::String& name) {
    // Removed before adding, so that the mapping holds one name.
    sessionConfig->Remove("name");
    sessionConfig->Add("name", new Brask::ConfigScalar(name));
}

Brask::Ptr<Brask::ConfigMapping> MultiplayerSession::GetSettings() const {
    // None if the settings are missing or no mapping, so callers must test the result.
    // SetAutoStart writes through the returned mapping without storing it back.
    Brask::Ptr<Brask::Config> node = sessionConfig->GetValue("settings");
    if (!node || !node->IsMap())
        return nullptr;
    return Brask::Ptr<Brask::ConfigMapping>(&node->AsMapping());
}

void MultiplayerSession::SetSettings(Brask::Ptr<Brask::ConfigMapping> settings) {
    // Passing none removes the settings, and GetSettings then returns none too.
    sessionConfig->Remove("settings");
    if (settings)
        sessionConfig->Add("settings", settings.get());
}

void MultiplayerSession::SetAutoStart(bool value) {
    // The value is kept twice, in the field and in the settings; without settings just the field
    // changes.
    autoStart = value;
    if (Brask::Ptr<Brask::ConfigMapping> settings = GetSettings())
        settings->Set("autostart", value);
}

// ---- users ----

bool MultiplayerSession::HasOnlineUser(int32_t userId) const { return GetOnlineUserByID(userId) != nullptr; }

bool MultiplayerSession::HasOnlineUser(const Brask::Ptr<LobbyOnlineAccount>& user) const {
    return user && user->account && HasOnlineUser(user->GetUserId());
}

bool MultiplayerSession::HasOnlineUser(const Brask::String& login) const {
    return std::any_of(onlineUsers.begin(), onlineUsers.end(),
                       [&](const Brask::Ptr<LobbyOnlineAccount>& user) { return LoginOf(user) == login; });
}

Brask::Ptr<LobbyOnlineAccount> MultiplayerSession::GetOnlineUserByID(int32_t userId) const {
    // Relies on onlineUsers holding no null entry; the adding methods see to that. An entry
    // without an account is passed over.
    for (const Brask::Ptr<LobbyOnlineAccount>& user : onlineUsers)
        if (user->account && user->GetUserId() == userId)
            return user;
    return nullptr;
}

// Adds a user once and finds him a seat; -1 stands for no seat number. A null user, one without an
// account or one already present changes nothing.
void MultiplayerSession::AddOnlineUser(Brask::Ptr<LobbyOnlineAccount> user, int32_t slotId) {
    if (!user || !user->account || HasOnlineUser(user->GetUserId()))
        return;
    onlineUsers.push_back(user);
    user->hasSlot = slotId >= 0;
    const Brask::String& login = LoginOf(user);
    // Looks for a free seat with this id that is not reserved for somebody else. For -1 that is
    // the first such seat without an id.
    auto seat = std::find_if(slots.begin(), slots.end(), [&](const LobbySlot& s) {
        return !s.user && s.id == slotId && (s.reservedLogin.isEmpty() || s.reservedLogin == login);
    });
    if (seat != slots.end()) {
        seat->user = user;
        // With -1 and no fitting seat the user gets an extra one. A numbered seat that is taken or
        // unknown leaves him in the session without a seat.
        seat->userId = user->GetUserId();
    } else if (slotId == -1 && !slots.empty()) {
        slots.push_back(ReservedSeat(Brask::String(), user));
    }
    // The user's own reserved seats without id are no longer needed.
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [&](const LobbySlot& s) {
                                   // A player may have taken an ordinary seat while his reserved
                                   // one is still free. Leaving it would hold two seats for one
                                   // person.
                                   return !s.reservedLogin.isEmpty() && s.reservedLogin == login && !s.user &&
                                          s.id == -1;
                               }),
                slots.end());
    SortLobbySlots();
}

void MultiplayerSession::AddOnlineUser(Brask::Ptr<Brask::OnlineAccount> account, int32_t slotId) {
    if (!account || HasOnlineUser(account->userId))
        return;
    AddOnlineUser(Brask::Ptr<LobbyOnlineAccount>(new LobbyOnlineAccount(account)), slotId);
}

// Matches the stored userId as well, so a seat is found even when its user object is none. Gives
// slots.end() without a match; adding, erasing or sorting seats makes the iterator unusable.
std::vector<LobbySlot>::iterator MultiplayerSession::FindSeatOf(int32_t userId) {
    return std::find_if(slots.begin(), slots.end(), [&](const LobbySlot& s) {
        return (s.user && s.user->account && s.user->GetUserId() == userId) || s.userId == userId;
    });
}

void MultiplayerSession::RemoveOnlineUser(int32_t userId) {
    auto user = std::find_if(onlineUsers.begin(), onlineUsers.end(), [&](const Brask::Ptr<LobbyOnlineAccount>& u) {
        return u->account && u->GetUserId() == userId;
    });
    if (user != onlineUsers.end())
        onlineUsers.erase(user);
    bool seatWasReserved = false;
    auto seat = FindSeatOf(userId);
    // A numbered or reserved seat stays and is just emptied; one with neither id nor reservation
    // goes away with its user.
    if (seat != slots.end()) {
        seat->user = nullptr;
        seat->userId = -1;
        seatWasReserved = !seat->reservedLogin.isEmpty();
        if (seat->id == -1 && !seatWasReserved)
            slots.erase(seat);
    }
    // A reservation without seat gets its own seat back.
    const Reservation* reservation = GetReservation(userId);
    // This undoes what AddOnlineUser does when it drops the reserved seat of a player who sat down
    // elsewhere: if his reservation is still held, his place waits for him again.
    if (!seatWasReserved && reservation && reservation->slotId == -1 && slots.size() < (size_t)MAX_SEATS)
        slots.push_back(ReservedSeat(reservation->login, nullptr));
    SortLobbySlots();
}

void MultiplayerSession::RemoveOnlineUser(const Brask::Ptr<LobbyOnlineAccount>& user) {
    if (user && user->account)
        RemoveOnlineUser(user->GetUserId());
}

// Follows the users who took over from one another. If 7 left, 9 replaced 7 and left, and 11
// replaced 9 and still plays, the answer for 7 is 11. An id not in the session is returned
// unchanged, and where nobody took over, the last one who left is returned.
int32_t MultiplayerSession::GetIdOfReplacement(int32_t userId) const {
    if (userId == 0)
        return 0;
    Brask::Ptr<LobbyOnlineAccount> current = GetOnlineUserByID(userId);
    if (!current)
        return userId;
    int32_t currentId = userId;
    // A replacement chain from the server may lead back to a user already
    // met: it ends there.
    std::set<int32_t> visited{currentId};
    while (current->leftGame) {
        auto next = std::find_if(onlineUsers.begin(), onlineUsers.end(), [&](const Brask::Ptr<LobbyOnlineAccount>& u) {
            // A user named as his own replacement is passed over here; longer circles end through
            // visited.
            return u != current && u->replacementFor == currentId;
        });
        if (next == onlineUsers.end())
            return currentId;
        current = *next;
        currentId = current->GetUserId();
        if (!current->leftGame || !visited.insert(currentId).second)
            return currentId;
    }
    return currentId;
}

bool MultiplayerSession::CanJoinSession(int32_t userId) const {
    if (HasOnlineUser(userId) || (int32_t)onlineUsers.size() >= maxPlayers)
        return false;
    // A reservation already holds room for this user, so the count below is not asked.
    if (reservations.count(userId))
        return true;
    // The owner's seat is the 1; the joining user needs one more.
    const size_t others = GetOnlineUsersWithoutReservation().size();
    // With 4 seats, 1 reservation and 1 other user, 1 + 1 + 1 is below 4 and a newcomer may join.
    // With 2 others the sum is 4 and the last place is kept for the reservation.
    return (int64_t)reservations.size() + (int64_t)others + 1 < maxPlayers;
}

// ---- reservations and invites ----

void MultiplayerSession::AddReservation(int32_t userId, const Brask::String& login, int32_t slotId) {
    // One reservation per user id: a second call replaces the login and seat of the first.
    reservations[userId] = Reservation(login, slotId);
}

// The pointer leads into the stored entry, so do not hold it across a change to the reservations.
const Reservation* MultiplayerSession::GetReservation(int32_t userId) const {
    auto found = reservations.find(userId);
    return found == reservations.end() ? nullptr : &found->second;
}

void MultiplayerSession::RemoveReservation(const Brask::String& login) {
    std::erase_if(reservations, [&](const auto& entry) { return entry.second.login == login; });
}

std::vector<int32_t> MultiplayerSession::GetUsersWithReservationOrJoined() const {
    std::vector<int32_t> ids;
    for (const auto& entry : reservations)
        ids.push_back(entry.first);
    for (const Brask::Ptr<LobbyOnlineAccount>& user : onlineUsers)
        if (user->account && std::find(ids.begin(), ids.end(), user->GetUserId()) == ids.end())
            ids.push_back(user->GetUserId());
    return ids;
}

std::vector<Brask::Ptr<LobbyOnlineAccount>> MultiplayerSession::GetOnlineUsersWithReservation() const {
    std::vector<Brask::Ptr<LobbyOnlineAccount>> users;
    for (const Brask::Ptr<LobbyOnlineAccount>& user : onlineUsers)
        if (user->account && user->GetUserId() != ownerId && reservations.count(user->GetUserId()))
            users.push_back(user);
    return users;
}

// Leaves out the owner, whom CanJoinSession counts separately; counting him here would make the
// session look one seat fuller.
std::vector<Brask::Ptr<LobbyOnlineAccount>> MultiplayerSession::GetOnlineUsersWithoutReservation() const {
    std::vector<Brask::Ptr<LobbyOnlineAccount>> users;
    for (const Brask::Ptr<LobbyOnlineAccount>& user : onlineUsers)
        if (user->account && user->GetUserId() != ownerId && !reservations.count(user->GetUserId()))
            users.push_back(user);
    return users;
}

std::set<Brask::String> MultiplayerSession::GetNotFilledReservations() const {
    std::set<Brask::String> logins;
    // Filled or not is decided by login, not by the id the reservation is stored under. Two open
    // reservations with one login appear once.
    for (const auto& entry : reservations)
        if (!HasOnlineUser(entry.second.login))
            logins.insert(entry.second.login);
    return logins;
}

bool MultiplayerSession::HasInviteFor(int32_t userId) const {
    return std::any_of(invites.begin(), invites.end(), [&](const InviteData& i) { return i.userId == userId; });
}

// ---- seats ----

const LobbySlot& MultiplayerSession::GetSlot(int32_t slotId) const {
    for (const LobbySlot& seat : slots)
        if (seat.id == slotId)
            return seat;
    // A reference is returned even without a match, to one empty seat shared by all callers.
    // Asking for -1 gives the first seat without an id, if there is one.
    return LobbySlot::invalidSlot();
}

bool MultiplayerSession::HasSlot(int32_t userId) const { return GetSlotIdForUser(userId) != -1; }

int32_t MultiplayerSession::GetSlotIdForUser(int32_t userId) const {
    // Seats without an id are ignored, so a user on such a seat gets -1 and HasSlot says false for
    // him.
    for (const LobbySlot& seat : slots)
        if (seat.id >= 0 && (seat.userId == userId || (seat.user && seat.user->account && seat.user->GetUserId() == userId)))
            return seat.id;
    return -1;
}

void MultiplayerSession::ChangeSlot(int32_t userId, int32_t slotId) {
    Brask::Ptr<LobbyOnlineAccount> user = GetOnlineUserByID(userId);
    auto current = FindSeatOf(userId);
    if (current != slots.end()) {
        // Moving from a seat without an id to -1 is no move, so the order stays untouched.
        if (slotId == -1 && current->id == -1)
            return;
        current->user = nullptr;
        current->userId = -1;
        // Erasing invalidates iterators, which is why the target is searched for after this and
        // not before.
        if (current->id == -1)
            slots.erase(current);
    }
    auto target = std::find_if(slots.begin(), slots.end(), [&](const LobbySlot& s) { return s.id == slotId; });
    if (target != slots.end()) {
        target->user = user;
        target->userId = userId;
    } else if (slotId == -1) {
        slots.push_back(ReservedSeat(Brask::String(), user));
    }
    SortLobbySlots();
}

void MultiplayerSession::UpdateSlotsAfterStart(const Brask::Config* slotEntries) {
    // Without a seat list from the server the existing seats stay and are filled in join order.
    if (!slotEntries || !slotEntries->IsSeq()) {
        SeatUsersByJoinTime();
        return;
    }
    slots.clear();
    slotsKnown = true;
    const Brask::Config::Seq& entries = slotEntries->AsSeq();
    const size_t count = (size_t)BoundedSeatCount((int32_t)std::min<size_t>(entries.size(), MAX_SEATS + 1), "slots");
    for (size_t i = 0; i < count; ++i) {
        LobbySlot seat;
        seat.status = LobbySlot::REQUIRED;
        // The id is the position in the list, so a null or malformed entry still takes its place:
        // the third entry has id 2 even if the second is unusable.
        seat.id = (int32_t)i;
        if (entries[i] && entries[i]->IsMap()) {
            const Brask::ConfigMapping& entry = entries[i]->AsMapping();
            seat.name = entry.GetValueAsString("name", "");
            seat.settings = entry.GetValue("settings");
            seat.userId = entry.GetValueAsInt("user_id", 0);
        } else {
            seat.userId = 0;
        }
        seat.user = GetOnlineUserByID(seat.userId);
        if (seat.user)
            seat.user->hasSlot = true;
        slots.push_back(seat);
    }
}

int MultiplayerSession::GetReservedSlotCount(bool named) const {
    return (int)std::count_if(slots.begin(), slots.end(), [&](const LobbySlot& s) {
        // With named true this counts seats that have a name, with false those without. Both need
        // a reservation nobody has sat down on yet.
        return !s.reservedLogin.isEmpty() && !s.user && s.name.isEmpty() != named;
    });
}

int MultiplayerSession::GetUnassignedPlayerCount() const {
    return (int)std::count_if(slots.begin(), slots.end(),
                              [](const LobbySlot& s) { return s.user && s.name.isEmpty(); });
}

// ---- received lobby messages ----

// Lobby messages write the same mapping at every protocol version.
void MultiplayerSession::AddReceivedMsg(const LobbyMsg& message) {
    // Keeps a copy, because the caller's message is lent for the call alone. The class is checked
    // before the cast, and a copy that fails or has another class is dropped.
    Brask::Ptr<Brask::NetMessage> copy = Brask::NetMessages::CloneMessage(message, 0);
    if (copy && copy->Is(LobbyMsg::CLASS_NAME))
        receivedMsgs.push_back(Brask::Ptr<LobbyMsg>(static_cast<LobbyMsg*>(copy.get())));
}

// ---- chat ----

bool MultiplayerSession::HasValidChatGroup() const {
    return chatGroup && chatGroup != ChatCommunicationData::InvalidGroup();
}

// No group counts as 0, and a negative count from the group is raised to 0.
int MultiplayerSession::GetUnseenChatCount() const { return chatGroup ? std::max(0, chatGroup->GetUnseenMsgsCnt()) : 0; }

void LoadSessionRecords(const Brask::ConfigSequence* records, std::map<int32_t, Brask::Ptr<MultiplayerSession>>& map,
                        std::vector<Brask::Ptr<MultiplayerSession>>& list,
                        const std::function<Brask::Ptr<MultiplayerSession>(const Brask::ConfigMapping*)>& make) {
    // Both containers are rebuilt from nothing, so null records leave them empty and no earlier
    // session is reused.
    map.clear();
    list.clear();
    if (!records)
        return;
    for (const Brask::Ptr<Brask::Config>& node : records->GetItems()) {
        if (!node || !node->IsMap())
            continue;
        // The function passed in must return a session, as the result is read at once. If an id
        // comes twice, the map keeps the later session while the list holds both.
        Brask::Ptr<MultiplayerSession> session = make(&node->AsMapping());
        map[session->GetSessionId().id] = session;
        list.push_back(session);
    }
}

} // namespace QOR
