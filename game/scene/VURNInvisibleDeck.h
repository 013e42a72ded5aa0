#pragma once
// A pile whose cards are not drawn: the discards. A card put on it turns
// invisible; a card taken off it is visible again.
#include "VURNDeck.h"

namespace VURN {

class InvisibleDeck : public Deck {
public:
    InvisibleDeck() = default;
    ~InvisibleDeck() override = default;

    void AddCardToDeck(QOR::Card* card, bool arrange) override;
    void AddCardToDeckBottom(QOR::Card* card, bool arrange) override;
    Brask::Ptr<QOR::Card> RemoveCardFromDeck(QOR::Card* card, bool arrange) override;
};

} // namespace VURN
