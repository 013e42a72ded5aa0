#pragma once
// The notice that a player left the game: the player's avatar and what the
// resignation settled (wars and pacts cancelled, cards discarded, decks
// rebuilt, whose turn it is now); OK lets the game go on.
#include "VURNPlayerNoticeDialog.h"

namespace VURN {

class PlayerResignedDialog : public PlayerNoticeDialog {
public:
    static const char* const CLASS_NAME; // "PlayerResignedDialog"

    // `log` is the rich text the resignation logged.
    PlayerResignedDialog(Player* player, const Brask::String& log);
    ~PlayerResignedDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

} // namespace VURN
