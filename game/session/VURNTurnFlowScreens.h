#pragma once
// What the turn flow shows between its steps: the scoring of an age III
// card for the players it scored, the notice of the last round, and the box
// with the log lines of a replayed action next to what it changed. Each is
// built only where someone watches the board; elsewhere the state goes on
// at once, as it does after the dialog closed.
#include "QORArea.h"
#include "VURNDialog.h"

#include <map>
#include <utility>
#include <vector>

namespace VURN {

class Civil;
class GameScene;
class GameSession;
class Military;
class Player;

// The culture an age III impact scored, per player; null where results are
// not shown.
Brask::Ptr<Dialog> MakeImpactScoring(GameSession* session, GameScene* scene, Military* card,
                                     const std::map<Player*, int>& points);

// The instant scoring of a finished age III wonder for its builder (with the
// Red Cross's sharing); null where results are not shown.
Brask::Ptr<Dialog> MakeWonderScoring(GameSession* session, GameScene* scene, Civil* wonder, Player* builder);

// Puts the notice of the last round on the board when the turn player sits
// at this device, plays himself and the game is not being loaded. Returns
// the dialog shown, or null.
Brask::Ptr<Dialog> ShowLastRoundNotice(GameSession* session, GameScene* scene, Player* turnPlayer);

// The smoke of a construction, or the collapse of a destruction, on a board
// object where someone watches the board; nothing on other components.
void PlayBuildEffect(GameSession* session, QOR::Component* place, bool destruction);

// The players overview and the ratings panel follow an applied event; a
// headless game and a replay without animation have none to follow.
void RefreshOverviews(GameScene* scene, GameSession* session);

// The log lines of one replayed action in a log-style box on the player's
// desk, next to the board object the action changed: below it, or above it
// when there is no room below, kept inside the board. `previous` (the box of
// the action before) is refilled and moved there in an animation. Null
// without a scene, a desk or an object.
Brask::Ptr<QOR::Component> PlaceReplayTextBox(GameScene* scene, Player* player, QOR::Component* focus,
                                              const Brask::String& text, QOR::Component* previous);

// How long a replay waits over such a box: a reading time from the size of
// its text, then the replay speed's own delay.
int ReplayTextPauseMs(const QOR::Component& box, int baseDelayMs);

} // namespace VURN
