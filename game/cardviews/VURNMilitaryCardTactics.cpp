// The tactic tokens lying on a tactic card: one per player who uses the
// tactic, side by side along the card's top.
#include "VURNMilitaryCard.h"

#include "VURNTacticToken.h"

#include <algorithm>

namespace VURN {

void MilitaryCard::PutTacticToken(TacticToken* token) {
    if (!token)
        return;
    AddTacticToken2Vector(token);
    PlaceTacticTokens();
}

void MilitaryCard::AddTacticToken2Vector(TacticToken* token) {
    if (!token)
        return;
    if (std::find(tacticTokens.begin(), tacticTokens.end(), Brask::Ptr<TacticToken>(token)) == tacticTokens.end())
        tacticTokens.push_back(Brask::Ptr<TacticToken>(token));
}

// The remaining tokens are laid out again even when the player had none
// here: a token lent to an enlarged copy comes back onto this card.
Brask::Ptr<TacticToken> MilitaryCard::TakeTacticToken(Player* player) {
    if (!player)
        return nullptr;
    Brask::Ptr<TacticToken> token = RemovePlayerTacticTokenFromVector(player);
    PlaceTacticTokens();
    return token;
}

Brask::Ptr<TacticToken> MilitaryCard::RemovePlayerTacticTokenFromVector(Player* player) {
    if (!player)
        return nullptr;
    auto it = std::find_if(tacticTokens.begin(), tacticTokens.end(),
                           [player](const Brask::Ptr<TacticToken>& t) { return t->GetPlayer() == player; });
    if (it == tacticTokens.end())
        return nullptr;
    Brask::Ptr<TacticToken> token = *it;
    tacticTokens.erase(it);
    return token;
}

Brask::Ptr<TacticToken> MilitaryCard::RemoveTacticTokenFromVector(TacticToken* token) {
    auto it = std::find(tacticTokens.begin(), tacticTokens.end(), Brask::Ptr<TacticToken>(token));
    if (!token || it == tacticTokens.end())
        return nullptr;
    Brask::Ptr<TacticToken> taken = *it;
    tacticTokens.erase(it);
    return taken;
}

Brask::Ptr<TacticToken> MilitaryCard::RemoveTacticTokenFromVector() {
    if (tacticTokens.empty())
        return nullptr;
    Brask::Ptr<TacticToken> taken = tacticTokens.back();
    tacticTokens.pop_back();
    return taken;
}

void MilitaryCard::PlaceTacticTokens() {
    const float W = GetWidth();
    for (size_t i = 0; i < tacticTokens.size(); ++i) {
        TacticToken* token = tacticTokens[i].get();
        token->RemoveFromParent();
        const float scale = 0.3f * W / token->GetWidth();
        token->SetScaleXY(scale, scale);
        Add(tacticTokens[i], (float(i) + 0.2f) * W / 5, 0.045f * W);
        token->SetVisible(true);
        token->SetDrawLayer(QOR::Component::LAYER_INHERIT);
        token->SetAnimLayer(QOR::Component::LAYER_INHERIT);
    }
}

} // namespace VURN
