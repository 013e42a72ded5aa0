#pragma once
// The entries of the two hands of a civilisation. Each image owns its
// entries by value: a copy of an image never shares a hand entry with its
// source. Shared civil entries let the start-of-turn reset of a search copy
// clear "newly taken" on the live image's cards, and a search must never
// change the live game; clearing a "used" mark on a copy likewise leaves the
// live image alone. Copying a hand is one block move of plain records.
namespace VURN {

class Civil;
class Military;

struct CivInHand {
    CivInHand() = default;
    CivInHand(Civil* card, bool taken) : civil(card), newlyTaken(taken) {}

    // Definitions are owned by the data loader for the whole run.
    Civil* civil = nullptr;
    // Taken this turn; cleared for every card when the action phase begins.
    bool newlyTaken = false;
};

struct MilInHand {
    MilInHand() = default;
    explicit MilInHand(Military* card) : military(card) {}

    MilInHand Copy() const { return *this; }

    Military* military = nullptr;
    // Marked as used for a pending choice (a colonisation, a sacrifice).
    bool used = false;
};

} // namespace VURN
