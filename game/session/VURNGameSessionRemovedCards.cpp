// The military cards out of the game: one can come back when the action
// that removed it is undone.
#include "VURNGameSession.h"

#include "VURNMilitaryCard.h"

#include <algorithm>

namespace VURN {

void GameSession::RemoveFromRemovedCards(const Brask::Ptr<MilitaryCard>& card) {
    // The latest removal of the card is the one undone.
    auto found = std::find(removedCards.rbegin(), removedCards.rend(), card);
    if (found != removedCards.rend())
        removedCards.erase(std::next(found).base());
}

} // namespace VURN
