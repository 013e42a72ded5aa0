#pragma once
// The question before a turn ends with actions left or warnings pending.
// Here: the dialog the board builds hidden at load, with its confirm and
// cancel buttons; its list of warnings comes with the end of turn.
#include "VURNButtonRound.h"
#include "VURNDialog.h"

namespace VURN {

class ConfirmEndTurnDialog : public Dialog {
public:
    static const char* const CLASS_NAME; // "ConfirmEndTurnDialog"

    ConfirmEndTurnDialog();
    ~ConfirmEndTurnDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    ButtonRound* GetCancelButton() const { return cancelButton.get(); }

private:
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> cancelButton;
};

} // namespace VURN
