// Game-server frames: batching into frames, the head with its presence
// mask, compression both ways, the two message forms at the versions that
// change them, and hostile frames that must be dropped with a log line.
#include "NetTestSupport.h"

#include "BraskBaseEventFactory.h"
#include "BraskUtilsData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Brask;
using namespace NetTest;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty peer. Within
// one test the peer goes on collecting frames, and a test that sends twice has to clear them
// itself.
class NetFrames : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the event types are registered by the time
    // a frame with an event in it is decoded.
    static void SetUpTestSuite() { BraskBaseEvent::RegisterAllEvents(); }

    // Every frame of a flush of `messages` from id `first`, as the client
    // would send them: one batch after the other.
    std::vector<DecodedFrame> Flush(const NetMessages::MessageList& messages, uint16_t first, int version = 350) {
        // The writer reports how many messages it put in a frame, and the loop starts the next
        // frame that many messages later. The id of a frame is that of its first message, cut to
        // 16 bits.
        PacketOutgoingMessages writer(&peer, version);
        int start = 0;
        while ((size_t)start < messages.size()) {
            int sent = writer.SendMessagesBatch((uint16_t)(first + start), messages, start, false);
            // Without the break a result of 0 would repeat the same batch for ever, and -1 would
            // move start backwards.
            EXPECT_GE(sent, 1);
            if (sent < 1)
                break;
            start += sent;
        }
        // Decodes everything the peer holds, including frames recorded before this call.
        std::vector<DecodedFrame> frames;
        for (const auto& bytes : peer.frames)
            frames.push_back(Decode(bytes));
        return frames;
    }

    RecordingPeer peer;
};

// Wraps raw bytes in a zlib body without a kind byte; callers put that in front. The packed buffer
// is allocated by the callee and released here with free, after the copy. EXPECT is used because
// ASSERT only compiles in functions that return void.
std::vector<unsigned char> Zlib(const std::vector<unsigned char>& raw) {
    char* packed = nullptr;
    unsigned int size = 0;
    EXPECT_TRUE(Utils::CompressString(reinterpret_cast<const char*>(raw.data()), (unsigned)raw.size(), &packed, &size));
    std::vector<unsigned char> out(packed, packed + size);
    std::free(packed);
    return out;
}

// Returns the "n" of a configuration message, or -1 when it has no data or no such key. The cast
// is unchecked, so the caller must know that the message is a NetMessageConfig.
int Number(const Ptr<NetMessage>& message) {
    auto* config = static_cast<NetMessageConfig*>(message.get());
    return config->GetData() ? config->GetData()->AsMapping().GetValueAsInt("n", -1) : -1;
}

} // namespace

// The head keeps the count in the low seven bits of one byte, whose top bit announces a mask, so
// 127 is the most a frame can name. Of 128 messages one is left for a second frame, with id 65500
// + 127 = 65627, which wraps to 91.
TEST_F(NetFrames, RunsOfOneKindBecomeFramesOfAtMost127) {
    NetMessages::MessageList configs;
    for (int i = 0; i < 128; ++i)
        configs.push_back(ConfigMessage("q", i));
    auto frames = Flush(configs, 65500);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].count, 127);
    EXPECT_EQ(frames[0].id, 65500);
    EXPECT_EQ(frames[1].count, 1);
    EXPECT_EQ(frames[1].id, (uint16_t)(65500 + 127)) << "ids wrap around";
    ASSERT_EQ(frames[0].messages.size(), 127u);
    EXPECT_EQ(Number(frames[0].messages[126]), 126);
    EXPECT_EQ(Number(frames[1].messages[0]), 127);

    // Needed because Flush decodes the peer's whole list; otherwise the two earlier frames would
    // come first.
    peer.frames.clear();
    auto mixed = Flush({ConfigMessage("a", 1), ConfigMessage("b", 2), EventMessage(), ConfigMessage("c", 3)}, 10);
    ASSERT_EQ(mixed.size(), 3u);
    // A change of kind ends a frame: a and b share the frame with id 10, the event goes alone as
    // kind 5 with id 12, and c opens a new kind 7 frame with id 13, although only four messages
    // were queued.
    const int counts[] = {2, 1, 1}, ids[] = {10, 12, 13}, kinds[] = {7, 5, 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mixed[i].count, counts[i]) << i;
        EXPECT_EQ(mixed[i].id, ids[i]) << i;
        EXPECT_EQ(mixed[i].kind, kinds[i]) << i;
        EXPECT_EQ(mixed[i].version, 350);
    }
    ASSERT_EQ(mixed[1].messages.size(), 1u);
    auto* event = static_cast<NetMessageGameEvent*>(mixed[1].messages[0].get());
    EXPECT_TRUE(event->IsEventOk());
    EXPECT_EQ(event->GetSessionId(), SessionId(9));
}

