/*
 * Keeps the lobby's open, running and finished sessions and sends the player's lobby requests
 * through the game object. Each group is held twice, in a map for lookup by id and in an ordered
 * list for display, so changes have to touch both. Cancelling or dropping a session changes this
 * model and informs listeners before the request leaves, while joining, leaving and starting only
 * send. Sessions also remember their last index in a list, which lets a view relate rows before
 * and after a change. Two flags, listRequestPending and listsReceived, keep the lists from being
 * requested twice.
 */
#include "QORLobbyData.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessages.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyMessages.h"
#include "QORLobbySessionComparators.h"
#include "s3eDebug.h"

#include <algorithm>

namespace QOR {

const char* const LobbyData_ClassName = "LobbyData";

const char* const LobbyEvent::CLASS_NAME = "LobbyEvent";
const char* const LobbySessionEvent::CLASS_NAME = "LobbySessionEvent";
const char* const LobbyUserEvent::CLASS_NAME = "LobbyUserEvent";
const char* const LobbyLiveSessionJoinEvent::CLASS_NAME = "LobbyLiveSessionJoinEvent";

// Compares addresses, not text, so callers have to pass the CLASS_NAME constant itself. Each
// subclass tests its own name and then asks its base: a LobbySessionEvent also answers to
// LobbyEvent::CLASS_NAME.
bool LobbyEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool LobbySessionEvent::Is(const char* className) const {
    return className == CLASS_NAME || LobbyEvent::Is(className);
}

// The type belongs to the base class and cannot be set in the initializer list; this-> is needed
// because the parameter hides it.
LobbyUserEvent::LobbyUserEvent(Type type, int userId) : userId(userId) { this->type = type; }

bool LobbyUserEvent::Is(const char* className) const {
    return className == CLASS_NAME || LobbyEvent::Is(className);
}

bool LobbyLiveSessionJoinEvent::Is(const char* className) const {
    return className == CLASS_NAME || LobbyEvent::Is(className);
}

// ---- the provider ----

LobbyData::LobbyData(bool finishedInRunningList, bool liveSessionsFirst, LobbyOpenedSessionsComparator* openComparator)
    : finishedInRunningList(finishedInRunningList), runningComparator(new LobbyRunningSessionsComparator()),
      openComparator(openComparator ? openComparator : new LobbyOpenedSessionsComparator(liveSessionsFirst ? -10 : 0)) {
    if (game)
        game->RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                                   ChatCommunicationData::CLASS_NAME);
}

LobbyData::~LobbyData() = default;

bool LobbyData::Is(const char* className) const {
    return className == LobbyData_ClassName || Brask::NetMessagesDataProvider::Is(className);
}

const char* LobbyData::GetQORClassName() const { return LobbyData_ClassName; }

// A listener that arrives late gets the present state at once, and only that listener is called.
// It hears LIST_UPDATE if the lists are here and LIST_LOADING if they are on their way; before any
// request there is nothing to tell.
void LobbyData::OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) {
    Brask::DataListener* target = listener.get();
    if (!target || (!listsReceived && !listRequestPending))
        return;
    Brask::Ptr<LobbyEvent> event(new LobbyEvent());
    event->type = listsReceived ? LobbyEvent::LIST_UPDATE : LobbyEvent::LIST_LOADING;
    InvokeListener(target, event.get());
}

void LobbyData::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    // Clearing comes before asking because it resets both list flags. With listsReceived still set
    // from the previous account, the unforced request below would return without sending.
    ClearData();
    if (account && askListsOnAccountChange)
        SendAskForSessionLists(false);
}

// The stored account stays; only the lists go.
void LobbyData::OnlineAccountRemoved(const Brask::Ptr<Brask::OnlineAccount>&) { ClearData(); }

// ---- queries ----

