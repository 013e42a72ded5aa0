// The game object's side of the friends corner scene.
#include "QORGame.h"

#include "QORFriendList.h"
#include "QORFriendScene.h"

#include <algorithm>

namespace QOR {

// Does nothing when the friends scene is not on the stack, so it may be called after a load that
// never showed it.
void Game::OnSessionLoadingFinished() {
    if (Brask::BaseScene* scene = GetSceneByHash(FriendScene::CLASS_NAME))
        static_cast<FriendScene*>(scene)->Enable();
}

// Writes left and right only when it returns true. Without a shown panel, or with its parts
// hidden, the caller's values stay as they were.
bool Game::FriendPanelSpan(float& left, float& right) {
    Brask::BaseScene* found = GetSceneByHash(FriendScene::CLASS_NAME);
    FriendScene* scene = found && found->Is(FriendScene::CLASS_NAME) ? static_cast<FriendScene*>(found) : nullptr;
    FriendList* panel = scene && scene->IsShown() ? scene->GetPanel() : nullptr;
    if (!panel)
        return false;
    bool any = false;
    auto take = [&](Component* part) {
        if (!part || !part->IsVisible())
            return;
        const CIwFVec2 a = part->GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = part->GetWorldPosCenter2(CIwFVec2(part->GetWidth(), part->GetHeight()));
        // The first visible part replaces what the caller passed in, and later parts only widen
        // the span: 100 to 300 and then 90 to 310 gives 90 to 310.
        left = any ? std::min(left, std::min(a.x, b.x)) : std::min(a.x, b.x);
        right = any ? std::max(right, std::max(a.x, b.x)) : std::max(a.x, b.x);
        any = true;
    };
    take(panel->GetListWindow());
    take(panel->GetShadow());
    if (panel->IsChatWindowOpen())
        take(panel->GetChatWindow());
    return any;
}

} // namespace QOR
