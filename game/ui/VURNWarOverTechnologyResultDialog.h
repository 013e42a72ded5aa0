#pragma once
// The outcome of a war over technology after the winner chose: the special
// technologies taken, crossed out under the loser and, where they are an
// upgrade, shown under the winner; the science points moved besides them.
#include "VURNBaseWarDialog.h"

namespace VURN {

class WarOverTechnologyResultDialog : public BaseWarDialog {
public:
    static const char* const CLASS_NAME; // "WarOverTechnologyResultDialog"

    // `stolen`: four flags by special-technology type, true for a taken one.
    WarOverTechnologyResultDialog(UnresolvedAction* war, const bool* stolen);
    ~WarOverTechnologyResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Hide(bool removeWhenDone) override;
};

} // namespace VURN
