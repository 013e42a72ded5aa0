// The online session's seats as the lobby sees them: online states, turn
// timers, users joining empty seats and the members of the in-game chat,
// all taken from the lobby's model of this session.
#include "BraskBaseGame.h"
#include "QOREventSession.h"
#include "QORLobbyData.h"
#include "QORLobbyOnlineAccount.h"
#include "QORCountDownTimer.h"
#include "QORUserRelations.h"
#include "s3eTimer.h"

namespace QOR {

namespace {

// The class is tested by name before the static_cast, so a null provider or one of another class
// gives null. Callers test the result instead of the provider.
LobbyData* lobbyDataOf(Brask::DataProvider* provider) {
    return provider && provider->Is(LobbyData_ClassName) ? static_cast<LobbyData*>(provider) : nullptr;
}

Brask::OnlineAccount* accountOf(LobbyOnlineAccount* user) { return user ? user->account.get() : nullptr; }

// A null user, or a user without an account record, reads as OFFLINE, so callers can pass what
// they have without testing the account first.
Brask::BraskOnlineState::OnlineState onlineStateOf(LobbyOnlineAccount* user) {
    Brask::OnlineAccount* account = accountOf(user);
    return Brask::BraskOnlineState::OnlineState(account ? account->onlineState : Brask::BraskOnlineState::OFFLINE);
}

// Without an account the session id is built from -1, the companion of the OFFLINE fallback above.
Brask::SessionId onlineSessionOf(LobbyOnlineAccount* user) {
    Brask::OnlineAccount* account = accountOf(user);
    return Brask::SessionId(account ? account->sessionId : -1);
}

} // namespace

// The event is not looked at: the answer depends on the provider, the online flag and this
// session's id. A null event can therefore still yield a session, and a caller that reads the
// event has to test it itself.
Brask::Ptr<MultiplayerSession> EventSession::GetMultiplayerSessionFromDataEvent(const Brask::Ptr<Brask::DataEvent>&,
                                                                                Brask::DataProvider* provider) {
    LobbyData* lobby = lobbyDataOf(provider);
    if (!lobby || !online)
        return nullptr;
    return lobby->GetSession(sessionId);
}

bool EventSession::IsPlayerTimerUpdateNeeded(const Brask::Ptr<Brask::DataEvent>& event) {
    if (!event)
        return false;
    if (event->Is(LobbySessionEvent::CLASS_NAME))
        return static_cast<LobbySessionEvent*>(event.get())->type == LobbyEvent::SESSION_TURN;
    // User and live-join events are turned away before the general LobbyEvent test, so their type
    // numbers are never compared with LIST_UPDATE.
    if (event->Is(LobbyUserEvent::CLASS_NAME) || event->Is(LobbyLiveSessionJoinEvent::CLASS_NAME))
        return false;
    return event->Is(LobbyEvent::CLASS_NAME) && static_cast<LobbyEvent*>(event.get())->type == LobbyEvent::LIST_UPDATE;
}

// Takes one of two paths. A user event ends in the first branch whatever its type and never
// touches a timer; other events go on only if they call for a timer update.
void EventSession::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) {
    Brask::Ptr<MultiplayerSession> lobbySession = GetMultiplayerSessionFromDataEvent(event, provider);
    if (!lobbySession || !event)
        return;
    if (event->Is(LobbyUserEvent::CLASS_NAME)) {
        auto* change = static_cast<LobbyUserEvent*>(event.get());
        if (change->type != LobbyUserEvent::STATUS_UPDATE)
            return;
        Brask::Ptr<Player> player = GetPlayerByUserID((unsigned)change->userId);
        // The state shown comes from the lobby's record of the user, not from the fields of the
        // event, which here only says whose record to read.
        Brask::Ptr<LobbyOnlineAccount> user = lobbySession->GetOnlineUserByID(change->userId);
        if (player && user)
            UpdateOnlinePlayerState(player.get(), onlineStateOf(user.get()), onlineSessionOf(user.get()), user->isAI);
        return;
    }
    if (!IsPlayerTimerUpdateNeeded(event))
        return;
    // Walks the lobby's users, not the seats: a user without a seat here is passed over, and a
    // seat whose user the lobby does not list keeps its timer as it was.
    for (const Brask::Ptr<LobbyOnlineAccount>& user : lobbySession->GetOnlineUsers())
        if (user)
            if (Brask::Ptr<Player> player = GetPlayerByUserID((unsigned)user->GetUserId()))
                UpdatePlayerTimer(player.get(), user.get(), user->onTurn);
}

// Unlike ProcessDataEvent, this needs no lobby model: state and session id come from the event and
// the computer flag from the seat. The loop does not stop at the first match, since one user may
// hold several seats.
void EventSession::UpdateOnlinePlayer(LobbyUserEvent* event) {
    if (!event || event->type != LobbyUserEvent::STATUS_UPDATE)
        return;
    const Brask::BraskOnlineState::OnlineState state = Brask::BraskOnlineState::OnlineState(event->onlineState);
    for (const Brask::Ptr<Brask::Player>& seat : players)
        if (seat && seat->userId == event->userId)
            UpdateOnlinePlayerState(static_cast<Player*>(seat.get()), state, event->onlineSessionId, seat->HasAI());
}

