#include "VURNAI.h"

namespace VURN {

// The auction, sacrifice and pact answers send nothing until they are built.
bool AI::BidForAColony(Military*, int, bool, std::vector<Player*>) { return false; }
bool AI::ResolveColonization(int, Military*) { return false; }
bool AI::RespondToPactOffer(Military*, Player*, bool) { return false; }

} // namespace VURN
