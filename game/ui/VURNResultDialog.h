#pragma once
// A dialog that reports an outcome: a title, a text and an OK button. A tap
// on OK or on the close button finishes the state that shows it and hides
// the dialog.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class ResultDialog : public Dialog {
public:
    ResultDialog(const Brask::String& title, const Brask::String& text);
    ~ResultDialog() override;

    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    // Finishes the owner state and hides the dialog.
    void Close();

    const Brask::String& GetTitleText() const { return titleText; }
    const Brask::String& GetText() const { return text; }
    ButtonRound* GetOkButton() const { return okButton.get(); }

protected:
    Brask::String titleText;
    Brask::String text;
    Brask::Ptr<ButtonRound> okButton;
};

} // namespace VURN
