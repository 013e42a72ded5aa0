#pragma once
// How a text box shows its text: its mode, alignments, wrapping, spacing,
// colour and display size, and the outline settings of distance-field fonts.
#include "BraskFontSimple.h"
#include "IwColour.h"

#include <cstdint>

namespace Brask {

// 0 plain, 1 rich (markup), 2 password (every character "*"), 3 upper case.
enum TextMode : int32_t { TEXT_MODE_PLAIN = 0, TEXT_MODE_RICH = 1, TEXT_MODE_PASSWORD = 2, TEXT_MODE_UPPER = 3 };

// The part of the style that the box, a style and the layout share.
struct TextStyleBlock {
    int32_t hAlign = 0;
    int32_t vAlign = 0;
    int32_t linesOffset = 0; // extra pixels between lines
    int32_t kerning = 0;     // extra pixels after every glyph
    float lineSpacing = 0;   // kept for callers; the layout does not read it
    int32_t multiline = 0;
    CIwColour color{255, 255, 255, 255};
    int32_t displaySize = 0; // 0: the font's own size
};

class TextStyle {
public:
    enum HorizontalAlign : int32_t { H_NONE = 0, H_LEFT = 1, H_CENTER = 2, H_RIGHT = 3 };
    enum VerticalAlign : int32_t { V_NONE = 0, V_BASELINE = 1, V_TOP = 2, V_MIDDLE = 3, V_BOTTOM = 4 };
    // Single line; wrap, breaking inside a word when a line has no break;
    // wrap at permitted breaks only.
    enum Multiline : int32_t { SINGLE_LINE = 0, WRAP_ANYWHERE = 1, WRAP_AT_BREAKS = 2 };

    Ptr<FontSimple> font;
    TextStyleBlock style;
    float outlineColor[4] = {0, 0, 0, 0};
    // Weight, contrast, outline width, outline contrast.
    float sdfParams[4] = {0.5f, 0.5f, 0.0f, 0.5f};
};

} // namespace Brask
