/*
 * Keeps the visible card row and the plain image of its definitions together, and computes what
 * slots cost and how many cards a refill needs. Putting or removing a card changes the slots first
 * and then rebuilds the image from them, so the slots are the source and the image the result.
 */
#include "VURNCardRow.h"

#include "BraskUtils.h"
#include "VURNGame.h"
#include "VURNGameScene.h"

#include <algorithm>

namespace VURN {

CardRowImage::CardRowImage(const Brask::Ptr<CardRowImage>& other) {
    civils.fill(nullptr);
    if (other)
        civils = other->civils;
}

Civil* CardRowImage::TakeCivil(int index) {
    Civil* civil = civils[(size_t)index];
    civils[(size_t)index] = nullptr;
    return civil;
}

CardRow::CardRow() : image(new CardRowImage()) { SetSize(2048, 176); }

// Only y follows the interface scale, so a scale of 2 gives 170; without a scene the scale counts
// as 1.
void CardRow::SetStartPosition() {
    GameScene* scene = GetVURNScene();
    const float scale = scene ? scene->GetUIScaling() : 1.0f;
    SetPosition(Brask::Utils::IsDisplayWithScreenCutouts() ? 90.0f : 0.0f, 85.0f * scale);
    SetSize(2048, 176);
}

int CardRow::GetSlotCostbyIndex(int index) {
    if (index < 5)
        return 1;
    return index < 9 ? 2 : 3;
}

int CardRow::GetNumCardsToDiscard(int players) { return players == 1 ? 3 : 5 - players; }

// With two players 3 front slots are cleared; if slots 7 and 12 are also empty, the result is 5.
// Front slots count whether filled or not.
int CardRow::CountCardsToBeRefilled(int players) const {
    // More than four players would clear a negative number of slots; none are cleared then.
    int cleared = std::clamp(GetNumCardsToDiscard(players), 0, GetSlotCount());
    int count = cleared;
    for (int i = cleared; i < GetSlotCount(); ++i) {
        if (!cards[(size_t)i])
            ++count;
    }
    return count;
}

Brask::Ptr<CivilCard> CardRow::GetCardBySlotIndex(int index) const {
    return validIndex(index) ? cards[(size_t)index] : nullptr;
}

// An occupied slot keeps its card and the call has no effect, so the old card must be removed
// first.
void CardRow::PutCardToSlotByIndex(const Brask::Ptr<CivilCard>& card, int index) {
    if (!validIndex(index) || cards[(size_t)index])
        return;
    cards[(size_t)index] = card;
    if (card)
        card->SetStatus(1);
    UpdateCardRowImage();
}

void CardRow::RemoveCardFromSlot(const Brask::Ptr<CivilCard>& card) {
    for (auto& slot : cards) {
        if (card && slot == card) {
            slot = nullptr;
            break;
        }
    }
    UpdateCardRowImage();
}

int CardRow::GetNumOfEmptySlots() const {
    return (int)std::count_if(cards.begin(), cards.end(), [](const Brask::Ptr<CivilCard>& c) { return !c; });
}

// Refills the same image object, so holders of the pointer see the new state, and changes made
// directly to the image are lost.
void CardRow::UpdateCardRowImage() {
    image->ClearCivils();
    for (int i = 0; i < GetSlotCount(); ++i) {
        if (cards[(size_t)i])
            image->PutCivil(i, cards[(size_t)i]->GetCivil());
    }
}

} // namespace VURN
