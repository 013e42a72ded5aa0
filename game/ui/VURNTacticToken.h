#pragma once
// The token a player lays on the tactic card the player uses: a picture in
// the player's colour. A tactic of the common tactics can carry several.
// The player owns the token; the token only points back to the player.
#include "BraskSoftLink.h"
#include "BraskUtils.h"
#include "QORArea.h"

namespace VURN {

class Player;

class TacticToken : public QOR::Area {
public:
    static const char* ClassName();

    // 160 x 336, an image without texture, taking touches 20 beyond each side.
    TacticToken();
    ~TacticToken() override;

    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;

    // The picture "GameScene/tactic_token_<colour name>.png".
    void SetColor(Brask::Color colour);
    // Takes the player's colour and remembers the player; null is ignored.
    void SetPlayer(Player* player);
    Player* GetPlayer() const { return player.get(); }

private:
    // Null once the seat is gone: tokens can outlive it on shared cards.
    Brask::SoftLinkPtr<Player> player;
};

} // namespace VURN
