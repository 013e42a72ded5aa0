#include "BraskNetMessage.h"

#include "BraskBaseGame.h"
#include "BraskGameSession.h"

#include <utility>

namespace Brask {

const char* const NetMessage_ClassName = "BRASK_NetMessage";

NetMessage::NetMessage(EMessageType kind, SessionId session, bool keep) : kind(kind), keep(keep), sessionId(session) {}

NetMessage::NetMessage(const NetMessage& other)
    : RefCount(), kind(other.kind), keep(other.keep), sessionId(other.sessionId),
      routingDirectiveType(other.routingDirectiveType), messageServiceType(other.messageServiceType) {}

NetMessage& NetMessage::operator=(const NetMessage& other) {
    kind = other.kind;
    keep = other.keep;
    sessionId = other.sessionId;
    routingDirectiveType = other.routingDirectiveType;
    messageServiceType = other.messageServiceType;
    return *this;
}

bool NetMessage::Is(const char* className) const { return className == NetMessage_ClassName; }
const char* NetMessage::GetQORClassName() const { return NetMessage_ClassName; }

void NetMessage::Swap(NetMessage& a, NetMessage& b) {
    std::swap(a.kind, b.kind);
    std::swap(a.keep, b.keep);
    std::swap(a.sessionId, b.sessionId);
    std::swap(a.routingDirectiveType, b.routingDirectiveType);
    std::swap(a.messageServiceType, b.messageServiceType);
}

SessionId NetMessage::GetSessionIDFromGameSingleton() {
    BaseGame* game = GetGame();
    Ptr<GameSession> session = game ? game->getGameSession() : nullptr;
    return session ? session->GetSessionId() : SessionId(NO_SESSION_ID);
}

SerializationResult NetMessageBase::SerializeToBitStream(BitStream& stream, int version) {
    BitStreamFormatter formatter(&stream);
    Serializer serializer{&formatter, version, true, 0};
    SerializationResult r = formatter.Transfer(version, true);
    return r ? r : Serialize(serializer);
}

SerializationResult NetMessageBase::SerializeFromBitStream(BitStream& stream) {
    BitStreamFormatter formatter(&stream);
    BaseGame* game = GetGame();
    Serializer serializer{&formatter, 0, false, game ? (int)game->GetAppID() : 0};
    SerializationResult r = formatter.Transfer(serializer.version, false);
    return r ? r : Serialize(serializer);
}

} // namespace Brask
