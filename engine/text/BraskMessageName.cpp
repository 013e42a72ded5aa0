/*
 * Compares the name a player answers with the one Player's own version gives, bypassing overrides.
 */
#include "BraskMessageName.h"

#include "BraskPlayer.h"

namespace Brask {

bool MessageNameIsMarkup(const BraskPlayerI& player) {
    const auto* sessionPlayer = dynamic_cast<const Player*>(&player);
    return sessionPlayer && player.GetMsgName() != sessionPlayer->Player::GetMsgName();
}

} // namespace Brask