LobbyData::SessionPtr LobbyData::GetSession(const Brask::SessionId& id) const {
    // The first match wins, in the order open, running, finished. A finished session may be in
    // both the running and the finished map, but both entries share one object.
    for (const SessionMap* map : {&openById, &runningById, &finishedById}) {
        auto found = map->find(id.id);
        if (found != map->end())
            return found->second;
    }
    return nullptr;
}

// The type check is needed because FinishRunningSession leaves finished sessions in runningById
// when finishedInRunningList is set. Locked sessions are not counted either, nor is the one given
// by exceptSessionId. Without a signed-in account the count is 0.
int LobbyData::GetMyTurnsCount(int exceptSessionId) const {
    if (!onlineAccount)
        return 0;
    const int me = onlineAccount->userId;
    int count = 0;
    for (const auto& [id, session] : runningById)
        if (id != exceptSessionId && session->IsUserOnTurn(me) && !session->IsInLockedState() &&
            session->GetSessionType() != MultiplayerSession::FINISHED)
            ++count;
    return count;
}

int LobbyData::GetMyOpenSessionsCount() const {
    if (!onlineAccount)
        return 0;
    return (int)std::count_if(openById.begin(), openById.end(), [this](const SessionMap::value_type& entry) {
        return entry.second->GetOwnerId() == onlineAccount->userId;
    });
}

bool LobbyData::IsOnlineUserInLiveGame() const {
    if (!onlineAccount)
        return false;
    const int me = onlineAccount->userId;
    // Running sessions count only until they are finished; open ones, checked next, need only be
    // live and include the user.
    for (const auto& [id, session] : runningById)
        if (session->IsLive() && session->HasOnlineUser(me) && !session->IsInFinishedState())
            return true;
    for (const auto& [id, session] : openById)
        if (session->IsLive() && session->HasOnlineUser(me))
            return true;
    return false;
}

bool LobbyData::hasSignedInUser(const MultiplayerSession& session) const {
    return onlineAccount && session.HasOnlineUser(onlineAccount->userId);
}

// ---- requests ----

void LobbyData::send(Brask::NetMessageObject& message) {
    if (game)
        game->SendMessageObject(message, nullptr, false);
}

void LobbyData::InitializeCreateSessionMsg(LobbyCreateSessionRequest* request, MultiplayerSession* session) {
    if (!request || !session)
        return;
    // The same message serves creation and update, and this id tells which session is meant.
    // SendUpdateSession can therefore simply call SendCreateSession.
    request->sessionIdToUpdate = session->GetSessionId().id;
    request->settings = session->GetSettings().get();
    request->isLive = session->IsLive();
    request->maxPlayers = session->GetMaxPlayers();
    request->name = session->GetName();
    request->autostart = session->IsAutoStart();
    request->firstTurnTime = session->GetFirstTurnTime();
    request->timeReserve = session->GetTimeReserve();
    Brask::Ptr<Brask::ConfigSequence> slots(new Brask::ConfigSequence());
    for (const LobbySlot& seat : session->GetSlots())
        if (!seat.name.isEmpty())
            slots->Add(seat.CreateDataConfig().get());
    if (slots->GetSize() > 0)
        request->slots = slots.get();
    if (!session->GetInvites().empty()) {
        Brask::Ptr<Brask::ConfigSequence> invites(new Brask::ConfigSequence());
        for (const InviteData& invite : session->GetInvites())
            invites->Add(new Brask::ConfigScalar((int)invite.userId));
        request->invites = invites.get();
    }
    if (!session->GetReservations().empty()) {
        Brask::Ptr<Brask::ConfigSequence> reservations(new Brask::ConfigSequence());
        for (const auto& [userId, reservation] : session->GetReservations()) {
            // The sequence mixes two forms. User 9 without a fixed slot is written as the bare
            // number 9, while user 7 in slot 2 becomes a mapping with userID 7 and slotID 2.
            if (reservation.slotId == -1) {
                reservations->Add(new Brask::ConfigScalar((int)userId));
                continue;
            }
            Brask::ConfigMapping* entry = new Brask::ConfigMapping();
            entry->Add("userID", new Brask::ConfigScalar((int)userId));
            entry->Add("slotID", new Brask::ConfigScalar((int)reservation.slotId));
            reservations->Add(entry);
        }
        request->reservations = reservations.get();
    }
    request->minRank = session->GetMinRank();
    request->maxRank = session->GetMaxRank();
    request->minRep = session->GetMinRep();
    request->maxRep = session->GetMaxRep();
}

