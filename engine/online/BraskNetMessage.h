#pragma once
// The base of every network message: its kind, keep flag, session and
// routing; and the base of the two forms that travel in frames.
#include "BraskPlayerID.h"
#include "BraskRefCount.h"
#include "BraskSerializer.h"
#include "BraskString.h"

#include <cstdint>

namespace Brask {

class BitStream;

enum EMessageType : uint8_t {
    MESSAGE_TYPE_GAME_EVENT = 0,
    MESSAGE_TYPE_CONFIG = 1,
};

class NetMessage : public RefCount {
public:
    static constexpr int32_t NO_SESSION_ID = -1;

    NetMessage(EMessageType kind, SessionId session, bool keep);
    ~NetMessage() override = default;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    virtual SessionId GetSessionId() const { return sessionId; }
    virtual String GetMessageServiceType() const { return messageServiceType; }

    EMessageType GetMessageType() const { return kind; }
    // Kept messages survive a reconnect and are sent again.
    bool IsKept() const { return keep; }
    void SetSessionId(SessionId id) { sessionId = id; }
    void SetKeep(bool value) { keep = value; }
    int32_t GetRoutingDirectiveType() const { return routingDirectiveType; }
    void SetRoutingDirectiveType(int32_t value) { routingDirectiveType = value; }
    void SetMessageServiceType(const String& value) { messageServiceType = value; }

    // Exchanges all five fields.
    static void Swap(NetMessage& a, NetMessage& b);
    // The game's current session, or none.
    static SessionId GetSessionIDFromGameSingleton();

protected:
    NetMessage(const NetMessage& other);
    NetMessage& operator=(const NetMessage& other);

    EMessageType kind;
    bool keep;
    SessionId sessionId;
    int32_t routingDirectiveType = -1;
    String messageServiceType;
};

// The part of a message that writes and reads itself in a frame.
class NetMessageBase {
public:
    virtual ~NetMessageBase() = default;
    // 0 on success.
    virtual SerializationResult Serialize(Serializer& serializer) = 0;

    // The protocol version (32 bits), then the message.
    SerializationResult SerializeToBitStream(BitStream& stream, int version);
    SerializationResult SerializeFromBitStream(BitStream& stream);
};

extern const char* const NetMessage_ClassName;

} // namespace Brask
