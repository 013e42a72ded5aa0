#pragma once
// A pact in force. Each side's image holds the same entry; copies of an
// image share it, as no rule changes a pact in place. The sides and the
// owner are weak links to seats: a pact never keeps a seat alive, so there
// is no cycle from a seat through its image and pact back to the seat.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskString.h"

namespace QOR {
class Area;
}

namespace VURN {

class Military;
class MilitaryCard;
class Player;

class ConcludedPact : public Brask::RefCount {
public:
    ConcludedPact(Military* card, Player* a, Player* b, Player* pactOwner)
        : sideA(a), sideB(b), military(card), owner(pactOwner) {}
    ~ConcludedPact() override = default;

    // sideB for sideA, sideA for sideB (sideB when both are one player), null for anyone else.
    Player* GetOtherPlayer(const Player* player) const;
    // The card's identifier; "NO_MILITARY" for a pact without card.
    Brask::String GetMilitaryIdent() const;
    // The card exists and its A and B sides differ.
    bool HasSides() const;
    // The pact's description ("desc-play-pact-" and the identifier) with
    // both sides filled in, from the game's "gameStrings" table.
    Brask::String GetPactDescription() const;

    // screen wiring (session)
    // The pact's card as a small card visual in the pact's colours, with the
    // description as its extra text; null for a pact without card. The
    // screens define these (the rules never draw).
    Brask::Ptr<MilitaryCard> ShowPactAsCard() const;
    // Only the pact's seal (the reminder the card visual draws); null for a
    // pact without card.
    Brask::Ptr<QOR::Area> ShowPactAsSignet() const;

    Brask::WeakPtr<Player> sideA;
    // May be null.
    Brask::WeakPtr<Player> sideB;
    // Null for a pact without card.
    Military* military = nullptr;
    Brask::WeakPtr<Player> owner;
};

} // namespace VURN
