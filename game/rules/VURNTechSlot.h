#pragma once
// One of the 44 technology slots of a civilisation (index = age + 4 x type):
// the card bound to it, whether it is in play, its workers and blue tokens
// with their two save levels, and the workers marked for a pending choice.
// Slots live by value inside the image and are never shared, so a slot is
// a plain record: copying an image copies its slots with one block move.
#include <cstdint>

namespace VURN {

class Civil;

// Which workers of a slot count: 0 the marked ones, 1 the unmarked ones,
// any other value all of them.
enum UnitCountingMode : int32_t { UCM_MARKED = 0, UCM_UNMARKED = 1, UCM_ALL = 2 };

struct TechSlot {
    TechSlot() = default;
    explicit TechSlot(Civil* card) : civil(card) {}

    // 0 when the slot is not in play; otherwise the workers the mode counts.
    int GetNPeople(int mode) const;
    void StoreState() { storedBlueTokens = blueTokens; }
    void RestoreState() { blueTokens = storedBlueTokens; }
    void SuperStoreState() { superStoredBlueTokens = blueTokens; }
    void SuperRestoreState() { blueTokens = superStoredBlueTokens; }
    // Takes the other slot's state; the card and the second save level stay.
    void CopyData(const TechSlot& other);

    // Food of a farm's token, resources of a mine's token; 0 otherwise or without card.
    int GetProduction() const;
    // The card's values; 0 without card. They do not look at `developed`.
    int GetLevel() const;
    int GetScience() const;
    int GetCulture() const;
    int GetStrength() const;
    int GetHappy() const;

    bool IsManned() const { return developed && workers > 0; }

    // Bound once to the definition of its type and age; null where the card
    // set has none. Definitions live as long as the program.
    Civil* civil = nullptr;
    bool developed = false;
    // Kept beside `developed` and copied with it; the rules give it no meaning.
    bool secondFlag = false;
    int8_t workers = 0;
    int8_t blueTokens = 0;
    int8_t storedBlueTokens = 0;
    int8_t superStoredBlueTokens = 0;
    int8_t markedWorkers = 0;
};

} // namespace VURN
