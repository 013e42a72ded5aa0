/*
 * Fetches other users' sessions on request and answers through events. A request ends in an error
 * event, a cached answer or a message to the server, and in the last case the user id waits in the
 * pending set. The server's answer clears that id, rebuilds the user's cache entry and raises the
 * success event. A lost connection turns the waiting ids into error events.
 */
#include "QORUsersSessionsData.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessages.h"
#include "QORLobbyMessages.h"
#include "QORLobbySessionComparators.h"
#include "s3eTimer.h"

#include <algorithm>

namespace QOR {

const char* const UsersSessionsData::CLASS_NAME = "UsersSessionsData";
const char* const UserSessionsEvent::CLASS_NAME = "UserSessionsEvent";
const std::vector<Brask::Ptr<MultiplayerSession>> UsersSessionsData::EmptySessionList;

bool UserSessionsEvent::Is(const char* className) const {
    return className == CLASS_NAME || Brask::DataEvent::Is(className);
}

bool UsersSessionsData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessagesDataProvider::Is(className);
}

void UsersSessionsData::RegisterMessages(Brask::NetMessages& messages) {
    messages.RegisterListener(LobbyGetListResponse::CLASS_NAME, this, 0);
}

void UsersSessionsData::AskUsersSessions(int userId) {
    if (pending.count(userId))
        return;
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    // Tested before the cache, so without a connection even a fresh entry isn't served and the
    // request fails.
    if (!onlineAccount || !client || !client->IsConnected()) {
        InvokeErrorEvent(userId);
        return;
    }
    const int64_t now = (int64_t)s3eTimerGetUTC();
    auto cached = cache.find(userId);
    // An entry 59,999 ms old is served; at 60,000 ms the server is asked again. The test for
    // receivedAt above 0 rules out an entry that was created but never filled by an answer.
    if (cached != cache.end() && cached->second.receivedAt > 0 && now - cached->second.receivedAt < FRESH_MS) {
        InvokeSuccessEvent(userId);
        return;
    }
    LobbyGetListRequest request;
    request.finishedLimit = -1;
    request.finishedDayLimit = FINISHED_DAY_LIMIT;
    request.forUserId = userId;
    request.SetTimestamp(now);
    game->SendMessageObject(request, nullptr, false);
    pending.insert(userId);
}

bool UsersSessionsData::ProcessNetMessage(const Brask::NetMessage& message) {
    if (!message.Is(LobbyGetListResponse::CLASS_NAME))
        return false;
    const auto& answer = static_cast<const LobbyGetListResponse&>(message);
    // Answers to the lobby's own list requests are the lobby's.
    if (answer.userId <= 0)
        return false;
    // The id is cleared and the cache filled before the event, so a listener reads the new list
    // and isn't turned away as pending if it asks again.
    pending.erase(answer.userId);
    ProcessSessionList(answer);
    InvokeSuccessEvent(answer.userId);
    return false;
}

void UsersSessionsData::LoadListFromConfig(const Brask::ConfigSequence* records,
                                           std::map<int32_t, Brask::Ptr<MultiplayerSession>>& map,
                                           std::vector<Brask::Ptr<MultiplayerSession>>& list,
                                           MultiplayerSession::SessionType type) {
    LoadSessionRecords(records, map, list, [type](const Brask::ConfigMapping* record) {
        return Brask::Ptr<MultiplayerSession>(new MultiplayerSession(record, type));
    });
}

void UsersSessionsData::SortRunningSessions(std::vector<Brask::Ptr<MultiplayerSession>>& list) {
    // Stable, so sessions the comparator ranks equal keep their order from before the sort.
    std::stable_sort(list.begin(), list.end(), LobbyRunningSessionsComparator());
}

void UsersSessionsData::ProcessSessionList(const LobbyGetListResponse& answer) {
    std::map<int32_t, Brask::Ptr<MultiplayerSession>> byId;
    std::vector<Brask::Ptr<MultiplayerSession>> finished;
    std::vector<Brask::Ptr<MultiplayerSession>> running;
    LoadListFromConfig(answer.finishedSessions.get(), byId, finished, MultiplayerSession::FINISHED);
    LoadListFromConfig(answer.runningSessions.get(), byId, running, MultiplayerSession::RUNNING);
    // Appended behind the running ones, which therefore stay ahead of finished sessions that
    // compare equal.
    running.insert(running.end(), finished.begin(), finished.end());
    SortRunningSessions(running);
    // The entry itself stays, so lists handed out keep their address.
    UserSessions& entry = cache[answer.userId];
    entry.timestamp = answer.GetTimestamp();
    // Freshness is measured from this device time and not from the server's timestamp, so a
    // difference between the two clocks doesn't matter.
    entry.receivedAt = (int64_t)s3eTimerGetUTC();
    // Swaps the contents while the vector object stays in place, so an earlier event's reference
    // now shows the new sessions.
    entry.sessions.swap(running);
}

void UsersSessionsData::InvokeSuccessEvent(int userId) {
    // Indexing creates an empty entry for a user without one; its receivedAt of 0 keeps it from
    // passing as fresh.
    Brask::Ptr<Brask::DataEvent> event(new UserSessionsEvent(userId, false, cache[userId].sessions));
    InvokeListeners(event.get());
}

void UsersSessionsData::InvokeErrorEvent(int userId) {
    // The event stores a reference, so it gets the static empty list and not a temporary. Sessions
    // cached earlier for the user aren't passed along.
    Brask::Ptr<Brask::DataEvent> event(new UserSessionsEvent(userId, true, EmptySessionList));
    InvokeListeners(event.get());
}

void UsersSessionsData::OnConnectionLost() {
    // Moved out first, because a listener may call AskUsersSessions from the error event: the id
    // no longer counts as pending, and an insert can't disturb this loop. A moved-from set has
    // unspecified contents, hence the clear.
    const std::set<int32_t> failed = std::move(pending);
    pending.clear();
    for (int32_t userId : failed)
        InvokeErrorEvent(userId);
}

} // namespace QOR
