#pragma once
// What an atomic change touches beyond the rules images: the card row and
// decks, the session's phase, revealed cards, the tactic pool, statistics,
// achievements, feats and the reveal log, and the board that shows them.
// The live seat and the computer opponent's search node each implement it;
// the image executor carries out the images' half and hands every change
// to the world for the rest.
#include <cstdint>

namespace VURN {

class Atomic;
class PlayerImage;

class AtomicWorld {
public:
    virtual ~AtomicWorld() = default;

    // The rules image of the session player with this id; null when there is none.
    virtual PlayerImage* GetImageOfPlayer(int32_t playerId) = 0;
    // Every seat's image, in seat order (for changes that reach all holders of a card).
    virtual int GetImageCount() = 0;
    virtual PlayerImage* GetImageAt(int index) = 0;
    // The rest of one change, after the images' half was carried out on
    // `image`, forwards or backwards. The world may record what its own
    // backward run needs in saved1 and saved2 (memo1, memo2) only of the
    // changes that touch no image: 2, 37, 39, 72 to 77, 89, 90. What the
    // executor recorded (the image's previous tactic, removed cards, the
    // created decision in savedObject) may be read.
    virtual void CarryOutOutside(Atomic& atomic, PlayerImage& image, bool forward, bool redo) = 0;
    // The changes aimed at `image` as a target of another player's
    // transaction are over, forwards or backwards (its board may refresh).
    virtual void TargetFinished(PlayerImage&) {}
    // Whether two images that use the same tactic use the same card of it
    // (an exclusive card and the common one are different cards). A world
    // without cards cannot tell them apart.
    virtual bool SameTacticCard(PlayerImage&, PlayerImage&) { return true; }
};

} // namespace VURN
