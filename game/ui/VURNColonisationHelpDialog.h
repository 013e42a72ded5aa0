#pragma once
// The colonisation rules in force, explained: opened from the bidding
// dialog's help button (or once by itself), it grows out of and shrinks
// back into that button.
#include "VURNBasicInfoDialog.h"

namespace VURN {

class ColonisationHelpDialog : public BasicInfoDialog {
public:
    static const char* const CLASS_NAME; // "ColonisationHelpDialog"

    ColonisationHelpDialog(bool digitalRules, CIwFVec2 closedPosition);
    ~ColonisationHelpDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    CIwFVec2 GetClosedPosition() override { return closedPosition; }

private:
    CIwFVec2 closedPosition;
};

} // namespace VURN
