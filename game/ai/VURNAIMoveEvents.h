#pragma once
// The game events the computer opponent sends for a chosen move on the
// live game. The board's gestures build the same events for the same move,
// which is how they are checked.
#include "VURNAI.h"
#include "VURNAITurnDescription.h"

namespace VURN {

class BaseGameEvent;
class Civil;
class GameSession;
class Player;
class PlayerImage;

namespace AIMoveEvents {

// A move of the action phase; null for a code that sends nothing or a card
// the live game does not have.
BaseGameEvent* Action(Player* seat, PlayerImage& image, GameSession* session, const AI::TurnDescription& move);
// A move of the politics phase (`sacrificedUnit`: the unit an aggression
// sacrifices, or null); null as above.
BaseGameEvent* Politics(Player* seat, PlayerImage& image, GameSession* session, const AI::TurnDescription& move,
                        Civil* sacrificedUnit);

} // namespace AIMoveEvents

} // namespace VURN
