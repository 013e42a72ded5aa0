// The seat's token and resource operations.
#include "VURNPlayer.h"

#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"

namespace VURN {

TokenBanks* Player::seatTokenBanks() const { return playerArea ? playerArea->GetTokenBanks() : nullptr; }

Brask::Ptr<QOR::Token> Player::TakeLastYellowToken() {
    TokenBanks* banks = seatTokenBanks();
    return banks ? banks->TakeYellowToken() : nullptr;
}

void Player::DoChangeBlueBank(int change) {
    if (image->blueBank + change < 0)
        image->ReleaseMissingBlueTokens(-(image->blueBank + change));
    image->blueBank += change;
}

} // namespace VURN
