#include "QORUITextArea.h"

#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const UITextArea::CLASS_NAME = "UITextArea";

UITextArea::UITextArea() { InitTextArea("", FIT_NONE, nullptr); }

UITextArea::UITextArea(const char* value, TextfitType fit, const char* font) { InitTextArea(value, fit, font); }

UITextArea::UITextArea(const Brask::String& value, TextfitType fit, const char* font) {
    InitTextArea(value.c_str(), fit, font);
}

UITextArea::UITextArea(const char* value, Brask::Texture* texture, TextfitType fit, const char* font)
    : UIComponent(texture) {
    InitTextArea(value, fit, font);
}

UITextArea::UITextArea(const char* value, const char* image, TextfitType fit, const char* font)
    : UIComponent(image) {
    InitTextArea(value, fit, font);
}

UITextArea::UITextArea(const char* value, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                       const char* font)
    : UIComponent(r, g, b, a) {
    InitTextArea(value, fit, font);
}

void UITextArea::InitTextArea(const char* value, TextfitType fit, const char* font) {
    text = value ? value : "";
    textFit = fit;
    fontName = font ? font : "";
    Enable(); // the first layout makes the label
    UITextArea::SetTextColor(CIwColour(0, 0, 0, 255));
}

bool UITextArea::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UITextArea::UpdateUIState() { UpdateLabel(padding); }

void UITextArea::SetText(const char* value) {
    const Brask::String next(value ? value : "");
    if (!(next == text))
        text = next;
    UpdateLabel(padding);
}

void UITextArea::SetHtml(bool markup) {
    textMode = markup ? Brask::TEXT_MODE_RICH : Brask::TEXT_MODE_PLAIN;
    UpdateLabel(padding);
}

void UITextArea::SetFont(const char* font) {
    fontName = font ? font : "";
    if (textLabel)
        textLabel->SetFont(fontName.c_str());
    UpdateLabel(padding);
}

void UITextArea::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    UpdateLabel(padding);
}

void UITextArea::SetPadding(float top, float right, float bottom, float left) {
    SetPadding(LayoutPadding{LayoutSize(top, false), LayoutSize(right, false), LayoutSize(bottom, false),
                             LayoutSize(left, false)});
}

void UITextArea::SetPadding(const LayoutPadding& value) {
    padding = value;
    UpdateLabel(padding);
}

void UITextArea::SetPaddingTop(const LayoutSize& value) {
    padding.top = value;
    UpdateLabel(padding);
}

void UITextArea::SetPaddingRight(const LayoutSize& value) {
    padding.right = value;
    UpdateLabel(padding);
}

void UITextArea::SetPaddingBottom(const LayoutSize& value) {
    padding.bottom = value;
    UpdateLabel(padding);
}

void UITextArea::SetPaddingLeft(const LayoutSize& value) {
    padding.left = value;
    UpdateLabel(padding);
}

void UITextArea::SetTextColor(const CIwColour& colour) {
    textColor = colour;
    if (textLabel)
        textLabel->SetColor(colour);
}

void UITextArea::SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { SetTextColor(CIwColour(r, g, b, a)); }

void UITextArea::SetMultiline(Brask::TextStyle::Multiline mode) {
    if (textLabel)
        textLabel->SetMultiline(mode);
}

void UITextArea::SetTextfitType(TextfitType fit) {
    textFit = fit;
    UpdateLabel(padding);
}

void UITextArea::SetDefaultFontSize() {
    if (textLabel)
        textLabel->SetFontSize2Scale(textLabel->GetDefaultFontSize2Scale());
}

void UITextArea::Init() {
    UpdateUIState();
    SetTextColor(CIwColour(0, 0, 0, 255));
}

void UITextArea::PaddingValues(const LayoutPadding& value, float out[4]) const {
    const float width = GetWidth(), height = GetHeight();
    out[0] = value.top.GetValue(height);
    out[1] = value.right.GetValue(width);
    out[2] = value.bottom.GetValue(height);
    out[3] = value.left.GetValue(width);
}

void UITextArea::ShrinkToFit(BMLabel& label, TextfitType fit) {
    if (fit == FIT_SHRINK_TEXT) {
        label.SetFontSize2Scale(int(label.GetHeight()));
        label.ResizeTextToFitBMLabel();
    } else if (fit == FIT_SHRINK_IF_OVERFLOW) {
        label.ResizeTextToFitBMLabel(); // a text that fits keeps its size
    }
}

void UITextArea::UpdateLabel(LayoutPadding value) {
    if (fontName.isEmpty())
        if (UIManager* manager = UIManager::GetInstance())
            if (const char* font = manager->GetDefaultFont())
                fontName = font;
    float side[4];
    PaddingValues(value, side);
    const float top = side[0], right = side[1], bottom = side[2], left = side[3];
    const float width = GetWidth(), height = GetHeight();
    const float innerWidth = std::max(width - left - right, 0.0f);
    const float innerHeight = std::max(height - top - bottom, 0.0f);
    if (textLabel) {
        textLabel->SetPosition(left, top);
        textLabel->SetSize(innerWidth, innerHeight);
    } else {
        textLabel = new BMLabel(fontName.c_str(), left, top, innerWidth, innerHeight, text.c_str(), true);
        textLabel->SetFontSize2Scale(textLabel->GetDefaultFontSize2Scale());
        textLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        textLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        textLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
        textLabel->SetColor(textColor);
        Add(Brask::RefCountedPtr<Component>(textLabel.get()));
    }
    // Each layout starts again from the requested size, undoing a fit.
    textLabel->SetFontSize2Scale(textLabel->GetExplicitFontSize());
    textLabel->SetText(text, textMode);
    switch (textFit) {
    case FIT_SHRINK_TEXT:
    case FIT_SHRINK_IF_OVERFLOW: ShrinkToFit(*textLabel, textFit); break;
    case FIT_ADJUST_WIDTH: {
        textLabel->CheckMinimalRealHeight();
        // The component's own size: no second layout.
        Component::SetSize(left + textLabel->GetTextWidth() + right, height);
        textLabel->CheckMinimalRealHeight();
        textLabel->SetSize(textLabel->GetTextWidth(), textLabel->GetHeight());
        break;
    }
    default: break;
    }
}

} // namespace QOR
