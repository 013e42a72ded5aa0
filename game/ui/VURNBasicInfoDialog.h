#pragma once
// An information dialog of a given size: a title bar, room for a picture
// or a text, and a round OK button on the lower edge. Tapping OK closes
// it and finishes the state that waits for it.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class BasicInfoDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "BasicInfoDialog"

    // `title` is the shown title text (already looked up).
    BasicInfoDialog(const Brask::String& title, float width, float height);
    ~BasicInfoDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // A tap on OK closes the dialog; every other gesture goes to the base.
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    // Finishes the waiting state and hides the dialog for good.
    void Close();

    const Brask::String& GetTitle() const { return title; }
    ButtonRound* GetOkButton() const { return okButton.get(); }

private:
    Brask::String title;
    Brask::Ptr<ButtonRound> okButton;
};

} // namespace VURN
