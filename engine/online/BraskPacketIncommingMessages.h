#pragma once
// Reads one received game-server frame: the kind byte, the body (inflated
// for the compressed kinds), the head, and then its messages in place.
#include "BraskNetMessage.h"
#include "BraskPacketOutgoingMessages.h"
#include "BraskSerializer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Brask {

// The received bytes; not owned.
struct PacketIncommingMessagesEvent {
    const unsigned char* data = nullptr;
    size_t length = 0;
};

class PacketIncommingMessages {
public:
    explicit PacketIncommingMessages(const PacketIncommingMessagesEvent& event);
    PacketIncommingMessages(const PacketIncommingMessages&) = delete;
    PacketIncommingMessages& operator=(const PacketIncommingMessages&) = delete;

    // Decodes the stored event again (kind byte and inflation).
    void AfterConstr();

    // The number of messages (0 to 127); the acknowledged or first id goes
    // to `firstId`. A frame that must be dropped whole, its id included,
    // reads as 0: no kind byte, a body that fails to inflate or is too
    // short for its head. A frame of any other kind than 5 or 7 has its
    // head read all the same; its messages are not.
    int ReadHead(uint16_t& firstId);

    bool IsMsgContained(int index) const;
    int GetMessagesCount() const { return count; }
    // The frame kind after inflation.
    int GetKind() const { return kind; }
    // Positioned after the head once ReadHead ran; its version is the frame's.
    Serializer& GetArchive() { return serializer; }
    BitStream* GetStream() { return stream.get(); }
    const unsigned char* GetCurrentReadData() const;

    // The next present message of a configuration or game-event frame, or
    // empty when none is left or reading had to stop (logged). Configuration
    // messages come with no session and the keep flag off; a string that
    // holds no tree gives the empty message and reading goes on. A game
    // event or an inline tree that fails to read ends the frame: the stream
    // position inside it is unknown.
    Ptr<NetMessage> ReadNextMessage();

private:
    void decode();
    void drop(const char* why);

    int kind = 0;
    bool inflated = false;
    PacketIncommingMessagesEvent event;
    const unsigned char* body = nullptr;
    size_t bodyLength = 0;
    uint8_t count = 0;
    unsigned char mask[16] = {};
    std::unique_ptr<BitStream> stream;
    std::unique_ptr<BitStreamFormatter> formatter;
    Serializer serializer;

    std::string inflatedBody;
    bool dropped = false;
    bool headRead = false;
    int nextIndex = 0;
};

} // namespace Brask
