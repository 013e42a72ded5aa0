/*
 * Copies, empties and compares images of the row, handling borrowed definition pointers only.
 */
#include "VURNCardRowImage.h"

#include "VURNGameSession.h"

namespace VURN {

CardRowImage::CardRowImage(const Brask::Ptr<CardRowImage>& other) {
    civils.fill(nullptr);
    if (other)
        civils = other->civils;
}

Civil* CardRowImage::TakeCivil(int index) {
    Civil* civil = civils[(size_t)index];
    civils[(size_t)index] = nullptr;
    return civil;
}

// False also when there is no session or board to compare with. Slots match by definition pointer,
// so two cards of one definition count as equal.
bool CardRowImage::CheckState() const {
    GameSession* session = GetVURNGameSession();
    const CardRowBoard* row = session ? session->GetCardRowBoard() : nullptr;
    if (!row)
        return false;
    for (int i = 0; i < kSlotCount; ++i) {
        if (civils[(size_t)i] != row->GetCivilInSlot(i))
            return false;
    }
    return true;
}

} // namespace VURN
