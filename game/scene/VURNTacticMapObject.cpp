/*
 * Supplies the stored card of a tactic place by asking the session for its owner's current tactic,
 * giving null without a session or an owner.
 */
#include "VURNTacticMapObject.h"

#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

namespace VURN {

TacticMapObject::TacticMapObject(QOR::Component* owner) : MultiMapObject(owner) {}

TacticMapObject::~TacticMapObject() = default;

MyCard* TacticMapObject::GetStoredCard() const {
    GameSession* session = GetVURNGameSession();
    Player* owner = GetOwnerPlayer();
    return session && owner ? session->GetPlayerTactic(owner).get() : nullptr;
}

} // namespace VURN