TEST_F(NetFrames, BodiesAreCompressedOnlyWhenThatSavesBytes) {
    PacketOutgoingMessages writer(&peer, 350);
    // The repeated letter shrinks well. Three bytes cannot: a zlib stream spends six on its header
    // and checksum alone, so that body stays as it is and keeps the plain kind.
    struct Case {
        std::vector<unsigned char> stream;
        int kind;
    } cases[] = {
        {std::vector<unsigned char>(4000, 'a'), TRANSFER_CONFIGS_COMPRESSED},
        {Bytes({1, 2, 3}), TRANSFER_CONFIGS},
    };
    for (const Case& c : cases) {
        peer.frames.clear();
        EXPECT_EQ(writer.SendDataInner(c.stream.data(), c.stream.size(), TRANSFER_CONFIGS), 1);
        ASSERT_EQ(peer.frames.size(), 1u);
        EXPECT_EQ(peer.frames[0][0], c.kind);
        if (c.kind == TRANSFER_CONFIGS) {
            // The first byte of a frame is its kind; what follows must equal the stream unchanged.
            EXPECT_EQ(std::vector<unsigned char>(peer.frames[0].begin() + 1, peer.frames[0].end()), c.stream);
        } else {
            EXPECT_LT(peer.frames[0].size(), c.stream.size());
        }
    }
    // Decoding: kind 8 holding a zlib body of a kind 7 stream reads as kind 7.
    PacketOutgoingMessages raw(&peer, 350);
    peer.frames.clear();
    NetMessages::MessageList one{ConfigMessage("z", 5)};
    ASSERT_EQ(raw.SendMessagesBatch(5, one, 0, false), 1);
    std::vector<unsigned char> frame = peer.frames[0];
    std::vector<unsigned char> stream(frame.begin() + 1, frame.end());
    // The writer may already have compressed this frame. Inflating it here gives the plain stream
    // either way, and Zlib below then builds the compressed form even where that saves nothing.
    if (frame[0] == TRANSFER_CONFIGS_COMPRESSED) {
        char* inflated = nullptr;
        unsigned int size = 0;
        ASSERT_TRUE(Utils::UncompressString(reinterpret_cast<const char*>(stream.data()), (unsigned)stream.size(),
                                            &inflated, &size));
        stream.assign(inflated, inflated + size);
        std::free(inflated);
    }
    std::vector<unsigned char> packed = Zlib(stream);
    // The kind byte stays outside the compressed body, since the reader needs it to know that it
    // must inflate.
    packed.insert(packed.begin(), TRANSFER_CONFIGS_COMPRESSED);
    DecodedFrame decoded = Decode(packed);
    EXPECT_EQ(decoded.kind, TRANSFER_CONFIGS);
    EXPECT_EQ(decoded.id, 5);
    ASSERT_EQ(decoded.messages.size(), 1u);
    EXPECT_EQ(Number(decoded.messages[0]), 5);
}

TEST_F(NetFrames, ThePresenceMaskSaysWhichMessagesHaveBytes) {
    // Byte by byte: kind 7; version 0x0000015E = 350, lowest byte first; id 0xFFFF = 65535; 0x83,
    // the mask flag 0x80 plus a count of 3; and the mask 0x05, whose bits 0 and 2 are set, lowest
    // bit first.
    auto frame = Bytes({0x07, 0x5E, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x83, 0x05});
    PacketIncommingMessages in({frame.data(), frame.size()});
    uint16_t id = 0;
    EXPECT_EQ(in.ReadHead(id), 3);
    EXPECT_EQ(in.GetArchive().version, 350);
    EXPECT_EQ(id, 65535);
    const bool present[] = {true, false, true};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(in.IsMsgContained(i), present[i]) << i;
    EXPECT_FALSE(in.IsMsgContained(3));
    // After the head and its mask the reader stands at the end of the nine bytes. The pointer lies
    // in the caller's own array, so that array has to outlive the reader.
    EXPECT_EQ(in.GetCurrentReadData(), frame.data() + frame.size());

    // Written with the mask: only kept messages travel; their ids stay.
    NetMessages::MessageList messages{ConfigMessage("kept", 0, true), ConfigMessage("not", 1),
                                      ConfigMessage("kept", 2, true)};
    PacketOutgoingMessages writer(&peer, 350);
    // The result is 3 although two messages travel: it counts the messages the frame covers, so a
    // caller that advances by it also steps over those left out. The kept ones still stand for ids
    // 40 and 42.
    ASSERT_EQ(writer.SendMessagesBatch(40, messages, 0, true), 3);
    PacketIncommingMessages back({peer.frames[0].data(), peer.frames[0].size()});
    ASSERT_EQ(back.ReadHead(id), 3);
    EXPECT_TRUE(back.IsMsgContained(0));
    EXPECT_FALSE(back.IsMsgContained(1));
    EXPECT_TRUE(back.IsMsgContained(2));
    std::vector<int> numbers;
    // The reader passes over index 1 by itself, and a null message ends the loop.
    while (Ptr<NetMessage> m = back.ReadNextMessage())
        numbers.push_back(Number(m));
    EXPECT_EQ(numbers, (std::vector<int>{0, 2}));
}

