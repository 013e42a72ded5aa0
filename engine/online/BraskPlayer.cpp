/*
 * Streams a player's identity and advances a player id through its owner's session.
 */
#include "BraskPlayer.h"

#include "BraskGameSession.h"

namespace Brask {

BraskPlayerI* Player::BraskCreatePlayer() {
    return new Player();
}

SerializationResult Player::Serialize(Serializer& serializer) {
    // A nonzero result is an error and ends the sequence; reading and writing share this field
    // order.
    if (SerializationResult result = id.Serialize(serializer))
        return result;
    if (SerializationResult result = serializer.formatter->Transfer(local, serializer.writing))
        return result;
    return Serializable<String>::Serialize(name, serializer);
}

void PlayerID::SetNextID() {
    GameSession* session = owner ? owner->GetOwnerSession() : nullptr;
    id = session ? session->GetNextPlayerID(*this).id : 0;
}

} // namespace Brask
