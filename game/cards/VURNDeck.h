#pragma once
// A deck of card components: every civil and military deck of an age and
// the deck of starting cards. The last card of the list is the top card.
// The framework's card deck (children, layout, drawing) is not there yet;
// this holds the ordered list that dealing and drawing rely on.
#include "VURNMyCard.h"

#include <vector>

namespace VURN {

class Deck : public Brask::RefCount {
public:
    Deck() = default;
    ~Deck() override = default;

    const Brask::String& GetDeckIdentifier() const { return deckIdentifier; }
    void SetDeckIdentifier(Brask::String identifier) { deckIdentifier = std::move(identifier); }

    virtual void AddCardToDeck(Brask::Ptr<MyCard> card, bool arrange);
    virtual void AddCardToDeckBottom(Brask::Ptr<MyCard> card, bool arrange);
    virtual bool RemoveCardFromDeck(MyCard* card, bool arrange);
    virtual void ArrangeCards() {}
    // Removes and returns the top card, or null when the deck is empty.
    virtual Brask::Ptr<MyCard> TakeTopCard();

    Brask::Ptr<MyCard> GetTopCard() const { return cards.empty() ? nullptr : cards.back(); }
    const std::vector<Brask::Ptr<MyCard>>& GetCards() const { return cards; }
    int GetCardsCount() const { return (int)cards.size(); }
    bool IsEmpty() const { return cards.empty(); }

private:
    std::vector<Brask::Ptr<MyCard>> cards;
    Brask::String deckIdentifier;
};

} // namespace VURN
