#pragma once
// The layout state of a text box: places symbols glyph by glyph on the pen,
// wraps lines at permitted breaks and aligns each finished line. Works in
// font units; the scale s turns them into box units.
#include "BraskTextNode.h"

#include <vector>

namespace Brask {
namespace text {

class Aligner {
public:
    Aligner();

    // Puts the pen on the first baseline; the box size set before is in box
    // units and becomes font units here.
    void Begin();
    void PutSymbol(Symbol& symbol);
    // Finishes the current line and empties it (a hard break).
    void NextLine();
    void End();

    int GetLineSkip() const;
    int GetLineWidth() const { return lineWidth; }
    // s: the box font's scale factor, times its size over the display size
    // when one is set. Fixed at Begin, so a run in another font keeps it.
    float GetScaleFactor() const { return scale; }
    float ComputeScaleFactor() const;

    int _AlignX(int width) const;
    int _AlignY(int height) const;
    void _AlignLine(std::vector<Symbol*>& symbols);
    void _NextLine(std::vector<Symbol*>& symbols);
    static bool IsGoodLineWrapIndex(std::vector<Symbol*>& symbols, unsigned long index);

    Ptr<FontSimple> font;
    TextStyleBlock style;
    float outlineColor[4] = {0, 0, 0, 0};
    float sdfParams[4] = {0.5f, 0.5f, 0.0f, 0.5f};
    float textLeft = 0, textTop = 0, widestLine = 0, textHeight = 0;
    int boxWidth = 0, boxHeight = 0;
    int penX = 0, penY = 0;
    std::vector<Symbol*> line;
    int lineWidth = 0;
    int linesCount = 1;
    // The font of the box itself: the final pass and the box scale use it,
    // also inside a run with its own font.
    Ptr<FontSimple> boxFont;

private:
    void place(Symbol& symbol);
    void clearLine();
    float scale = 1.0f;
    // The last index of `line` with a permitted break before it, 0 for
    // none: kept as symbols come, so an overflowing line is never searched.
    size_t lastBreak = 0;
};

// An integer divided by a float.
inline float mlt(int value, float by) { return (float)value / by; }

} // namespace text
} // namespace Brask
