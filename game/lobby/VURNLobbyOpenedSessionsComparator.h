#pragma once
// The game's order of open sessions: the framework's, with live sessions
// listed before every turn-based one (bonus -10).
#include "QORLobbySessionComparators.h"

namespace VURN {

class LobbyOpenedSessionsComparator : public QOR::LobbyOpenedSessionsComparator {
public:
    static constexpr int LIVE_BONUS = -10;
    explicit LobbyOpenedSessionsComparator(int liveBonus = LIVE_BONUS);
};

} // namespace VURN
