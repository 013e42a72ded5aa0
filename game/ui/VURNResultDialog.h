#pragma once
// An information dialog that reports an outcome in a line of text. A tap on
// OK or on the close button finishes the state that shows it and hides the
// dialog.
#include "VURNBasicInfoDialog.h"

namespace VURN {

class ResultDialog : public BasicInfoDialog {
public:
    ResultDialog(const Brask::String& title, const Brask::String& text);
    ~ResultDialog() override;

    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    const Brask::String& GetTitleText() const { return GetTitle(); }
    const Brask::String& GetText() const { return text; }

protected:
    Brask::String text;
};

} // namespace VURN
