#include "VURNResultDialog.h"

#include "BraskGestureEvent.h"

namespace VURN {

ResultDialog::ResultDialog(const Brask::String& title, const Brask::String& body) : titleText(title), text(body) {
    SetSize(1100, 700);
    CreateTitle(title.c_str(), true);
    PutTextLabel(body);
    okButton = new ButtonRound("OK", 300, ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    Add(okButton, 0.5f * GetWidth(), GetHeight());
    ChangeCloseButtonImageToX();
}

ResultDialog::~ResultDialog() = default;

bool ResultDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    const bool tap = event && event->Is(Brask::TapGestureEvent_ClassName);
    if (tap && (target == okButton.get() || target == GetMinimizeButton())) {
        Close();
        return true;
    }
    return target == this;
}

void ResultDialog::Close() {
    FinishOwnerState();
    if (IsShown())
        Hide(false);
}

} // namespace VURN
