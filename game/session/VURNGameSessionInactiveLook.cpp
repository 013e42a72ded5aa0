// The inactive look of board parts that the running phase does not let the
// player use: the faded visual state on cards of a seat's tableau, hands
// and the card row.
#include "VURNGameSessionStates.h"

#include "VURNCardRow.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerArea.h"

namespace VURN {

namespace {

// Accepts null, so a caller can pass the result of a card lookup straight in: a missing card is
// skipped here and not at the call.
void fade(QOR::Component* component) {
    if (component)
        component->SetVisualState(QOR::Component::Faded, false);
}

// The civil cards on the seat's tableau whose card the test picks.
template <typename Pick>
void fadeTableau(Player* player, Pick pick) {
    PlayerArea* area = player ? player->GetPlayerArea() : nullptr;
    if (!area)
        return;
    // The test takes its Civil by reference, so the card and its civil must be checked for null
    // before it runs; the order of the conditions matters.
    for (const Brask::Ptr<CivilCard>& card : area->GetCivilCards())
        if (card && card->GetCivil() && pick(*card->GetCivil()))
            fade(card.get());
}

} // namespace

void GameSession::BaseState::SetProductingInactive(Player* player) {
    fadeTableau(player, [](const Civil& civil) { return civil.IsProdBuilding(); });
}

void GameSession::BaseState::SetUrbansInactive(Player* player) {
    fadeTableau(player, [](const Civil& civil) { return civil.IsUrbanBuilding(); });
}

void GameSession::BaseState::SetUnitsInactive(Player* player) {
    fadeTableau(player, [](const Civil& civil) { return civil.IsUnit(); });
}

// Covers the kinds that the production, urban and unit methods do not test for. A civil that
// matches none of these four tests keeps its look here.
void GameSession::BaseState::SetOtherCardsInactive(Player* player) {
    fadeTableau(player, [](const Civil& civil) {
        return civil.IsLeader() || civil.IsSpecTech() || civil.IsWonder() || civil.IsGovernment();
    });
}

void GameSession::BaseState::SetPlayerAreaInactive(Player* player) {
    fadeTableau(player, [](const Civil&) { return true; });
}

void GameSession::BaseState::SetCivilHandInactive(Player* player) {
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    if (!hand)
        return;
    for (int i = 0; i < hand->GetCivilCardsCount(); ++i)
        fade(hand->GetCivilCardOnIndex(i));
}

void GameSession::BaseState::SetMilitaryHandInactive(Player* player) {
    HandManager* hand = player ? player->GetHandManager() : nullptr;
    if (!hand)
        return;
    // A military card is faded through its front area and not as a whole, so the card is
    // dereferenced here and needs its own null check, unlike in the civil hand.
    for (int i = 0; i < hand->GetMilitaryCardsCount(); ++i)
        if (MilitaryCard* card = hand->GetMilitaryCardOnIndex(i))
            fade(card->GetFrontArea().get());
}

void GameSession::BaseState::SetCardRowInactive() {
    Brask::Ptr<CardRow> row = scene ? scene->GetCardRow() : nullptr;
    if (!row)
        return;
    // Slots run from 0 to the count less one; a slot without a card gives null, which fade
    // ignores.
    for (int slot = 0; slot < row->GetSlotCount(); ++slot)
        fade(row->GetCardBySlotIndex(slot).get());
}

} // namespace VURN
