#pragma once
// Showing the outcome of an aggression or a war: whether a device shows the
// result dialogs at all, and the information-dialog state that shows one.
#include "VURNDialog.h"

namespace VURN {

class GameScene;
class GameSession;
class UnresolvedAction;

// A device with a screen shows results, also at a table of computer
// players. A headless game has no screen to show them on. A game loaded or
// replayed without animation applies its whole log in one go: a result
// dialog pushed there would hold the load at an old move until tapped.
bool ShowsConflictResults(GameSession* session, GameScene* scene);

// Shows the dialog through the information-dialog state pushed as a
// sub-state; false (nothing done) without a dialog.
bool PushResultDialog(GameSession* session, GameScene* scene, Brask::Ptr<Dialog> dialog);

// The result of a decided war, built before its outcome is performed so
// that the loot counts from the stocks before the war; null where results
// are not shown (a tutorial is still told the war was evaluated).
Brask::Ptr<Dialog> MakeWarResult(GameSession* session, GameScene* scene, UnresolvedAction* war);

} // namespace VURN
