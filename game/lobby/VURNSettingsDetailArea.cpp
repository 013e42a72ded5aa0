/*
 * Builds a card whose parts all hang in one background area, so that scaling and moving the
 * background carries the whole card along. The constructor creates the parts; one of two layout
 * methods then places them in unscaled units and ends by choosing the pictures for the selected
 * state. Texts and icon are filled in from outside through the getters.
 */
#include "VURNSettingsDetailArea.h"

#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"

namespace VURN {

namespace {

Brask::Ptr<QOR::Area> Image(const char* picture) {
    Brask::Ptr<QOR::Area> area(QOR::Area::CreateImage(picture));
    area->SetBgType(QOR::Area::BgImage);
    return area;
}

Brask::Ptr<QOR::UITextArea> TextArea(const char* text, QOR::UITextArea::TextfitType fit, int fontSize) {
    Brask::Ptr<QOR::UITextArea> area(new QOR::UITextArea(text, fit, FontKeys::kTitle));
    area->SetTextColor(255, 255, 255, 255);
    area->GetTextLabel()->SetFontSize2Scale(fontSize);
    return area;
}

// The card's rows: the title, the line under it, the description. The
// line once crossed the title's lower part (85 to 110 under a title box
// reaching to 100): each now ends where the next begins.
constexpr float kTitleTop = 12, kTitleHeight = 72;
// With the title ending at 84, the line runs from 88 to 98 and the description from 104 to 270,
// inside the card's height of 280. Changing one row means checking its neighbours, in both
// layouts.
constexpr float kLineTop = 88, kLineHeight = 10;
constexpr float kDescriptionTop = 104, kDescriptionHeight = 166;

} // namespace

SettingsDetailArea::SettingsDetailArea() : QOR::Area(QOR::Area::BgNone) {
    background = QOR::Area::Create9Patch("settings/dropdown_bg.png", 0.2f, 0.8f, 0.2f, 0.8f);
    Add(background, 0, 0);
    frame = Image("settings/dropdown_frame.png");
    background->Add(frame, 0, 0);
    icon = Image("settings/rules_boardgame.png");
    background->Add(icon, 0, 0);
    separator = Image("achievements/separator.png");
    background->Add(separator, 0, 0);
    title = TextArea("label", QOR::UITextArea::FIT_SHRINK_TEXT, 50);
    background->Add(title, 0, 0);
    description = TextArea("", QOR::UITextArea::FIT_NONE, 45);
    description->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    background->Add(description, 0, 0);
    // The stamp's text is fetched once, here. Without a running game or its text table it stays
    // empty, and the card is still usable.
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr;
    warning = new QOR::UITextArea(common ? common->GetText("warn_message_soon").c_str() : "", 0, 0, 0, 200,
                                  QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle);
    warning->SetTextColor(255, 255, 255, 255);
    warning->GetTextLabel()->SetFontSize2Scale(45);
    // Neither layout method touches the stamp, so it stays hidden until a caller shows it through
    // GetWarning.
    warning->SetVisible(false);
    background->Add(warning, 0, 0);
}

// Lets go of the parts first and of the background that holds them last.
SettingsDetailArea::~SettingsDetailArea() {
    warning = nullptr;
    description = nullptr;
    title = nullptr;
    separator = nullptr;
    icon = nullptr;
    frame = nullptr;
    background = nullptr;
}

// Needs the card's own SetSize to have run, because the background is centred by GetWidth. `width`
// counts in unscaled units, before the scale s is applied. For a width of 1400 the background is
// 1080 wide, and with an icon the text column is 820.
void SettingsDetailArea::SetCommonVisual(float width, bool selected, bool withIcon, float fit) {
    const float x = width - 320;
    const float s = GameUIScaling() * fit;
    background->SetScaleXY(s, s);
    background->SetSize(x, 280);
    // The background is seen at x * s, so that is the width to centre: with a card 700 wide, x =
    // 1080 and s = 0.5, it starts at (700 - 540) / 2 = 80.
    background->SetPosition((GetWidth() - x * s) / 2, 10 * s);
    float column = x;
    frame->SetVisible(withIcon);
    icon->SetVisible(withIcon);
    if (withIcon) {
        frame->SetPosition(10, 10);
        frame->SetSize(260, 260);
        icon->SetPosition(60, 60);
        icon->SetSize(160, 160);
        column = x - 260;
    }
    title->SetPosition(x - column - 50, kTitleTop);
    title->SetSize(column, kTitleHeight);
    separator->SetPosition(x - column + column / 4 - 50, kLineTop);
    separator->SetSize(column / 2, kLineHeight);
    separator->SetAlpha(150);
    description->SetPosition(x - column - 50, kDescriptionTop);
    description->SetSize(column, kDescriptionHeight);
    description->SetPadding(5, 30, 30, 30);
    description->GetTextLabel()->SetFontSize2Scale(30);
    description->GetTextLabel()->SetTextAutoresizing(true);
    SetTextures(selected);
}

// Being selected shows in the background alone; the frame has the same picture in both states.
void SettingsDetailArea::SetTextures(bool selected) {
    if (selected) {
        background->SetTexture("settings/dropdown_bg_bright.png");
    } else {
        frame->SetTexture("settings/dropdown_frame.png");
        background->SetTexture("settings/dropdown_bg.png");
    }
}

// Reads nothing from the card's own size, unlike SetCommonVisual. The background covers 1080 by
// 280 units from an offset of 10, which leaves an even margin of 10 in a card of 1100 by 300 at
// the same scale.
void SettingsDetailArea::SetSlotTypeVisual(bool selected, float fit) {
    const float s = GameUIScaling() * fit;
    background->SetScaleXY(s, s);
    background->SetPosition(10 * s, 10 * s);
    background->SetSize(1080, 280);
    frame->SetVisible(false);
    icon->SetVisible(false);
    title->SetPosition(0, kTitleTop);
    title->SetSize(1080, kTitleHeight);
    title->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    // A quarter and a half of 1080, so the line is centred under the title.
    separator->SetPosition(270, kLineTop);
    separator->SetSize(540, kLineHeight);
    separator->SetAlpha(150);
    description->SetPosition(0, kDescriptionTop);
    description->SetSize(1080, kDescriptionHeight);
    description->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    description->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    description->SetPadding(10, 50, 50, 50);
    description->GetTextLabel()->SetFontSize2Scale(30);
    SetTextures(selected);
}

} // namespace VURN
