#include "VURNConflictResults.h"

#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNShowInfoDialogState.h"
#include "VURNTutorialTools.h"
#include "VURNWarResultDialog.h"

namespace VURN {

bool ShowsConflictResults(GameSession* session, GameScene* scene) {
    const Game* game = GetVURNGame();
    // A table of computer players shows them too: the dialog state closes
    // by itself where nobody is at the table.
    return session && scene && !(game && game->IsHeadless()) && !session->ShouldSkipIfaceUpdates();
}

bool PushResultDialog(GameSession* session, GameScene* scene, Brask::Ptr<Dialog> dialog) {
    if (!session || !dialog)
        return false;
    session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ShowInfoDialogState(scene, dialog)), true);
    return true;
}

Brask::Ptr<Dialog> MakeWarResult(GameSession* session, GameScene* scene, UnresolvedAction* war) {
    if (!war || !session)
        return Brask::Ptr<Dialog>();
    if (ShowsConflictResults(session, scene))
        return Brask::Ptr<Dialog>(new WarResultDialog(war));
    // Without the dialog a tutorial waiting for the war would wait for ever.
    if (session->IsTutorial())
        session->TutorialSignal(TutorialSignals::kWarEvaluated);
    return Brask::Ptr<Dialog>();
}

} // namespace VURN
