/*
 * Shows the notice of a resignation, handing a localized title naming the player, the player and
 * the logged text to PlayerNoticeDialog.
 */
#include "VURNPlayerResignedDialog.h"

#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const PlayerResignedDialog::CLASS_NAME = "PlayerResignedDialog";

namespace {
Brask::String PlayerResignedDialogTitle(Player* player) {
    const Brask::BraskPlayerI* who = player;
    return GameText("log-player-resigned", who);
}
} // namespace

PlayerResignedDialog::PlayerResignedDialog(Player* player, const Brask::String& log)
    : PlayerNoticeDialog(PlayerResignedDialogTitle(player), player, log) {}

PlayerResignedDialog::~PlayerResignedDialog() = default;

// Compares addresses, not characters, so callers pass CLASS_NAME itself; other names go to the
// base.
bool PlayerResignedDialog::Is(const char* className) const {
    return className == CLASS_NAME || PlayerNoticeDialog::Is(className);
}

} // namespace VURN
