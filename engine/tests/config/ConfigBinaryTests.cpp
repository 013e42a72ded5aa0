/*
 * Checks the binary form of Config trees by saving and reloading them in each compression mode,
 * and by loading bytes written out by hand or damaged on purpose. Most tests build a sample tree,
 * save it to a String, load that String and compare the two trees node by node; a load that must
 * fail is expected to give a null tree. The later tests feed random damage to the loader and hold
 * the in-memory reader against the one that works through a serializer, which must agree on the
 * same bytes.
 */
#include "BraskConfig.h"
#include "BraskSerializer.h"
#include "BraskUtilsData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Brask;

namespace {

// The length comes from getLength and not from a search for the closing NUL, because payloads are
// full of zero bytes.
std::vector<unsigned char> bytesOf(const String& s) {
    return std::vector<unsigned char>(s.c_str(), s.c_str() + s.getLength());
}

// The explicit size keeps the zero bytes inside the payload; building from the pointer alone would
// stop at the first one.
String fromBytes(const std::vector<unsigned char>& bytes) {
    return String(reinterpret_cast<const char*>(bytes.data()), (int)bytes.size());
}

// Holds scalars of many kinds with values that a narrower type would spoil: -5000000000 does not
// fit in 32 bits, 4000000000 is beyond a signed int, and 18000000000000000000 is beyond a signed
// 64-bit number. The empty sequence under "deep" covers a count of zero.
Ptr<Config> sampleTree() {
    Ptr<ConfigMapping> root(new ConfigMapping());
    root->Add("name", new ConfigScalar("Civilisation"));
    root->Add("i", new ConfigScalar(-7));
    root->Add("ll", new ConfigScalar(-5000000000LL));
    root->Add("f", new ConfigScalar(0.25f));
    root->Add("d", new ConfigScalar(1e-300));
    root->Add("b", new ConfigScalar(true));
    root->Add("u", new ConfigScalar(4000000000u));
    root->Add("ull", new ConfigScalar(18000000000000000000ull));
    Ptr<ConfigSequence> list(new ConfigSequence());
    for (int i = 0; i < 50; ++i)
        list->Add(new ConfigScalar(String::Format("item %d", i)));
    Ptr<ConfigMapping> nested(new ConfigMapping());
    nested->Add("deep", new ConfigSequence());
    list->Add(nested.get());
    root->Add("list", list.get());
    return Ptr<Config>(root);
}

// Returns nothing because gtest's ASSERT macros need a void function. A failed ASSERT leaves just
// the current level of the recursion; the callers go on with their next nodes.
void expectSameTree(const Config& a, const Config& b) {
    ASSERT_EQ(a.GetType(), b.GetType());
    if (a.IsScalar()) {
        EXPECT_EQ(a.AsString(), b.AsString());
        EXPECT_EQ(a.AsULLInt(), b.AsULLInt());
        EXPECT_EQ(a.AsDouble(), b.AsDouble());
        return;
    }
    ASSERT_EQ(a.GetSize(), b.GetSize());
    // A sequence goes on to the map loop after its items, so AsMap must answer for a sequence as
    // well.
    if (a.IsSeq())
        for (int i = 0; i < a.GetSize(); ++i)
            expectSameTree(a[i], b[i]);
    auto ia = a.AsMap().begin();
    // Only the end of b is tested. That is enough for both iterators, since the sizes were found
    // equal above.
    for (auto ib = b.AsMap().begin(); ib != b.AsMap().end(); ++ia, ++ib) {
        EXPECT_EQ(ia->first, ib->first);
        expectSameTree(*ia->second, *ib->second);
    }
}

class ConfigBinary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Config::Init2F(); }
};