void LobbyData::SendCreateSession(MultiplayerSession* session) {
    LobbyCreateSessionRequest request;
    InitializeCreateSessionMsg(&request, session);
    send(request);
}

void LobbyData::SendUpdateSession(MultiplayerSession* session) { SendCreateSession(session); }

namespace {

// Request types need a default constructor and SetSessionId to work here. Callers fill in the
// remaining fields before sending.
template <typename Request>
Request LobbyRequestFor(const Brask::SessionId& id) {
    Request request;
    request.SetSessionId(id);
    return request;
}

} // namespace

void LobbyData::SendJoinSession(const Brask::SessionId& id, int slotId) {
    auto request = LobbyRequestFor<LobbyJoinSessionRequest>(id);
    request.slotId = slotId;
    send(request);
}

void LobbyData::SendLeaveSession(const Brask::SessionId& id) {
    auto request = LobbyRequestFor<LobbyLeaveSessionRequest>(id);
    send(request);
}

void LobbyData::SendStartSession(const Brask::SessionId& id) {
    auto request = LobbyRequestFor<LobbyStartSessionRequest>(id);
    send(request);
}

// An id the lobby does not hold has nothing to remove or announce; the
// server still hears the request.
void LobbyData::SendCancelSession(const Brask::SessionId& id) {
    if (SessionPtr session = GetSession(id)) {
        // Done before the removal so that the cancelled session keeps the index it had. With A, B
        // and C open, cancelling B leaves 1 stored in B, while RemoveSession renumbers A and C to
        // 0 and 1 before the sort.
        MemorizeOldPositions(openOrdered);
        RemoveSession(session);
        SortOpenedSessions();
        postSession(LobbyEvent::SESSION_CANCELED, session);
    }
    auto request = LobbyRequestFor<LobbyCancelSessionRequest>(id);
    send(request);
}

void LobbyData::SendDropSession(const Brask::SessionId& id) {
    if (SessionPtr session = GetSession(id)) {
        RemoveSession(session);
        postSession(LobbyEvent::SESSION_CANCELED, session);
    }
    auto request = LobbyRequestFor<LobbyDropSessionRequest>(id);
    send(request);
}

void LobbyData::SendKickUserFromSession(const Brask::SessionId& id, int userId) {
    auto request = LobbyRequestFor<LobbyKickUserRequest>(id);
    request.kickedUserId = userId;
    send(request);
}

void LobbyData::SendAddReservationIntoSession(const Brask::SessionId& id, int userId, int slotId) {
    auto request = LobbyRequestFor<LobbyAddReservationRequest>(id);
    request.userId = userId;
    request.slotId = slotId;
    send(request);
}

void LobbyData::SendMoveReservationInSession(const Brask::SessionId& id, int userId, int slotId) {
    auto request = LobbyRequestFor<LobbyMoveReservationRequest>(id);
    request.userId = userId;
    request.slotId = slotId;
    send(request);
}

void LobbyData::SendRemoveReservationFromSession(const Brask::SessionId& id, int userId) {
    auto request = LobbyRequestFor<LobbyRemoveReservationRequest>(id);
    request.userId = userId;
    send(request);
}

void LobbyData::SendRefuseReservation(const Brask::SessionId& id) {
    auto request = LobbyRequestFor<LobbyRefuseReservationRequest>(id);
    send(request);
}

