#pragma once
// The server's side of the game frames: a kind byte, then a batch stream of
// protocol version, message id, count byte (bit 7: a presence mask follows)
// and the messages. Kept apart from the client's own reader and writer, so
// that a fault in one is not mirrored by the other.
#include "BraskBaseEvent.h"
#include "BraskConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestServer {

enum FrameKind : uint8_t {
    FRAME_EVENTS = 5,
    FRAME_EVENTS_ZLIB = 6,
    FRAME_CONFIGS = 7,
    FRAME_CONFIGS_ZLIB = 8,
    FRAME_OTHER = 9,
    FRAME_OTHER_ZLIB = 10,
};

// From this version a configuration message is a zlib binary string (an
// inline binary tree below it); from the next, game events carry their id.
constexpr int kVersionTreeAsString = 219;
constexpr int kVersionEventId = 350;
constexpr int kMaxMessagesInFrame = 127;
// Bodies (inflated) and strings above this are refused.
constexpr size_t kMaxBodyBytes = 16u * 1024u * 1024u;

struct EventMessage {
    int64_t timestamp = 0;
    int32_t sessionId = -1;
    int32_t eventId = -1; // travels from kVersionEventId on
    Brask::Ptr<Brask::BaseEvent> event;
};

struct DecodedFrame {
    int rawKind = -1;   // the first byte
    int kind = -1;      // after inflating: 5, 7, or another value whose messages are not read
    int version = 0;
    uint16_t id = 0;
    int count = 0;
    std::vector<bool> present; // one entry per message of the batch
    std::vector<Brask::Ptr<Brask::Config>> configs; // the present configuration messages in order
    std::vector<EventMessage> events;               // the present game events in order
};

// Reads a whole frame; events are made by the engine's event factory under
// `appId`. False, with the reason in `error`, when any part of the frame
// cannot be read (the frame is then to be dropped whole).
bool DecodeFrame(const std::string& frame, int appId, DecodedFrame& out, std::string& error);

// The head of a batch stream; `mask` (count entries) adds a presence mask.
std::string EncodeHead(int version, uint16_t id, int count, const std::vector<bool>* mask = nullptr);
// One configuration message in the form of `version`.
bool EncodeConfigMessage(int version, const Brask::Config& tree, std::string& out);
bool EncodeEventMessage(int version, int appId, const EventMessage& message, std::string& out);
// Kind byte + stream, compressed (kind + 1) when zlib saves bytes.
std::string PackFrame(uint8_t kind, const std::string& stream);

// Whole frames of at most kMaxMessagesInFrame messages each.
bool EncodeConfigFrame(int version, uint16_t id, const std::vector<Brask::Ptr<Brask::Config>>& trees, std::string& out);
bool EncodeEventFrame(int version, int appId, uint16_t id, const std::vector<EventMessage>& events, std::string& out);

// zlib stream to bytes, refusing output above `cap`.
bool InflateCapped(const char* data, size_t size, size_t cap, std::string& out);

void AppendInt32(std::string& out, int32_t value);

// Control commands and forms carry bytes as hexadecimal text. A digit's
// value, -1 for any other character; whole text, two digits a byte (an
// odd length or another character is refused).
int HexDigit(char c);
bool HexBytes(const std::string& hex, std::string& out);

} // namespace TestServer
