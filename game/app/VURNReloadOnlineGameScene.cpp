#include "VURNReloadOnlineGameScene.h"

#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "VURNLabel.h"
#include "VURNLoadingScene.h"

namespace VURN {

const char* const ReloadOnlineGameScene::CLASS_NAME = "ReloadOnlineGameScene";

bool ReloadOnlineGameScene::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Scene::Is(className);
}

void ReloadOnlineGameScene::loadResources() {
    QOR::Scene::loadResources();
    // The game's loading picture and line while the server answers; the
    // connection overlay, when it comes, stands above them.
    Brask::Ptr<QOR::Area> splash = LoadingScene::CoverWithSplash(*rootArea);
    LoadingScene::AddLoadingLine(*splash, rootArea->GetWidth());
    requestSession();
}

void ReloadOnlineGameScene::OnConnectionEstablished() { requestSession(); }

void ReloadOnlineGameScene::requestSession() {
    Brask::BaseGame* game = Brask::GetGame();
    if (Brask::NetClient* client = game ? game->GetNetClient() : nullptr)
        client->SendLoadSessionRequest(sessionId, true, false);
}

} // namespace VURN
