/*
 * Adds a pressed and a checked flag to a text area and derives the look from them. Gestures and
 * SetChecked change the flags and then call UpdateUIState, which picks colour and name and goes on
 * to UpdateLabel, which places the icons and shows the matching one. A state change that skips
 * UpdateUIState would leave the old look on screen.
 */
#include "QORUICheckBox.h"

#include "BraskGestureEvent.h"
#include "QORPressDrag.h"

#include <algorithm>

namespace QOR {

const char* const UICheckBox::CLASS_NAME = "UICheckBox";
const char* const UICheckBoxEvent::CLASS_NAME = "UICheckBoxEvent";

UICheckBox::UICheckBox() : UITextArea("", FIT_NONE, nullptr) { Init(); }

UICheckBox::UICheckBox(const char* text, TextfitType fit, const char* font) : UITextArea(text, fit, font) { Init(); }

UICheckBox::UICheckBox(const char* text, Brask::Texture* texture, TextfitType fit, const char* font)
    : UITextArea(text, texture, fit, font) {
    Init();
}

UICheckBox::UICheckBox(const char* text, const char* image, TextfitType fit, const char* font)
    : UITextArea(text, image, fit, font) {
    Init();
}

UICheckBox::UICheckBox(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit,
                       const char* font)
    : UITextArea(text, r, g, b, a, fit, font) {
    // Copies the background colour set by the base constructor. This must precede the first
    // UpdateUIState, which writes normalColor back into the background and would otherwise paint
    // the white default.
    InitColours();
    Init();
}

UICheckBox::~UICheckBox() = default;

// Compares addresses, not letters: callers pass the CLASS_NAME constant itself.
bool UICheckBox::Is(const char* className) const { return className == CLASS_NAME || UITextArea::Is(className); }

void UICheckBox::Init() {
    SetComponentId("UICHECKBOX");
    pressed = false;
    checked = false;
    Enable();
}

CIwColour UICheckBox::Highlight(const CIwColour& c) {
    // The sums are made as int, so they cannot wrap before the cap: 40 becomes 40 + 80 = 120, and
    // 100 becomes 300, capped to 255. A value of 0 stays 0, so a black background gets no
    // brighter. Alpha is lifted in the same way.
    auto lift = [](uint8_t v) { return uint8_t(std::min(v + std::min(2 * v, 255), 255)); };
    return CIwColour(lift(c.r), lift(c.g), lift(c.b), lift(c.a));
}

void UICheckBox::InitColours() {
    baseColor = normalColor = bgColor;
    highlightColor = Highlight(bgColor);
}

void UICheckBox::SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { SetBgColor(CIwColour(r, g, b, a)); }

void UICheckBox::SetBgColor(const CIwColour& colour) {
    baseColor = colour;
    highlightColor = Highlight(colour);
    normalColor = colour;
    // Carries the new colour into the background, according to the present state.
    UpdateUIState();
}

void UICheckBox::SetChecked(bool value) {
    checked = value;
    UpdateUIState();
}

void UICheckBox::UpdateUIState() {
    if (enabled) {
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    } else {
        ClearAcceptingEvent();
    }
    const bool lit = pressed || checked;
    // Disabled wins over lit, so a checked box that is disabled turns grey as well. With another
    // background type the colour is left alone.
    if (bgType == BgColor)
        bgColor = !enabled ? CIwColour(100, 100, 100, 255) : lit ? highlightColor : normalColor;
    SetName(!enabled ? "disabled" : lit ? "checked" : "unchecked");
    // Also needed when only the checked flag changed, because UpdateLabel switches the icons'
    // visibility.
    UpdateLabel(padding);
}

void UICheckBox::UpdateLabel(LayoutPadding value) {
    if (uncheckedIcon && checkedIcon) {
        const float height = GetHeight();
        const float top = value.top.GetValue(height), bottom = value.bottom.GetValue(height);
        const float left = value.left.GetValue(GetWidth());
        // With a height of 60 and 5 padding at top and bottom the icons are 50 square. A left
        // padding of 10 and an offset of 8 then give the text a left padding of 50 + 10 + 8 = 68.
        // The icons themselves stand at x 0. The padding is a copy, so the widening does not add
        // up over repeated calls.
        const float side = height - top - bottom;
        value.left = LayoutSize(side + left + iconLabelOffset, false);
        uncheckedIcon->SetPosition(0, top);
        uncheckedIcon->SetSize(side, side);
        checkedIcon->SetPosition(uncheckedIcon->GetX(), uncheckedIcon->GetY());
        checkedIcon->SetSize(side, side);
        checkedIcon->SetVisible(checked);
        uncheckedIcon->SetVisible(!checked);
    }
    UITextArea::UpdateLabel(value);
}

void UICheckBox::SetIcon(const Brask::String& unchecked, const Brask::String& checkedImage) {
    // The icons are made as a pair, so there are either both or none.
    if (uncheckedIcon && checkedIcon) {
        uncheckedIcon->SetTexture(unchecked.c_str());
        checkedIcon->SetTexture(checkedImage.c_str());
    } else {
        uncheckedIcon = new Area(unchecked.c_str(), BgImage);
        checkedIcon = new Area(checkedImage.c_str(), BgImage);
        Add(Brask::RefCountedPtr<Component>(uncheckedIcon.get()));
        Add(Brask::RefCountedPtr<Component>(checkedIcon.get()));
    }
    UpdateLabel(padding);
}

bool UICheckBox::ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    // Taps and drag moves are answered but change nothing; the toggle hangs on the press and
    // release that TrackPress reports.
    if (event->Is(Brask::TapGestureEvent_ClassName) || event->Is(Brask::DragMoveGestureEvent_ClassName))
        return true;
    CIwFVec2 at;
    switch (TrackPress(*this, *event, at)) {
    case PressStep::None: return false;
    case PressStep::Pressed:
        pressed = true;
        UpdateUIState();
        return true;
    case PressStep::Released: break;
    }
    // Cleared for a release anywhere, or the box would stay lit after the finger slid off it.
    pressed = false;
    // A release beside the box only restores its look.
    if (!IsOn(at.x, at.y)) {
        UpdateUIState();
        return true;
    }
    checked = !checked;
    UpdateUIState();
    // Listeners are told last, so they already find the new state and look; their answer becomes
    // the result.
    return InvokeListeners(UICheckBoxEvent::CLASS_NAME, &checkBoxEvent);
}

} // namespace QOR
