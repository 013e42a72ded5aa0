// The server's own frame reader and writer, byte by byte.
#include "TestServerCodec.h"

#include "BraskBaseEventFactory.h"
#include "BraskUtilsData.h"
#include "VURNGameEvent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace TestServer;

// Checks the test server's frame codec against bytes laid out by hand, against its own output, and
// against zlib data packed with the engine's compressor. Messages are encoded singly or as whole
// frames, then decoded, and the result is compared field by field; broken input must fail with a
// fitting reason. A frame is one kind byte, then a head with version, message id and count, then
// the messages. Tree and event layouts depend on the protocol version, so tests use versions on
// both sides of a change, 218 and 219 or 349 and 350.
Brask::Ptr<Brask::Config> smallTree(const char* query)
{
    Brask::Ptr<Brask::ConfigMapping> tree = new Brask::ConfigMapping();
    tree->Set("query", query);
    tree->Set("n", 5);
    return tree;
}

// Lets frames be written as integer lists; values above 127, such as 0xFF, are narrowed to char
// here.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(char(v));
    return out;
}

TEST(TestServerCodec, HeadWithPresenceMaskReadsOnlyThePresentMessages)
{
    std::string m0, m2;
    ASSERT_TRUE(EncodeConfigMessage(350, *smallTree("zero"), m0));
    ASSERT_TRUE(EncodeConfigMessage(350, *smallTree("two"), m2));
    // Kind 7, then the version 350 as 5E 01 00 00, lowest byte first, then the id 65535 as FF FF.
    // In 0x83 the top bit announces a presence mask and the rest is the count 3. The mask 0x05 has
    // bits 0 and 2 set, so message 1 is absent and only two bodies follow.
    std::string frame = bytes({0x07, 0x5E, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x83, 0x05}) + m0 + m2;
    std::vector<bool> mask = {true, false, true};
    // The head starts after the kind byte and takes eight bytes here: four for the version, two
    // for the id, one for the count and one for the mask.
    EXPECT_EQ(frame.substr(1, 8), EncodeHead(350, 65535, 3, &mask));
    DecodedFrame out;
    std::string error;
    ASSERT_TRUE(DecodeFrame(frame, Brask::QOR_APP_2, out, error)) << error;
    EXPECT_EQ(out.version, 350);
    EXPECT_EQ(out.id, 65535);
    // The count includes the absent message, while only the two present ones yield trees.
    EXPECT_EQ(out.count, 3);
    EXPECT_EQ(out.present, mask);
    ASSERT_EQ(out.configs.size(), 2u);
    EXPECT_STREQ((*out.configs[1])["query"].AsString().c_str(), "two");
}

TEST(TestServerCodec, ConfigurationFramesRoundTripInBothTreeForms)
{
    // 218 and 219 lie on either side of the change in tree form; 350 is the version used by the
    // other tests here.
    for (int version : {218, 219, 350}) {
        std::vector<Brask::Ptr<Brask::Config>> trees;
        // Forty equal trees repeat enough for compression to pay off, which the check of the first
        // byte relies on.
        for (int i = 0; i < 40; ++i)
            trees.push_back(smallTree("same text, again and again, so that zlib can shrink it"));
        std::string frame;
        ASSERT_TRUE(EncodeConfigFrame(version, 1234, trees, frame));
        EXPECT_EQ(frame[0], char(FRAME_CONFIGS_ZLIB)) << version; // compressed: it saves bytes
        DecodedFrame out;
        std::string error;
        ASSERT_TRUE(DecodeFrame(frame, Brask::QOR_APP_2, out, error)) << version << ": " << error;
        // The decoder reports the plain kind for a compressed frame too, so callers need not tell
        // them apart.
        EXPECT_EQ(out.kind, FRAME_CONFIGS);
        EXPECT_EQ(out.version, version);
        EXPECT_EQ(out.id, 1234);
        ASSERT_EQ(out.configs.size(), 40u);
        EXPECT_EQ((*out.configs[39])["n"].AsInt(), 5);
    }
    // Below 219 the tree sits in the stream; from 219 it is a string with
    // its 32-bit length first.
    std::string inline218, string219;
    ASSERT_TRUE(EncodeConfigMessage(218, *smallTree("x"), inline218));
    ASSERT_TRUE(EncodeConfigMessage(219, *smallTree("x"), string219));
    int32_t length = 0;
    std::memcpy(&length, string219.data(), 4);
    // The length counts the text alone, without its own four bytes.
    EXPECT_EQ(size_t(length) + 4, string219.size());
    // Even without the length prefix the two forms differ, so the change is more than an added
    // length.
    EXPECT_NE(inline218, string219.substr(4));
}

