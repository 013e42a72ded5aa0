#include "VURNSettingsButton.h"

#include "VURNFontKeys.h"

namespace VURN {

SettingsButton::SettingsButton(const char* caption, const char* image)
    : QOR::UITextButton(caption, "common/frames/normal_but.png", FIT_SHRINK_TEXT, FontKeys::kTitle) {
    SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    SetBgType(QOR::Area::Bg9Patch);
    Set9PatchUV(0.3f, 0.7f, 0.3f, 0.7f);
    // Light ink on the dark wood, as the menu's wooden buttons write.
    SetTextColor(CIwColour{236, 221, 192, 255});
    icon = new QOR::Area(image, QOR::Area::BgImage);
    icon->SetPivot(0.5f, 0.5f);
    Add(icon, 0, 0);
}

SettingsButton::~SettingsButton() = default;

void SettingsButton::SetIconTexture(const char* image) {
    icon->SetTexture(image);
    icon->SetVisible(true);
}

void SettingsButton::SetSize(float width, float height) {
    QOR::UITextButton::SetSize(width, height);
    if (!icon)
        return;
    const float side = height * 0.7f;
    icon->SetSize(side, side);
    icon->SetPosition(height * 0.6f, height * 0.5f);
    // The caption sizes its font to its own height: keep it inside the
    // picture's rim rather than the whole button.
    SetPadding(height * 0.22f, height * 0.15f, height * 0.22f, height * 1.1f);
}

} // namespace VURN
