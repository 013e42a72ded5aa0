#pragma once
// What the card model knows of a card component: the definition it shows
// and its key in the card registry. The registry, the decks and the deck
// composition hold components as framework cards and read them through
// this; the card visuals (cardviews/) implement it, so the model compiles
// without them.
#include "BraskString.h"

namespace QOR {
class Card;
}

namespace VURN {

class Civil;
class Military;

class CardIdentity {
public:
    virtual ~CardIdentity() = default;

    // The definition's identifier; "NO_IDENT" for a plain component.
    virtual Brask::String GetIdentifier() const = 0;
    // The card's unique key in the card registry.
    virtual void SetIDString(const Brask::String& key) = 0;
    virtual Brask::String GetIDString() const = 0;
    // The definition shown: a civil card's civil definition, a military
    // card's military definition, null otherwise.
    virtual Civil* GetCivil() const { return nullptr; }
    virtual Military* GetMilitary() const { return nullptr; }

    // The identity of a component; null for null or a component that has none.
    static CardIdentity* Of(QOR::Card* card);
};

} // namespace VURN
