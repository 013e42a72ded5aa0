#pragma once
// The players' avatars and summaries beside the board. Here: the area the
// scene places and opens; its avatars and rows come with the overview.
#include "BraskSoftLink.h"
#include "QORArea.h"

namespace VURN {

class Player;

class PlayersOverview : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "PlayersOverview"

    PlayersOverview();
    ~PlayersOverview() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The width of the avatar column; 0 while there are no avatars.
    float GetAvatarsWidth() const { return avatarsWidth; }
    // The seat the turn marker stands at; null before the first turn.
    void SetTurnPlayer(Player* player);
    Player* GetTurnPlayer() const { return turnPlayer.get(); }

private:
    float avatarsWidth = 0;
    // The session owns its seats.
    Brask::SoftLinkPtr<Player> turnPlayer;
};

} // namespace VURN
