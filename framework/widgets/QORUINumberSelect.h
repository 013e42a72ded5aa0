#pragma once
// An integer between a minimum and a maximum edited with a "-" button, a
// number field and a "+" button; at either end it may show a text instead
// of the number. Tells its listeners "UINumberChangedEvent" after every
// change it makes.
#include "QORUIInputBox.h"

namespace QOR {

class UINumberSelect : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UINumberSelect"

    UINumberSelect(int minimum, int maximum, int value, const Brask::String& minimumText,
                   const Brask::String& maximumText, int defaultNumber);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool IsFocusable() const override { return true; }
    void SetSize(float width, float height) override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    void SetNumber(int value, bool notify);
    // The default number while the field shows no number.
    int GetNumber() const;

    UITextButton* GetMinusButton() const { return minus.get(); }
    UITextButton* GetPlusButton() const { return plus.get(); }
    UIInputBox* GetInputBox() const { return input.get(); }

protected:
    // The field as a number clamped to the int range; 0 when empty.
    int FieldNumber() const;
    // The steps of showing a number that apply the lower and upper bounds.
    void Show(int value, bool lower, bool upper, bool notify);

    int32_t minimum;
    int32_t maximum;
    Brask::String minimumText;
    Brask::String maximumText;
    int32_t defaultNumber;
    Brask::Ptr<UITextButton> minus;
    Brask::Ptr<UITextButton> plus;
    Brask::Ptr<UIInputBox> input;
    UINumberChangedEvent changedEvent;
};

} // namespace QOR
