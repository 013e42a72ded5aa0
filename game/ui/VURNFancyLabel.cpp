#include "VURNFancyLabel.h"

#include "VURNFontKeys.h"

namespace VURN {

namespace {
// The share of the banner's height the ribbon takes inside its gold lines.
constexpr float kRibbonShare = 0.5f;
constexpr float kLift = 0.2f;
} // namespace

FancyLabel::FancyLabel() : FancyLabel(400, kDesignHeight) {}

FancyLabel::FancyLabel(float width, float height) : FancyArea(NoInit{}) { FancyLabel::Init(width, height); }

FancyLabel::~FancyLabel() = default;

void FancyLabel::Init(float width, float height) {
    if (!GetLeftEnd())
        FancyArea::Init(width, height);
    if (label)
        label->RemoveFromParent();
    // A placeholder until the owner gives the heading its text.
    label = new QOR::BMLabel(FontKeys::kTitle, kEndWidth / 2, 0, width - kEndWidth, height, "Super Nadpis", true);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetTextAutoresizing(true);
    label->SetColor(51, 29, 11, 255);
    label->SetFontSize2Scale(45);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    Add(label);
    SetSize(width, height);
}

void FancyLabel::SetSize(float width, float height) {
    FancyArea::SetSize(width, height);
    if (!label)
        return;
    const float inset = kEndWidth * height / kDesignHeight / 3;
    // The text keeps to the ribbon between its gold lines: on the whole
    // height its descenders ran into the lower rule. The title font keeps
    // room for accents above its capitals, so a line's letters stand low
    // in its box and its descenders hang below it: the box is lifted by a
    // fifth of the ribbon.
    const float ribbon = height * kRibbonShare;
    label->SetPosition(inset, (height - ribbon) / 2 - ribbon * kLift);
    label->SetSize(GetWidth() - 2 * inset, ribbon);
}

void FancyLabel::SetText(const Brask::String& text) {
    if (label)
        label->SetText(text.c_str());
}

} // namespace VURN
