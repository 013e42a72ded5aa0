// The game object's side of the friends corner scene.
#include "QORGame.h"

#include "QORFriendScene.h"

namespace QOR {

void Game::OnSessionLoadingFinished() {
    if (Brask::BaseScene* scene = GetSceneByHash(FriendScene::CLASS_NAME))
        static_cast<FriendScene*>(scene)->Enable();
}

} // namespace QOR
