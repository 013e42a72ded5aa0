#pragma once
// The entries of the two hands of a civilisation. A copy of an image shares
// its civil entries with its source: an entry's only changing state is its
// "newly taken" mark, which the seat's start-of-turn reset clears on the
// live image (no search copy runs that reset or changes an entry in place),
// so sharing costs one counted reference per card. Military entries are the
// copy's own: a copy marks them used for its own pending choices. Copying
// the military hand is one block move of plain records.
#include "BraskRefCount.h"

namespace VURN {

class Civil;
class Military;

class CivInHand : public Brask::RefCount {
public:
    CivInHand(Civil* card, bool taken) : civil(card), newlyTaken(taken) {}

    // Definitions are owned by the data loader for the whole run.
    Civil* civil = nullptr;
    // Taken this turn; cleared for every card when the action phase begins,
    // on every image that shares the entry.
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
