#include "BraskGameSession.h"

#include "BraskBaseGame.h"

#include <algorithm>

namespace Brask {

const char* const GameSession_ClassName = "GameSession";

Player::Player(GameSession* owner) { session.AssignPtr(owner); }

bool Player::IsThisPlayer() const {
    GameSession* owner = session.get();
    return owner && owner->GetThisPlayer().get() == this;
}

GameSession::GameSession(BaseGame* owner) : game(owner ? owner : currentGame) {}

GameSession::~GameSession() {
    thisPlayer = nullptr;
    while (!players.empty())
        players.pop_back();
}

bool GameSession::Is(const char* className) const { return className == GameSession_ClassName; }
const char* GameSession::GetQORClassName() const { return GameSession_ClassName; }

Ptr<Player> GameSession::GetPlayerByID(PlayerID id) const {
    for (const Ptr<Player>& player : players)
        if (player->GetID() == id)
            return player;
    return nullptr;
}

Ptr<Player> GameSession::GetPlayer(int index) const {
    return (index >= 0 && index < (int)players.size()) ? players[(size_t)index] : nullptr;
}

PlayerID GameSession::GetNextPlayerID(const PlayerID& id) const {
    int next = id.id + 1;
    return next >= (int)players.size() ? PlayerID(0) : PlayerID(next);
}

int GameSession::GetPlayerIndex(const Player* player) const {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].get() == player)
            return (int)i;
    return -1;
}

bool GameSession::AddPlayer(Player* player) {
    if (!player || GetPlayerByID(PlayerID(player->GetID().id)))
        return false;
    players.push_back(Ptr<Player>(player));
    return true;
}

void GameSession::RemovePlayer(const Ptr<Player>& player) {
    auto found = std::find(players.begin(), players.end(), player);
    if (found != players.end())
        players.erase(found);
}

void GameSession::RemovePlayer(PlayerID id) {
    auto found = std::find_if(players.begin(), players.end(), [&](const Ptr<Player>& p) { return p->GetID() == id; });
    if (found != players.end())
        players.erase(found);
}

void GameSession::RemoveAllPlayers() {
    while (!players.empty())
        players.pop_back();
}

} // namespace Brask
