/*
 * Turns raw frames into messages and messages into frames. A frame is one kind byte and then a
 * stream, compressed or not, with a head (version, id, count and perhaps a presence mask) followed
 * by the messages. DecodeFrame passes one BodyReader through all the steps, so the order of the
 * reads is the wire format; StreamAt lends that position to the Brask serializers and takes it
 * back. The encoders mirror this: EncodeHead and the message encoders build up one string, and
 * PackFrame puts the kind byte in front. The version decides whether a tree is written inline or
 * as a counted string, and whether an event carries an id.
 */
#include "TestServerCodec.h"

#include "BraskBaseEventFactory.h"
#include "BraskUtilsData.h"

#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace TestServer {

namespace {

// Reads little-endian fields off a body, failing past its end.
struct BodyReader {
    // Not owned: the frame or the inflated string behind it must outlive the reader.
    const unsigned char* data;
    size_t size;
    size_t at = 0;

    size_t left() const { return size - at; }
    template <typename T> bool get(T& value)
    {
        // A failed read changes neither the value nor the position.
        if (left() < sizeof(T))
            return false;
        // Built by shifts, so the result doesn't depend on the byte order of the machine: the
        // bytes 01 02 give 513.
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v |= uint64_t(data[at + i]) << (8 * i);
        at += sizeof(T);
        value = T(v);
        return true;
    }
};

// The type of the value sets how many bytes are written, so the casts at the calls are part of the
// format. An int32_t of -1 becomes four bytes of ff.
template <typename T> void appendLittleEndian(std::string& out, T value)
{
    uint64_t v = uint64_t(value);
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

// A serializer over the body from `reader.at` on; the reader follows it.
struct StreamAt {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter;
    Brask::Serializer serializer;

    StreamAt(BodyReader& reader, int version, int appId)
        : stream(const_cast<unsigned char*>(reader.data), (unsigned int)reader.size, false), formatter(&stream)
    {
        // The stream spans the whole body, not just the rest of it, so positions convert directly:
        // byte 7 is bit 56. syncTo turns the offset back into bytes.
        stream.readOffset = uint64_t(reader.at) * 8;
        serializer.formatter = &formatter;
        serializer.version = version;
        serializer.writing = false;
        serializer.appId = appId;
    }
    // Every field is whole bytes, so the bit offset stays on a byte.
    void syncTo(BodyReader& reader) { reader.at = size_t((stream.readOffset + 7) / 8); }
};

bool readConfig(BodyReader& reader, int version, Brask::Ptr<Brask::Config>& tree, std::string& error)
{
    // An inline tree has no length in front; only the serializer finds out where it ends, and
    // syncTo carries that on to the next message.
    if (version < kVersionTreeAsString) {
        StreamAt at(reader, version, 0);
        tree = Brask::Config::LoadFromBinary(at.serializer);
        at.syncTo(reader);
        if (!tree) {
            error = "inline configuration tree unreadable";
            return false;
        }
    } else {
        int32_t length = 0;
        // The sign is tested before the cast to size_t, which would turn a negative length into a
        // huge one.
        if (!reader.get(length) || length < 0 || size_t(length) > reader.left() ||
            length > Brask::kSerializationMaxSize) {
            error = "configuration string length out of range";
            return false;
        }
        Brask::String bytes(reinterpret_cast<const char*>(reader.data + reader.at), int(length));
        // Moves on by the stated length, however much of it the tree needs.
        reader.at += size_t(length);
        tree = Brask::Config::LoadFromBinaryString(bytes, Brask::Config::COMPRESSION_ZLIB);
        if (!tree) {
            error = "configuration string holds no tree";
            return false;
        }
    }
    if (!tree->IsMap()) {
        error = "configuration message is not a mapping";
        return false;
    }
    return true;
}

bool readEvent(BodyReader& reader, int version, int appId, EventMessage& message, std::string& error)
{
    int32_t type = -1;
    // The fields are read in wire order from left to right, stopping at the first that fails.
    // Versions below kVersionEventId have no event id, and the field then keeps its default.
    if (!reader.get(message.timestamp) || !reader.get(message.sessionId) ||
        (version >= kVersionEventId && !reader.get(message.eventId)) || !reader.get(type)) {
        error = "game event head cut short";
        return false;
    }
    // The type picks the class that knows how to read the rest. With no length on the wire, an
    // unknown type can't be skipped, so the whole frame fails.
    message.event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QORApp(appId), type);
    if (!message.event) {
        error = "unknown game event type " + std::to_string(type);
        return false;
    }
    StreamAt at(reader, version, appId);
    Brask::SerializationResult result = message.event->Serialize(at.serializer);
    at.syncTo(reader);
    if (result != Brask::SERIALIZATION_OK) {
        error = "game event of type " + std::to_string(type) + " unreadable";
        return false;
    }
    // The time in the head only fills in for an event that has none of its own.
    if (!message.event->HasTimestamp())
        message.event->SetTimestamp(message.timestamp);
    return true;
}

} // namespace

