// The seat's operations on military cards: drawing, discarding and what
// each seat knows of the discards, colonies, tactics and pacts.
#include "VURNPlayer.h"

namespace VURN {

int Player::DoDiscardOldMilitaryCardsWhenChangingAge(int) { return 0; }

} // namespace VURN
