/*
 * Dims every card of an arranged deck except the top one and finds military definitions by their
 * distance from the top; the back of the card list is the top.
 */
#include "VURNDeck.h"

#include "VURNCardIdentity.h"

namespace VURN {

Deck::Deck() = default;

Deck::~Deck() = default;

void Deck::ArrangeCards() {
    QOR::CardDeck::ArrangeCards();
    if (cards.empty())
        return;
    for (const Brask::Ptr<QOR::Card>& card : cards)
        card->SetColor(CIwColour(192, 192, 192, 255));
    // Comes after the loop, which dims this card too.
    cards.back()->SetColor(CIwColour(255, 255, 255, 255));
}

Military* Deck::GetMilitaryFromTop(int fromTop) const {
    if (fromTop < 0 || fromTop >= (int)cards.size())
        return nullptr;
    // With five cards, 1 under the top is index 3.
    CardIdentity* card = CardIdentity::Of(cards[cards.size() - 1 - (size_t)fromTop].get());
    return card ? card->GetMilitary() : nullptr;
}

DeskCardSlot::DeskCardSlot() {
    SetSize(135, GetHeight());
    SetSize(GetWidth(), 200);
}

DeskCardSlot::~DeskCardSlot() = default;

} // namespace VURN
