#pragma once
// The tokens of the twelve farm, mine and lab slots and the bank, taken
// before a tentative change and put back after it. Kept apart from the
// image's save levels, so a caller holding a level is never disturbed.
#include "VURNPlayerImage.h"

#include <array>
#include <cstdint>

namespace VURN {

struct TokenSnapshot {
    explicit TokenSnapshot(const PlayerImage& image) : bank(image.blueBank) {
        for (int i = 0; i < 12; ++i)
            tokens[(size_t)i] = image.techSlots[(size_t)i].blueTokens;
    }
    int Delta(const PlayerImage& image, int type, int age) const {
        const int index = PlayerImage::SlotIndex(type, age);
        return image.techSlots[(size_t)index].blueTokens - tokens[(size_t)index];
    }
    void Restore(PlayerImage& image) const {
        for (int i = 0; i < 12; ++i)
            image.techSlots[(size_t)i].blueTokens = tokens[(size_t)i];
        image.blueBank = bank;
    }

    std::array<int8_t, 12> tokens{};
    int bank;
};

} // namespace VURN
