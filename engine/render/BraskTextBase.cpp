/*
 * Holds the text, font, style and geometry of a box and records which of its results a change
 * makes stale. A new text or mode sets textDirty, while font, size, spacing and alignment changes
 * set layoutDirty. SetPosition, SetColor and SetSDF store their values without touching either
 * flag. The measuring getters at the end call RebuildIfNecessary before they read, so a batch of
 * setters costs no layout work until a result is asked for.
 */
#include "BraskTextBase.h"

namespace Brask {

void TextBase::SetText(const String& value, TextMode newMode) {
    if (text != value) {
        text = value;
        textDirty = true;
    }
    SetTextMode(newMode);
}

void TextBase::SetText(String&& value, TextMode newMode) {
    // When the texts are equal the argument is not moved from, and the caller's string keeps its
    // content.
    if (text != value) {
        text = std::move(value);
        textDirty = true;
    }
    SetTextMode(newMode);
}

// The mode changes the code points stored in the symbols, such as '*' for a password, so a new
// mode needs the text decoded again and not just placed again.
void TextBase::SetTextMode(TextMode newMode) {
    if (mode != newMode) {
        mode = newMode;
        textDirty = true;
    }
}

void TextBase::SetFont(Ptr<FontSimple> value) {
    font = std::move(value);
    layoutDirty = true;
}

void TextBase::SetSize(float w, float h) {
    width = w;
    height = h;
    layoutDirty = true;
}

void TextBase::SetHAlign(int align) {
    style.hAlign = align;
    layoutDirty = true;
}

void TextBase::SetVAlign(int align) {
    style.vAlign = align;
    layoutDirty = true;
}

void TextBase::SetMultiline(int value) {
    style.multiline = value;
    layoutDirty = true;
}

void TextBase::SetLinesOffset(int offset) {
    style.linesOffset = offset;
    layoutDirty = true;
}

void TextBase::SetLineSpacing(float spacing) {
    style.lineSpacing = spacing;
    layoutDirty = true;
}

void TextBase::SetFontSize2Scale(int size) {
    style.displaySize = size;
    layoutDirty = true;
}

void TextBase::SetKerning(int kerning) {
    style.kerning = kerning;
    layoutDirty = true;
}

void TextBase::SetPosAndSize(float newX, float newY, float w, float h) {
    // Repeating the same values keeps the existing layout. Any difference, even in position alone,
    // marks it dirty.
    if (newX == x && newY == y && w == width && h == height)
        return;
    x = newX;
    y = newY;
    width = w;
    height = h;
    layoutDirty = true;
}

void TextBase::SetPosition(float newX, float newY) {
    x = newX;
    y = newY;
}

void TextBase::SetColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    style.color = CIwColour(r, g, b, a);
}

void TextBase::SetColor(unsigned int colour) {
    // Unpacks from the low byte upwards: 0xFF0080FF gives red 0xFF, green 0x80, blue 0 and alpha
    // 0xFF.
    style.color = CIwColour(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), uint8_t(colour >> 24));
}

void TextBase::SetSDF(const glm::vec4& outline, float weight, float contrast, float outlineWidth,
                      float outlineContrast) {
    outlineColor[0] = outline.x;
    outlineColor[1] = outline.y;
    outlineColor[2] = outline.z;
    outlineColor[3] = outline.w;
    sdfParams[0] = weight;
    sdfParams[1] = contrast;
    sdfParams[2] = outlineWidth;
    sdfParams[3] = outlineContrast;
}

void TextBase::SetStyle(const TextStyle& value) {
    font = value.font;
    // Read before the assignment below overwrites them. A box aligned 2 stays 2 when the new style
    // has 0, and becomes 1 when the style has 1.
    const int h = style.hAlign, v = style.vAlign;
    style = value.style;
    if (style.hAlign == 0)
        style.hAlign = h;
    if (style.vAlign == 0)
        style.vAlign = v;
    std::copy(value.outlineColor, value.outlineColor + 4, outlineColor);
    std::copy(value.sdfParams, value.sdfParams + 4, sdfParams);
    layoutDirty = true;
}

float TextBase::GetTextX() {
    // textRect holds the result of the last layout, so reading it before this call could return
    // the size of an earlier text.
    RebuildIfNecessary();
    return textRect[0];
}

float TextBase::GetTextY() {
    RebuildIfNecessary();
    return textRect[1];
}

float TextBase::GetTextWidth() {
    RebuildIfNecessary();
    return textRect[2];
}

float TextBase::GetTextHeight() {
    RebuildIfNecessary();
    return textRect[3];
}

int TextBase::GetLinesCount() {
    RebuildIfNecessary();
    return linesCount;
}

unsigned TextBase::GetRenderableGlyphs() {
    RebuildIfNecessary();
    return renderableCount;
}

} // namespace Brask
