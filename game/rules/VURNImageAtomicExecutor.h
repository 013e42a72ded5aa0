#pragma once
// Carries the atomic changes of a transaction out on rules images,
// forwards and backwards. For every change whose effect cannot be undone
// from its arguments alone it records, in the change, what it overwrote,
// so that the backward run restores the images field for field. Other
// seats' images are found by player id through the world; a target switch
// (80) and its reset (81) aim the changes between them at another image.
//
// Hand indices of a transaction mean the civil hand as it was when the
// transaction was built: the cards the transaction plays or discards are
// marked and leave the hand only after the last change, highest index
// first, so every index keeps pointing at the same card throughout.
//
// Atomics come from peers too, so every index, slot and player id is
// checked; a bad one is reported as an inconsistency and the change is
// left out (forwards and backwards).
#include "VURNAtomic.h"

#include <cstdint>
#include <vector>

namespace VURN {

class AtomicWorld;
class Civil;
class PlayerImage;
class Transaction;

class ImageAtomicExecutor {
public:
    // The world may be null: the images' half alone is carried out.
    explicit ImageAtomicExecutor(AtomicWorld* world) : world(world) {}

    // The whole transaction on the acting player's image: forwards first
    // to last, backwards last to first (a backward run must follow the
    // forward run of the same transaction).
    void Perform(Transaction& transaction, PlayerImage& acting, bool forward, bool redo);
    // One change on one image, outside a transaction walk: a card it plays
    // leaves the hand at once, and comes back before it is undone.
    void DoOrUndo(Atomic& atomic, PlayerImage& target, bool forward, bool redo);

    // Pieces the search's own executor carries out the same way.
    // The slot kind whose blue tokens a farm, mine or lab change (22 to 24) moves.
    static int BlueTokenSlotType(int atomicType);
    // n civil or military actions spent (n > 0) or given back (n < 0), one at a time.
    static void SpendActions(PlayerImage& image, int n, bool military);
    // The card a wonder becomes when it is ravaged; null when there is none.
    static Civil* RavagedWonder(const Civil* wonder);
    // The mark a flag-setting change (40, 42 to 45, 47 to 50, 52) sets; null for other types.
    static bool* MarkOf(PlayerImage& image, int atomicType);
    // The counter a change moves by its first number (18 to 21, 32, 78, 79); null for other types.
    static int32_t* CounterOf(PlayerImage& image, int atomicType);

private:
    struct Mark {
        PlayerImage* image;
        int index;
        Atomic* atomic;
    };
    struct Built {
        PlayerImage* image;
        int handSize;
    };

    void carryOut(Atomic& atomic, PlayerImage& target, bool forward, bool redo);
    bool forwardChange(Atomic& a, PlayerImage& im, bool redo);
    void backwardChange(Atomic& a, PlayerImage& im);
    // The civil hand's size when the transaction began, for hand indices.
    int builtHandSize(PlayerImage& image);
    // Marks a hand card to leave after the last change; false for a bad or taken index.
    bool mark(PlayerImage& image, int index, Atomic& atomic);
    // The first unmarked index of the built hand holding the card; -1 when none.
    int findUnmarked(PlayerImage& image, const Civil* civil);
    bool isMarked(const PlayerImage& image, int index) const;
    void removeMarked();
    static void restoreRemoved(std::vector<std::pair<PlayerImage*, Atomic*>>& removed);
    PlayerImage* imageOf(int32_t playerId);
    bool fail(Atomic& atomic, const char* message);

    AtomicWorld* world;
    bool inTransaction = false;
    std::vector<Mark> marks;
    std::vector<Built> built;
};

} // namespace VURN
