/*
 * Shows a cost and a text side by side on one button. A caller sets the cost, asks
 * GetCostRequiredWidth how much room it needs and hands a width to SetCostWidth, which arranges
 * both labels. Setting a cost or a size alone moves nothing, so the width has to be set again
 * afterwards.
 */
#include "VURNButtonWithCost.h"

#include "VURNFontKeys.h"
#include "VURNStrings.h"

namespace VURN {

const char* const ButtonWithCost::CLASS_NAME = "ButtonWithCost";

ButtonWithCost::ButtonWithCost() {
    SetBgType(QOR::Area::Bg3Patch);
    Set3PatchU(0.3333f, 0.6667f);
    SetImages("common/ButtonAction1.png", "common/ButtonAction1Pressed.png", "common/ButtonAction1Disabled.png");
    // The base constructor ran without image names; this call brings up the picture.
    SetNormal();
    costLabel = MakeLabel(false);
    textLabel = MakeLabel(true);
}

ButtonWithCost::~ButtonWithCost() = default;

bool ButtonWithCost::Is(const char* className) const { return className == CLASS_NAME || Button::Is(className); }

// Both labels start over the whole inner area and overlap until Arrange separates them. Only the
// text label wraps and shrinks to fit.
Brask::Ptr<QOR::BMLabel> ButtonWithCost::MakeLabel(bool multiline) {
    Brask::Ptr<QOR::BMLabel> made(new QOR::BMLabel(FontKeys::kCost, innerMarginX, innerMarginY,
                                                   GetWidth() - 2 * innerMarginX, GetHeight() - 2 * innerMarginY,
                                                   "", true));
    made->SetVAlign(Brask::TextStyle::V_MIDDLE);
    made->SetHAlign(Brask::TextStyle::H_LEFT);
    made->SetFontSize2Scale(int(fontSize));
    made->SetColor(243, 229, 197, 255);
    if (multiline) {
        made->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
        made->SetTextAutoresizing(true);
    }
    Add(made);
    return made;
}

void ButtonWithCost::SetAlpha(uint8_t alpha) {
    CIwColour colour = GetColor();
    colour.a = alpha;
    SetColor(colour);
}

void ButtonWithCost::SetNormal() {
    Button::SetNormal();
    SetAlpha(255);
}

void ButtonWithCost::SetDisabled() {
    Button::SetDisabled();
    // Has to follow the base call, which sets full white when it leaves the pushed-auto look. 191
    // of 255 is about 75 percent.
    SetAlpha(191);
}

void ButtonWithCost::SetCost(const Brask::String& value) {
    cost = value;
    if (costLabel)
        costLabel->SetText(cost, Brask::TEXT_MODE_RICH);
}

void ButtonWithCost::SetText(const Brask::String& value) {
    // The text is kept as given; only the shown copy has its inks changed.
    text = value;
    // The card kinds' inks are made for the log's dark ground; some are too
    // dark for the button's brown.
    Brask::String shown = value;
    LightenMessageInks(shown);
    if (textLabel)
        textLabel->SetText(shown, Brask::TEXT_MODE_RICH);
}

void ButtonWithCost::SetFontSize(float size) {
    fontSize = size;
    // The labels take whole sizes: 47.8 is shown as 47.
    for (QOR::BMLabel* each : {costLabel.get(), textLabel.get()})
        if (each)
            each->SetFontSize2Scale(int(size));
}

// An empty cost needs 0, the very width at which Arrange hides the cost label.
float ButtonWithCost::GetCostRequiredWidth() {
    if (cost.isEmpty() || !costLabel)
        return 0;
    costLabel->CheckMinimalRealHeight();
    return costLabel->GetTextWidth();
}

void ButtonWithCost::SetCostWidth(float width) {
    costWidth = width;
    Arrange();
}

void ButtonWithCost::Arrange() {
    const float innerHeight = GetHeight() - 2 * innerMarginY;
    costLabel->SetVisible(costWidth != 0);
    if (costWidth == 0) {
        textLabel->SetPosition(innerMarginX, innerMarginY);
        textLabel->SetSize(GetWidth() - 2 * innerMarginX, innerHeight);
        return;
    }
    costLabel->SetPosition(innerMarginX, innerMarginY);
    costLabel->SetSize(costWidth, innerHeight);
    // With a margin of 20, a gap of 10 and a cost width of 80, the text would start at 110 and, on
    // a button 400 wide, get 270.
    const float textX = innerMarginX + costWidth + costGap;
    textLabel->SetPosition(textX, innerMarginY);
    textLabel->SetSize(GetWidth() - innerMarginX - textX, innerHeight);
}

} // namespace VURN
