// The session's tactic pools: each player's stack of exclusive tactics,
// the tactic each player uses, the common tactics and the cards removed
// from the game. Keyed by player id, so every participant walks them alike.
// A tactic moves from a player's stack into the common pool at that
// player's next turn, or merges into the common copy of the same tactic.
// Also here: revealing a military card to the other seats, and its undo.
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "BraskCamera3D.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNTacticToken.h"

#include <algorithm>

namespace VURN {

// Indexing with [] creates the player's stack on the first tactic. The back of the vector is the
// newest one, which GetCurrentExclusiveTactic and RemoveExclusiveTactic rely on, so tactics must
// be appended here. A null player or tactic leaves everything unchanged.
void GameSession::AddExclusiveTactic(Player* player, Brask::Ptr<MilitaryCard> tactic) {
    if (player && tactic)
        exclusiveTactics[player->GetID()].push_back(tactic);
}

// Popping the last tactic leaves an empty vector in the map, so readers of exclusiveTactics must
// expect both a missing entry and an empty stack. MoveExclusiveTacticToCommon tests the count
// first and so does not trip the consistency check.
Brask::Ptr<MilitaryCard> GameSession::RemoveExclusiveTactic(Player* player) {
    if (!player)
        return nullptr;
    auto found = exclusiveTactics.find(player->GetID());
    if (found == exclusiveTactics.end() || found->second.empty()) {
        // Only the undo of a play takes a tactic back, and the play pushed it.
        ConsistencyCheck(false, "RemoveExclusiveTactic - the player has no exclusive tactic");
        return nullptr;
    }
    // Copied before pop_back, which destroys the element that back() refers to.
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

// Returns a copy, oldest tactic first, so a caller may walk it while the stack itself changes.
std::vector<Brask::Ptr<MilitaryCard>> GameSession::GetExclusiveTactics(const Player* player) const {
    if (!player)
        return {};
    auto found = exclusiveTactics.find(player->GetID());
    return found == exclusiveTactics.end() ? std::vector<Brask::Ptr<MilitaryCard>>() : found->second;
}

// The order follows the seats from GetAllPlayers, and within a seat runs from oldest to newest,
// instead of following the container's own order.
std::vector<Brask::Ptr<MilitaryCard>> GameSession::GetAllExclusiveTactics() const {
    std::vector<Brask::Ptr<MilitaryCard>> all;
    for (const Brask::Ptr<Player>& player : GetAllPlayers()) {
        auto found = exclusiveTactics.find(player->GetID());
        if (found != exclusiveTactics.end())
            all.insert(all.end(), found->second.begin(), found->second.end());
    }
    return all;
}

// A null tactic is stored as well and replaces the previous one; GetPlayerTactic then answers
// null, just as for a player without an entry.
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

// Compares the card object itself. Another copy of the same tactic does not count here;
// IsEquivalentTacticCommon answers that question.
bool GameSession::IsTacticCommon(const MilitaryCard* tactic) const {
    return tactic && std::any_of(commonTactics.begin(), commonTactics.end(),
                                 [&](const Brask::Ptr<MilitaryCard>& card) { return card.get() == tactic; });
}

// Searches the whole stack, so a tactic lying under a newer one is found too.
bool GameSession::HasExclusiveTactic(const Player* player, const MilitaryCard* tactic) const {
    if (!player || !tactic)
        return false;
    auto found = exclusiveTactics.find(player->GetID());
    return found != exclusiveTactics.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const Brask::Ptr<MilitaryCard>& card) { return card.get() == tactic; });
}

Player* GameSession::GetExclusiveTacticOwner(const MilitaryCard* tactic) const {
    for (const Brask::Ptr<Player>& player : GetAllPlayers())
        if (HasExclusiveTactic(player.get(), tactic))
            return player.get();
    return nullptr;
}

// The improved flag must match exactly: asking for the plain tactic finds nothing when only an
// improved copy is common. With several matches the one that entered the pool first is returned.
Brask::Ptr<MilitaryCard> GameSession::GetCommonTactic(Military* military, bool improved) const {
    for (const Brask::Ptr<MilitaryCard>& card : commonTactics)
        if (military && card->GetMilitary() == military && card->IsImproved() == improved)
            return card;
    return nullptr;
}

std::vector<GameSession::TacticDefinition> GameSession::GetCommonTacticDefinitions() const {
    std::vector<TacticDefinition> definitions;
    for (const Brask::Ptr<MilitaryCard>& card : commonTactics)
        if (card)
            definitions.push_back({card->GetMilitary(), card->IsImproved()});
    return definitions;
}

bool GameSession::IsEquivalentTacticCommon(const MilitaryCard* tactic) const {
    return tactic && std::any_of(commonTactics.begin(), commonTactics.end(), [&](const Brask::Ptr<MilitaryCard>& card) {
               return card->GetMilitary() == tactic->GetMilitary() && card->IsImproved() == tactic->IsImproved();
           });
}