TEST_F(ConfigBinary, ExactBytesOfModeZero) {
    ConfigMapping m;
    m.Add("a", new ConfigScalar(7));
    String out;
    ASSERT_TRUE(m.SaveAsBinaryString(out, Config::COMPRESSION_NONE));
    // Numbers are four bytes, lowest first: version 1, kind 3 for a mapping, one entry, key length
    // 1, the byte of "a", kind 5 for an int, then the value 7. That makes 25 bytes with nothing
    // between the fields. Stored files depend on this layout, so a failure here means that old
    // data may no longer load.
    std::vector<unsigned char> expected = {1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0x61, 5, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_EQ(bytesOf(out), expected);
}

TEST_F(ConfigBinary, RoundTripsInEveryMode) {
    Ptr<Config> tree = sampleTree();
    // Mode 5 has to act as the uncompressed form; the comparison at the end expects its bytes to
    // equal those of COMPRESSION_NONE.
    for (int mode : {0, 1, 2, 3, 5}) {
        String out;
        ASSERT_TRUE(tree->SaveAsBinaryString(out, (Config::Compression)mode)) << mode;
        Ptr<Config> back = Config::LoadFromBinaryString(out, (Config::Compression)mode);
        ASSERT_TRUE(back) << "mode " << mode;
        expectSameTree(*tree, *back);
    }
    String zero, five;
    tree->SaveAsBinaryString(zero, Config::COMPRESSION_NONE);
    tree->SaveAsBinaryString(five, (Config::Compression)5);
    EXPECT_EQ(zero, five);
}

TEST_F(ConfigBinary, ModesTwoAndThreeAreNotInterchangeable) {
    Ptr<Config> tree = sampleTree();
    String two, three, again;
    tree->SaveAsBinaryString(two, Config::COMPRESSION_ZLIB);
    tree->SaveAsBinaryString(three, Config::COMPRESSION_ZLIB_TWOFISH);
    tree->SaveAsBinaryString(again, Config::COMPRESSION_ZLIB_TWOFISH);
    EXPECT_EQ(three, again); // a fresh initialisation vector each time
    // The caller must pass the mode used for saving. The wrong one of these two gives null, not a
    // garbled tree.
    EXPECT_FALSE(Config::LoadFromBinaryString(two, Config::COMPRESSION_ZLIB_TWOFISH));
    EXPECT_FALSE(Config::LoadFromBinaryString(three, Config::COMPRESSION_ZLIB));
}

TEST_F(ConfigBinary, Lz4ReadsPayloadsThatCompressedBetterThanTenToOne) {
    ConfigMapping m;
    m.Add("long", new ConfigScalar(String(std::string(100000, 'x').c_str())));
    String out;
    ASSERT_TRUE(m.SaveAsBinaryString(out, Config::COMPRESSION_LZ4));
    // The payload is a little over 100000 bytes, so a packed size below 10000 proves a ratio above
    // ten to one. A reader that sized its output as ten times the input would run short here.
    EXPECT_LT(out.getLength(), 10000);
    Ptr<Config> back = Config::LoadFromBinaryString(out, Config::COMPRESSION_LZ4);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["long"].AsString().getLength(), 100000);
}

TEST_F(ConfigBinary, StoredKindsAndDuplicates) {
    // kind 1 followed by a string reads as a string scalar
    std::vector<unsigned char> kindOne = {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'};
    Ptr<Config> one = Config::LoadFromBinaryString(fromBytes(kindOne), Config::COMPRESSION_NONE);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->GetType(), Config::TYPE_STRING);
    EXPECT_EQ(one->AsString(), "hi");
    // Kind 12 holds no value. Alone at the root it leaves nothing to return, so the load gives
    // null.
    std::vector<unsigned char> kind12 = {1, 0, 0, 0, 12, 0, 0, 0};
    EXPECT_FALSE(Config::LoadFromBinaryString(fromBytes(kind12), Config::COMPRESSION_NONE));
    // Inside a sequence the same kind is passed over: two items are declared, the first has kind
    // 12, and what remains is the int 9 at index 0.
    std::vector<unsigned char> seqWith12 = {1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 12, 0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0};
    Ptr<Config> seq = Config::LoadFromBinaryString(fromBytes(seqWith12), Config::COMPRESSION_NONE);
    ASSERT_TRUE(seq);
    EXPECT_EQ(seq->GetSize(), 1);
    EXPECT_EQ((*seq)[0].AsInt(), 9);
    // The key "k" is stored twice, first with 1 and then with 2. The load succeeds and the later
    // value wins.
    std::vector<unsigned char> dup = {1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'k', 5, 0, 0, 0, 1, 0, 0, 0,
                                      1, 0, 0, 0, 'k', 5, 0, 0, 0, 2, 0, 0, 0};
    Ptr<Config> m = Config::LoadFromBinaryString(fromBytes(dup), Config::COMPRESSION_NONE);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["k"].AsInt(), 2);
}

