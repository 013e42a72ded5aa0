#include "VURNPlayersOverview.h"

#include "VURNPlayer.h"

namespace VURN {

const char* const PlayersOverview::CLASS_NAME = "PlayersOverview";

PlayersOverview::PlayersOverview() : QOR::Area(QOR::Area::BgNone) {}

PlayersOverview::~PlayersOverview() = default;

bool PlayersOverview::Is(const char* className) const {
    return className == CLASS_NAME || QOR::Area::Is(className);
}

void PlayersOverview::SetTurnPlayer(Player* player) { turnPlayer = player; }

} // namespace VURN
