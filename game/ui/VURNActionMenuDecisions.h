#pragma once
// What the decision menus share: the discount and other action cards of
// the hand, at most one per age; and the decision menus for technology,
// event playing and leaders, which build their menus from the action
// menu's public parts.
#include "BraskRefCount.h"
#include "VURNCivil.h"

#include <array>

namespace VURN {

class ActionMenu;
class Military;
class Player;
class PlayerImage;

// Which way a technology card from the hand is developed: with a
// breakthrough card, by revolution, with the leader USKAVEL or with the
// leader DALMO_WENNICK; none when there is only the plain way.
Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForTechnology(Player* player, Civil* card);
// The confirmation before an event or territory card at `handIndex` of the
// military hand is played while the next event is known, the leader
// BALTHEMAR_FARNWICK's way of settling, and the warning before the last
// territory in hand goes; none when nothing is to be asked.
Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForEventPlaying(Player* player, Military* card, int handIndex);
// How a new leader is paid (SELIVORUS) or which finished wonder the old one
// leaves behind (PANDRO); none otherwise.
Brask::Ptr<ActionMenu> TryToPrepareDecisionMenuForLeader(Player* player, Civil* leader);

namespace MenuParts {

constexpr int kActionAges = 4;
using ActionCards = std::array<Civil*, kActionAges>;

// The first available action card of the type in the hand for each age, A to III.
ActionCards ActionCardsByAge(const PlayerImage* image, Civil::ActionType type);
bool AnyCard(const ActionCards& cards);

} // namespace MenuParts
} // namespace VURN
