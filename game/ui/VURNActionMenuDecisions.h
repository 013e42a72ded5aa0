#pragma once
// What the decision menus share: the discount and other action cards of
// the hand, at most one per age.
#include "BraskRefCount.h"
#include "VURNCivil.h"

#include <array>

namespace VURN {

class ActionMenu;
class Military;
class Player;
class PlayerImage;

namespace MenuParts {

constexpr int kActionAges = 4;
using ActionCards = std::array<Civil*, kActionAges>;

// The first available action card of the type in the hand for each age, A to III.
ActionCards ActionCardsByAge(const PlayerImage* image, Civil::ActionType type);
bool AnyCard(const ActionCards& cards);

} // namespace MenuParts
} // namespace VURN
