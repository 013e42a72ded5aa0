/*
 * Lays out text in font units: Begin converts the box and sets the first baseline, PutSymbol
 * places and wraps one symbol at a time, NextLine ends a line, and End finishes the last one and
 * sets the vertical bounds. The open line holds pointers to the caller's symbols, so these must
 * stay where they are until the line is aligned. A symbol gets its y when placed, but its x is
 * final only after alignment.
 */
#include "BraskTextAligner.h"

#include "BraskTextLineBreak.h"
#include "s3eDebug.h"

#include <algorithm>

namespace Brask {
namespace text {

namespace {
// The pen never goes this far left; only extreme negative offsets or
// kerning push it there.
constexpr int kPenLimit = -1000;
bool penLimitLogged = false;
} // namespace

Aligner::Aligner() { line.reserve(50); }

float Aligner::ComputeScaleFactor() const {
    if (!font)
        return 1.0f;
    // A font of size 32 shown at 16, with a factor of 1, gives 2, so a box 100 wide is laid out as
    // 200 font units.
    float s = font->GetScaleFactor();
    if (style.displaySize != 0)
        s *= (float)font->GetSize() / (float)style.displaySize;
    // A font without a size would divide every result by zero.
    return s > 0.0f ? s : 1.0f;
}

int Aligner::GetLineSkip() const { return style.linesOffset + (font ? font->GetBaselineDistance() : 0); }

int Aligner::_AlignX(int width) const {
    switch (style.hAlign) {
    case TextStyle::H_RIGHT: return boxWidth - width;
    case TextStyle::H_CENTER: return boxWidth / 2 - width / 2;
    default: return 0;
    }
}

int Aligner::_AlignY(int height) const {
    switch (style.vAlign) {
    case TextStyle::V_BOTTOM: return boxHeight - height;
    case TextStyle::V_MIDDLE: return boxHeight / 2 - height / 2;
    case TextStyle::V_BASELINE: return -(style.linesOffset + (font ? font->GetBaselineDistance() : 0));
    default: return 0;
    }
}

void Aligner::Begin() {
    boxFont = font;
    scale = ComputeScaleFactor();
    penX = penY = 0;
    // The box is converted in place, so its size has to be set again before another Begin.
    boxWidth = (int)((float)boxWidth * scale);
    boxHeight = (int)((float)boxHeight * scale);
    textLeft = (float)_AlignX(0);
    textTop = widestLine = textHeight = 0;
    linesCount = 0;
    clearLine();
    lineWidth = 0;
    _NextLine(line);
}

void Aligner::place(Symbol& symbol) {
    const Glyph& glyph = *symbol.glyph;
    // The symbol is already in the line, so a size of 1 means it is first. An offset of -2 then
    // moves the pen from 0 to 2, and the glyph starts at x 0.
    if (line.size() == 1) {
        if (glyph.xOffset < 0)
            penX -= glyph.xOffset;
    } else {
        auto kern = glyph.kerning.find((int32_t)line[line.size() - 2]->codePoint);
        if (kern != glyph.kerning.end())
            penX += kern->second;
    }
    symbol.x = (int16_t)(penX + glyph.xOffset);
    symbol.y = (int16_t)(penY + glyph.yOffset);
    penX += glyph.xAdvance + style.kerning;
    if (penX <= kPenLimit) {
        if (!penLimitLogged)
            IwTraceChannel("TEXT", "text pen moved to %d font units; held at %d", penX, kPenLimit + 1);
        penLimitLogged = true;
        penX = kPenLimit + 1;
    }
    lineWidth = std::max(lineWidth, symbol.x + glyph.width);
}

void Aligner::PutSymbol(Symbol& symbol) {
    if (!symbol.glyph)
        return;
    if (IsCollapsibleWhitespace(symbol.codePoint) && line.empty()) {
        // Dropped, but kept where the line begins for the cursor.
        symbol.x = (int16_t)penX;
        symbol.y = (int16_t)(penY + symbol.glyph->yOffset);
        return;
    }
    line.push_back(&symbol);
    place(symbol);
    const size_t n = line.size();
    if (IsGoodLineWrapIndex(line, n - 1))
        lastBreak = n - 1;
    if (lineWidth <= boxWidth || style.multiline == TextStyle::SINGLE_LINE || boxWidth < 1 || n < 2)
        return;
    size_t at = lastBreak;
    // With no permitted break, only WRAP_ANYWHERE splits, moving just the newest symbol.
    if (at == 0) {
        if (style.multiline != TextStyle::WRAP_ANYWHERE)
            return; // the line overflows
        at = n - 1;
    }
    std::vector<Symbol*> moved(line.begin() + (long)at, line.end());
    line.resize(at);
    _NextLine(line);
    clearLine();
    // Placing the moved symbols again may wrap once more. The recursion ends because at is at
    // least 1, so fewer symbols move than the line held.
    for (Symbol* s : moved)
        PutSymbol(*s);
}

bool Aligner::IsGoodLineWrapIndex(std::vector<Symbol*>& symbols, unsigned long index) {
    return index > 0 && index < symbols.size() &&
           CanBreakLineBetween(symbols[index - 1]->codePoint, symbols[index]->codePoint);
}

void Aligner::_AlignLine(std::vector<Symbol*>& symbols) {
    if (symbols.empty())
        return;
    // Measured again because after a wrap lineWidth still includes the symbols moved away.
    int width = 0;
    for (const Symbol* s : symbols)
        width = std::max(width, s->x + (s->glyph ? s->glyph->width : 0));
    const int dx = _AlignX(width);
    for (Symbol* s : symbols)
        s->x = (int16_t)(s->x + dx);
    textLeft = std::min(textLeft, (float)dx);
    widestLine = std::max(widestLine, (float)width);
    lineWidth = width;
}

void Aligner::_NextLine(std::vector<Symbol*>& symbols) {
    penY += GetLineSkip();
    _AlignLine(symbols);
    penX = 0;
    lineWidth = 0;
    linesCount += 1;
}

void Aligner::NextLine() {
    _NextLine(line);
    clearLine();
}

void Aligner::clearLine() {
    line.clear();
    lastBreak = 0;
}

void Aligner::End() {
    // The height is taken before NextLine steps the pen: 3 lines with a skip of 20 give 60. The
    // extra step and line are then taken back.
    const int h = penY;
    if (style.multiline != TextStyle::SINGLE_LINE) {
        NextLine();
        linesCount -= 1;
        penY -= GetLineSkip();
    } else {
        _AlignLine(line);
    }
    textTop = (float)_AlignY(h);
    textHeight = (float)h;
}

} // namespace text
} // namespace Brask