TEST_F(NetFrames, MessageFormsFollowTheProtocolVersion) {
    // Game events: the event id follows the session id from version 350.
    for (int version : {349, 350}) {
        Ptr<NetMessage> message = EventMessage(77);
        BitStream stream;
        BitStreamFormatter formatter(&stream);
        Serializer writer{&formatter, version, true, QOR_APP_2};
        ASSERT_EQ(static_cast<NetMessageGameEvent&>(*message).Serialize(writer), 0);
        const unsigned char* bytes = stream.GetData();
        int32_t afterSession = 0;
        // Copied with memcpy because the position need not be aligned for an int32_t. At version
        // 350 these four bytes hold the event id, 77; at 349 that field is missing and the event's
        // type stands in the same place.
        std::memcpy(&afterSession, bytes + 12, 4);
        EXPECT_EQ(afterSession, version >= 350 ? 77 : (int32_t)EVENT_TEST) << version;

        Ptr<NetMessageGameEvent> back(new NetMessageGameEvent());
        Serializer reader{&formatter, version, false, QOR_APP_2};
        // Writing and reading share one stream, so the read position goes back to the first byte
        // before the message is read.
        formatter.SeekToBegRead();
        ASSERT_EQ(back->Serialize(reader), 0);
        // At 349 the id is not in the stream, so the new message keeps its default of -1.
        EXPECT_EQ(back->GetEventId(), version >= 350 ? 77 : -1);
        EXPECT_EQ(back->GetEvent()->GetTimestamp(), 1000);
        EXPECT_EQ(back->GetSessionId(), SessionId(9));
    }
    // Configuration messages: the tree inline below 219, a string from 219.
    for (int version : {218, 219}) {
        // The version doubles as the message's number, so the value read back belongs to this
        // pass.
        Ptr<NetMessage> message = ConfigMessage("v", version);
        BitStream stream;
        BitStreamFormatter formatter(&stream);
        Serializer writer{&formatter, version, true, 0};
        ASSERT_EQ(static_cast<NetMessageConfig&>(*message).Serialize(writer), 0);
        int32_t first = 0;
        std::memcpy(&first, stream.GetData(), 4);
        if (version < 219)
            EXPECT_EQ(first, (int32_t)Config::TYPE_MAPPING) << "the tree's own kind first";
        else
            EXPECT_EQ(first + 4, (int32_t)stream.GetNumberOfBytesUsed()) << "a length-prefixed string";
        Ptr<NetMessageConfig> back(new NetMessageConfig());
        Serializer reader{&formatter, version, false, 0};
        formatter.SeekToBegRead();
        ASSERT_EQ(back->Serialize(reader), 0);
        EXPECT_EQ(back->GetQuery(), "v");
        EXPECT_EQ(Number(Ptr<NetMessage>(back.get())), version);
    }
}

