/*
 * Hides a card just before the base deck takes it in, and shows it again once the base deck has
 * handed it back.
 */
#include "VURNInvisibleDeck.h"

namespace VURN {

void InvisibleDeck::AddCardToDeck(QOR::Card* card, bool arrange) {
    if (card)
        card->SetVisible(false);
    Deck::AddCardToDeck(card, arrange);
}

void InvisibleDeck::AddCardToDeckBottom(QOR::Card* card, bool arrange) {
    if (card)
        card->SetVisible(false);
    Deck::AddCardToDeckBottom(card, arrange);
}

Brask::Ptr<QOR::Card> InvisibleDeck::RemoveCardFromDeck(QOR::Card* card, bool arrange) {
    Brask::Ptr<QOR::Card> removed = Deck::RemoveCardFromDeck(card, arrange);
    // A null result leaves the passed card's visibility as it was.
    if (removed)
        removed->SetVisible(true);
    return removed;
}

} // namespace VURN
