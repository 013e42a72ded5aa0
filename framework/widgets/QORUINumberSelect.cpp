/*
 * Lays out two buttons around a number field and sends every change it makes through Show, which
 * applies the bounds, writes the field and tells the listeners if asked. The field's text is the
 * one store of the current value, so steps and reads parse that text again. Button presses and
 * submitted input come back to ProcessGesture, because the constructor registers this object as a
 * listener of all three children.
 */
#include "QORUINumberSelect.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace QOR {

const char* const UINumberSelect::CLASS_NAME = "UINumberSelect";

namespace {

// The leading decimal number of a text, clamped to the int range.
int ClampedNumber(const Brask::String& text) {
    errno = 0;
    // strtoll stops at the first character that is no digit, gives 0 when the text has no leading
    // number and saturates on overflow; so "12ab" becomes 12 and a row of twenty nines ends as
    // INT_MAX.
    const long long value = strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

} // namespace

UINumberSelect::UINumberSelect(int minimum, int maximum, int value, const Brask::String& minimumText,
                               const Brask::String& maximumText, int defaultNumber)
    : minimum(minimum), maximum(maximum), minimumText(minimumText), maximumText(maximumText),
      defaultNumber(defaultNumber) {
    input = new UIInputBox("", 255, 255, 255, 255, UITextArea::FIT_NONE, nullptr);
    input->SetInputType(UIInputBox::TYPE_NUMBER);
    input->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    input->RegisterListener(UIInputSubmitEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(input.get()));
    minus = new UITextButton("-", 150, 150, 150, 255, UITextArea::FIT_NONE, nullptr);
    plus = new UITextButton("+", 150, 150, 150, 255, UITextArea::FIT_NONE, nullptr);
    for (UITextButton* button : {minus.get(), plus.get()}) {
        button->RegisterListener(UIButtonEvent::CLASS_NAME, this);
        Add(Brask::RefCountedPtr<Component>(button));
    }
    Enable();
    // Comes last, because Show works on the field and on both buttons.
    SetNumber(value, false);
}

bool UINumberSelect::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UINumberSelect::SetSize(float width, float height) {
    const float third = width / 3;
    minus->SetSize(third, height);
    minus->SetPosition(0, 0);
    input->SetSize(third, height);
    input->SetPosition(third, 0);
    plus->SetSize(third, height);
    plus->SetPosition(2 * third, 0);
    UIComponent::SetSize(width, height);
}

int UINumberSelect::FieldNumber() const { return ClampedNumber(input->GetText()); }

int UINumberSelect::GetNumber() const {
    const Brask::String& shown = input->GetText();
    // A text standing for a bound yields the default number, not the bound: with minimum 0,
    // minimum text "None" and default -1, a field showing "None" reads as -1.
    if (shown.isEmpty() || shown == minimumText || shown == maximumText)
        return defaultNumber;
    return FieldNumber();
}

void UINumberSelect::Show(int value, bool lower, bool upper, bool notify) {
    // Both come back first, and the tests below switch off the one that has reached its end. With
    // bounds 0 to 10, no texts and both tests on, 15 is shown as 10 with plus disabled.
    minus->Enable();
    plus->Enable();
    bool done = false;
    if (lower && value <= minimum) {
        minus->Disable();
        if (!minimumText.isEmpty()) {
            input->SetText(minimumText.c_str());
            done = true;
        } else {
            value = minimum;
        }
    }
    // Skipped once the minimum text is shown, so that text wins when the two bounds are equal.
    // Without it, the value raised to the minimum is still tested here.
    if (!done && upper && value >= maximum) {
        plus->Disable();
        if (!maximumText.isEmpty()) {
            input->SetText(maximumText.c_str());
            done = true;
        } else {
            value = maximum;
        }
    }
    if (!done)
        input->SetText(Brask::String::Format("%d", value).c_str());
    if (notify)
        InvokeListeners(UINumberChangedEvent::CLASS_NAME, &changedEvent);
}

void UINumberSelect::SetNumber(int value, bool notify) { Show(value, true, true, notify); }

bool UINumberSelect::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    // Read before Show rewrites the field. Without the isEmpty tests a bound that has no text
    // would seem to be shown whenever the field is empty.
    const bool showsMaximumText = !maximumText.isEmpty() && input->GetText() == maximumText;
    const bool showsMinimumText = !minimumText.isEmpty() && input->GetText() == minimumText;
    const bool empty = input->GetText().isEmpty();
    if (event->Is(UIButtonEvent::CLASS_NAME)) {
        // Both buttons come back first, whoever sent the event.
        minus->Enable();
        plus->Enable();
        if (sender == static_cast<Brask::GestureAccepter*>(minus.get())) {
            // Saturating: the field may hold the int range's ends, where a
            // step past them would overflow.
            const int field = FieldNumber();
            // The maximum text holds no number to step from, so the bound itself is used: with
            // maximum 10 the step gives 9.
            const int candidate =
                showsMaximumText ? maximum - 1 : (empty ? 0 : (field == INT_MIN ? field : field - 1));
            Show(candidate, true, false, true);
            return true;
        }
        if (sender == static_cast<Brask::GestureAccepter*>(plus.get())) {
            const int field = FieldNumber();
            // The mirror of the minus step: from the minimum text with minimum 0 it gives 1.
            const int candidate =
                showsMinimumText ? minimum + 1 : (empty ? 0 : (field == INT_MAX ? field : field + 1));
            Show(candidate, false, true, true);
            return true;
        }
        return false;
    }
    if (event->Is(UIInputSubmitEvent::CLASS_NAME)) {
        // Submitted input meets both bounds, and the listeners are told even if the number stays
        // the same.
        Show(empty ? 0 : FieldNumber(), true, true, true);
        return true;
    }
    return false;
}

} // namespace QOR
