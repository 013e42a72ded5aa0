#include "VURNReloadOnlineGameScene.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "VURNGame.h"

namespace VURN {

const char* const ReloadOnlineGameScene::CLASS_NAME = "ReloadOnlineGameScene";

bool ReloadOnlineGameScene::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Scene::Is(className);
}

// The scene draws nothing: the loading scene of the change to it stays
// over the screen until the loaded game, or the way back after an error,
// replaces it.
bool Game::IsAbleToHideLoadingScene() {
    Brask::Ptr<Brask::BaseScene> current = getCurrentScene();
    return loadingSceneMayHide && !(current && current->Is(ReloadOnlineGameScene::CLASS_NAME));
}

void ReloadOnlineGameScene::loadResources() {
    QOR::Scene::loadResources();
    requestSession();
}

void ReloadOnlineGameScene::OnConnectionEstablished() { requestSession(); }

void ReloadOnlineGameScene::requestSession() {
    Brask::BaseGame* game = Brask::GetGame();
    if (Brask::NetClient* client = game ? game->GetNetClient() : nullptr)
        client->SendLoadSessionRequest(sessionId, true, false);
}

} // namespace VURN
