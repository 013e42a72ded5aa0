#include "BraskGameSession.h"

#include <algorithm>

namespace Brask {

const char* const GameSession_ClassName = "GameSession";

Player::Player(GameSession* owner) { session.AssignPtr(owner); }

bool Player::IsThisPlayer() const {
    GameSession* owner = session.get();
    return owner && owner->GetThisPlayer().get() == this;
}

GameSession::GameSession(BaseGame* owner) : game(owner) {}

GameSession::~GameSession() = default;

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

void GameSession::AddPlayer(Player* player) {
    if (player)
        players.push_back(Ptr<Player>(player));
}

void GameSession::RemovePlayer(Player* player) {
    players.erase(std::remove_if(players.begin(), players.end(), [&](const Ptr<Player>& p) { return p.get() == player; }),
                  players.end());
    if (thisPlayer.get() == player)
        thisPlayer = nullptr;
}

void GameSession::RemoveAllPlayers() {
    players.clear();
    thisPlayer = nullptr;
}

} // namespace Brask
