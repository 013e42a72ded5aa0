#pragma once
// A fixed confirmation panel with a question and two buttons (cancel and
// drop), shown and hidden with a scale animation. It reacts to no gesture
// itself: its owner handles taps on the two buttons.
#include "QORBMLabel.h"

namespace QOR {

class DropConfirmDialog : public Area {
public:
    DropConfirmDialog();

    void Show(bool animated);
    void Hide(bool animated);

    BMLabel* GetMessageLabel() const { return messageLabel.get(); }
    Area* GetCancelButton() const { return cancelButton.get(); }
    BMLabel* GetCancelLabel() const { return cancelLabel.get(); }
    Area* GetDropButton() const { return dropButton.get(); }
    BMLabel* GetDropLabel() const { return dropLabel.get(); }

private:
    Brask::Ptr<Area> MakeButton(float x, const char* caption, Brask::Ptr<BMLabel>& label);

    Brask::Ptr<BMLabel> messageLabel;
    Brask::Ptr<Area> cancelButton;
    Brask::Ptr<BMLabel> cancelLabel;
    Brask::Ptr<Area> dropButton;
    Brask::Ptr<BMLabel> dropLabel;
};

} // namespace QOR
