#include "VURNNextPlayerScene.h"

namespace VURN {

void NextPlayerScene::loadResources() {
    QOR::Scene::loadResources();
    loaded = true;
    if (Brask::Ptr<Player> player = pendingPlayer) {
        pendingPlayer = nullptr;
        ShowNextPlayerScene(player.get());
    }
}

void NextPlayerScene::ShowNextPlayerScene(Player* player) {
    if (!loaded) {
        pendingPlayer = player;
        return;
    }
    if (!player || player->HasAI())
        return;
    shownPlayer = player;
    shown = true;
}

} // namespace VURN
