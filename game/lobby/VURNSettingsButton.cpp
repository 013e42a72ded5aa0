/*
 * Dresses the framework's text button in the settings pictures and hangs an optional icon in it.
 * Both the icon square and the caption's padding are derived from the height, so they are worked
 * out afresh in each SetSize.
 */
#include "VURNSettingsButton.h"

#include "VURNFontKeys.h"

namespace VURN {

SettingsButton::SettingsButton(const char* caption, const char* image)
    : QOR::UITextButton(caption, "settings/button.png", FIT_SHRINK_TEXT, FontKeys::kTitle) {
    SetBgType(QOR::Area::Bg3Patch);
    Set3PatchU(0.38f, 0.62f);
    SetPressedTexture(Brask::String("settings/button_pushed.png"));
    // The null test has to come first, as the second test reads the first character.
    if (image && *image) {
        icon = QOR::Area::CreateImage(image);
        icon->SetBgType(QOR::Area::BgImage);
        Add(icon, 0, 0);
    }
    SetTextColor(CIwColour{232, 220, 192, 255});
    UpdateLabel(GetPadding());
}

SettingsButton::~SettingsButton() = default;

void SettingsButton::SetIconTexture(const char* image) {
    if (!icon)
        return;
    icon->SetTexture(image);
    icon->SetBgType(QOR::Area::BgImage);
}

void SettingsButton::SetSize(float width, float height) {
    QOR::UITextButton::SetSize(width, height);
    float left = 35;
    if (icon) {
        const float side = 0.75f * height;
        const float r = (height - side) / 2 - height / 40;
        icon->SetSize(side, side);
        icon->SetPosition(r, r);
        left = side;
    }
    // At height 160 the upper and lower padding are 43 and 57, which leaves 60 for the caption.
    SetPadding((height - 60) / 2 - 7, 35, (height - 60) / 2 + 7, left);
}

} // namespace VURN
