#pragma once
// The game's deck of card components: every civil and military deck of an
// age, the deck of starting cards and the decks the scene assembles. It is
// the framework's card deck; what the players see in addition is that only
// the top card is drawn at full brightness, the cards below it dimmed.
// The cards are framework cards; dealing and the rules read their
// definitions through their identity (VURNCardIdentity.h).
#include "QORCardDeck.h"
#include "QORCardSlot.h"

#include <vector>

namespace VURN {

class Military;

class Deck : public QOR::CardDeck {
public:
    Deck();
    ~Deck() override;

    const Brask::String& GetDeckIdentifier() const { return deckIdentifier; }
    void SetDeckIdentifier(Brask::String identifier) { deckIdentifier = std::move(identifier); }

    // The framework's arrangement, then light grey cards under a white top.
    void ArrangeCards() override;

    // A copy of the list, bottom first, so a caller may move cards out of
    // the deck while it walks it.
    std::vector<Brask::Ptr<QOR::Card>> GetCards() const { return cards; }
    // The military definition of the card `fromTop` places under the top
    // card (0: the top card); null past the bottom or for a card of another kind.
    Military* GetMilitaryFromTop(int fromTop) const;
    int GetCardsCount() const { return GetDeckSize(); }

private:
    Brask::String deckIdentifier;
};

// A card place of the board's card size, 135 x 200.
class DeskCardSlot : public QOR::CardSlot {
public:
    DeskCardSlot();
    ~DeskCardSlot() override;

private:
    Brask::Ptr<QOR::Component> first;
    Brask::Ptr<QOR::Component> second;
};

} // namespace VURN
