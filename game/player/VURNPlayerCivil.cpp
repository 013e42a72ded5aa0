// The seat's operations on civil cards: the card row, the hand and the
// civil discard, technologies, leaders and wonders, each on the rules image
// and the board together.
#include "VURNPlayer.h"

namespace VURN {

void Player::DoDiscardOldCivilCardsWhenChangingAge(int, std::vector<Brask::String>&) {}

} // namespace VURN
