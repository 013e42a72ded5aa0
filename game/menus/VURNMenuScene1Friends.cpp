// The main menu's side of the friends corner: the corner is asked for when
// the menu loads and when its profile changes, and while its panel is open
// the menu below takes no gesture.
#include "VURNMenuScene1.h"

#include "QORFriendScene.h"
#include "QORFriendlistDialog.h"
#include "VURNGame.h"
#include "VURNProfileSceneRules.h"

namespace VURN {

void MenuScene1::AddFriendsCorner() {
    Game* game = GetVURNGame();
    QOR::FriendScene* corner = game ? game->AddFriendsScene(false) : nullptr;
    if (corner && corner->GetDialog())
        corner->GetDialog()->RegisterListener(QOR::FriendlistDialogEvent::CLASS_NAME, this);
}

bool MenuScene1::IsFriendWindowOpen() const {
    Game* game = GetVURNGame();
    QOR::FriendScene* corner = game ? game->GetFriendScene() : nullptr;
    return corner && corner->IsShown();
}

void MenuScene1::ProcessFriendlistDialogEvent(const Brask::GestureEvent* event) {
    if (!event->Is(QOR::FriendlistDialogEvent::CLASS_NAME))
        return;
    const int answer = static_cast<const QOR::FriendlistDialogEvent*>(event)->answer;
    if (answer == QOR::FriendlistDialogEvent::HAVE_ONE)
        SetProfile(PVS_LOGIN);
    else if (answer == QOR::FriendlistDialogEvent::YES)
        SetProfile(PVS_ACCOUNT_NEW);
}

} // namespace VURN