void EventSession::SetPlayersOnlineState() {
    if (!online)
        return;
    // A session that holds no game of its own falls back to the running one.
    Brask::BaseGame* owner = game ? game : Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = owner ? owner->GetDataProvider(LobbyData_ClassName) : nullptr;
    LobbyData* lobby = lobbyDataOf(provider.get());
    Brask::Ptr<MultiplayerSession> lobbySession = lobby ? lobby->GetSession(sessionId) : nullptr;
    if (!lobbySession)
        return;
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Brask::Ptr<Brask::Player> seat = GetPlayer(i);
        Brask::Ptr<LobbyOnlineAccount> user = seat ? lobbySession->GetOnlineUserByID(seat->userId) : nullptr;
        // A seat whose user the lobby does not have online keeps its last shown state and timer.
        if (!user)
            continue;
        auto* player = static_cast<Player*>(seat.get());
        UpdateOnlinePlayerState(player, onlineStateOf(user.get()), onlineSessionOf(user.get()), user->isAI);
        UpdatePlayerTimer(player, user.get(), lobbySession->IsUserOnTurn(seat->userId));
    }
}

void EventSession::SetOnlinePlayer(Player* player, LobbyOnlineAccount* account, bool) {
    if (player && account)
        UpdateOnlinePlayerState(player, onlineStateOf(account), onlineSessionOf(account), account->isAI);
}

// Sets the timer anew from the account on each call. On turn with 45 seconds left and a reserve of
// 300, it counts down 45; with 0 left, it counts down the 300 of the reserve.
void EventSession::UpdatePlayerTimer(Player* player, LobbyOnlineAccount* account, bool onTurn) {
    if (!player || !account)
        return;
    // Has to come before GetOnlineTimer, whose result is used without a null test.
    player->CreateOnlineTimer();
    CountDownTimer* timer = player->GetOnlineTimer();
    timer->SetVisible(true);
    // Cleared on each update, because the computer branch below sets it and a person may have the
    // seat by the next call.
    timer->undefined = false;
    timer->SetSecondsForReserve(account->GetTimeReserve());
    if (!onTurn) {
        timer->SetSecondsForNonReserveCountDown(kNotOnTurnSeconds);
        timer->ticking = false;
        return;
    }
    // A computer's timer gets no new count-down, only the undefined mark, yet it is set ticking
    // like the others.
    if (account->isAI)
        timer->undefined = true;
    else if (account->GetTimeoutIn() >= 1)
        timer->SetSecondsForNonReserveCountDown(account->GetTimeoutIn());
    else
        timer->SetSecondsForReserveCountDown(account->GetTimeReserve());
    timer->SetVisible(true);
    timer->ticking = true;
    timer->UpdateTimeLabelByCurrentSeconds();
}

// Writing the user id is what marks the seat as taken. With seats of users 7, 0 and 0, account 9
// gets the second seat and the next account the third.
Brask::Ptr<Player> EventSession::JoinOnlineUser(LobbyOnlineAccount* account) {
    Brask::OnlineAccount* user = accountOf(account);
    if (!user)
        return nullptr;
    for (const Brask::Ptr<Brask::Player>& seat : players) {
        if (!seat || seat->userId != 0)
            continue;
        auto* player = static_cast<Player*>(seat.get());
        player->userId = user->userId;
        player->SetName(user->login);
        player->SetAvatar(user->avatar);
        return Brask::Ptr<Player>(player);
    }
    return nullptr;
}

// Without a game, a lobby or a lobby record of this session the list is empty. Missing relations
// data does not empty it, as each member then gets a relation made on the spot.
std::vector<FriendItemData> EventSession::GetIngameChatMembers() {
    std::vector<FriendItemData> members;
    Brask::BaseGame* owner = game ? game : Brask::GetGame();
    if (!owner)
        return members;
    Brask::Ptr<Brask::DataProvider> lobbyProvider = owner->GetDataProvider(LobbyData_ClassName);
    LobbyData* lobby = lobbyDataOf(lobbyProvider.get());
    Brask::Ptr<MultiplayerSession> lobbySession = lobby ? lobby->GetSession(sessionId) : nullptr;
    if (!lobbySession)
        return members;
    Brask::Ptr<Brask::DataProvider> relationsProvider = owner->GetDataProvider(UserRelations::CLASS_NAME);
    auto* relations = relationsProvider && relationsProvider->Is(UserRelations::CLASS_NAME)
                          ? static_cast<UserRelations*>(relationsProvider.get())
                          : nullptr;
    for (const Brask::Ptr<Brask::Player>& seat : players) {
        if (!seat)
            continue;
        int32_t userId = seat->userId;
        int32_t kind = FriendItemData::MEMBER_PLAYER;
        if (seat->HasAI()) {
            // A computer seat speaks for nobody unless it took over a user's seat.
            if (!seat->replaced)
                continue;
            // If the computer took over from user 12, the seat is looked up and listed as user 12,
            // marked as replaced.
            userId = seat->replacedUserId;
            kind = FriendItemData::MEMBER_REPLACED;
        }
        Brask::Ptr<LobbyOnlineAccount> user = lobbySession->GetOnlineUserByID(userId);
        if (!user)
            continue;
        Brask::Ptr<Relation> relation = relations ? relations->GetRelation(userId) : nullptr;
        // A member needs a relation to be built from, so a user without one gets a neutral entry:
        // kind NONE, already seen, stamped with the current time and carrying the lobby's account.
        // It is not added to the relations data here.
        if (!relation) {
            relation = new Relation(userId, Relation::NONE);
            relation->lastUpdate = s3eTimerGetUTC();
            relation->seen = true;
            relation->account = user->account;
        }
        auto* player = static_cast<Player*>(seat.get());
        FriendItemData member(relation.get());
        member.playerNumber = (int32_t)player->GetPlayerColor();
        member.memberKind = kind;
        member.player.AssignPtr(player);
        members.push_back(member);
    }
    return members;
}

} // namespace QOR
