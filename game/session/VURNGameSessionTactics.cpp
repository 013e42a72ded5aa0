// The session's tactic pools: each player's stack of exclusive tactics,
// the tactic each player uses, the common tactics and the cards removed
// from the game. Keyed by player id, so every participant walks them alike.
#include "VURNGameSession.h"

#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

#include <algorithm>

namespace VURN {

void GameSession::AddExclusiveTactic(Player* player, Brask::Ptr<MilitaryCard> tactic) {
    if (player && tactic)
        exclusiveTactics[player->GetID()].push_back(tactic);
}

Brask::Ptr<MilitaryCard> GameSession::RemoveExclusiveTactic(Player* player) {
    if (!player)
        return nullptr;
    auto found = exclusiveTactics.find(player->GetID());
    if (found == exclusiveTactics.end() || found->second.empty())
        return nullptr;
    Brask::Ptr<MilitaryCard> top = found->second.back();
    found->second.pop_back();
    return top;
}

Brask::Ptr<MilitaryCard> GameSession::GetCurrentExclusiveTactic(Player* player) const {
    if (!player)
        return nullptr;
    auto found = exclusiveTactics.find(player->GetID());
    return found == exclusiveTactics.end() || found->second.empty() ? nullptr : found->second.back();
}

int GameSession::GetExclusiveTacticsCount(Player* player) const {
    if (!player)
        return 0;
    auto found = exclusiveTactics.find(player->GetID());
    return found == exclusiveTactics.end() ? 0 : (int)found->second.size();
}

std::vector<Brask::Ptr<MilitaryCard>> GameSession::GetAllExclusiveTactics() const {
    std::vector<Brask::Ptr<MilitaryCard>> all;
    for (Player* player : GetAllPlayers()) {
        auto found = exclusiveTactics.find(player->GetID());
        if (found != exclusiveTactics.end())
            all.insert(all.end(), found->second.begin(), found->second.end());
    }
    return all;
}

void GameSession::SetPlayerTactic(Player* player, Brask::Ptr<MilitaryCard> tactic) {
    if (player)
        playerTactics[player->GetID()] = tactic;
}

Brask::Ptr<MilitaryCard> GameSession::GetPlayerTactic(const Player* player) const {
    if (!player)
        return nullptr;
    auto found = playerTactics.find(player->GetID());
    return found == playerTactics.end() ? nullptr : found->second;
}

void GameSession::RemoveCommonTactic(MilitaryCard* tactic) {
    commonTactics.erase(std::remove(commonTactics.begin(), commonTactics.end(), Brask::Ptr<MilitaryCard>(tactic)),
                        commonTactics.end());
}

bool GameSession::IsTacticCommon(const MilitaryCard* tactic) const {
    return tactic && std::any_of(commonTactics.begin(), commonTactics.end(),
                                 [&](const Brask::Ptr<MilitaryCard>& card) { return card.get() == tactic; });
}

Player* GameSession::GetExclusiveTacticOwner(const MilitaryCard* tactic) const {
    if (!tactic)
        return nullptr;
    for (Player* player : GetAllPlayers()) {
        auto found = exclusiveTactics.find(player->GetID());
        if (found == exclusiveTactics.end())
            continue;
        for (const auto& card : found->second)
            if (card.get() == tactic)
                return player;
    }
    return nullptr;
}

void GameSession::AddToRemovedCards(Brask::Ptr<MilitaryCard> card) {
    if (!card)
        return;
    card->SetStatus(MyCard::CSRemoved);
    removedCards.push_back(card);
}

} // namespace VURN
