// The event choice dialog of the decision being resolved, opened for this
// device's player over the board.
#include "VURNGameSessionStates.h"

#include "VURNEventChoiceDialog.h"
#include "VURNGameScene.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNUnresolvedAction.h"

namespace VURN {

void GameSession::PoliticsAndActions::CreateEventChoiceDialog() {
    UnresolvedAction* action = GetCurrentlyResolvedAction();
    Player* seat = actingPlayer.get();
    // Also while a saved game replays: a choice still open when the load
    // ends has no other way to its answer.
    if (!scene || !session || !action || !seat || seat != session->GetThisVURNPlayer())
        return;
    Brask::Ptr<EventChoiceDialog> dialog(new EventChoiceDialog(action, seat, scene));
    if (QOR::Area* root = scene->GetRootArea())
        root->Add(dialog);
    eventChoiceDialog = Brask::Ptr<Dialog>(dialog.get());
    scene->SetDialogForCurrentUnresolvedAction(eventChoiceDialog);
    dialog->Show();
}

} // namespace VURN