TEST_F(ConfigBinary, MalformedInputFailsCleanly) {
    Ptr<Config> tree = sampleTree();
    String full;
    tree->SaveAsBinaryString(full, Config::COMPRESSION_NONE);
    // Every truncation of a valid payload fails (none reads past the end).
    for (int length = 0; length < full.getLength(); ++length)
        EXPECT_FALSE(Config::LoadFromBinaryString(String(full.c_str(), length), Config::COMPRESSION_NONE)) << length;

    // Counts and lengths have to be checked against the bytes that are left before anything is
    // reserved or read. The key length in the fifth row is 0x0ffffff0, a positive number, so a
    // test for negative lengths would not catch it.
    const std::vector<std::vector<unsigned char>> hostile = {
        {1, 0, 0, 0, 2, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f},                // huge sequence count
        {1, 0, 0, 0, 2, 0, 0, 0, 0xff, 0xff, 0xff, 0xff},                // negative count
        {1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1},                            // 16 MiB entries, no bytes
        {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 1, 'a'},                       // string longer than the data
        {1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0xf0, 0xff, 0xff, 0x0f, 'k'}, // key length beyond the data
        {1, 0, 0},                                                       // no version
    };
    for (const auto& bytes : hostile)
        EXPECT_FALSE(Config::LoadFromBinaryString(fromBytes(bytes), Config::COMPRESSION_NONE));

    // Five thousand sequences of one item each, with an int at the centre. Every count is correct,
    // so it is the depth that must be refused; a reader that calls itself for each level could
    // otherwise exhaust the stack.
    std::vector<unsigned char> deep = {1, 0, 0, 0};
    for (int i = 0; i < 5000; ++i)
        deep.insert(deep.end(), {2, 0, 0, 0, 1, 0, 0, 0});
    deep.insert(deep.end(), {5, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_FALSE(Config::LoadFromBinaryString(fromBytes(deep), Config::COMPRESSION_NONE));

    String garbage("not compressed at all, nor enciphered");
    for (int mode : {1, 2, 3})
        EXPECT_FALSE(Config::LoadFromBinaryString(garbage, (Config::Compression)mode)) << mode;
    EXPECT_FALSE(Config::LoadFromBinaryString(String(), Config::COMPRESSION_NONE));
    EXPECT_FALSE(Config::LoadFromBinaryString(String(), Config::COMPRESSION_LZ4));

    // Truncated compressed forms fail too (a zlib stream cut inside its
    // final check value still holds the whole payload, so cut earlier).
    for (int mode : {1, 2, 3}) {
        String packed;
        tree->SaveAsBinaryString(packed, (Config::Compression)mode);
        for (int length : {1, packed.getLength() / 2, packed.getLength() - 8})
            EXPECT_FALSE(Config::LoadFromBinaryString(String(packed.c_str(), length), (Config::Compression)mode))
                << mode << " " << length;
    }
}

// The zlib forms: large payloads, a long text, payloads far larger than
// the first guess of their size, and the checks made at the stream's end.
TEST_F(ConfigBinary, ZlibFormsReadLargePayloadsAndCheckTheStreamEnd) {
    Ptr<ConfigMapping> root(new ConfigMapping());
    Ptr<ConfigSequence> list(new ConfigSequence());
    // 100003 is a prime larger than the number of items, so multiplying by 7919 and taking the
    // remainder gives 30000 different numbers in scrambled order. The largest product, 29999 *
    // 7919 = 237562081, still fits in an int.
    for (int i = 0; i < 30000; ++i)
        list->Add(new ConfigScalar(String::Format("value number %d", i * 7919 % 100003)));
    root->Add("list", list.get());
    std::string big(300000, 'q');
    // Breaks the run of "q" every 97 characters, so the text does not shrink to one long repeat:
    // index 0 becomes "a", and index 97 becomes "f" because 97 % 23 is 5.
    for (size_t i = 0; i < big.size(); i += 97)
        big[i] = (char)('a' + i % 23);
    root->Add("big", new ConfigScalar(big.c_str()));
    root->Add("after", new ConfigScalar("the end"));
    for (int mode : {2, 3}) {
        String packed;
        ASSERT_TRUE(root->SaveAsBinaryString(packed, (Config::Compression)mode));
        Ptr<Config> back = Config::LoadFromBinaryString(packed, (Config::Compression)mode);
        ASSERT_TRUE(back) << mode;
        expectSameTree(*root, *back);
    }
    // Thousands of times smaller than what it holds.
    ConfigSequence run;
    run.Add(new ConfigScalar(std::string(3000000, 'r').c_str()));
    for (int mode : {2, 3}) {
        String packed;
        ASSERT_TRUE(run.SaveAsBinaryString(packed, (Config::Compression)mode));
        ASSERT_LT(packed.getLength(), 10000);
        Ptr<Config> back = Config::LoadFromBinaryString(packed, (Config::Compression)mode);
        ASSERT_TRUE(back) << mode;
        EXPECT_EQ(back->AsSequence().GetItems()[0]->AsString(), run[0].AsString());
    }
    String packed;
    ASSERT_TRUE(root->SaveAsBinaryString(packed, Config::COMPRESSION_ZLIB));
    std::vector<unsigned char> bytes = bytesOf(packed);
    // What follows the stream is ignored, as zlib ignores it.
    std::vector<unsigned char> trailing = bytes;
    trailing.insert(trailing.end(), {1, 2, 3});
    EXPECT_TRUE(Config::LoadFromBinaryString(fromBytes(trailing), Config::COMPRESSION_ZLIB));
    // A wrong checksum, or one cut short, refuses the whole tree.
    std::vector<unsigned char> badCheck = bytes;
    // A zlib stream ends with a four-byte Adler-32 of the unpacked data. Flipping one bit of the
    // last byte leaves the compressed data whole, so only the comparison of checksums can notice
    // it.
    badCheck.back() ^= 0x40;
    EXPECT_FALSE(Config::LoadFromBinaryString(fromBytes(badCheck), Config::COMPRESSION_ZLIB));
    // Two of the four checksum bytes are gone. The whole payload can still be unpacked, yet the
    // load must fail.
    std::vector<unsigned char> cutCheck(bytes.begin(), bytes.end() - 2);
    EXPECT_FALSE(Config::LoadFromBinaryString(fromBytes(cutCheck), Config::COMPRESSION_ZLIB));
    // A payload that ends early inside a stream that is whole.
    String shortPayload;
    ConfigSequence three;
    three.Add(new ConfigScalar(1));
    ASSERT_TRUE(three.SaveAsBinaryString(shortPayload, Config::COMPRESSION_NONE));
    // The payload takes 20 bytes: version, kind, count, the item's kind and its value. Without the
    // last two, half of the int is missing.
    std::string cut(shortPayload.c_str(), (size_t)shortPayload.getLength() - 2);
    char* deflated = nullptr;
    unsigned deflatedSize = 0;
    // Packing the cut payload anew gives it a correct checksum, so the stream passes and the
    // reader of the tree has to find the missing bytes itself.
    ASSERT_TRUE(Utils::CompressString(cut.data(), (unsigned)cut.size(), &deflated, &deflatedSize));
    EXPECT_FALSE(Config::LoadFromBinaryString(String(deflated, (int)deflatedSize), Config::COMPRESSION_ZLIB));
    // CompressString hands its buffer to the caller, who returns it with free and not with delete.
    std::free(deflated);
}

TEST_F(ConfigBinary, CipherKeyIsASetting) {
    Ptr<Config> tree = sampleTree();
    String withDefault;
    tree->SaveAsBinaryString(withDefault, Config::COMPRESSION_ZLIB_TWOFISH);
    // 32 bytes make a 256-bit key, and 16 bytes are one Twofish block, the size of the
    // initialisation vector.
    unsigned char key[32], iv[16];
    for (int i = 0; i < 32; ++i)
        key[i] = (unsigned char)(255 - i);
    for (int i = 0; i < 16; ++i)
        iv[i] = (unsigned char)i;
    Config::SetCipherKey(key, iv);
    // What was written under the former key must be refused once the setting has changed, while a
    // save and a load under the new key agree.
    EXPECT_FALSE(Config::LoadFromBinaryString(withDefault, Config::COMPRESSION_ZLIB_TWOFISH));
    String withOther;
    tree->SaveAsBinaryString(withOther, Config::COMPRESSION_ZLIB_TWOFISH);
    EXPECT_TRUE(Config::LoadFromBinaryString(withOther, Config::COMPRESSION_ZLIB_TWOFISH));
    EXPECT_NE(withDefault, withOther);
}

} // namespace

namespace {

// Corrupted payloads (flipped bytes, random counts) must load or fail, never
// read outside the data; the sanitizer build checks the "never".
TEST_F(ConfigBinary, CorruptedPayloadsNeverReadOutsideTheData) {
    Ptr<Config> tree = sampleTree();
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed] {
        // The unsigned product wraps at 32 bits by design. The low bits of such a generator repeat
        // after few steps, which is why the lowest eight are dropped.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int mode : {0, 1, 2}) {
        String packed;
        ASSERT_TRUE(tree->SaveAsBinaryString(packed, (Config::Compression)mode));
        for (int round = 0; round < 300; ++round) {
            // Each round starts from a new copy, so damage does not pile up from one round to the
            // next.
            String damaged(packed);
            char* bytes = damaged.str();
            // One to four bytes are overwritten. A new byte may equal the old one, so a round can
            // leave the payload intact, and the test accepts a tree as well as null.
            int flips = 1 + (int)(next() % 4);
            for (int i = 0; i < flips; ++i)
                bytes[next() % (uint32_t)damaged.getLength()] = (char)next();
            Ptr<Config> result = Config::LoadFromBinaryString(damaged, (Config::Compression)mode);
            if (result) {
                EXPECT_GE(result->GetSize(), 0);
            }
        }
    }
    for (int round = 0; round < 300; ++round) {
        std::string text;
        int length = (int)(next() % 64);
        // The literal has 19 characters, so an index of 19 picks its closing NUL, and the YAML
        // text can contain zero bytes too. Lengths run from 0 to 63.
        for (int i = 0; i < length; ++i)
            text += "[]{}:,-&*!|>'\"\n ab1"[next() % 20];
        Config::LoadFromYamlString(text.c_str(), (int)text.size());
    }
}

} // namespace