void LobbyData::SendRefuseReservationInSession(const Brask::SessionId& id) { SendRefuseReservation(id); }

bool LobbyData::SendLoadSession(const Brask::SessionId& id) {
    if (!game || !game->GetNetClient())
        return false;
    // In debug mode any id may be loaded. Otherwise the session must be held here and must not be
    // locked.
    if (!game->IsDebugMode()) {
        SessionPtr session = GetSession(id);
        if (!session || session->IsInLockedState())
            return false;
    }
    if (!game->GetNetClient()->SendLoadSessionRequest(id, true, false))
        return false;
    // Set only once the net client has accepted the request, so a failed attempt leaves the flag
    // as it was.
    sessionRequested = true;
    return true;
}

void LobbyData::UpdateSessionSettings(const Brask::SessionId& id, const Brask::String& key,
                                      const Brask::String& jsonValue) {
    SessionPtr session = GetSession(id);
    if (!session)
        return;
    // Parsed before anything is touched: text that is not JSON changes no setting and sends no
    // request.
    Brask::Ptr<Brask::Config> value = Brask::Config::LoadFromJsonString(jsonValue);
    if (!value) {
        IwTraceChannel("LOBBY", "setting %s of session %d is not JSON: not sent", key.c_str(), id.id);
        return;
    }
    Brask::Ptr<Brask::ConfigMapping> settings = session->GetSettings();
    if (!settings) {
        settings = new Brask::ConfigMapping();
        session->SetSettings(settings);
    }
    // The old value goes first, so the mapping ends up with just the new one under this key.
    settings->Remove(key.c_str());
    settings->Add(key.c_str(), value.get());
    LobbyUpdateSessionSettingRequest request;
    request.SetUpdateData(id, key, jsonValue);
    send(request);
}

void LobbyData::SendAskForSessionLists(bool force) {
    // Forcing discards only the mark that lists have arrived. A request still pending blocks a
    // forced one as well, so two are never under way together.
    if (force)
        listsReceived = false;
    if (listRequestPending || listsReceived)
        return;
    // Being offline leaves listRequestPending unset, so a later call can try again.
    if (!onlineAccount || onlineAccount->onlineState == Brask::BraskOnlineState::OFFLINE)
        return;
    LobbyGetListRequest request;
    request.SetTimestamp(lastListTime);
    request.finishedDayLimit = 7;
    send(request);
    // Set before the event goes out, so a listener that registers or asks again while handling it
    // already finds the request pending.
    listRequestPending = true;
    postLobby(LobbyEvent::LIST_LOADING);
}

// ---- the model ----

void LobbyData::MemorizeOldPositions(const SessionList& list) {
    // Must run before a list is reordered, or the stored index no longer says where a row came
    // from. A session has one such index, so if it is in two lists the last one memorized counts.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->SetOldPosition((int32_t)i);
}

void LobbyData::memorizeOpenAndRunning() {
    MemorizeOldPositions(openOrdered);
    MemorizeOldPositions(runningOrdered);
}

void LobbyData::SortOpenedSessions() {
    // Sessions for which the filter returns true leave only the ordered list. They stay in
    // openById, and GetSession still finds them.
    if (openFilter)
        openOrdered.erase(std::remove_if(openOrdered.begin(), openOrdered.end(), openFilter), openOrdered.end());
    // The stable sort keeps sessions that compare equal in their present order, so their rows do
    // not swap places. The lambda calls the shared comparator instead of copying it into the sort.
    if (openComparator)
        std::stable_sort(openOrdered.begin(), openOrdered.end(),
                         [this](const SessionPtr& a, const SessionPtr& b) { return openComparator->Compare(a, b); });
}

void LobbyData::SortRunningSessions() {
    if (runningComparator)
        std::stable_sort(runningOrdered.begin(), runningOrdered.end(), *runningComparator);
}

