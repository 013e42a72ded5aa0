/*
 * Answers who stands across a pact and what its card says, with fallbacks for a missing card.
 */
#include "VURNConcludedPact.h"

#include "VURNMilitary.h"

namespace VURN {

Player* ConcludedPact::GetOtherPlayer(const Player* player) const {
    // Testing player first keeps null from matching an empty side.
    if (player && player == sideB.get())
        return sideA.get();
    if (player && player == sideA.get())
        return sideB.get();
    return nullptr;
}

Brask::String ConcludedPact::GetMilitaryIdent() const {
    return military ? military->GetIdentifier() : Brask::String("NO_MILITARY");
}

bool ConcludedPact::HasSides() const { return military && military->IsAsymmetricPact(); }

} // namespace VURN
