// A seat as the game's set-up makes it: from a configured player, with its
// index, and with the computer opponent that plays it.
#include "VURNPlayer.h"

namespace VURN {

Player::Player(int index, ConfigPlayer* record, Brask::GameSession* session) : Player(session) {
    seatIndex = index;
    SetConfigPlayer(Brask::Ptr<ConfigPlayer>(record));
}

void Player::CreateAI(int level) {
    // The training opponent searches as the weakest level does.
    ai = new AI(this, level == 3 ? 0 : level);
    aiLevel = level;
}

} // namespace VURN
