#pragma once
// The rules-side copy of the card row: 13 positions of civil definitions,
// index 0 the leftmost (cheapest) slot. The rules model, the computer
// opponent and the presentation player read and change it without touching
// the board; the card row on the board (cardviews/VURNCardRow.h) owns one
// and keeps it in step with its own cards.
#include "BraskRefCount.h"
#include "VURNCivil.h"

#include <array>

namespace VURN {

// The card row on the board as an image compares itself with it: the civil
// definition lying in each slot. The board's card row implements it.
class CardRowBoard {
public:
    virtual ~CardRowBoard() = default;
    // Null for an empty slot.
    virtual Civil* GetCivilInSlot(int index) const = 0;
};

class CardRowImage : public Brask::RefCount {
public:
    static constexpr int kSlotCount = 13;

    CardRowImage() { civils.fill(nullptr); }
    // A value copy: it shares nothing with the other image.
    explicit CardRowImage(const Brask::Ptr<CardRowImage>& other);
    ~CardRowImage() override = default;

    void ClearCivils() { civils.fill(nullptr); }
    // Indexes are not checked: callers pass 0 to 12.
    Civil* GetCivil(int index) const { return civils[(size_t)index]; }
    Civil* TakeCivil(int index);
    void PutCivil(int index, Civil* civil) { civils[(size_t)index] = civil; }
    int GetSlotCount() const { return kSlotCount; }
    // Whether the image equals the row on the board of the running game.
    bool CheckState() const;

private:
    // Not owned: definitions live as long as the program.
    std::array<Civil*, kSlotCount> civils;
};

} // namespace VURN