namespace {

void LobbyEraseFrom(LobbyData::SessionList& list, const LobbyData::SessionPtr& session) {
    // A session that is not in the list leaves it unchanged, so callers need not look first.
    list.erase(std::remove(list.begin(), list.end(), session), list.end());
}

} // namespace

void LobbyData::RemoveSession(const Brask::SessionId& id) { RemoveSession(GetSession(id)); }

// The session's type selects the map and list, so it must still match the place where the session
// is held. Any type other than finished or running is treated as open. Passing by value keeps the
// object alive while the containers give up their references.
void LobbyData::RemoveSession(SessionPtr session) {
    if (!session)
        return;
    SessionMap* map = &openById;
    SessionList* list = &openOrdered;
    if (session->GetSessionType() == MultiplayerSession::FINISHED) {
        map = &finishedById;
        list = &finishedOrdered;
    } else if (session->GetSessionType() == MultiplayerSession::RUNNING) {
        map = &runningById;
        list = &runningOrdered;
    }
    map->erase(session->GetSessionId().id);
    LobbyEraseFrom(*list, session);
    MemorizeOldPositions(*list);
    if (session->GetSessionType() == MultiplayerSession::FINISHED && finishedInRunningList)
        LobbyEraseFrom(runningOrdered, session);
}

void LobbyData::FinishRunningSession(const Brask::SessionId& id) {
    auto found = runningById.find(id.id);
    if (found == runningById.end())
        return;
    // This copy is needed because erasing the map entry below ends the reference that found leads
    // to.
    SessionPtr session = found->second;
    session->SetSessionType(MultiplayerSession::FINISHED);
    if (finishedInRunningList) {
        // The finished session keeps its place among the running ones here, so indexes are stored
        // before the sort may move it. In the other branch it leaves the running map and list.
        MemorizeOldPositions(runningOrdered);
        SortRunningSessions();
    } else {
        LobbyEraseFrom(runningOrdered, session);
        runningById.erase(found);
    }
    finishedById[id.id] = session;
    // Taken out before it is put in front, so finishing the same session again cannot list it
    // twice. The latest finished session comes first.
    LobbyEraseFrom(finishedOrdered, session);
    finishedOrdered.insert(finishedOrdered.begin(), session);
    postSession(LobbyEvent::SESSION_STATUS, session);
}

// Nothing to announce for an id the lobby does not hold.
void LobbyData::ClearUnseenMsgs(const Brask::SessionId& id) {
    SessionPtr session = GetSession(id);
    if (!session)
        return;
    // Listeners run before the indexes are renewed, so during this event they still see the old
    // positions from the previous change.
    postSession(LobbyEvent::SESSION_CHAT_UNSEEN, session);
    memorizeOpenAndRunning();
}

void LobbyData::ClearData() {
    listRequestPending = false;
    runningById.clear();
    runningOrdered.clear();
    finishedById.clear();
    finishedOrdered.clear();
    openById.clear();
    openOrdered.clear();
    listsReceived = false;
    // Sent last, when every map and list is already empty. Both flags are down by then too, so the
    // next request for the lists can go out.
    postLobby(LobbyEvent::LIST_UPDATE);
}

// ---- events ----

void LobbyData::post(Brask::DataEvent* event) { InvokeListeners(Brask::Ptr<Brask::DataEvent>(event).get()); }

// The new event is handed to post, which wraps it in a counted pointer for the length of the
// delivery. It must not be deleted or used here afterwards.
void LobbyData::postLobby(int type) {
    LobbyEvent* event = new LobbyEvent();
    event->type = type;
    post(event);
}

void LobbyData::postSession(int type, const SessionPtr& session) {
    LobbySessionEvent* event = new LobbySessionEvent();
    event->type = type;
    // The event holds its own reference, so listeners can still read a session that has just been
    // removed from the lobby.
    event->session = session;
    post(event);
}

} // namespace QOR
