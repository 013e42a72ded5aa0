/*
 * Turns a style number into font step, colour, alignment, wrapping and size by a table lookup, and
 * a plain text into markup that suits the style. SetStyle writes the row's settings onto the base
 * label; SetText reads the stored style to decide how to treat the text. The style must therefore
 * be set before the text, as both constructors do: a later SetStyle changes the look but leaves
 * the markup of the earlier style in place.
 */
#include "VURNLabel.h"

#include "VURNFontKeys.h"

#include <iterator>
#include <string>

namespace VURN {

const char* const Label::CLASS_NAME = "Label";

namespace {

constexpr const char* kFont = FontKeys::kTitle;

using HAlign = Brask::TextStyle::HorizontalAlign;
using VAlign = Brask::TextStyle::VerticalAlign;

// What a row does to the label's box: leave it alone, set the present size again, do so after
// moving the pivot to the middle, or keep the width and make the height 150.
enum Size : uint8_t { SIZE_UNTOUCHED, SIZE_KEPT, SIZE_KEPT_CENTRED, SIZE_HEIGHT_150 };
// Three states rather than a bool, because a row may also leave the wrapping as an earlier style
// set it.
enum Switch : uint8_t { UNTOUCHED, OFF, ON };

// The style number is the index into kStyles, so a new style needs its row at the same position as
// its enum value.
struct StyleRow {
    int step;
    uint32_t colour; // 0xRRGGBB
    HAlign h;
    VAlign v;
    Switch multiline;
    bool autoresize;
    Size size;
};

constexpr uint32_t kBrown = 0x331D0B, kBlack = 0x000000, kSand = 0xDDC6A8;

// One row per style, in style order.
const StyleRow kStyles[] = {
    {51, kBrown, HAlign::H_CENTER, VAlign::V_MIDDLE, UNTOUCHED, false, SIZE_HEIGHT_150},
    {30, kBrown, HAlign::H_LEFT, VAlign::V_BOTTOM, UNTOUCHED, false, SIZE_KEPT},
    {51, kBrown, HAlign::H_CENTER, VAlign::V_MIDDLE, UNTOUCHED, false, SIZE_HEIGHT_150},
    {35, kBrown, HAlign::H_CENTER, VAlign::V_MIDDLE, UNTOUCHED, false, SIZE_HEIGHT_150},
    {15, kBlack, HAlign::H_CENTER, VAlign::V_MIDDLE, ON, true, SIZE_KEPT_CENTRED},
    {28, kBlack, HAlign::H_CENTER, VAlign::V_TOP, ON, true, SIZE_KEPT_CENTRED},
    {80, kSand, HAlign::H_CENTER, VAlign::V_MIDDLE, ON, true, SIZE_UNTOUCHED},
    {40, kSand, HAlign::H_CENTER, VAlign::V_MIDDLE, UNTOUCHED, false, SIZE_UNTOUCHED},
    {15, kBrown, HAlign::H_LEFT, VAlign::V_MIDDLE, ON, true, SIZE_KEPT},
    {50, kBlack, HAlign::H_CENTER, VAlign::V_MIDDLE, ON, true, SIZE_KEPT},
    {50, 0xFFFFFF, HAlign::H_CENTER, VAlign::V_MIDDLE, OFF, true, SIZE_KEPT},
    {45, kBrown, HAlign::H_LEFT, VAlign::V_TOP, UNTOUCHED, false, SIZE_HEIGHT_150},
    {30, kBlack, HAlign::H_LEFT, VAlign::V_TOP, ON, false, SIZE_KEPT_CENTRED},
    {28, 0x6B4F2C, HAlign::H_LEFT, VAlign::V_TOP, UNTOUCHED, false, SIZE_UNTOUCHED}, // 4.5 : 1 on the player window's paper
    {35, 0x735D46, HAlign::H_CENTER, VAlign::V_MIDDLE, UNTOUCHED, false, SIZE_HEIGHT_150},
    {30, 0xA79075, HAlign::H_CENTER, VAlign::V_MIDDLE, ON, true, SIZE_KEPT},
};

// Opaque colour from 0xRRGGBB: kBrown, 0x331D0B, becomes 51, 29, 11 with alpha 255.
CIwColour Rgb(uint32_t rgb) { return CIwColour(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255); }

// In card texts an inline picture never wraps away from the word before it:
// each " <img" after the first character gets a non-breaking space. A text
// that starts with " <img" is left as it is.
Brask::String KeepPicturesWithWords(const char* text) {
    std::string out = text;
    size_t at = out.find(" <img");
    if (at == 0)
        return Brask::String(text);
    while (at != std::string::npos) {
        out.replace(at, 1, "<n />");
        // The space became five characters, so the search goes on right behind them: "a <img"
        // turns into "a<n /><img", the match was at 1 and the next search starts at 6, on the tag
        // itself.
        at = out.find(" <img", at + 5);
    }
    return Brask::String(out.c_str());
}

} // namespace

Label::Label() : QOR::BMLabel(kFont, 0, 0, 800, 50, "", true) {
    SetPosition(0, 0);
    SetStyle(STYLE_NOTE);
    SetText("");
}

// The base gets the raw text, with null made empty; SetText then replaces it with the treated one.
Label::Label(const char* text, float x, float y, Style value, float width, float height)
    : QOR::BMLabel(kFont, x, y, width, height, text ? text : "", true) {
    SetPosition(x, y);
    SetStyle(value);
    SetText(text);
}

bool Label::Is(const char* className) const { return className == CLASS_NAME || QOR::BMLabel::Is(className); }

void Label::SetStyle(Style value) {
    style = value;
    const int index = int(value);
    // A number without a row is still stored in style but changes nothing on the label.
    if (index < 0 || index >= int(std::size(kStyles)))
        return;
    const StyleRow& row = kStyles[index];
    SetColor(Rgb(kBrown));
    SetFontSize2Scale(row.step);
    SetColor(Rgb(row.colour));
    SetHAlign(row.h);
    SetVAlign(row.v);
    if (row.multiline != UNTOUCHED)
        SetMultiline(row.multiline == ON ? Brask::TextStyle::WRAP_AT_BREAKS : Brask::TextStyle::SINGLE_LINE);
    if (row.autoresize)
        SetTextAutoresizing(true);
    switch (row.size) {
    case SIZE_UNTOUCHED: break;
    // Falls through on purpose: the pivot moves first, then the size is set again as in SIZE_KEPT.
    case SIZE_KEPT_CENTRED: SetPivot(0.5f, 0.5f); [[fallthrough]];
    case SIZE_KEPT: SetSize(GetWidth(), GetHeight()); break;
    case SIZE_HEIGHT_150: SetSize(GetWidth(), 150); break;
    }
}

void Label::SetText(const char* value) {
    const char* text = value ? value : "";
    Brask::String treated;
    switch (style) {
    case STYLE_NICE:
        treated = Brask::String("<img s='common/labelLeft.png' valign='middle' height='fit' /> ") + text +
                  " <img s='common/labelRight.png' valign='middle' height='fit'/>";
        break;
    case STYLE_CARD_TEXT:
    case STYLE_AI_TEXT:
        treated = KeepPicturesWithWords(text);
        // Sets the wrapping again with each text, so a SetMultiline call made in between does not
        // last.
        SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        break;
    case STYLE_CARD_TITLE:
        SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        treated = text;
        break;
    default: treated = text; break;
    }
    QOR::BMLabel::SetText(treated, Brask::TEXT_MODE_RICH);
}

} // namespace VURN
