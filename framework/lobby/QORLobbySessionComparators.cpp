/*
 * Ranks lobby sessions for one player by turning each session into a small number and comparing
 * the numbers, the smaller one first. Both Compare methods look up the signed-in user on each call
 * and fall back to session ids when there is none. The running order breaks ties by remaining time
 * or by date, while the open order leaves ties to the stable sort.
 */
#include "QORLobbySessionComparators.h"

#include "QORGame.h"

namespace QOR {

namespace {

// -1 without a signed-in account.
int SignedInUserId() {
    Game* game = GetQORGame();
    Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    return account ? account->userId : -1;
}

bool BySessionId(const Brask::Ptr<MultiplayerSession>& a, const Brask::Ptr<MultiplayerSession>& b) {
    return a->GetSessionId().id < b->GetSessionId().id;
}

} // namespace

// Lower classes come first:
//   0 my turn, time-out used up, reserve left   1 my turn, time-out left
//   2 my turn, both used up                     3 a computer player's turn
//   4 running but finished                      5 unseen chat
//   6 nobody on turn, or I am not in it         7 another player's turn
//   8 locked                                    9 finished
int LobbyRunningSessionsComparator::GetPriorityState(int userId, const Brask::Ptr<MultiplayerSession>& session) {
    // The tests run from the strongest state down and the first match decides, so a finished
    // session ranks 9 even when it is also locked or has unseen chat.
    if (session->GetSessionType() == MultiplayerSession::FINISHED)
        return 9;
    if (session->IsInLockedState())
        return 8;
    Brask::Ptr<LobbyOnlineAccount> me = session->GetOnlineUserByID(userId);
    if (!me)
        return 6;
    if (session->IsUserOnTurn(userId)) {
        if (me->GetTimeoutIn() > 0)
            return 1;
        return me->GetTimeReserve() > 0 ? 0 : 2;
    }
    if (session->GetSessionType() == MultiplayerSession::RUNNING && session->IsInFinishedState())
        return 4;
    if (session->GetUnseenChatCount() > 0)
        return 5;
    // My own turn was ruled out above, so a user found on turn here is somebody else.
    for (const Brask::Ptr<LobbyOnlineAccount>& user : session->GetOnlineUsers()) {
        const int id = user->GetUserId();
        if (session->IsUserOnTurn(id))
            return user->isAI || session->GetAIUsers().count(id) ? 3 : 7;
    }
    return 6;
}

bool LobbyRunningSessionsComparator::Compare(const Brask::Ptr<MultiplayerSession>& a,
                                             const Brask::Ptr<MultiplayerSession>& b) const {
    const int me = SignedInUserId();
    if (me < 0)
        return BySessionId(a, b);
    const int pa = GetPriorityState(me, a);
    const int pb = GetPriorityState(me, b);
    if (pa != pb)
        return pa < pb;
    // Classes 0 and 1 are given only when the session has a record for me, so these lookups need
    // no null check.
    if (pa == 1)
        return a->GetOnlineUserByID(me)->GetTimeoutIn() < b->GetOnlineUserByID(me)->GetTimeoutIn();
    if (pa == 0)
        return a->GetOnlineUserByID(me)->GetTimeReserve() < b->GetOnlineUserByID(me)->GetTimeReserve();
    // Equal priorities mean b is finished too, because 9 is given to finished sessions alone.
    if (a->GetSessionType() == MultiplayerSession::FINISHED)
        return a->GetFinishedAt() > b->GetFinishedAt();
    return a->GetUpdatedAt() > b->GetUpdatedAt();
}

int LobbyOpenedSessionsComparator::GetPriorityState(int userId, const Brask::Ptr<MultiplayerSession>& session) {
    if (session->GetOwnerId() == userId)
        return 20;
    if (session->GetReservation(userId))
        return 21;
    if (session->HasOnlineUser(userId))
        return 22;
    return session->CanJoinSession(userId) ? 23 : 24;
}

bool LobbyOpenedSessionsComparator::Compare(const Brask::Ptr<MultiplayerSession>& a,
                                            const Brask::Ptr<MultiplayerSession>& b) const {
    const int me = SignedInUserId();
    if (me < 0)
        return BySessionId(a, b);
    // A negative bonus moves live sessions forward: with -5, a live session that can't be joined
    // gets 24 - 5 = 19 and goes before my own at 20.
    const int pa = GetPriorityState(me, a) + (a->IsLive() ? liveBonus : 0);
    const int pb = GetPriorityState(me, b) + (b->IsLive() ? liveBonus : 0);
    return pa < pb;
}

} // namespace QOR