TEST(TestServerCodec, GameEventsCarryTheirIdFromVersion350)
{
    // The factory can create the game's events only after they have been registered.
    VURN::VURNGEvent::RegisterAllEvents();
    EventMessage message;
    message.sessionId = 9;
    message.eventId = 41;
    message.timestamp = 1234567;
    message.event = Brask::BaseEventFactory::GetInstance()->CreateEvent(Brask::QOR_APP_2, VURN::VURNGEvent::kFirstType);
    ASSERT_TRUE(message.event);
    std::string at349, at350;
    ASSERT_TRUE(EncodeEventMessage(349, Brask::QOR_APP_2, message, at349));
    ASSERT_TRUE(EncodeEventMessage(350, Brask::QOR_APP_2, message, at350));
    // After the timestamp and the session id: the event id, then the type.
    int32_t at349Type = 0, at350Id = 0, at350Type = 0;
    // The reads below reach offset 16 in the older form and offset 20 in the newer one.
    ASSERT_GE(at349.size(), 16u);
    ASSERT_GE(at350.size(), 20u);
    // The timestamp takes eight bytes and the session id four, so the next field starts at 12. At
    // version 350 the event id sits there and moves the type to 16.
    std::memcpy(&at349Type, at349.data() + 12, 4);
    std::memcpy(&at350Id, at350.data() + 12, 4);
    std::memcpy(&at350Type, at350.data() + 16, 4);
    EXPECT_EQ(at349Type, VURN::VURNGEvent::kFirstType);
    EXPECT_EQ(at350Id, 41);
    EXPECT_EQ(at350Type, VURN::VURNGEvent::kFirstType);
    for (int version : {349, 350}) {
        std::string frame;
        ASSERT_TRUE(EncodeEventFrame(version, Brask::QOR_APP_2, 3, {message, message}, frame));
        DecodedFrame out;
        std::string error;
        ASSERT_TRUE(DecodeFrame(frame, Brask::QOR_APP_2, out, error)) << error;
        ASSERT_EQ(out.events.size(), 2u);
        EXPECT_EQ(out.events[1].sessionId, 9);
        // Below 350 the id is not on the wire, and the decoder reports -1 in its place.
        EXPECT_EQ(out.events[1].eventId, version >= 350 ? 41 : -1);
        EXPECT_EQ(out.events[1].event->GetType(), VURN::VURNGEvent::kFirstType);
    }
}

// Feeds the decoder frames with a single flaw and looks for the matching part of the error text.
TEST(TestServerCodec, BrokenFramesAreRefusedWithAReason)
{
    std::string good;
    ASSERT_TRUE(EncodeConfigFrame(350, 1, {smallTree("a")}, good));
    std::string stream = EncodeHead(350, 1, 1);
    ASSERT_TRUE(EncodeConfigMessage(350, *smallTree("a"), stream));
    char* packed = nullptr;
    unsigned int packedSize = 0;
    // The buffer is allocated by the call and released with free once it has been copied into a
    // string.
    ASSERT_TRUE(Brask::Utils::CompressString(stream.data(), (unsigned)stream.size(), &packed, &packedSize));
    std::string zlibBody(packed, packedSize);
    std::free(packed);
    std::string longLength = std::string(1, char(FRAME_CONFIGS)) + EncodeHead(350, 1, 1);
    // Announces a tree of 1000 bytes, of which three follow.
    AppendInt32(longLength, 1000);
    longLength += "abc";
    // A few rows need their numbers. In "mask cut", 0x89 announces nine messages, whose mask needs
    // two bytes, and one is there. In "count above", substr(7) drops the seven-byte head of the
    // stream, so that a head promising two messages stands before one. In "unknown event type",
    // eight zero bytes of timestamp, session id 1 and event id 2 precede the type 39 30 00 00,
    // which is 0x3039 or 12345.
    struct Case {
        std::string name, frame, error;
    } cases[] = {
        {"empty", "", "empty frame"},
        {"short head", bytes({7, 0x5E, 1, 0}), "head cut short"},
        {"mask cut", bytes({7, 0x5E, 1, 0, 0, 1, 0, 0x89, 0xff}), "presence mask cut short"},
        {"zlib cut", std::string(1, char(8)) + zlibBody.substr(0, zlibBody.size() - 3), "does not inflate"},
        {"zlib with tail", std::string(1, char(8)) + zlibBody + "x", "does not inflate"},
        {"count above", std::string(1, char(7)) + EncodeHead(350, 1, 2) + stream.substr(7), "above the messages"},
        {"length past end", longLength, "length out of range"},
        {"bytes left over", std::string(1, char(7)) + stream + "zz", "after the last message"},
        {"unknown event type", std::string(1, char(5)) + EncodeHead(350, 1, 1) + bytes({0, 0, 0, 0, 0, 0, 0, 0}) +
                                   bytes({1, 0, 0, 0, 2, 0, 0, 0, 0x39, 0x30, 0, 0}),
         "unknown game event type 12345"},
    };
    for (const auto& c : cases) {
        DecodedFrame out;
        std::string error;
        EXPECT_FALSE(DecodeFrame(c.frame, Brask::QOR_APP_2, out, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    // The same compressed body decodes when left whole, so the two zlib rows above fail because of
    // the cut and the tail.
    DecodedFrame out;
    std::string error;
    EXPECT_TRUE(DecodeFrame(std::string(1, char(8)) + zlibBody, Brask::QOR_APP_2, out, error)) << error;
    EXPECT_EQ(out.kind, FRAME_CONFIGS);
}

TEST(TestServerCodec, InflatingStopsAtTheCap)
{
    std::string big(300000, 'a');
    char* packed = nullptr;
    unsigned int packedSize = 0;
    ASSERT_TRUE(Brask::Utils::CompressString(big.data(), (unsigned)big.size(), &packed, &packedSize));
    std::string out;
    // The cap is inclusive: 300000 bytes pass a cap of 300000 and fail one of 299999.
    EXPECT_TRUE(InflateCapped(packed, packedSize, big.size(), out));
    EXPECT_EQ(out, big);
    EXPECT_FALSE(InflateCapped(packed, packedSize, big.size() - 1, out));
    std::free(packed);
}

} // namespace
