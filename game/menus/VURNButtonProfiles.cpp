/*
 * Gives a text button its normal, pressed and disabled pictures and ties the padding above the
 * text to the button's height.
 */
#include "VURNButtonProfiles.h"

namespace VURN {

ButtonProfiles::ButtonProfiles(const Brask::String& text)
    : QOR::UITextButton(text.c_str(), "MenuScene/profile_button/profile_but.png", FIT_SHRINK_TEXT, nullptr) {
    SetTextColor(236, 221, 192, 255);
    SetPressedTexture(Brask::String("MenuScene/profile_button/profile_but_pushed.png"));
    SetDisabledTexture(Brask::String("MenuScene/profile_button/profile_but_disabled.png"));
}

ButtonProfiles::~ButtonProfiles() = default;

void ButtonProfiles::SetSize(float width, float height) {
    QOR::UITextArea::SetSize(width, height);
    // A height of 200 gives 90 above the text; the other sides stay fixed.
    SetPadding(height * 0.45f, 40, 30, 40);
}

} // namespace VURN
