/*
 * Sends the load request for one stored session id, through a single routine that remembers no
 * earlier request, so each trigger sends again.
 */
#include "VURNReloadOnlineGameScene.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"

namespace VURN {

const char* const ReloadOnlineGameScene::CLASS_NAME = "ReloadOnlineGameScene";

bool ReloadOnlineGameScene::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Scene::Is(className);
}

void ReloadOnlineGameScene::loadResources() {
    QOR::Scene::loadResources();
    requestSession();
}

void ReloadOnlineGameScene::OnConnectionEstablished() { requestSession(); }

void ReloadOnlineGameScene::requestSession() {
    // Without a game or a net client nothing is sent and nothing is reported.
    Brask::BaseGame* game = Brask::GetGame();
    if (Brask::NetClient* client = game ? game->GetNetClient() : nullptr)
        client->SendLoadSessionRequest(sessionId, true, false);
}

} // namespace VURN