void AppendInt32(std::string& out, int32_t value) { appendLittleEndian(out, value); }

// Succeeds only for one complete zlib stream that fills the input exactly and stays within the
// cap. On failure the output may hold part of the data.
bool InflateCapped(const char* data, size_t size, size_t cap, std::string& out)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    out.clear();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(size);
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
        // The cap is tested after each chunk, so the output can pass it by at most 16384 bytes
        // before the loop stops. A full chunk doesn't count as the end of input, since zlib may
        // still hold more output.
        if (out.size() > cap || (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0))
            break; // too large, or the input ends before the stream does
        if (rc == Z_BUF_ERROR && z.avail_in != 0)
            rc = Z_OK;
    }
    bool ok = rc == Z_STREAM_END && z.avail_in == 0 && out.size() <= cap;
    inflateEnd(&z);
    return ok;
}

bool DecodeFrame(const std::string& frame, int appId, DecodedFrame& out, std::string& error)
{
    // Clears what an earlier frame left in the result.
    out = DecodedFrame{};
    if (frame.empty()) {
        error = "empty frame";
        return false;
    }
    out.rawKind = (unsigned char)frame[0];
    out.kind = out.rawKind;
    std::string inflated;
    const char* body = frame.data() + 1;
    size_t bodySize = frame.size() - 1;
    // Even kinds from 6 up are the compressed form of the odd kind below: 6 is inflated and
    // handled as 5, while rawKind keeps the 6.
    if (out.kind >= 6 && out.kind % 2 == 0) {
        if (!InflateCapped(body, bodySize, kMaxBodyBytes, inflated)) {
            error = "compressed body does not inflate";
            return false;
        }
        body = inflated.data();
        bodySize = inflated.size();
        out.kind -= 1;
    }
    BodyReader reader{reinterpret_cast<const unsigned char*>(body), bodySize};
    int32_t version = 0;
    uint8_t countByte = 0;
    if (!reader.get(version) || !reader.get(out.id) || !reader.get(countByte)) {
        error = "head cut short";
        return false;
    }
    out.version = version;
    // The low seven bits are the count and the top bit announces a mask: 0x83 means three messages
    // with a mask. Without one, all count as present.
    out.count = countByte & 0x7f;
    out.present.assign(size_t(out.count), true);
    if (countByte & 0x80) {
        // Lowest bit first, one bit per message. Ten messages take two mask bytes, and the upper
        // six bits of the second are ignored.
        for (int byte = 0; byte < (out.count + 7) / 8; ++byte) {
            uint8_t bits = 0;
            if (!reader.get(bits)) {
                error = "presence mask cut short";
                return false;
            }
            for (int bit = 0; bit < 8 && byte * 8 + bit < out.count; ++bit)
                out.present[size_t(byte * 8 + bit)] = (bits >> bit) & 1;
        }
    }
    if (out.kind != FRAME_CONFIGS && out.kind != FRAME_EVENTS)
        return true; // no message form: only the head counts
    for (int i = 0; i < out.count; ++i) {
        if (!out.present[size_t(i)])
            continue;
        // Messages marked absent take up no bytes and were skipped above; each present one needs
        // at least one byte.
        if (reader.left() == 0) {
            error = "count " + std::to_string(out.count) + " above the messages present";
            return false;
        }
        if (out.kind == FRAME_CONFIGS) {
            Brask::Ptr<Brask::Config> tree;
            if (!readConfig(reader, version, tree, error))
                return false;
            out.configs.push_back(tree);
        } else {
            EventMessage message;
            if (!readEvent(reader, version, appId, message, error))
                return false;
            out.events.push_back(message);
        }
    }
    // Leftover bytes mean that the count or a message was misread, so the frame is refused.
    if (reader.left() != 0) {
        error = std::to_string(reader.left()) + " bytes after the last message";
        return false;
    }
    return true;
}

