// The event session's seats changing hands: users replaced by other users
// or by the computer, resignations, and the device that runs the computer
// opponents of abandoned seats (the puppet master).
#include "BraskBaseGame.h"
#include "BraskEvents.h"
#include "QOREventSession.h"
#include "QORLobbyData.h"
#include "QORPlayer.h"
#include "QORPuppetMasterMsg.h"

#include <algorithm>

namespace QOR {

namespace {

// A null pointer, or a seat that is not a QOR Player, comes out as null, so callers test the
// result and not only the input.
Brask::Ptr<Player> asSeat(const Brask::Ptr<Brask::Player>& player) {
    return Brask::Ptr<Player>(dynamic_cast<Player*>(player.get()));
}

Brask::Ptr<Brask::Player> findByUserId(const std::vector<Brask::Ptr<Brask::Player>>& list, int32_t userId) {
    for (const Brask::Ptr<Brask::Player>& player : list)
        if (player && player->userId == userId)
            return player;
    return nullptr;
}

} // namespace

// Searches the seated players first, then the replaced, then the resigned, and the first match
// wins. A user therefore stays findable after losing the seat, which the duplicate checks in
// AddReplacedPlayer and ProcessPlayerReplaced rely on.
Brask::Ptr<Player> EventSession::GetPlayerByUserID(unsigned userId) const {
    int32_t id = (int32_t)userId;
    if (Brask::Ptr<Brask::Player> player = findByUserId(players, id))
        return asSeat(player);
    if (Brask::Ptr<Brask::Player> player = findByUserId(replacedPlayers, id))
        return asSeat(player);
    return asSeat(findByUserId(resignedPlayers, id));
}

// Follows the chain of takeovers to whoever sits there now. If user 5 was replaced by 8 and 8 by
// 9, no seated player names 5, but the replaced player 8 does; the second pass finds seated 9
// naming 8 and returns it. Each player on the way must carry the replaced flag, or the answer is
// null.
Brask::Ptr<Player> EventSession::GetReplacementPlayer(Player* player) const {
    if (!player || !player->replaced)
        return nullptr;
    const Brask::Player* current = player;
    // Each hop moves to another replaced player; a cycle in hostile data
    // cannot outlast the list.
    for (size_t hops = 0; hops <= replacedPlayers.size(); ++hops) {
        // Seated players are tried before replaced ones, so the walk ends as soon as a current
        // holder names this user. A replacedUserId below 1 counts as naming nobody.
        for (const Brask::Ptr<Brask::Player>& seat : players)
            if (seat && seat->replacedUserId >= 1 && seat->replacedUserId == current->userId)
                return asSeat(seat);
        const Brask::Player* next = nullptr;
        for (const Brask::Ptr<Brask::Player>& old : replacedPlayers)
            if (old && old->replacedUserId >= 1 && old->replacedUserId == current->userId) {
                next = old.get();
                break;
            }
        if (!next || !next->replaced)
            return nullptr;
        current = next;
    }
    return nullptr;
}

// Looks one takeover deep only, unlike GetReplacementPlayer: after 5 was replaced by 8 and 8 by 9,
// asking for 5 gives -1 and asking for 8 gives the index of 9. The index holds only until the
// players list changes.
int EventSession::GetReplacedPlayerIndex(Player* player) const {
    if (!player)
        return -1;
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i] && players[i]->replacedUserId >= 1 && players[i]->replacedUserId == player->userId)
            return (int)i;
    return -1;
}

std::vector<Brask::Ptr<Player>> EventSession::GetOtherPlayers() const {
    std::vector<Brask::Ptr<Player>> others;
    for (const Brask::Ptr<Brask::Player>& player : players)
        if (player && !player->IsThisPlayer())
            if (Brask::Ptr<Player> seat = asSeat(player))
                others.push_back(seat);
    return others;
}

// Refuses a user id found in any of the three lists, including that of a player still seated. On
// false nothing has been changed.
bool EventSession::AddReplacedPlayer(Player* player) {
    if (!player || GetPlayerByUserID((unsigned)player->userId))
        return false;
    player->replaced = true;
    replacedPlayers.push_back(Brask::Ptr<Brask::Player>(player));
    return true;
}

// Matches by object and not by user id, so a different Player object with the same id does
// nothing. Later seats move down one index: with A, B, C seated, resigning B leaves C at index 1.
void EventSession::ResignPlayer(Player* player) {
    auto it = std::find_if(players.begin(), players.end(),
                           [&](const Brask::Ptr<Brask::Player>& p) { return p.get() == player; });
    if (!player || it == players.end())
        return;
    // This copy holds the seat while it changes lists. It enters the resigned list before it is
    // erased from the seated one, so a lookup by user id finds it at each step.
    Brask::Ptr<Brask::Player> held = *it;
    player->SetResigned();
    resignedPlayers.push_back(held);
    players.erase(it);
}

// Only marks the player; the seat stays in its list. Users already replaced or resigned are marked
// too, since the lookup covers those lists.
void EventSession::ProcessUserLeftSession(Brask::Ptr<Brask::EventPlayerLeftSession> event) {
    if (!event)
        return;
    if (Brask::Ptr<Player> player = GetPlayerByUserID((unsigned)event->GetUserID()))
        player->leftSession = true;
}

