#pragma once
// A small count badge: a picture with a number on it, shown only while the
// number is above 0. When the number grows the digits pop from a larger
// size back to their own.
#include "QORArea.h"
#include "QORUITextArea.h"

namespace QOR {

class NotifCircle : public Area {
public:
    static const char* const CLASS_NAME; // "NotifCircle"

    // Number -1, invisible.
    explicit NotifCircle(const Brask::String& texture);
    // The number shown at once, without animation.
    NotifCircle(int number, const Brask::String& texture);
    ~NotifCircle() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Sizes the circle and fits the digits to it.
    void SetSize(float width, float height) override;

    // Shows `number`; visible only above 0. Pops with `animate` when the
    // number grew from an earlier one.
    void SetNumber(int number, bool animate);
    // Visible when the number is above 0; never hides.
    void SetVisibleIfShould();

    int GetNumber() const { return number; }
    UITextArea* GetLabel() const { return label.get(); }

private:
    int number = -1;
    Brask::Ptr<UITextArea> label;
};

} // namespace QOR
