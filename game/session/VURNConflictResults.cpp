#include "VURNConflictResults.h"

#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNShowInfoDialogState.h"

namespace VURN {

bool ShowsConflictResults(GameSession* session, GameScene* scene) {
    const Game* game = GetVURNGame();
    return session && scene && !(game && game->IsHeadless()) && !session->AreAllPlayersAIs() &&
           !session->ShouldSkipIfaceUpdates();
}

bool PushResultDialog(GameSession* session, GameScene* scene, Brask::Ptr<Dialog> dialog) {
    if (!session || !dialog)
        return false;
    session->SetSubState(Brask::Ptr<QOR::State>(new GameSession::ShowInfoDialogState(scene, dialog)), true);
    return true;
}

} // namespace VURN
