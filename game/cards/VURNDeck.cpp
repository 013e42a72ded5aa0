#include "VURNDeck.h"

#include <algorithm>

namespace VURN {

void Deck::AddCardToDeck(Brask::Ptr<MyCard> card, bool arrange) {
    if (!card)
        return;
    cards.push_back(std::move(card));
    if (arrange)
        ArrangeCards();
}

void Deck::AddCardToDeckBottom(Brask::Ptr<MyCard> card, bool arrange) {
    if (!card)
        return;
    cards.insert(cards.begin(), std::move(card));
    if (arrange)
        ArrangeCards();
}

bool Deck::RemoveCardFromDeck(MyCard* card, bool arrange) {
    auto found = std::find_if(cards.begin(), cards.end(),
                              [card](const Brask::Ptr<MyCard>& entry) { return entry.get() == card; });
    if (found == cards.end())
        return false;
    cards.erase(found);
    if (arrange)
        ArrangeCards();
    return true;
}

Brask::Ptr<MyCard> Deck::TakeTopCard() {
    if (cards.empty())
        return nullptr;
    Brask::Ptr<MyCard> top = cards.back();
    cards.pop_back();
    ArrangeCards();
    return top;
}

} // namespace VURN
