// The lobby data provider applying what the server pushes: the list
// answer, the lobby numbers, the session updates and the user updates, and
// the chat provider's group events.
#include "BraskBaseGame.h"
#include "BraskNetMessages.h"
#include "QORChatCommunicationData.h"
#include "QOREventSession.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "s3eDebug.h"

namespace QOR {

namespace {

// The names the provider listens to; exactly those it applies.
const char* const* LobbyDataMessageNames(size_t& count) {
    static const char* const names[] = {
        LobbyGetListResponse::CLASS_NAME,
        LobbyNumbersUpdate::CLASS_NAME,
        LobbyNewSessionUpdate::CLASS_NAME,
        LobbySettingsUpdate::CLASS_NAME,
        LobbyStatusUpdate::CLASS_NAME,
        LobbyChatUpdate::CLASS_NAME,
        LobbyStartTurnUpdate::CLASS_NAME,
        LobbyEndTurnUpdate::CLASS_NAME,
        LobbyRemoveSessionUpdate::CLASS_NAME,
        LobbyDecisionUpdate::CLASS_NAME,
        LobbyStartUpdate::CLASS_NAME,
        LobbyChangeOwner::CLASS_NAME,
        LobbyUserStatusUpdate::CLASS_NAME,
        LobbyUserAvatarUpdate::CLASS_NAME,
        LobbyUserSexUpdate::CLASS_NAME,
        LobbyUserColorUpdate::CLASS_NAME,
        LobbyUserLoginUpdate::CLASS_NAME,
        LobbyUserRankUpdate::CLASS_NAME,
        LobbyUserJoinUpdate::CLASS_NAME,
        LobbyUserLeftUpdate::CLASS_NAME,
        LobbyUserRemoveReservationUpdate::CLASS_NAME,
        LobbyUserRefuseReservationUpdate::CLASS_NAME,
        LobbyUserAddReservationUpdate::CLASS_NAME,
        LobbyUserMoveReservationUpdate::CLASS_NAME,
        LobbyUserLeftGameUpdate::CLASS_NAME,
        LobbySessionExpiredUpdate::CLASS_NAME,
        LobbyUserChangeSlotUpdate::CLASS_NAME,
    };
    // Taken from the array itself, so a new name needs no count to be kept by hand. The division
    // works only here, where names is still an array; the caller gets a bare pointer and needs the
    // count with it.
    count = sizeof(names) / sizeof(names[0]);
    return names;
}

// Gives a borrowed view into the node, valid only while the node lives. A missing node and one
// that is not a mapping both come back as null, and callers pass that null on as the record.
const Brask::ConfigMapping* LobbyRecord(const Brask::Ptr<Brask::Config>& node) {
    return node && node->IsMap() ? &node->AsMapping() : nullptr;
}

} // namespace

void LobbyData::RegisterMessages(Brask::NetMessages& messages) {
    size_t count = 0;
    const char* const* names = LobbyDataMessageNames(count);
    for (size_t i = 0; i < count; ++i)
        messages.RegisterListener(names[i], this, 0);
}

// Sorts messages by class and leaves the work to the process methods. Each static_cast relies on
// the Is test just before it, so a new branch needs its own test. The session and user tests are
// on base classes; the exact kind is picked further down.
bool LobbyData::ProcessNetMessage(const Brask::NetMessage& message) {
    if (!message.Is(LobbyMsg::CLASS_NAME))
        return false;
    if (message.Is(LobbyGetListResponse::CLASS_NAME)) {
        const auto& answer = static_cast<const LobbyGetListResponse&>(message);
        // Answers for a named user belong to the users' sessions provider.
        if (answer.userId > 0)
            return false;
        // Both flags change before LIST_UPDATE is posted, so a listener that asks
        // IsListRequestPending or AreListsReceived while handling the event gets the settled
        // answer.
        listRequestPending = false;
        listsReceived = true;
        ProcessSessionList(answer);
        postLobby(LobbyEvent::LIST_UPDATE);
        // Asked only once the lists are filled: processChatGroups hands out the groups by walking
        // the ordered lists, so groups that came earlier would find no session to go to.
        if (game)
            if (Brask::Ptr<Brask::DataProvider> chat = game->GetDataProvider(ChatCommunicationData::CLASS_NAME))
                static_cast<ChatCommunicationData*>(chat.get())->AskGroupsInfo();
    } else if (message.Is(LobbyNumbersUpdate::CLASS_NAME)) {
        const auto& numbers = static_cast<const LobbyNumbersUpdate&>(message);
        usersOnline = numbers.usersOnline;
        runningSessionsNumber = numbers.runningSessions;
        postLobby(LobbyEvent::NUMBERS_UPDATE);
    } else if (message.Is(LobbySessionUpdate::CLASS_NAME)) {
        processSessionUpdate(static_cast<const LobbySessionUpdate&>(message));
    } else if (message.Is(LobbyUserUpdate::CLASS_NAME)) {
        processUserUpdate(static_cast<const LobbyUserUpdate&>(message));
    }
    return false;
}

// ---- lists ----

LobbyData::SessionPtr LobbyData::CreateLobbySession(const Brask::ConfigMapping* record,
                                                    MultiplayerSession::SessionType type) {
    // The one place where this file makes a session, both for whole lists and for single new ones.
    // An override therefore changes the session class everywhere here. The record can be null when
    // it comes from ProcessNewSession.
    return SessionPtr(new MultiplayerSession(record, type));
}

void LobbyData::LoadListFromConfig(const Brask::ConfigSequence* records, SessionMap& map, SessionList& list,
                                   MultiplayerSession::SessionType type) {
    // The lambda calls back through this, so an overridden CreateLobbySession is used for loaded
    // lists too.
    LoadSessionRecords(records, map, list,
                       [this, type](const Brask::ConfigMapping* record) { return CreateLobbySession(record, type); });
}

// A list the answer leaves out is not loaded, and the held one stays as it is. The order of the
// steps matters, as the running list may take in the finished one.
void LobbyData::ProcessSessionList(const LobbyGetListResponse& answer) {
    if (answer.openSessions) {
        LoadListFromConfig(answer.openSessions.get(), openById, openOrdered, MultiplayerSession::OPEN);
        SortOpenedSessions();
        MemorizeOldPositions(openOrdered);
    }
    // Loaded before the append below, which copies finishedOrdered as it stands at that moment.
    if (answer.finishedSessions)
        LoadListFromConfig(answer.finishedSessions.get(), finishedById, finishedOrdered, MultiplayerSession::FINISHED);
    if (answer.runningSessions)
        LoadListFromConfig(answer.runningSessions.get(), runningById, runningOrdered, MultiplayerSession::RUNNING);
    // Only the ordered list takes the finished sessions; runningById does not. An answer with 2
    // running and 3 finished sessions, loaded into empty lists, gives 5 entries in runningOrdered
    // and 2 in runningById, so the sizes of the two must not be compared.
    if (finishedInRunningList)
        runningOrdered.insert(runningOrdered.end(), finishedOrdered.begin(), finishedOrdered.end());
    // The test is on the map, so it asks for truly running sessions. With none, the appended
    // finished ones keep the order they have in finishedOrdered.
    if (!runningById.empty()) {
        SortRunningSessions();
        MemorizeOldPositions(runningOrdered);
    }
    lastListTime = answer.GetTimestamp();
}

LobbyData::SessionPtr LobbyData::ProcessNewSession(const LobbyNewSessionUpdate& message) {
    // Null when the configuration is missing or is no mapping. The session is filed under the id
    // of the message, not one read from this record.
    const Brask::ConfigMapping* record = LobbyRecord(message.sessionConfig);
    if (message.sessionType == MultiplayerSession::OPEN)
        return OnNewOpenSession(message.GetSessionId(), record);
    if (message.sessionType == MultiplayerSession::RUNNING)
        return OnNewRunningSession(message.GetSessionId(), record);
    return nullptr;
}

LobbyData::SessionPtr LobbyData::OnNewOpenSession(const Brask::SessionId& id, const Brask::ConfigMapping* record) {
    SessionPtr session = CreateLobbySession(record, MultiplayerSession::OPEN);
    // Relies on the caller having found no session with this id. For a held id the map entry would
    // be replaced while the old session stayed in openOrdered, leaving two entries for one id.
    openById[id.id] = session;
    // Runs before the push and the sort, because it notes the order the list still has. Listeners
    // can then compare the old place of a session with its new one.
    MemorizeOldPositions(openOrdered);
    openOrdered.push_back(session);
    // The sort also applies the open filter, so the session returned may be missing from
    // openOrdered while openById still holds it.
    SortOpenedSessions();
    return session;
}

LobbyData::SessionPtr LobbyData::OnNewRunningSession(const Brask::SessionId& id, const Brask::ConfigMapping* record) {
    SessionPtr session = CreateLobbySession(record, MultiplayerSession::RUNNING);
    runningById[id.id] = session;
    // Same order as for an open session: note the old places, then add, then sort. The new session
    // is not in the list yet, so this pass gives it no old place.
    MemorizeOldPositions(runningOrdered);
    runningOrdered.push_back(session);
    SortRunningSessions();
    return session;
}

// Refills the held session object instead of making a new one, so pointers to it stay good and it
// keeps its entry in the map. For a type other than OPEN nothing is changed here, yet the caller
// still posts SESSION_FULL_UPDATE.
void LobbyData::ProcessFullUpdateSession(const LobbyNewSessionUpdate& message, const SessionPtr& session) {
    if (message.sessionType != MultiplayerSession::OPEN)
        return;
    // The record is the whole session: a reservation or an invite it no
    // longer holds is gone.
    session->ClearSlots();
    session->ClearUsers();
    session->ClearInvites();
    session->ClearReservations();
    // Has to follow the clears; called before them, whatever it read from the record would be
    // wiped again.
    session->UpdateWith(LobbyRecord(message.sessionConfig));
    MemorizeOldPositions(openOrdered);
    SortOpenedSessions();
}

// ---- session updates ----

void LobbyData::processSessionUpdate(const LobbySessionUpdate& message) {
    // This pointer is held for the whole call, so a SESSION_CANCELED event can still carry a
    // session that RemoveSession has already taken off the lists.
    SessionPtr session = GetSession(message.GetSessionId());
    if (session) {
        // Done before the kind of update is known, so an update that changes nothing else, such as
        // a chat update, still leaves its time and its message on the session.
        session->SetUpdatedAt(message.GetTimestamp());
        session->AddReceivedMsg(message);
    }
    if (message.Is(LobbyNewSessionUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyNewSessionUpdate&>(message);
        // The same message serves two cases: for a held id it is a full refresh, for an unknown id
        // it creates the session. This is why the test for a missing session comes only after this
        // block.
        if (session) {
            ProcessFullUpdateSession(update, session);
            postSession(LobbyEvent::SESSION_FULL_UPDATE, session);
        } else {
            // Neither open nor running: nothing to file, nothing to announce.
            session = ProcessNewSession(update);
            if (!session)
                return;
            postSession(LobbyEvent::SESSION_CREATED, session);
        }
        memorizeOpenAndRunning();
        return;
    }
    // From here on each update changes a held session, so one for an unknown id is dropped without
    // an event.
    if (!session)
        return;
    if (message.Is(LobbySettingsUpdate::CLASS_NAME)) {
        // An update without a settings mapping keeps the settings.
        const Brask::Ptr<Brask::Config>& settings = static_cast<const LobbySettingsUpdate&>(message).settings;
        if (settings && settings->IsMap())
            session->SetSettings(Brask::Ptr<Brask::ConfigMapping>(&settings->AsMapping()));
        // Posted even when the settings were kept, so listeners cannot take the event as proof of
        // a change.
        postSession(LobbyEvent::SESSION_SETTINGS, session);
        return;
    }
    // Chat text is not applied here. Unread counts reach the sessions through the chat provider's
    // events, in processUnreadCount.
    if (message.Is(LobbyChatUpdate::CLASS_NAME))
        return;
    if (message.Is(LobbyChangeOwner::CLASS_NAME)) {
        ProcessChangeOwner(session, static_cast<const LobbyChangeOwner&>(message));
        postSession(LobbyEvent::SESSION_OWNER_CHANGE, session);
        return;
    }
    if (message.Is(LobbyStatusUpdate::CLASS_NAME)) {
        // Posts its own event and notes the positions itself; going on to the shared end of this
        // method would announce the change twice.
        ProcessStatusUpdate(session, static_cast<const LobbyStatusUpdate&>(message));
        return;
    }
    // The branches below only change the session and choose a type; posting and noting the
    // positions is shared at the end. A branch that sets no type has to return.
    int type = 0;
    if (message.Is(LobbyStartTurnUpdate::CLASS_NAME) || message.Is(LobbyEndTurnUpdate::CLASS_NAME)) {
        if (message.Is(LobbyStartTurnUpdate::CLASS_NAME))
            ProcessStartTurnUpdate(session, static_cast<const LobbyStartTurnUpdate&>(message));
        else
            ProcessEndTurnUpdate(session, static_cast<const LobbyEndTurnUpdate&>(message));
        // The turn data has changed by now but the list has not moved, so this still notes the
        // order from before the update.
        MemorizeOldPositions(runningOrdered);
        SortRunningSessions();
        type = LobbyEvent::SESSION_TURN;
    } else if (message.Is(LobbyRemoveSessionUpdate::CLASS_NAME)) {
        RemoveSession(session);
        type = LobbyEvent::SESSION_CANCELED;
    } else if (message.Is(LobbyDecisionUpdate::CLASS_NAME)) {
        session->SetDecisionTime(static_cast<const LobbyDecisionUpdate&>(message).decisionTime);
        type = LobbyEvent::SESSION_DECISION;
    } else if (message.Is(LobbyStartUpdate::CLASS_NAME)) {
        ProcessStartUpdate(session, static_cast<const LobbyStartUpdate&>(message));
        // A start has no event code of its own; listeners get it as a settings change.
        type = LobbyEvent::SESSION_SETTINGS;
    } else {
        return;
    }
    // The event goes out before the positions are noted again. If a turn update moves a session
    // from place 3 to place 0, listeners still see 3 as its old place. Afterwards the old place is
    // 0 as well, so the next event does not show the same move again. Swapping the two calls would
    // hide the move.
    postSession(type, session);
    memorizeOpenAndRunning();
}

void LobbyData::ProcessStatusUpdate(const SessionPtr& session, const LobbyStatusUpdate& message) {
    const int state = message.status;
    // A repeated status ends here without an event. Otherwise a second 1 would take the session
    // out and file it again, and listeners would hear of a change that did not happen.
    if (state == session->GetState())
        return;
    int type = LobbyEvent::SESSION_STATUS;
    // Status 3 and 4 both end the session for the lobby: it leaves the model and is announced as
    // canceled.
    if (state == 3 || state == 4) {
        RemoveSession(session);
        type = LobbyEvent::SESSION_CANCELED;
    } else if (state == 1) {
        type = OnSessionStateChangedToRunning(session);
    } else if (state == 0) {
        // Taken out before it is filed again, so that the push below cannot leave it in two lists
        // or twice in the open one.
        RemoveSession(session);
        session->SetSessionType(MultiplayerSession::OPEN);
        openById[session->GetSessionId().id] = session;
        MemorizeOldPositions(openOrdered);
        openOrdered.push_back(session);
        SortOpenedSessions();
    } else {
        // Other values, such as 2, leave the session in the list it is in; only the running order
        // is made anew.
        MemorizeOldPositions(runningOrdered);
        SortRunningSessions();
    }
    // Set before the event is posted, so listeners that read the session see the new status. An
    // early return added above would skip both.
    session->SetState(state);
    postSession(type, session);
    memorizeOpenAndRunning();
}

int LobbyData::OnSessionStateChangedToRunning(const SessionPtr& session) {
    // Removed whoever plays in it. Without the signed-in user it is not filed again, so to this
    // client a started game of others looks like a canceled one.
    RemoveSession(session);
    if (!hasSignedInUser(*session))
        return LobbyEvent::SESSION_CANCELED;
    session->SetSessionType(MultiplayerSession::RUNNING);
    runningById[session->GetSessionId().id] = session;
    MemorizeOldPositions(runningOrdered);
    // The session's old place was counted in the list it came from and means nothing here; -1
    // marks it as having none. The call above did not reach it, as it is not in runningOrdered
    // yet.
    session->SetOldPosition(-1);
    runningOrdered.push_back(session);
    SortRunningSessions();
    return LobbyEvent::SESSION_STATUS;
}

// Missing time-outs or reserves read as 0.
void LobbyData::ProcessStartTurnUpdate(const SessionPtr& session, const LobbyStartTurnUpdate& message) {
    // Works on a copy and writes it back at the end. Users already on turn stay: with 4 on turn,
    // an update for 7 and 9 gives 4, 7 and 9.
    std::set<int32_t> onTurn = session->GetUsersOnTurn();
    for (size_t i = 0; i < message.users.size(); ++i) {
        const int32_t id = message.users[i];
        if (Brask::Ptr<LobbyOnlineAccount> user = session->GetOnlineUserByID(id)) {
            user->onTurn = true;
            // The three lists belong together by index, and the shorter ones may run out. With
            // users 7 and 9 and a single time-out of 30, user 7 gets 30 and user 9 gets 0.
            user->SetTimeoutIn(i < message.timeouts.size() ? message.timeouts[i] : 0);
            user->SetTimeReserve(i < message.reserves.size() ? message.reserves[i] : 0);
        }
        // Outside the test on purpose of the set: an id is on turn even when the session holds no
        // online user for it.
        onTurn.insert(id);
    }
    session->SetUsersOnTurn(onTurn);
}

void LobbyData::ProcessEndTurnUpdate(const SessionPtr& session, const LobbyEndTurnUpdate& message) {
    std::set<int32_t> onTurn = session->GetUsersOnTurn();
    for (int32_t id : message.users) {
        // Erasing an id that is not on turn does nothing, so an end without a matching start does
        // no harm to the set.
        onTurn.erase(id);
        if (Brask::Ptr<LobbyOnlineAccount> user = session->GetOnlineUserByID(id)) {
            user->FrezeTimer();
            user->onTurn = false;
        }
    }
    session->SetUsersOnTurn(onTurn);
}

void LobbyData::ProcessStartUpdate(const SessionPtr& session, const LobbyStartUpdate& message) {
    // Slots that are missing or not a sequence are passed as null. The pointer is borrowed from
    // the message.
    session->UpdateSlotsAfterStart(message.slots && message.slots->IsSeq() ? message.slots.get() : nullptr);
}

void LobbyData::ProcessChangeOwner(const SessionPtr& session, const LobbyChangeOwner& message) {
    session->SetOwnerId(message.ownerId);
}

// ---- user updates ----

template <typename Fn>
void LobbyData::forEachUser(int userId, Fn&& change) {
    // Calls change once for each place the user is found: two open sessions and one running give
    // three calls. It walks the maps, not the ordered lists, so open sessions the filter hides are
    // reached, and finished ones also shown in the running list are not visited twice. The change
    // must not add or remove sessions or users, as that would break the loops.
    for (SessionMap* map : {&openById, &runningById, &finishedById})
        for (auto& [id, session] : *map)
            for (const Brask::Ptr<LobbyOnlineAccount>& user : session->GetOnlineUsers())
                if (user->account && user->account->userId == userId)
                    change(*user->account);
}

void LobbyData::UpdateUserState(int userId, int state, int gameId, int sessionId) {
    forEachUser(userId, [&](Brask::OnlineAccount& account) {
        account.onlineState = state;
        account.gameId = gameId;
        account.sessionId = sessionId;
    });
}

void LobbyData::UpdateAvatar(int userId, const Brask::String& avatar) {
    forEachUser(userId, [&](Brask::OnlineAccount& account) {
        account.avatar = avatar;
        // The avatar is written straight into the field, so the account has to be told; sex, color
        // and login go through setters instead.
        account.OnDataUpdate();
    });
}

void LobbyData::UpdateSex(int userId, const Brask::String& sex) {
    forEachUser(userId, [&](Brask::OnlineAccount& account) { account.SetSex(sex); });
}

void LobbyData::UpdateColor(int userId, int color) {
    forEachUser(userId, [&](Brask::OnlineAccount& account) { account.SetColorNumber(color); });
}

void LobbyData::UpdateLogin(int userId, const Brask::String& login) {
    forEachUser(userId, [&](Brask::OnlineAccount& account) { account.SetLogin(login); });
}

void LobbyData::UpdateRank(int userId, int rank, int rankScore, int scoreToNext, int scoreToPrev) {
    // The signed-in account is updated on its own, since the player may be in no session at all.
    // Only this account gets the distances to the next and previous rank; the accounts inside
    // sessions get rank and score.
    if (onlineAccount && onlineAccount->userId == userId) {
        onlineAccount->rank = rank;
        onlineAccount->OnDataUpdate();
        onlineAccount->SetRankScore(rankScore);
        onlineAccount->SetScoreToNextRank(scoreToNext);
        onlineAccount->SetScoreToPrevRank(scoreToPrev);
    }
    forEachUser(userId, [&](Brask::OnlineAccount& account) {
        account.rank = rank;
        account.OnDataUpdate();
        account.SetRankScore(rankScore);
    });
}

void LobbyData::processUserUpdate(const LobbyUserUpdate& message) {
    const int userId = message.userId;
    // Updates tied to one session are split off here. The rest concern the user everywhere and are
    // applied to all held sessions through forEachUser.
    if (message.Is(LobbyUserSessionUpdate::CLASS_NAME)) {
        SessionPtr session = GetSession(message.GetSessionId());
        if (!session)
            return;
        session->SetUpdatedAt(message.GetTimestamp());
        session->AddReceivedMsg(message);
        processUserSessionUpdate(static_cast<const LobbyUserSessionUpdate&>(message), session);
        return;
    }
    // Stays null until a branch fills it, and an unknown kind returns, so the event is set when it
    // is posted below. A new branch must create one.
    Brask::Ptr<LobbyUserEvent> event;
    if (message.Is(LobbyUserStatusUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserStatusUpdate&>(message);
        UpdateUserState(userId, update.onlineState, update.gameId, update.onlineSessionId);
        event = new LobbyUserEvent(LobbyUserEvent::STATUS_UPDATE, userId);
        event->onlineState = update.onlineState;
        event->gameId = update.gameId;
        event->onlineSessionId = Brask::SessionId(update.onlineSessionId);
    } else if (message.Is(LobbyUserAvatarUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserAvatarUpdate&>(message);
        UpdateAvatar(userId, update.avatar);
        event = new LobbyUserEvent(LobbyUserEvent::AVATAR_UPDATE, userId);
        event->avatar = update.avatar;
    } else if (message.Is(LobbyUserSexUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserSexUpdate&>(message);
        UpdateSex(userId, update.sex);
        event = new LobbyUserEvent(LobbyUserEvent::SEX_UPDATE, userId);
        event->sex = update.sex;
    } else if (message.Is(LobbyUserColorUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserColorUpdate&>(message);
        UpdateColor(userId, update.color);
        event = new LobbyUserEvent(LobbyUserEvent::COLOR_UPDATE, userId);
        event->color = (Brask::Color)update.color;
    } else if (message.Is(LobbyUserLoginUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserLoginUpdate&>(message);
        UpdateLogin(userId, update.login);
        event = new LobbyUserEvent(LobbyUserEvent::LOGIN_UPDATE, userId);
        event->login = update.login;
    } else if (message.Is(LobbyUserRankUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserRankUpdate&>(message);
        UpdateRank(userId, update.rank, update.rankScore, update.scoreToNextRank, update.scoreToPrevRank);
        event = new LobbyUserEvent(LobbyUserEvent::RANK_UPDATE, userId);
        event->rank = update.rank;
        event->rankScore = update.rankScore;
    } else {
        return;
    }
    // The accounts are changed before this, so a listener that looks at the sessions finds the
    // same values the event carries.
    InvokeListeners(event.get());
    if (event->type != LobbyUserEvent::STATUS_UPDATE)
        return;
    // The game being played keeps its own players, which forEachUser does not visit, so an online
    // one is handed the status event as well.
    if (Brask::Ptr<EventSession> session = GetEventSession())
        if (session->IsOnline())
            session->UpdateOnlinePlayer(event.get());
    memorizeOpenAndRunning();
}

void LobbyData::processUserSessionUpdate(const LobbyUserSessionUpdate& message, const SessionPtr& session) {
    const int userId = message.userId;
    int type = 0;
    // Set only by the join branch; below it decides whether the live-session event follows.
    Brask::Ptr<LobbyOnlineAccount> joined;
    if (message.Is(LobbyUserJoinUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserJoinUpdate&>(message);
        joined = new LobbyOnlineAccount(LobbyRecord(update.lobbyUser));
        // Tested before the user is added, so an entry without an account does not get into the
        // session by this path. The update time and the message were already stored by the caller.
        if (!joined->account) {
            IwTraceChannel("LOBBY", "join of session %d without a readable user: ignored", session->GetSessionId().id);
            return;
        }
        session->AddOnlineUser(joined, update.slotId);
        // The game being played takes the new user into a free seat.
        if (game)
            if (const Brask::Ptr<Brask::GameSession>& current = game->getGameSession())
                if (current->Is(EventSession_ClassName) && current->GetSessionId() == session->GetSessionId())
                    static_cast<EventSession*>(current.get())->JoinOnlineUser(joined.get());
        MemorizeOldPositions(openOrdered);
        SortOpenedSessions();
        type = LobbyEvent::SESSION_USER_JOIN;
    } else if (message.Is(LobbyUserLeftUpdate::CLASS_NAME)) {
        session->RemoveOnlineUser(userId);
        // A user who leaves gives up the reservation too, otherwise the seat would stay held for
        // them.
        session->RemoveReservation(userId);
        MemorizeOldPositions(openOrdered);
        SortOpenedSessions();
        type = LobbyEvent::SESSION_USER_LEFT;
    } else if (message.Is(LobbyUserRemoveReservationUpdate::CLASS_NAME) ||
               message.Is(LobbyUserRefuseReservationUpdate::CLASS_NAME)) {
        // The two classes each have their own succeeded member, so the cast must match the class
        // that was sent.
        const bool succeeded = message.Is(LobbyUserRemoveReservationUpdate::CLASS_NAME)
                                   ? static_cast<const LobbyUserRemoveReservationUpdate&>(message).succeeded
                                   : static_cast<const LobbyUserRefuseReservationUpdate&>(message).succeeded;
        // A request that failed changes no seat, but the slot event is still posted. The same
        // holds for adding and moving a reservation below.
        if (succeeded) {
            session->RemoveReservation(userId);
            // Slot -1 stands for no seat.
            session->ChangeSlot(userId, -1);
        }
        MemorizeOldPositions(openOrdered);
        SortOpenedSessions();
        type = LobbyEvent::SESSION_SLOT_CHANGE;
    } else if (message.Is(LobbyUserAddReservationUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserAddReservationUpdate&>(message);
        if (update.succeeded) {
            // Entered without a seat first; the next call then puts the user in the slot the
            // update names.
            session->AddReservation(userId, Brask::String(), -1);
            session->ChangeSlot(userId, update.slotId);
        }
        MemorizeOldPositions(openOrdered);
        SortOpenedSessions();
        type = LobbyEvent::SESSION_SLOT_CHANGE;
    } else if (message.Is(LobbyUserMoveReservationUpdate::CLASS_NAME)) {
        const auto& update = static_cast<const LobbyUserMoveReservationUpdate&>(message);
        if (update.succeeded) {
            session->ChangeSlot(userId, update.slotId);
            // A move onto a taken seat is a swap. If user 7 goes from slot 1 to slot 3, where user
            // 9 sits, then 7 gets slot 3 and 9 gets originalSlotId, 1. A replacedUserId below 1
            // means nobody has to move.
            if (update.replacedUserId >= 1)
                session->ChangeSlot(update.replacedUserId, update.originalSlotId);
        }
        MemorizeOldPositions(openOrdered);
        SortOpenedSessions();
        type = LobbyEvent::SESSION_SLOT_CHANGE;
    } else if (message.Is(LobbyUserLeftGameUpdate::CLASS_NAME)) {
        // When the signed-in player leaves the game, the whole session leaves the lobby. When
        // another player does, it stays and that user is only marked as gone.
        if (onlineAccount && onlineAccount->userId == userId) {
            RemoveSession(session);
            type = LobbyEvent::SESSION_CANCELED;
        } else {
            if (Brask::Ptr<LobbyOnlineAccount> user = session->GetOnlineUserByID(userId))
                user->leftGame = true;
            // Noted even when the session holds no online user with this id.
            session->AddLeftUser(userId);
            type = LobbyEvent::SESSION_USER_GAME_LEFT;
        }
    } else if (message.Is(LobbySessionExpiredUpdate::CLASS_NAME)) {
        // Only announced: the session stays in its list until another update removes it.
        type = LobbyEvent::SESSION_EXPIRED;
    } else if (message.Is(LobbyUserChangeSlotUpdate::CLASS_NAME)) {
        // A user the session does not hold has no seat to change.
        Brask::Ptr<LobbyOnlineAccount> user = session->GetOnlineUserByID(userId);
        if (!user)
            return;
        const int slotId = static_cast<const LobbyUserChangeSlotUpdate&>(message).slotId;
        // Slot 0 counts as a seat; only -1 does not.
        user->hasSlot = slotId != -1;
        session->ChangeSlot(userId, slotId);
        // Posts for itself and returns, because a change of seat moves no session in the lists, so
        // there are no positions to note.
        postSession(LobbyEvent::SESSION_SLOT_CHANGE, session);
        return;
    } else {
        return;
    }
    postSession(type, session);
    // A join of a live session is announced twice: first as the plain join above, then with this
    // event, which also carries the user.
    if (joined && session->IsLive()) {
        Brask::Ptr<LobbyLiveSessionJoinEvent> live(new LobbyLiveSessionJoinEvent());
        live->type = LobbyEvent::LIVE_SESSION_JOIN;
        live->session = session;
        live->user = joined;
        InvokeListeners(live.get());
    }
    memorizeOpenAndRunning();
}

// ---- chat groups ----

void LobbyData::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) {
    // The cast to the chat provider below rests on this test.
    if (!event || !provider || !provider->Is(ChatCommunicationData::CLASS_NAME))
        return;
    if (event->Is(ChatGroupsInfoAvailable::CLASS_NAME))
        processChatGroups(static_cast<ChatCommunicationData&>(*provider));
    else if (event->Is(ChatGroupUnreadMsgsCount::CLASS_NAME))
        processUnreadCount(static_cast<const ChatGroupUnreadMsgsCount&>(*event));
}

void LobbyData::processChatGroups(const ChatCommunicationData& chat) {
    for (SessionList* list : {&openOrdered, &runningOrdered, &finishedOrdered}) {
        // A copy: a listener may change the lists.
        const SessionList sessions = *list;
        for (const SessionPtr& session : sessions) {
            session->SetChatGroup(chat.GetSessionGroup(session->GetSessionId()));
            // Every session in the list gets its group, but only those with unseen messages are
            // announced.
            if (session->GetChatGroup()->GetUnseenMsgsCnt() > 0)
                postSession(LobbyEvent::SESSION_CHAT_UNSEEN, session);
        }
        // Reads the real list again, not the copy, since a listener may have changed it during the
        // events.
        if (!list->empty())
            MemorizeOldPositions(*list);
    }
}

void LobbyData::processUnreadCount(const ChatGroupUnreadMsgsCount& event) {
    const Brask::Ptr<ChatGroup>& group = event.group;
    // A group with a session id of 0 or less belongs to no session.
    if (!group || group->GetSessionId() <= 0)
        return;
    SessionPtr session = GetSession(Brask::SessionId(group->GetSessionId()));
    if (!session)
        return;
    // A valid group the session already has is kept, and the shared invalid group is not attached
    // in its place.
    if (group != ChatCommunicationData::InvalidGroup() && !session->HasValidChatGroup())
        session->SetChatGroup(group);
    // Posted whatever the count is, unlike in processChatGroups, so listeners also hear when it
    // falls to 0.
    postSession(LobbyEvent::SESSION_CHAT_UNSEEN, session);
    // Only the list of the session's own type is noted again; types other than running and
    // finished count as open.
    switch (session->GetSessionType()) {
    case MultiplayerSession::RUNNING:
        MemorizeOldPositions(runningOrdered);
        break;
    case MultiplayerSession::FINISHED:
        MemorizeOldPositions(finishedOrdered);
        break;
    default:
        MemorizeOldPositions(openOrdered);
    }
}

} // namespace QOR
