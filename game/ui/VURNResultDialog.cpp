/*
 * Extends the basic information dialog with one gesture of its own: a tap on the minimize button,
 * drawn as an X, calls Close.
 */
#include "VURNResultDialog.h"

#include "BraskGestureEvent.h"

namespace VURN {

ResultDialog::ResultDialog(const Brask::String& title, const Brask::String& body)
    : BasicInfoDialog(title, 1100, 700), text(body) {
    PutTextLabel(body);
    ChangeCloseButtonImageToX();
}

ResultDialog::~ResultDialog() = default;

// A null target is ruled out first, as it would equal a missing button.
bool ResultDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    // The close button closes it as OK does.
    if (target && target == GetMinimizeButton() && event && event->Is(Brask::TapGestureEvent_ClassName)) {
        Close();
        return true;
    }
    return BasicInfoDialog::ProcessGesture(target, event);
}

} // namespace VURN
