#pragma once
// Writes a run of queued messages of one kind as one game-server frame: a
// kind byte, then the batch stream (protocol version, first message id,
// count byte with its presence-mask flag, the messages), zlib-compressed
// when that saves bytes.
#include "BraskNetMessages.h"

#include <cstddef>
#include <cstdint>

namespace Brask {

// The kind byte of a frame; an even kind of 6 or more is the compressed
// form of the kind below it.
enum YNetTransferType : uint8_t {
    TRANSFER_GAME_EVENTS = 5,
    TRANSFER_GAME_EVENTS_COMPRESSED = 6,
    TRANSFER_CONFIGS = 7,
    TRANSFER_CONFIGS_COMPRESSED = 8,
    TRANSFER_OTHER = 9,
    TRANSFER_OTHER_COMPRESSED = 10,
};

// Most messages one frame carries: the count shares its byte with the mask flag.
constexpr int kMaxMessagesPerFrame = 127;

class PacketOutgoingMessagesPeer {
public:
    virtual ~PacketOutgoingMessagesPeer() = default;
    // Sends one frame.
    virtual void Send(const unsigned char* bytes, size_t length) = 0;
};

class PacketOutgoingMessages {
public:
    // The peer is not owned.
    PacketOutgoingMessages(PacketOutgoingMessagesPeer* peer, int version) : peer(peer), version(version) {}

    // One frame from messages[start] on, covering the run of messages of
    // that kind (at most 127). Returns the number of messages covered when
    // sent; 1 - count when the frame could not be sent; minus the index of
    // the first message that failed to serialize (nothing sent). Below 1
    // is failure.
    int SendMessagesBatch(uint16_t firstId, const NetMessages::MessageList& messages, int32_t start, bool withMask);
    // Compresses when that saves bytes, prefixes the kind and sends: 1 when
    // sent, 0 when nothing was.
    int SendDataInner(const unsigned char* bytes, size_t length, YNetTransferType kind);

    static YNetTransferType MsgTypeToTransferType(EMessageType kind);
    // 0 on success, 2 for a message the frame kind cannot carry.
    static int SerializeMessage(NetMessage& message, Serializer& serializer, YNetTransferType kind);

private:
    PacketOutgoingMessagesPeer* peer;
    int version;
};

} // namespace Brask
