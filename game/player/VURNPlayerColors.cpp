/*
 * Rewrites the text in place, swapping four bright colour codes for darker ones paired by table
 * index.
 */
#include "VURNPlayer.h"

namespace VURN {

void Player::DarkenPlayerColors(Brask::String& text) {
    static const char* const kBright[] = {"f06040", "60a0f0", "80e040", "f0e060"};
    static const char* const kDark[] = {"a02010", "1070a0", "40a010", "907000"};
    for (size_t i = 0; i < 4; ++i)
        text.replaceAll(kBright[i], kDark[i]);
}

} // namespace VURN
