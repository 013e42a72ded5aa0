#include "VURNBasicInfoDialog.h"

#include "BraskGestureEvent.h"

namespace VURN {

const char* const BasicInfoDialog::CLASS_NAME = "BasicInfoDialog";

BasicInfoDialog::BasicInfoDialog(const Brask::String& titleText, float width, float height) : title(titleText) {
    SetSize(width, height);
    CreateTitle(title.c_str(), false);
    okButton = new ButtonRound("OK", 250, ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    okButton->SetDrawLayer(7);
    okButton->SetAnimLayer(7);
    Add(okButton, width / 2, height - 20);
    okButton->AcceptTap(false);
}

BasicInfoDialog::~BasicInfoDialog() = default;

bool BasicInfoDialog::Is(const char* className) const { return className == CLASS_NAME || Dialog::Is(className); }

bool BasicInfoDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (target == okButton.get() && event && event->Is(Brask::TapGestureEvent_ClassName)) {
        okButton->SetPushedWithReturnToState(okButton->GetState(), 400);
        Close();
        return true;
    }
    return Dialog::ProcessGesture(target, event);
}

void BasicInfoDialog::Close() {
    FinishOwnerState();
    Hide(true);
}

} // namespace VURN
