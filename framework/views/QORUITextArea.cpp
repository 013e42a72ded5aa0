#include "QORUITextArea.h"

#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const UITextArea::CLASS_NAME = "UITextArea";
const char* const UITextButton::CLASS_NAME = "UITextButton";

UITextArea::UITextArea() { InitTextArea("", FIT_NONE, nullptr); }

UITextArea::UITextArea(const char* value, TextfitType fit, const char* font) { InitTextArea(value, fit, font); }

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
    if (!font)
        if (UIManager* manager = UIManager::GetInstance())
            font = manager->GetDefaultFont();
    fontName = font ? font : "";
    Enable();
}

bool UITextArea::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UITextArea::SetText(const char* value) {
    const Brask::String next(value ? value : "");
    if (next == text && textLabel)
        return;
    text = next;
    UpdateLabel(padding);
}

void UITextArea::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    UpdateLabel(padding);
}

void UITextArea::SetPadding(float top, float right, float bottom, float left) {
    padding = LayoutPadding{LayoutSize(top, false), LayoutSize(right, false), LayoutSize(bottom, false),
                            LayoutSize(left, false)};
    UpdateLabel(padding);
}

void UITextArea::SetPadding(const LayoutPadding& value) {
    padding = value;
    UpdateLabel(padding);
}

void UITextArea::SetTextColor(const CIwColour& colour) {
    textColor = colour;
    if (textLabel)
        textLabel->SetColor(colour);
}

void UITextArea::SetMultiline(int mode) {
    multiline = mode;
    if (textLabel)
        textLabel->SetMultiline(Brask::TextStyle::Multiline(mode));
}

void UITextArea::SetTextfitType(TextfitType fit) {
    textFit = fit;
    UpdateLabel(padding);
}

void UITextArea::ApplyTextFit(BMLabel& label, TextfitType fit) {
    switch (fit) {
    case FIT_SHRINK_TEXT:
        label.SetFontSize2Scale(int(label.GetHeight()));
        label.ResizeTextToFitBMLabel();
        break;
    case FIT_SHRINK_IF_OVERFLOW:
        if (label.GetTextWidth() > label.GetWidth() || label.GetTextHeight() > label.GetHeight())
            label.ResizeTextToFitBMLabel();
        break;
    case FIT_ADJUST_WIDTH: label.SetSize(label.GetTextWidth(), label.GetHeight()); break;
    case FIT_NONE:
    case FIT_SCROLL_IF_OVERFLOW: break;
    }
}

void UITextArea::UpdateLabel(LayoutPadding value) {
    if (!textLabel) {
        textLabel = new BMLabel();
        if (!fontName.isEmpty())
            textLabel->SetFont(fontName.c_str());
        textLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        textLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        textLabel->SetMultiline(Brask::TextStyle::Multiline(multiline));
        textLabel->SetColor(textColor);
        Add(Brask::RefCountedPtr<Component>(textLabel.get()));
    }
    const float width = GetWidth(), height = GetHeight();
    const float top = value.top.GetValue(height), right = value.right.GetValue(width);
    const float bottom = value.bottom.GetValue(height), left = value.left.GetValue(width);
    textLabel->SetPosition(left, top);
    textLabel->SetSize(std::max(width - left - right, 0.0f), std::max(height - top - bottom, 0.0f));
    textLabel->SetText(text, textMode);
    ApplyTextFit(*textLabel, textFit);
}

UITextButton::UITextButton() : UITextArea("", FIT_NONE, nullptr) { UpdateUIState(); }

UITextButton::UITextButton(const char* value, const char* imageName, TextfitType fit, const char* fontName)
    : UITextArea(value, imageName, fit, fontName) {
    UpdateUIState();
}

UITextButton::UITextButton(const char* value, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                           const char* fontName)
    : UITextArea(value, r, g, b, a, fit, fontName) {
    UpdateUIState();
}

bool UITextButton::Is(const char* className) const { return className == CLASS_NAME || UITextArea::Is(className); }

void UITextButton::UpdateUIState() { AcceptTap(!enabled); }

bool UITextButton::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!enabled || sender != static_cast<Brask::GestureAccepter*>(this) || !event ||
        !event->Is(Brask::TapGestureEvent_ClassName))
        return false;
    InvokeListeners(UIButtonEvent::CLASS_NAME, &buttonEvent);
    return true;
}

} // namespace QOR
