/*
 * Creates a stretchable picture, an icon and a label once and leaves sizes, placement and colours
 * to Layout. Layout has to run again whenever the size, the pressed state or the kind of button
 * changes, since it also picks the picture and the ink.
 */
#include "VURNSettingsArea.h"

#include "VURNFontKeys.h"

namespace VURN {

const char* const SettingsArea::CLASS_NAME = "SettingsArea";

SettingsArea::SettingsArea() : QOR::Area(QOR::Area::BgNone) {
    background = QOR::Area::Create3Patch("settings/button.png", 0.38f, 0.62f);
    Add(background, 0, 0);
    icon = QOR::Area::CreateImage("settings/rules_boardgame.png");
    icon->SetBgType(QOR::Area::BgImage);
    Add(icon, 0, 0);
    label = new QOR::UITextArea("label", QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle);
    label->SetTextColor(232, 220, 192, 255);
    label->GetTextLabel()->SetFontSize2Scale(45);
    Add(label, 0, 0);
}

SettingsArea::~SettingsArea() {
    label = nullptr;
    icon = nullptr;
    background = nullptr;
}

// Compares pointers, not characters: only the CLASS_NAME constant itself matches here, and any
// other name goes on to the base class.
bool SettingsArea::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

void SettingsArea::Layout(float width, float height, bool pressed, bool fullButton) {
    SetSize(width, height);
    background->SetSize(width, height);
    background->SetPosition(0, 0);
    const float side = 0.75f * height;
    // At height 160 the icon is 120 square and sits at 16, the even margin of 20 less 4.
    const float r = fullButton ? 0 : (height - side) / 2 - height / 40;
    icon->SetSize(side, side);
    icon->SetPosition(r, r);
    label->SetSize(width, height);
    label->SetPosition(0, 0);
    // The upper and lower padding add up to height - 55, which leaves a band of 55 for the text.
    // At height 160 the left padding is 140, just past the icon's end at 136.
    label->SetPadding((height - 55) / 2 - 7, 35, (height - 55) / 2 + 7, fullButton ? 35 : side + 20);
    if (fullButton)
        background->SetTexture(pressed ? "settings/button_full_pushed.png" : "settings/button_full.png");
    else
        background->SetTexture(pressed ? "settings/button_pushed.png" : "settings/button.png");
    // The full-width pictures are light gold: the pale ink of the dark face
    // would stand on them at 1.4 : 1 and could not be read, so they take
    // the dark ink of the captions (8 : 1).
    if (fullButton)
        label->SetTextColor(51, 29, 11, 255);
    else
        label->SetTextColor(232, 220, 192, 255);
}

} // namespace VURN
