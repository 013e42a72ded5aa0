#include "BraskPacketIncommingMessages.h"

#include "BraskConsoleLog.h"
#include "BraskNetInflate.h"
#include "BraskNetLogText.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"

#include <algorithm>
#include <cstring>

namespace Brask {

PacketIncommingMessages::PacketIncommingMessages(const PacketIncommingMessagesEvent& received) : event(received) {
    std::memset(mask, 0xFF, sizeof mask);
    decode();
}

void PacketIncommingMessages::AfterConstr() { decode(); }

void PacketIncommingMessages::drop(const char* why) {
    dropped = true;
    ConsoleLog::Error("NetClient", String::Format("Dropped frame of kind %d: %s", kind, why));
}

void PacketIncommingMessages::decode() {
    inflated = false;
    dropped = false;
    inflatedBody.clear();
    body = nullptr;
    bodyLength = 0;
    if (!event.data || event.length == 0) {
        kind = 0;
        dropped = true; // an empty message has nothing to log
        return;
    }
    kind = event.data[0];
    body = event.data + 1;
    bodyLength = event.length - 1;
    // A kind this client does not know still carries the server's
    // acknowledgement in its head; only its messages go unread.
    if (kind % 2 == 0 && kind >= TRANSFER_GAME_EVENTS_COMPRESSED) {
        // A body that fails to inflate is dropped whole: reading its head
        // would take an acknowledgement out of compressed bytes.
        if (!InflateNetBody(reinterpret_cast<const char*>(body), bodyLength, inflatedBody)) {
            drop("the body does not inflate (or inflates above 8 MiB)");
            return;
        }
        inflated = true;
        body = reinterpret_cast<const unsigned char*>(inflatedBody.data());
        bodyLength = inflatedBody.size();
        kind -= 1;
    }
}

int PacketIncommingMessages::ReadHead(uint16_t& firstId) {
    count = 0;
    nextIndex = 0;
    headRead = false;
    serializer = Serializer{};
    if (dropped)
        return 0;
    if (bodyLength > 0xFFFFFFFFu / 8) {
        drop("the body is too long");
        return 0;
    }
    stream.reset(new BitStream(const_cast<unsigned char*>(body), (unsigned int)bodyLength, false));
    formatter.reset(new BitStreamFormatter(stream.get()));
    serializer = Serializer{formatter.get(), 0, false, 0};
    formatter->SeekToBegRead();
    int version = 0;
    uint16_t id = 0;
    unsigned char countByte = 0;
    if (formatter->Transfer(version, false) || formatter->Transfer(id, false) ||
        formatter->Transfer(countByte, false)) {
        drop("too short for its head");
        return 0;
    }
    serializer.version = version;
    firstId = id;
    count = countByte & 0x7F;
    std::memset(mask, 0xFF, sizeof mask);
    // A mask cut short keeps ones in the bytes it lacks: the head still
    // counts (its id is the acknowledgement), and the first present message
    // then fails to read and ends the frame with a log line.
    if (countByte & 0x80) {
        for (int b = 0; b < (count + 7) / 8; ++b)
            if (formatter->Transfer(mask[b], false))
                break;
    }
    headRead = true;
    return count;
}

bool PacketIncommingMessages::IsMsgContained(int index) const {
    if (index < 0 || index >= count)
        return false;
    return (mask[index / 8] >> (index % 8)) & 1;
}

const unsigned char* PacketIncommingMessages::GetCurrentReadData() const {
    if (!stream)
        return body;
    return body + std::min<size_t>((size_t)((stream->readOffset + 7) / 8), bodyLength);
}

Ptr<NetMessage> PacketIncommingMessages::ReadNextMessage() {
    if (!headRead || dropped || (kind != TRANSFER_CONFIGS && kind != TRANSFER_GAME_EVENTS))
        return nullptr;
    while (nextIndex < count && !IsMsgContained(nextIndex))
        ++nextIndex;
    if (nextIndex >= count)
        return nullptr;
    const int index = nextIndex++;
    if (kind == TRANSFER_CONFIGS) {
        Ptr<NetMessageConfig> message(new NetMessageConfig());
        if (message->Serialize(serializer) != SERIALIZATION_OK) {
            dropped = true;
            ConsoleLog::Error("IncomingConfig",
                              String::Format("Message %d of %d does not read; the rest of the frame is dropped",
                                             index, (int)count));
            return nullptr;
        }
        if (ConsoleLog::IsVerbose())
            ConsoleLog::Info("IncomingConfig", NetLogTreeText(message->GetConfig()));
        return Ptr<NetMessage>(message.get());
    }
    Ptr<NetMessageGameEvent> message(new NetMessageGameEvent());
    SerializationResult result = message->Serialize(serializer);
    if (ConsoleLog::IsVerbose())
        ConsoleLog::Info("IncomingEvent", "");
    if (result != SERIALIZATION_OK) {
        dropped = true;
        ConsoleLog::Error("IncomingEvent",
                          String::Format("Game event %d of %d does not read; the rest of the frame is dropped",
                                         index, (int)count));
        return nullptr;
    }
    return Ptr<NetMessage>(message.get());
}

} // namespace Brask