// Moves the old seat to the replaced list and puts the new user at the same index, which keeps the
// seat order. With users 5, 6, 7 and 6 replaced by 9, position is 1, the erase leaves 5, 7 and the
// insert gives 5, 9, 7.
void EventSession::ProcessPlayerReplaced(Brask::Ptr<Brask::PlayerReplacedEvent> event) {
    if (!event)
        return;
    int32_t replacedUser = event->replacedUserID;
    Brask::Ptr<Brask::Player> old;
    size_t position = players.size();
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i] && players[i]->userId == replacedUser) {
            old = players[i];
            replacedPlayers.push_back(old);
            players.erase(players.begin() + (std::ptrdiff_t)i);
            position = i;
            break;
        }
    // The user may have been moved to the replaced list earlier, for example by AddReplacedPlayer.
    // The old index is then unknown and the new seat goes to the end.
    if (!old) {
        old = findByUserId(replacedPlayers, replacedUser);
        position = players.size();
    }
    // A new user already present in any list gets no second seat, so the same event arriving twice
    // adds one player.
    if (GetPlayerByUserID((unsigned)event->newUserID))
        return;
    Brask::Ptr<Player> fresh = CreateReplacementPlayer(asSeat(old).get());
    if (!fresh || !old)
        return;
    // This link is what GetReplacementPlayer and GetReplacedPlayerIndex search by.
    fresh->replacedUserId = replacedUser;
    fresh->userId = event->newUserID;
    // The seat keeps its id, so the rules state of the seat stays valid.
    fresh->SetID(old->GetID());
    fresh->SetName(event->newUserName);
    // The clamp keeps the insertion point inside the list even if it has become shorter since the
    // erase.
    players.insert(players.begin() + (std::ptrdiff_t)std::min(position, players.size()),
                   Brask::Ptr<Brask::Player>(fresh.get()));
}

void EventSession::ProcessUserReplacedWithAI(Brask::Ptr<Brask::EventPlayerReplacedByAI> event) {
    if (!event || event->sessionId != GetSessionId().id)
        return;
    int32_t user = event->GetUserID();
    Brask::Ptr<Brask::Player> device = GetThisPlayer();
    // The device's own seat takes a separate path: the session drops its player first, so the
    // interface update and the lobby flag that follow already see a device without a seat.
    if (device && device->userId == user) {
        // This device's own seat was taken over.
        SetThisPlayer(nullptr);
        if (currentState)
            SetUI(true);
        if (game && !game->IsDestroying())
            if (Brask::Ptr<Brask::DataProvider> lobby = game->GetDataProvider(LobbyData_ClassName))
                static_cast<LobbyData*>(lobby.get())->SetReplacedByComputer(true);
        if (LeaveSessionWhenThisPlayerReplacedByAI())
            OnThisPlayerReplaced();
        return;
    }
    Brask::Ptr<Brask::Player> seat = findByUserId(players, user);
    if (!seat)
        return;
    // The mark and the setting are stored on each device, puppet master or not. A device that gets
    // the role later finds them through ReplacePlayersWithAI.
    seat->toBeReplacedByAI = true;
    seat->aiValue = event->aiSetting;
    if (device && (puppetMasterWithoutSeat || device->puppetMaster))
        ReplacePlayerWithAI(user, event->aiSetting);
}

void EventSession::ReplacePlayersWithAI() {
    // Iterates over a copy, so a change to the players list inside ReplacePlayerWithAI cannot
    // invalidate the loop. Seats that already have a computer player are skipped, which allows
    // repeated calls.
    std::vector<Brask::Ptr<Brask::Player>> seats = players;
    for (const Brask::Ptr<Brask::Player>& seat : seats)
        if (seat && seat->toBeReplacedByAI && !seat->HasAI())
            ReplacePlayerWithAI(seat->userId, seat->aiValue);
}

// Waits for the event queue to be empty. When events are pending nothing happens now, but the
// marks stay on the seats for a later call.
void EventSession::runReplacementLoop() {
    if (!eventManager || eventManager->GetEventsCount() == 0)
        ReplacePlayersWithAI();
}

void EventSession::ReleaseAllAI() {
    for (int i = 0; i < GetPlayersCount(); ++i) {
        Brask::Ptr<Brask::Player> seat = GetPlayer(i);
        if (seat && seat->HasAI()) {
            seat->RemoveAI();
            seat->local = false;
        }
    }
}

// A calculator decides when one is given; otherwise the choice starts from this device's player,
// or from a default id when it has none.
void EventSession::SetNextPlayer(INextPlayerCalc* calc) {
    Brask::PlayerID next;
    if (calc) {
        next = calc->GetNextPlayerID();
    } else {
        Brask::Ptr<Brask::Player> device = GetThisPlayer();
        next = GetNextPlayerID(device ? device->GetID() : Brask::PlayerID());
    }
    SetNextPlayer(next);
}

void EventSession::SetNextPlayer(const Brask::PlayerID& id) { SetThisPlayer(GetPlayerByID(id).get()); }

void EventSession::ProcessPuppetMasterMsg(const PuppetMasterMsg& message) {
    if (message.GetSessionId() != GetSessionId())
        return;
    // A seated device carries the role on its player; a watcher has no player to hold it, so the
    // session does.
    if (Brask::Ptr<Brask::Player> device = GetThisPlayer())
        device->puppetMaster = true;
    else if (spectate)
        puppetMasterWithoutSeat = true;
    runReplacementLoop();
}

// Unlike the message path, a seated device replaces the marked seats at once, without looking at
// the event queue.
void EventSession::SetThisPlayerPuppetMaster() {
    if (Brask::Ptr<Brask::Player> device = GetThisPlayer()) {
        device->puppetMaster = true;
        ReplacePlayersWithAI();
    } else if (spectate) {
        puppetMasterWithoutSeat = true;
    }
}

// Takes away the role only. Computer players already attached stay until ReleaseAllAI removes
// them.
void EventSession::RemovePuppetMaster() {
    puppetMasterWithoutSeat = false;
    for (const Brask::Ptr<Brask::Player>& seat : players)
        if (seat)
            seat->puppetMaster = false;
}

} // namespace QOR
