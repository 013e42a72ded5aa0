/*
 * Packs a run of same-kind messages into one bit stream and hands it to the peer as a single
 * buffer. SendMessagesBatch measures the run, then writes the head and the messages through one
 * formatter, so the bodies follow the head without a gap. SendDataInner chooses the plain or
 * compressed form and puts the kind byte in front. A message that fails to serialize ends the
 * batch before the peer sees a byte.
 */
#include "BraskPacketOutgoingMessages.h"

#include "BraskConsoleLog.h"
#include "BraskNetMessageConfig.h"
#include "BraskUtilsData.h"

#include <cstdlib>
#include <vector>

namespace Brask {

YNetTransferType PacketOutgoingMessages::MsgTypeToTransferType(EMessageType kind) {
    switch (kind) {
    case MESSAGE_TYPE_CONFIG:
        return TRANSFER_CONFIGS;
    case MESSAGE_TYPE_GAME_EVENT:
        return TRANSFER_GAME_EVENTS;
    }
    return TRANSFER_OTHER;
}

// TRANSFER_OTHER fits neither branch, so a message of that kind yields invalid data and its batch
// fails. The class test before the static_cast is what makes that cast valid.
int PacketOutgoingMessages::SerializeMessage(NetMessage& message, Serializer& serializer, YNetTransferType kind) {
    if (kind == TRANSFER_CONFIGS) {
        if (!message.Is(NetMessageConfig_ClassName))
            return SERIALIZATION_INVALID_DATA;
        return static_cast<NetMessageConfig&>(message).Serialize(serializer);
    }
    if (kind == TRANSFER_GAME_EVENTS) {
        auto* writer = dynamic_cast<NetMessageBase*>(&message);
        return writer ? writer->Serialize(serializer) : SERIALIZATION_INVALID_DATA;
    }
    return SERIALIZATION_INVALID_DATA;
}

int PacketOutgoingMessages::SendMessagesBatch(uint16_t firstId, const NetMessages::MessageList& messages, int32_t start,
                                              bool withMask) {
    if (start < 0 || (size_t)start >= messages.size() || !messages[(size_t)start])
        return -start;
    const EMessageType kind = messages[(size_t)start]->GetMessageType();
    int count = 0;
    // A null entry, another type or the 127 limit ends the run. The entry at `start` was tested
    // above, so count is at least 1.
    while (count < kMaxMessagesPerFrame && (size_t)(start + count) < messages.size() &&
           messages[(size_t)(start + count)] && messages[(size_t)(start + count)]->GetMessageType() == kind)
        ++count;
    const YNetTransferType frameKind = MsgTypeToTransferType(kind);

    BitStream stream;
    BitStreamFormatter formatter(&stream);
    Serializer serializer{&formatter, version, true, 0};
    int written = version;
    uint16_t id = firstId;
    formatter.Transfer(written, true);
    formatter.Transfer(id, true);
    unsigned char mask[16] = {};
    if (withMask) {
        // With 10 messages the byte is 0x8A and two mask bytes follow, (10 + 7) / 8; a kept
        // message 9 sets bit 1 of mask[1].
        unsigned char countByte = (unsigned char)(count | 0x80);
        formatter.Transfer(countByte, true);
        for (int j = 0; j < count; ++j)
            if (messages[(size_t)(start + j)]->IsKept())
                mask[j / 8] |= (unsigned char)(1u << (j % 8));
        for (int b = 0; b < (count + 7) / 8; ++b)
            formatter.Transfer(mask[b], true);
    } else {
        unsigned char countByte = (unsigned char)count;
        formatter.Transfer(countByte, true);
    }
    const bool verbose = !withMask && ConsoleLog::IsVerbose();
    for (int j = 0; j < count; ++j) {
        // A message that is not kept still counts in the head and in the return value; only its
        // body is left out, and its clear mask bit tells the reader so.
        if (withMask && !(mask[j / 8] & (1u << (j % 8))))
            continue;
        NetMessage& message = *messages[(size_t)(start + j)];
        if (SerializeMessage(message, serializer, frameKind) != SERIALIZATION_OK)
            return -(start + j);
        if (verbose)
            ConsoleLog::Info("Outgoing", message.GetQORClassName());
    }
    return SendDataInner(stream.GetData(), stream.GetNumberOfBytesUsed(), frameKind) ? count : 1 - count;
}

int PacketOutgoingMessages::SendDataInner(const unsigned char* bytes, size_t length, YNetTransferType kind) {
    if (!peer || !bytes || length > 0xFFFFFFFFu)
        return 0;
    char* packed = nullptr;
    unsigned int packedSize = 0;
    if (!Utils::CompressString(reinterpret_cast<const char*>(bytes), (unsigned int)length, &packed, &packedSize))
        return 0;
    std::vector<unsigned char> frame;
    // Equal sizes go plain, which spares the receiver an inflation. Game events of 100 bytes
    // packed to 60 leave as kind 6 in 61 bytes.
    if (packedSize < length) {
        frame.reserve(packedSize + 1);
        frame.push_back((unsigned char)(kind + 1));
        frame.insert(frame.end(), packed, packed + packedSize);
    } else {
        frame.reserve(length + 1);
        frame.push_back((unsigned char)kind);
        frame.insert(frame.end(), bytes, bytes + length);
    }
    std::free(packed);
    peer->Send(frame.data(), frame.size());
    return 1;
}

} // namespace Brask
