#pragma once
// Who is asked through a decision menu: only a person playing on this
// screen. A computer opponent and a game without a screen take the plain
// way of every action at once, so no menu ever waits for a tap that will
// not come.
#include "BraskRefCount.h"

namespace VURN {

class ActionMenu;
class GameScene;
class Player;

// Whether the seat answers decision menus on the scene.
bool AsksPerson(const GameScene* scene, const Player* player);
// Makes the menu the scene's decision menu and shows it when the seat is
// asked; otherwise empties the slot. False when no menu is shown.
bool OfferDecisionMenu(GameScene* scene, const Player* player, Brask::Ptr<ActionMenu> menu);

} // namespace VURN
