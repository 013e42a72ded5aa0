#pragma once
// One glyph of a font: where its image sits in a page texture and the
// metrics that place it on a line.
#include "BraskRefCount.h"
#include "BraskTexture.h"

#include <cstdint>
#include <map>

namespace Brask {

struct Glyph {
    float texRect[4] = {0, 0, 0, 0}; // left, top, width, height in the page, 0..1
    int32_t codePoint = 0;           // 0 for an inline picture
    int16_t width = 0, height = 0;   // image size in font pixels
    int16_t xOffset = 0;             // pen to the image's left edge
    int16_t yOffset = 0;             // baseline to the image's top edge (negative above)
    int16_t xAdvance = 0, yAdvance = 0;
    Ptr<Texture> texture;            // null for an empty glyph such as a space
    std::map<int32_t, int32_t> kerning; // extra advance when this glyph follows the key
    uint8_t withoutDistanceField = 0;   // set on pictures placed in distance-field text
};

} // namespace Brask