// A tree read back that is no mapping leaves the message as it was. Inline
// (below 219) a tree that cannot be read at all fails, since the stream is
// then at an unknown place; inside its string (from 219) the stream is
// intact and the read succeeds.
TEST_F(NetFrames, AConfigurationMessageKeepsItsTreeWhenTheOneReadIsNoMapping) {
    // Each case writes the bytes of a message body by hand; result is what Serialize must return
    // when it reads them.
    struct Case {
        const char* name;
        int version;
        std::function<void(Serializer&)> write;
        int result;
    } cases[] = {
        {"inline scalar", 218, [](Serializer& w) { Ptr<Config>(new ConfigScalar("x"))->SaveAsBinary(w); }, 0},
        {"inline garbage", 218,
         [](Serializer& w) {
             // 999 is no kind of tree node, so the inline read fails at its first field and
             // returns 2.
             int32_t kind = 999;
             w.formatter->Transfer(kind, true);
         },
         2},
        {"string scalar", 219,
         [](Serializer& w) {
             String bytes;
             // A well-formed tree of the wrong type, unlike the last case, whose bytes are no tree
             // at all.
             Ptr<Config>(new ConfigScalar("x"))->SaveAsBinaryString(bytes, Config::COMPRESSION_ZLIB);
             Serializable<String>::Serialize(bytes, w);
         },
         0},
        {"string garbage", 219,
         [](Serializer& w) {
             String bytes("not a tree");
             Serializable<String>::Serialize(bytes, w);
         },
         0},
    };
    for (const Case& c : cases) {
        BitStream stream;
        BitStreamFormatter formatter(&stream);
        Serializer writer{&formatter, c.version, true, 0};
        c.write(writer);
        // Starts with a query of its own, so that a replaced tree would show, also after the read
        // that fails.
        Ptr<NetMessageConfig> message(new NetMessageConfig("kept", SessionId(1), false));
        Serializer reader{&formatter, c.version, false, 0};
        formatter.SeekToBegRead();
        EXPECT_EQ(message->Serialize(reader), c.result) << c.name;
        EXPECT_EQ(message->GetQuery(), "kept") << c.name;
    }
}

TEST_F(NetFrames, AMessageThatCannotBeWrittenStopsTheFrameBeforeAnythingIsSent) {
    Ptr<NetMessageGameEvent> empty(new NetMessageGameEvent());
    // Both are game events and would share one frame. The second holds no event and cannot be
    // written, so the batch returns -1 and the good first message is not sent either.
    NetMessages::MessageList messages{EventMessage(), Ptr<NetMessage>(empty.get())};
    PacketOutgoingMessages writer(&peer, 350);
    EXPECT_EQ(writer.SendMessagesBatch(1, messages, 0, false), -1);
    EXPECT_TRUE(peer.frames.empty());
    BitStream stream;
    BitStreamFormatter formatter(&stream);
    Serializer serializer{&formatter, 350, true, 0};
    EXPECT_EQ(PacketOutgoingMessages::SerializeMessage(*messages[0], serializer, TRANSFER_OTHER), 2)
        << "kind 9 has no message form";
    // The kind must fit the message's class: a game event asked for as a configuration message is
    // refused with 2 as well.
    EXPECT_EQ(PacketOutgoingMessages::SerializeMessage(*messages[0], serializer, TRANSFER_CONFIGS), 2);
}

