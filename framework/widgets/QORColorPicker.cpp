/*
 * Builds a square with a smaller, centred child area filled with the player colour; a later change
 * of colour only repaints that child.
 */
#include "QORColorPicker.h"

namespace QOR {

namespace {
constexpr float kSide = 90;
// The swatch is this much smaller than the square.
constexpr float kSwatchDivisor = 1.2f;
} // namespace

CIwColour ColorPicker::ColourOf(Brask::Color colour) {
    // The packed value holds red in its lowest byte: 0xFF0000C8 becomes red 200, green 0, blue 0,
    // alpha 255.
    const uint32_t value = Brask::Utils::GetColorAsIwColour(colour);
    return CIwColour(uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24));
}

ColorPicker::ColorPicker(Brask::Color colour) : Area(BgNone), color(colour) {
    SetSize(kSide, kSide);
    swatch = new Area(BgColor);
    swatch->SetPivot(0.5f, 0.5f);
    swatch->SetBgColor(ColourOf(colour));
    swatch->SetSize(GetWidth() / kSwatchDivisor, GetHeight() / kSwatchDivisor);
    Add(Brask::Ptr<Component>(swatch.get()), GetWidth() * 0.5f, GetHeight() * 0.5f);
}

void ColorPicker::ChangeColor(Brask::Color colour) {
    color = colour;
    swatch->SetBgColor(ColourOf(colour));
}

} // namespace QOR
