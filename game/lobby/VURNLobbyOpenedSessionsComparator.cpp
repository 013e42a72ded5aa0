/*
 * Hands the live bonus to the framework's comparator, which does the ordering.
 */
#include "VURNLobbyOpenedSessionsComparator.h"

namespace VURN {

LobbyOpenedSessionsComparator::LobbyOpenedSessionsComparator(int liveBonus)
    : QOR::LobbyOpenedSessionsComparator(liveBonus) {}

} // namespace VURN