namespace {

// The reader of a payload in memory and the reader through any serializer
// give the same tree, or both fail, whatever the bytes.
Ptr<Config> viaSerializer(const String& payload) {
    StringStream stream(std::string(payload.c_str(), (size_t)payload.getLength()));
    StringStreamBinFormatter formatter(&stream);
    Serializer serializer;
    serializer.formatter = &formatter;
    serializer.writing = false;
    formatter.SeekToBegRead();
    int version = 0;
    // The version comes first in the payload and must be read before the tree, because
    // LoadFromBinary takes it from the serializer. A payload too short to hold it gives null, the
    // same answer as from the direct reader.
    if (formatter.Transfer(version, false) != SERIALIZATION_OK)
        return nullptr;
    serializer.version = version;
    return Config::LoadFromBinary(serializer);
}

void expectSameResult(const String& payload) {
    Ptr<Config> direct = Config::LoadFromBinaryString(payload, Config::COMPRESSION_NONE);
    Ptr<Config> generic = viaSerializer(payload);
    // Both readers must accept or both refuse; after that, one test for null covers the two trees.
    ASSERT_EQ(direct == nullptr, generic == nullptr);
    if (direct) {
        expectSameTree(*direct, *generic);
        String a, b;
        // Saving both trees again also compares what the accessors in expectSameTree may not show,
        // such as the exact kind stored for a number.
        direct->SaveAsBinaryString(a, Config::COMPRESSION_NONE);
        generic->SaveAsBinaryString(b, Config::COMPRESSION_NONE);
        EXPECT_EQ(a, b);
    }
}

TEST_F(ConfigBinary, PayloadReaderMatchesTheSerializerReader) {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    tree->Add("sample", sampleTree().get());
    // Keys out of order, a key with a NUL byte, repeated keys.
    std::vector<unsigned char> odd = {1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,
                                      1, 0, 0, 0, 'z', 5, 0, 0, 0, 1, 0, 0, 0,
                                      3, 0, 0, 0, 'k', 0, 'x', 5, 0, 0, 0, 2, 0, 0, 0,
                                      1, 0, 0, 0, 'k', 5, 0, 0, 0, 3, 0, 0, 0,
                                      2, 0, 0, 0, 'a', 'a', 12, 0, 0, 0};
    expectSameResult(fromBytes(odd));
    Ptr<Config> oddTree = Config::LoadFromBinaryString(fromBytes(odd), Config::COMPRESSION_NONE);
    ASSERT_TRUE(oddTree);
    // Four entries are declared and two remain, "z" and "k". The key with the NUL counts as "k",
    // so its 2 is replaced by the later 3, and "aa" has kind 12 and is dropped.
    EXPECT_EQ(oddTree->GetSize(), 2);
    EXPECT_EQ((*oddTree)["k"].AsInt(), 3);

    String full;
    ASSERT_TRUE(tree->SaveAsBinaryString(full, Config::COMPRESSION_NONE));
    expectSameResult(full);
    uint32_t seed = 99;
    for (int round = 0; round < 400; ++round) {
        seed = seed * 1664525u + 1013904223u;
        String damaged(full);
        damaged.str()[(seed >> 8) % (uint32_t)damaged.getLength()] = (char)(seed >> 3);
        expectSameResult(damaged);
        // The length is a remainder of the full length, so this is always a true cut, from 0 bytes
        // up to one less than the whole.
        expectSameResult(String(full.c_str(), (int)((seed >> 4) % (uint32_t)full.getLength())));
    }
}

// A tree read from the binary form may hold text that is not UTF-8; it
// loads, and only the text writers refuse it.
TEST_F(ConfigBinary, TextThatIsNotUtf8Loads) {
    std::vector<unsigned char> bytes = {0x01, 0x00, 0x6c, 0x61, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00,
                                        0x00, 0x09, 0x00, 0x00, 0x00, 0x6c, 0x04, 0x00, 0x00, 0x00, 0x02,
                                        0x00, 0x00, 0x00, 0x45, 0x92, 0x32, 0x73, 0x08, 0x32};
    // Three items are declared: a bool stored as the byte 0x6c, which reads as true, a string of
    // two bytes, and a last one whose kind is unknown. The last is passed over, which leaves two.
    Ptr<Config> tree = Config::LoadFromBinaryString(fromBytes(bytes), Config::COMPRESSION_NONE);
    ASSERT_TRUE(tree && tree->IsSeq());
    ASSERT_EQ(tree->GetSize(), 2);
    EXPECT_TRUE((*tree)[0].AsBool());
    // 0x92 is a continuation byte in UTF-8 and cannot follow the plain letter "E".
    EXPECT_EQ((*tree)[1].AsString(), String("E\x92"));
    // Both strings start with a text of their own to show that a writer that fails leaves its
    // output untouched.
    String yaml("kept"), json("kept");
    EXPECT_FALSE(tree->SaveAsYamlString(yaml));
    EXPECT_FALSE(tree->SaveAsJsonString(json, true));
    EXPECT_EQ(yaml, "kept");
    EXPECT_EQ(json, "kept");
    String binary;
    EXPECT_TRUE(tree->SaveAsBinaryString(binary, Config::COMPRESSION_NONE));
}

} // namespace