// Works on the pool only: the players' stacks and the tactic each player uses stay as they are.
// TPR_BECAME_COMMON is also returned for a null card or one without a military, so that result
// alone does not prove that the pool grew.
int GameSession::PutTacticCardToCommonPool(Brask::Ptr<MilitaryCard> tactic) {
    if (!tactic || !tactic->GetMilitary()) {
        ConsistencyCheck(false, "PutTacticCardToCommonPool - no tactic card");
        return TPR_BECAME_COMMON;
    }
    // With no seat excepted, each seat drops this military from its unseen ones.
    RevealMilitaryForAllPlayersExcept(nullptr, tactic->GetMilitary());
    // The older rules match any copy of the tactic; from version 286 an
    // improved common copy stays a tactic of its own.
    const bool olderRules = rulesVersion < 286;
    for (const Brask::Ptr<MilitaryCard>& common : commonTactics) {
        // Example: the pool holds only an improved copy. At version 285 it matches, the new card
        // goes to the removed cards and the result is TPR_MERGED_IMPROVED_COMMON. At 286 it is
        // skipped, and the new card joins the pool beside it.
        if (common->GetMilitary() != tactic->GetMilitary() || (!olderRules && common->IsImproved()))
            continue;
        AddToRemovedCards(tactic);
        return olderRules && common->IsImproved() ? TPR_MERGED_IMPROVED_COMMON : TPR_MERGED;
    }
    tactic->SetFacing(QOR::Card::FACE_UP);
    if (Brask::BaseGame* game = Brask::GetGame())
        if (game->GetVirtualScreen())
            tactic->SetCamera(new Brask::Camera3D(game->GetVirtualScreen()));
    tactic->SetStatus(MyCard::CSInPlay);
    commonTactics.push_back(tactic);
    return TPR_BECAME_COMMON;
}

// Moves one tactic per call, the newest on the stack. Without a player or an exclusive tactic
// nothing changes and the result is TPR_BECAME_COMMON.
int GameSession::MoveExclusiveTacticToCommon(Player* player) {
    if (!player || GetExclusiveTacticsCount(player) == 0)
        return TPR_BECAME_COMMON;
    Brask::Ptr<MilitaryCard> moving = RemoveExclusiveTactic(player);
    const bool olderRules = rulesVersion < 286;
    Brask::Ptr<MilitaryCard> common;
    for (const Brask::Ptr<MilitaryCard>& candidate : commonTactics)
        if (candidate->GetMilitary() == moving->GetMilitary() &&
            (olderRules || (!candidate->IsImproved() && !moving->IsImproved()))) {
            common = candidate;
            break;
        }
    // The player's entry in playerTactics needs no update in this case, since it refers to the
    // same card object before and after the move.
    if (!common) {
        // It keeps its face, camera, status and the tokens on it.
        commonTactics.push_back(moving);
        return TPR_BECAME_COMMON;
    }
    // A player who uses some other tactic keeps it, and their token stays where it lies.
    if (GetPlayerTactic(player) == moving) {
        Brask::Ptr<TacticToken> token = moving->TakeTacticToken(player);
        if (!token)
            token = player->GetTacticToken();
        if (token) {
            token->BeginAnimation();
            common->PutTacticToken(token.get());
            token->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
        }
        // Done after the token has been taken from the old card, so token, player entry and common
        // copy end up agreeing.
        SetPlayerTactic(player, common);
    }
    int result = TPR_MERGED;
    // From version 286 the match above requires both copies to be unimproved, so the two improved
    // results arise under the older rules only. Example at 285: a plain common copy and an
    // improved moving card give an improved common copy and TPR_MERGED_IMPROVED_OWN.
    if (common->IsImproved()) {
        player->GetPlayerImage()->tacticImproved = true;
        player->UpdateInfo(true, false);
        result = TPR_MERGED_IMPROVED_COMMON;
    } else if (moving->IsImproved()) {
        common->SetImproved(true);
        // Everyone using the common copy now uses an improved tactic; the
        // tokens lie in the order the players adopted it.
        for (const Brask::Ptr<TacticToken>& token : common->GetTacticTokens())
            if (Player* user = token ? token->GetPlayer() : nullptr) {
                // The mover's token was put on the common copy earlier, so this loop reaches the
                // mover as well as the earlier users.
                user->GetPlayerImage()->tacticImproved = true;
                user->UpdateInfo(true, false);
            }
        result = TPR_MERGED_IMPROVED_OWN;
    }
    moving->BeginAnimation();
    moving->SetAlpha(0);
    moving->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    // The removed list now holds the card, which is no longer in the stack or the pool.
    AddToRemovedCards(moving);
    return result;
}

void GameSession::RevealMilitaryForAllPlayersExcept(Player* except, Military* military) {
    if (!military)
        return;
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i); seat && seat != except)
            seat->RemoveUnseenMilitary(military);
}

// Pass the same exception and military as in the reveal, so that the seats which lost the entry
// are the ones that get it back.
void GameSession::UnrevealMilitaryForAllPlayersExcept(Player* except, Military* military) {
    if (!military)
        return;
    for (int i = 0; i < GetPlayersCount(); ++i)
        if (Player* seat = GetVURNPlayer(i); seat && seat != except)
            seat->AddUnseenMilitary(military);
}

// Duplicates are not filtered: a card added twice is listed twice.
void GameSession::AddToRemovedCards(Brask::Ptr<MilitaryCard> card) {
    if (!card)
        return;
    card->SetStatus(MyCard::CSRemoved);
    removedCards.push_back(card);
}

// The status stays CSRemoved; a caller that brings the card back must set its new status itself.
void GameSession::RemoveFromRemovedCards(Brask::Ptr<MilitaryCard> card) {
    // Only the first entry of that card goes; the others keep their order.
    // A card not among them changes nothing.
    auto found = std::find(removedCards.begin(), removedCards.end(), card);
    if (found != removedCards.end())
        removedCards.erase(found);
}

} // namespace VURN