// Each hostile frame is dropped with a log line, or read up to the point
// where it breaks; a good frame after it still reads.
TEST_F(NetFrames, HostileFramesAreDroppedWithALogLine) {
    NetMessages::MessageList two{ConfigMessage("a", 1), ConfigMessage("b", 2)};
    PacketOutgoingMessages writer(&peer, 350);
    ASSERT_EQ(writer.SendMessagesBatch(3, two, 0, false), 2);
    std::vector<unsigned char> good = peer.frames[0];

    // Builds the eight bytes of a head: kind 7, version 350, id 3 and the count byte given,
    // without the mask flag as long as that is below 0x80.
    auto head7 = [](int countByte) { return Bytes({7, 0x5E, 0x01, 0, 0, 3, 0, countByte}); };
    std::vector<unsigned char> countAbove = head7(3);
    {
        // Two real messages behind a count of three.
        DecodedFrame plain = Decode(good);
        ASSERT_EQ(plain.kind, TRANSFER_CONFIGS);
    }
    std::vector<unsigned char> body = good;
    if (body[0] == TRANSFER_CONFIGS_COMPRESSED) {
        char* inflated = nullptr;
        unsigned int size = 0;
        ASSERT_TRUE(Utils::UncompressString(reinterpret_cast<const char*>(body.data() + 1), (unsigned)body.size() - 1,
                                            &inflated, &size));
        body.assign(inflated, inflated + size);
        std::free(inflated);
        // Puts the kind byte back in front, so that body has the same layout whether or not the
        // good frame was compressed.
        body.insert(body.begin(), TRANSFER_CONFIGS);
    }
    // Skips the head of eight bytes (kind 1, version 4, id 2, count 1), so the two real messages
    // now follow a head that promises three.
    countAbove.insert(countAbove.end(), body.begin() + 8, body.end());

    std::vector<unsigned char> noTree = head7(2);
    for (int i = 0; i < 2; ++i) {
        // A string of three bytes that is no zlib tree: the message reads
        // as the empty envelope and the next one is still read.
        for (int b : {3, 0, 0, 0, (int)'x', (int)'y', (int)'z'})
            noTree.push_back((unsigned char)b);
    }
    // Twice the 8 MiB a body may inflate to, yet as zeros it packs into a small frame: the limit
    // must apply to the inflated size.
    std::vector<unsigned char> bomb(16u * 1024u * 1024u, 0);
    std::vector<unsigned char> bombFrame = Zlib(bomb);
    bombFrame.insert(bombFrame.begin(), TRANSFER_CONFIGS_COMPRESSED);
    // Three bytes follow a head that counts one event, while at version 350 the event id alone
    // starts at offset 12 of the message.
    std::vector<unsigned char> eventShort = Bytes({5, 0x5E, 0x01, 0, 0, 3, 0, 1, 1, 2, 3});

    struct Case {
        const char* name;
        std::vector<unsigned char> frame;
        // The count the head gave, or 0 when no head could be read. It can exceed the messages
        // decoded: in the short mask case 0x89 means a mask and nine messages, which need two mask
        // bytes, and only one is there.
        int count;
        size_t messages;
        // Null where the case does not check for a log line.
        const char* logPart;
    } cases[] = {
        {"empty", {}, 0, 0, nullptr},
        {"unknown kind: head read, messages not", Bytes({0x43, 0x5E, 0x01, 0, 0, 1, 0, 1}), 1, 0, nullptr},
        {"short head", Bytes({7, 0x5E, 0x01}), 0, 0, "too short for its head"},
        {"short mask: the head counts, the messages break", Bytes({7, 0x5E, 0x01, 0, 0, 1, 0, 0x89, 0xFF}), 9, 0,
         "Message 0 of 9 does not read"},
        {"kind 8 not zlib", Bytes({8, 0x5E, 0x01, 0, 0, 1, 0, 1}), 0, 0, "does not inflate"},
        {"inflates above 8 MiB", bombFrame, 0, 0, "does not inflate"},
        {"count above the messages", countAbove, 3, 2, "Message 2 of 3 does not read"},
        {"string that is no tree", noTree, 2, 2, nullptr},
        {"game event cut short", eventShort, 1, 0, "Game event 0 of 1 does not read"},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, so that a line logged for an earlier frame does not count for
        // this one.
        LogCapture log;
        DecodedFrame frame = Decode(c.frame);
        EXPECT_EQ(frame.count, c.count) << c.name;
        EXPECT_EQ(frame.messages.size(), c.messages) << c.name;
        if (c.logPart) {
            EXPECT_TRUE(log.Has(c.logPart)) << c.name;
        }
        DecodedFrame after = Decode(good);
        EXPECT_EQ(after.messages.size(), 2u) << "a good frame after " << c.name;
    }
    // Both messages decode, but hold just the envelope of a new message, whose type name reads
    // "NULL".
    DecodedFrame noTreeFrame = Decode(noTree);
    for (const Ptr<NetMessage>& m : noTreeFrame.messages)
        EXPECT_EQ(static_cast<NetMessageConfig&>(*m).GetMessageID(), "NULL");
}

TEST_F(NetFrames, VerboseLinesNameMessagesAndHideSecrets) {
    // Opened before the first send, because the outgoing lines are checked as well as the incoming
    // ones.
    LogCapture log(true);
    Ptr<NetMessage> login = ConfigMessage("login");
    auto* config = static_cast<NetMessageConfig*>(login.get());
    config->GetData()->AsMapping().Set("token", "s3cr3t");
    // The key only contains the word, in mixed case, so a match on the exact name "password" would
    // not hide this value.
    config->GetData()->AsMapping().Set("userPassword", "hunter2");
    config->GetData()->AsMapping().Set("name", "Ada");
    NetMessages::MessageList messages{login, EventMessage()};
    PacketOutgoingMessages writer(&peer, 350);
    ASSERT_EQ(writer.SendMessagesBatch(1, messages, 0, false), 1);
    // The first batch stopped at the change of kind after one message, so the event goes out from
    // index 1 with the next id.
    ASSERT_EQ(writer.SendMessagesBatch(2, messages, 1, false), 1);
    EXPECT_TRUE(log.Has("[Outgoing] BRASK_NetMessageConfig"));
    EXPECT_TRUE(log.Has("[Outgoing] BRASK_NetMessageGameObject"));
    for (const auto& frame : peer.frames)
        Decode(frame);
    EXPECT_TRUE(log.Has("[IncomingConfig] {"));
    EXPECT_TRUE(log.Has("\"name\":\"Ada\""));
    EXPECT_TRUE(log.Has("\"token\":\"***\""));
    EXPECT_TRUE(log.Has("[IncomingEvent] "));
    // These two search all lines captured so far, so the values must be missing from the outgoing
    // lines too.
    EXPECT_FALSE(log.Has("s3cr3t"));
    EXPECT_FALSE(log.Has("hunter2"));
}
