#pragma once
// The main menu's question whether to leave the game: a message over "yes"
// and "no" on the fancy window frame. "Yes" is also pressed by the
// "confirm" key (Enter); both answers close the dialog and report it.
#include "QORUIDialog.h"
#include "s3eKeyboard.h"

namespace VURN {

// The look shared by the menu's dialog buttons: the normal frame picture in
// three patches, light text, shrinking to fit.
void StyleDialogButton(QOR::UITextButton& button);

class ExitDialog : public QOR::UIConfirmDialogText {
public:
    // The name of the hot key that answers "yes".
    static const char* const CONFIRM_HOTKEY; // "confirm"

    ExitDialog();
    ~ExitDialog() override;

    void SetText(const Brask::String& text);
    void SetConfirmText(const Brask::String& text);
    void SetCancelText(const Brask::String& text);
    void SetSize(float width, float height) override;
    using QOR::UIConfirmDialogText::ProcessGesture;
    // A click on every button event, then the confirmation dialog's answer.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // The "confirm" key (Enter, either one) while shown presses "yes"; true
    // when it was that key.
    bool ProcessConfirmKey(const s3eKeyboardEvent& event);

private:
    float buttonWidth = 200;
};

} // namespace VURN
