#pragma once
// The entries of the two hands of a civilisation. Each image owns its
// entries by value: a copy of an image never shares a hand entry with its
// source, so clearing "newly taken" or a "used" mark on a copy leaves the
// live image alone, and copying a hand is one block move of plain records.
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