// The count has seven bits, so 127 is the most it can hold. A mask needs at least that many
// entries as the count says.
std::string EncodeHead(int version, uint16_t id, int count, const std::vector<bool>* mask)
{
    std::string out;
    appendLittleEndian(out, int32_t(version));
    appendLittleEndian(out, id);
    out.push_back(char((count & 0x7f) | (mask ? 0x80 : 0)));
    if (mask) {
        // The same bit order as DecodeFrame reads: present, absent, present gives 1 + 4 = 5.
        for (int byte = 0; byte < (count + 7) / 8; ++byte) {
            uint8_t bits = 0;
            for (int bit = 0; bit < 8 && byte * 8 + bit < count; ++bit)
                if ((*mask)[size_t(byte * 8 + bit)])
                    bits |= uint8_t(1u << bit);
            out.push_back(char(bits));
        }
    }
    return out;
}

// Adds to the output only once the tree has been serialized, so a failure leaves it as it was.
bool EncodeConfigMessage(int version, const Brask::Config& tree, std::string& out)
{
    if (version < kVersionTreeAsString) {
        Brask::BitStream stream;
        Brask::BitStreamFormatter formatter(&stream);
        Brask::Serializer serializer{&formatter, version, true, 0};
        if (tree.SaveAsBinary(serializer) != Brask::SERIALIZATION_OK)
            return false;
        out.append(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
        return true;
    }
    Brask::String bytes;
    if (!tree.SaveAsBinaryString(bytes, Brask::Config::COMPRESSION_ZLIB) || size_t(bytes.getLength()) > kMaxBodyBytes)
        return false;
    appendLittleEndian(out, int32_t(bytes.getLength()));
    out.append(bytes.c_str(), size_t(bytes.getLength()));
    return true;
}

bool EncodeEventMessage(int version, int appId, const EventMessage& message, std::string& out)
{
    if (!message.event || message.event->GetType() == -1)
        return false;
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, version, true, appId};
    // The event's own time comes first, then the message's; if that gives 0, the current time in
    // milliseconds is used.
    int64_t timestamp = message.event->HasTimestamp() ? message.event->GetTimestamp() : message.timestamp;
    if (timestamp == 0)
        timestamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // These fields must keep the order in which readEvent takes them.
    appendLittleEndian(out, timestamp);
    appendLittleEndian(out, message.sessionId);
    if (version >= kVersionEventId)
        appendLittleEndian(out, message.eventId);
    appendLittleEndian(out, int32_t(message.event->GetType()));
    // The head is already in the output when this fails; EncodeEventFrame works on a local string
    // and drops it.
    if (message.event->Serialize(serializer) != Brask::SERIALIZATION_OK)
        return false;
    out.append(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
    return true;
}

std::string PackFrame(uint8_t kind, const std::string& stream)
{
    char* packed = nullptr;
    unsigned int packedSize = 0;
    std::string frame(1, char(kind));
    // The compressed form is used only when it is smaller, and the kind goes up by one to say so;
    // DecodeFrame takes that one off again.
    if (Brask::Utils::CompressString(stream.data(), (unsigned int)stream.size(), &packed, &packedSize) &&
        packedSize < stream.size()) {
        frame[0] = char(kind + 1);
        frame.append(packed, packedSize);
    } else {
        frame += stream;
    }
    // Runs on both paths; free accepts the null pointer left when nothing was allocated.
    std::free(packed);
    return frame;
}

// The output is set only after every tree is encoded, so a null tree or a failure leaves the
// caller's string alone. No mask is written, which marks all messages as present.
bool EncodeConfigFrame(int version, uint16_t id, const std::vector<Brask::Ptr<Brask::Config>>& trees, std::string& out)
{
    if (trees.size() > size_t(kMaxMessagesInFrame))
        return false;
    std::string stream = EncodeHead(version, id, int(trees.size()));
    for (const auto& tree : trees)
        if (!tree || !EncodeConfigMessage(version, *tree, stream))
            return false;
    out = PackFrame(FRAME_CONFIGS, stream);
    return true;
}

bool EncodeEventFrame(int version, int appId, uint16_t id, const std::vector<EventMessage>& events, std::string& out)
{
    if (events.size() > size_t(kMaxMessagesInFrame))
        return false;
    std::string stream = EncodeHead(version, id, int(events.size()));
    for (const auto& message : events)
        if (!EncodeEventMessage(version, appId, message, stream))
            return false;
    out = PackFrame(FRAME_EVENTS, stream);
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Two digits make a byte, the high one first: "1f" is 1 * 16 + 15 = 31. An odd length fails before
// the output is cleared; a bad digit fails with the bytes before it already stored.
bool HexBytes(const std::string& hex, std::string& out)
{
    if (hex.size() % 2 != 0)
        return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out += char(high * 16 + low);
    }
    return true;
}

} // namespace TestServer
