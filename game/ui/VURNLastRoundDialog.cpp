/*
 * Builds an information dialog of fixed size from two looked-up game texts and hands it to the
 * caller.
 */
#include "VURNLastRoundDialog.h"

#include "VURNRulesText.h"

namespace VURN {

Brask::Ptr<BasicInfoDialog> MakeLastRoundDialog() {
    Brask::Ptr<BasicInfoDialog> dialog(
        new BasicInfoDialog(GameText("dt_last_turn"), kLastRoundDialogWidth, kLastRoundDialogHeight));
    dialog->PutTextLabel(GameText("dt_last_turn_info"));
    return dialog;
}

} // namespace VURN
