#include "BraskPlayer.h"

namespace Brask {

BraskPlayerI* Player::BraskCreatePlayer() {
    return new Player();
}

} // namespace Brask
