/*
 * Checks that two formatters, one over a bit stream and one over a byte stream, produce the same
 * bytes and can each read them back. Writers runs one set of writes through both, and Reader puts
 * given bytes behind either of them, so tests can also feed hand-made or cut data. A transfer
 * returns 0 on success, and a failed read leaves ints, strings and vectors as they were. The last
 * tests work on the bit stream itself: where it stores data, how its positions move, and values
 * that cross byte borders.
 */
#include "BraskConfig.h"
#include "BraskSerializable.h"
#include "BraskSerializer.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Brask;

namespace {

using Bytes = std::vector<unsigned char>;
using IntMap = std::map<int, int>;

// Runs the same writes through the bit-stream and the byte formatter.
struct Writers {
    // Each stream is declared before the formatter built on it, so it is there when the formatter
    // takes its address and is destroyed after it.
    BitStream bits;
    BitStreamFormatter bitFormatter{&bits};
    StringStream stream;
    StringStreamBinFormatter byteFormatter{&stream};

    // The function runs twice, once for each formatter, so it should build its values inside and
    // not rely on something the first run changed. Further calls append to the same streams.
    template <typename Fn>
    void write(Fn fn) {
        // The casts give both list entries one type; without them the loop could not deduce what
        // the braced list holds.
        for (SerializationFormatter* f : {(SerializationFormatter*)&bitFormatter, (SerializationFormatter*)&byteFormatter}) {
            Serializer s;
            s.formatter = f;
            s.writing = true;
            fn(s);
        }
    }
    Bytes bitBytes() const { return Bytes(bits.GetData(), bits.GetData() + bits.GetNumberOfBytesUsed()); }
    Bytes byteBytes() const {
        // Kept in a variable because begin and end must come from the same string, and two calls
        // of str() would give two.
        std::string s = stream.str();
        return Bytes(s.begin(), s.end());
    }
};

// A reader over given bytes, of either formatter.
struct Reader {
    // Both streams are filled, but only the one the flag selects gets a formatter and is read.
    explicit Reader(const Bytes& bytes, bool bitStream)
        : data(bytes), bits(data.data(), (unsigned)data.size(), true),
          stream(std::string(data.begin(), data.end())) {
        if (bitStream)
            formatter = std::make_unique<BitStreamFormatter>(&bits);
        else
            formatter = std::make_unique<StringStreamBinFormatter>(&stream);
        serializer.formatter = formatter.get();
        serializer.writing = false;
    }
    // Declared first because the initialisers of both streams read it, and members are initialised
    // in the order of their declaration, whatever order the constructor writes.
    Bytes data;
    BitStream bits;
    StringStream stream;
    // Keeps the formatter alive; the serializer is given only its raw pointer.
    std::unique_ptr<SerializationFormatter> formatter;
    Serializer serializer;
};

TEST(Serializer, IntAndStringBytesAreTheSameInBothFormatters) {
    Writers w;
    w.write([](Serializer& s) {
        int one = 1;
        String abc("abc");
        s.formatter->Transfer(one, true);
        Serializable<String>::Serialize(abc, s);
    });
    // The number takes four bytes, lowest first. The string is its length in the same form and
    // then its characters, without a closing zero.
    Bytes expected = {1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'};
    EXPECT_EQ(w.bitBytes(), expected);
    EXPECT_EQ(w.byteBytes(), expected);
}

TEST(Serializer, PrimitiveWidthsAndRoundTrip) {
    Writers w;
    w.write([](Serializer& s) {
        bool b = true;
        char c = 'x';
        short sh = -2;
        unsigned long long ull = 0x0102030405060708ull;
        float f = 1.25f;
        double d = -2.5;
        long double ld = 3.5;
        s.formatter->Transfer(b, true);
        s.formatter->Transfer(c, true);
        s.formatter->Transfer(sh, true);
        s.formatter->Transfer(ull, true);
        s.formatter->Transfer(f, true);
        s.formatter->Transfer(d, true);
        s.formatter->Transfer(ld, true);
    });
    // The long double travels as 8 bytes whatever its size in memory, so the data does not depend
    // on the platform. The value 3.5 fits a double exactly and comes back unchanged.
    EXPECT_EQ(w.bitBytes().size(), 1u + 1 + 2 + 8 + 4 + 8 + 8);
    EXPECT_EQ(w.bitBytes(), w.byteBytes());
    for (bool bitStream : {true, false}) {
        // Both readers get the bit stream's bytes, which the check above has shown to equal the
        // other formatter's.
        Reader r(w.bitBytes(), bitStream);
        SerializationFormatter& f = *r.formatter;
        bool b = false;
        char c = 0;
        short sh = 0;
        unsigned long long ull = 0;
        float fl = 0;
        double d = 0;
        long double ld = 0;
        EXPECT_EQ(f.Transfer(b, false), 0);
        f.Transfer(c, false);
        f.Transfer(sh, false);
        f.Transfer(ull, false);
        f.Transfer(fl, false);
        f.Transfer(d, false);
        EXPECT_EQ(f.Transfer(ld, false), 0);
        EXPECT_TRUE(b);
        EXPECT_EQ(c, 'x');
        EXPECT_EQ(sh, -2);
        EXPECT_EQ(ull, 0x0102030405060708ull);
        EXPECT_EQ(fl, 1.25f);
        EXPECT_EQ(d, -2.5);
        EXPECT_EQ(ld, 3.5);
        // Reading past the end fails and leaves the target alone.
        int more = 99;
        EXPECT_NE(f.Transfer(more, false), 0);
        EXPECT_EQ(more, 99);
    }
}

TEST(Serializer, StringLengthBounds) {
    for (bool bitStream : {true, false}) {
        // A length of zero is valid and must clear the old text, unlike the refused lengths below.
        Reader empty(Bytes{0, 0, 0, 0}, bitStream);
        String s("old");
        EXPECT_EQ(Serializable<String>::Serialize(s, empty.serializer), 0);
        EXPECT_EQ(s, "");
        // Lowest byte first this is 1 + 2^24, one more than the largest length accepted.
        Reader tooLong(Bytes{1, 0, 0, 1}, bitStream); // 16777217
        String t("keep");
        EXPECT_EQ(Serializable<String>::Serialize(t, tooLong.serializer), 2);
        EXPECT_EQ(t, "keep");
        // 2^24 itself is within the limit, so this is refused only because the data cannot hold
        // it.
        Reader beyondData(Bytes{0, 0, 0, 1, 'a'}, bitStream); // 16 MiB claimed, one byte present
        EXPECT_EQ(Serializable<String>::Serialize(t, beyondData.serializer), 2);
        EXPECT_EQ(t, "keep");
        // Read as a signed number this is -1.
        Reader negative(Bytes{0xff, 0xff, 0xff, 0xff}, bitStream);
        EXPECT_EQ(Serializable<String>::Serialize(t, negative.serializer), 2);
    }
    // Both bounds are inclusive: the limit itself passes with 0, and one more gives 2.
    EXPECT_EQ(IsValidSize(16777216, 0, 16777216), 0);
    EXPECT_EQ(IsValidSize(16777217, 0, 16777216), 2);
}

TEST(Serializer, ContainersShareOneEncoding) {
    Writers w;
    w.write([](Serializer& s) {
        std::vector<int> v{5, 6};
        SerializableSTLContainerReserve::Serialize(v, s);
        std::list<int> l{5, 6};
        SerializableSTLContainerNoReserve::Serialize(l, s);
        // Given out of order on purpose: a std::map is walked by key, so the bytes hold 1, 10
        // before 2, 20.
        std::map<int, int> m{{2, 20}, {1, 10}};
        Serializable<IntMap>::Serialize(m, s);
        CIwList<int> platformList;
        platformList.push_back(5);
        platformList.push_back(6);
        Serializable<CIwList<int>>::Serialize(platformList, s);
    });
    // Each container is a four-byte count followed by its elements, and a map writes key and value
    // in turn. Vector, list and platform list give identical bytes, so data written from one can
    // be read into another.
    Bytes expected = {2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0,
                      2, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0,
                      2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0};
    EXPECT_EQ(w.bitBytes(), expected);
    EXPECT_EQ(w.byteBytes(), expected);

    Reader r(expected, true);
    // The targets, except the list, start with other contents, to show that reading replaces and
    // does not append.
    std::vector<int> v{9, 9, 9};
    std::list<int> l;
    std::map<int, int> m{{7, 7}};
    CIwList<int> platformList;
    platformList.push_back(8);
    // One reader moves through all the data, so the reads must follow the order of the writes.
    EXPECT_EQ(SerializableSTLContainerReserve::Serialize(v, r.serializer), 0);
    EXPECT_EQ(SerializableSTLContainerNoReserve::Serialize(l, r.serializer), 0);
    // The alias is needed here, because the comma in the map's own type would split the macro's
    // arguments.
    EXPECT_EQ(Serializable<IntMap>::Serialize(m, r.serializer), 0);
    EXPECT_EQ(Serializable<CIwList<int>>::Serialize(platformList, r.serializer), 0);
    EXPECT_EQ(v, (std::vector<int>{5, 6}));
    EXPECT_EQ(l, (std::list<int>{5, 6}));
    EXPECT_EQ(m, (std::map<int, int>{{1, 10}, {2, 20}}));
    std::vector<int> walked;
    for (int value : platformList)
        walked.push_back(value);
    EXPECT_EQ(walked, (std::vector<int>{5, 6})) << "the old element is replaced";
}

TEST(Serializer, HostileCountsLeaveContainersUnchanged) {
    const Bytes cases[] = {
        {1, 0, 0, 1},                   // 16777217
        {0xff, 0xff, 0xff, 0xff},       // negative
        {0, 0, 0, 1, 1, 0, 0, 0},       // 16 MiB claimed, 4 bytes present
        {3, 0, 0, 0, 1, 0, 0, 0, 2, 0}, // truncated element
    };
    for (const Bytes& bytes : cases)
        for (bool bitStream : {true, false}) {
            // In the last case three elements need 12 bytes and only 6 follow. The first element
            // reads well and the second breaks off, yet the target must show neither, so a partial
            // result may not be stored.
            Reader r(bytes, bitStream);
            std::vector<int> v{42};
            EXPECT_NE(SerializableSTLContainerReserve::Serialize(v, r.serializer), 0);
            EXPECT_EQ(v, std::vector<int>{42});
        }
    // A count of zero is no failure: it empties the target.
    Reader zero(Bytes{0, 0, 0, 0}, false);
    std::vector<int> v{1, 2};
    EXPECT_EQ(SerializableSTLContainerReserve::Serialize(v, zero.serializer), 0);
    EXPECT_TRUE(v.empty());
}

TEST(Serializer, TreesTravelAsLengthAndModeOneBytes) {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    tree->Add("x", new ConfigScalar(3));
    tree->Add("name", new ConfigScalar("n"));
    Writers w;
    w.write([&](Serializer& s) {
        // The transfer takes a reference to a pointer of the base type, so the mapping is first
        // put into one.
        Ptr<Config> t(tree);
        s.formatter->Transfer(t, true);
    });
    EXPECT_EQ(w.bitBytes(), w.byteBytes());
    String modeOne;
    tree->SaveAsBinaryString(modeOne, Config::COMPRESSION_LZ4);
    Bytes bytes = w.bitBytes();
    ASSERT_EQ(bytes.size(), 4u + (size_t)modeOne.getLength());
    // Only the lowest byte of the length is compared, which is enough while this small tree packs
    // into fewer than 256 bytes.
    EXPECT_EQ(bytes[0], modeOne.getLength());
    for (bool bitStream : {true, false}) {
        Reader r(bytes, bitStream);
        Ptr<Config> back;
        EXPECT_EQ(r.formatter->Transfer(back, false), 0);
        ASSERT_TRUE(back);
        EXPECT_EQ((*back)["x"].AsInt(), 3);
        // The length in front still states the full size, so the read has to notice that three
        // bytes are absent.
        Bytes cut(bytes.begin(), bytes.end() - 3);
        Reader truncated(cut, bitStream);
        Ptr<Config> none;
        EXPECT_NE(truncated.formatter->Transfer(none, false), 0);
    }
    // A mapping's own Serialize goes through the map helper and tree transfers.
    Writers m;
    // Called directly, the mapping writes its entries as a map does, not as the packed block
    // above.
    m.write([&](Serializer& s) { tree->Serialize(s); });
    Reader r(m.bitBytes(), true);
    Ptr<ConfigMapping> copy(new ConfigMapping());
    EXPECT_EQ(copy->Serialize(r.serializer), 0);
    EXPECT_EQ(copy->GetSize(), 2);
}

// Small contents live inside the object and larger ones on the heap. A copy of 255 bytes is still
// inline and one of 256 is not; growing by writes crosses over between 200 and 300 bytes and must
// bring along what was already written.
TEST(BitStream, InlineHeapAndPositions) {
    BitStream grow;
    EXPECT_TRUE(grow.IsInline());
    std::vector<unsigned char> payload(300);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = (unsigned char)i;
    grow.WriteBits(payload.data(), 200 * 8, true);
    EXPECT_TRUE(grow.IsInline());
    grow.WriteBits(payload.data() + 200, 100 * 8, true);
    EXPECT_FALSE(grow.IsInline());
    EXPECT_EQ(Bytes(grow.GetData(), grow.GetData() + 300), payload);

    BitStream copied255(payload.data(), 255, true);
    EXPECT_TRUE(copied255.IsInline());
    BitStream copied256(payload.data(), 256, true);
    EXPECT_FALSE(copied256.IsInline());

    BitStream ten(payload.data(), 10, true);
    BitStreamFormatter f(&ten);
    unsigned char three[3];
    ASSERT_TRUE(ten.ReadBits(three, 24, true));
    // The formatter has no position of its own: three bytes read straight from the stream leave it
    // 7 of 10, starting with the byte of value 3.
    EXPECT_EQ(f.GetRemainingRawSize(), 7);
    char rest[7];
    f.GetRemainingRawData(rest);
    EXPECT_EQ((unsigned char)rest[0], 3);
    f.SeekToBegRead();
    EXPECT_EQ(f.GetRemainingRawSize(), 10);
    // Going back to the start for writing discards the contents, unlike the rewind for reading, so
    // nothing is left to read.
    f.SeekToBegWrite();
    EXPECT_EQ(ten.GetNumberOfBytesUsed(), 0u);
    EXPECT_FALSE(ten.ReadBits(three, 8, true));
}

// 3 + 8 + 5 bits fill exactly two bytes, and the middle value is split across them. The last
// argument makes a partial value use the low bits of its byte, so 0b101 comes back as the same
// number.
TEST(BitStream, UnalignedBitsRoundTrip) {
    BitStream s;
    unsigned char three = 0b101, byte = 0xC3, five = 0b10011;
    s.WriteBits(&three, 3, true);
    s.WriteBits(&byte, 8, true);
    s.WriteBits(&five, 5, true);
    EXPECT_EQ(s.GetNumberOfBytesUsed(), 2u);
    // Starting from zero matters: fewer than eight bits are read into two of these, and the whole
    // bytes are compared afterwards.
    unsigned char a = 0, b = 0, c = 0;
    ASSERT_TRUE(s.ReadBits(&a, 3, true));
    ASSERT_TRUE(s.ReadBits(&b, 8, true));
    ASSERT_TRUE(s.ReadBits(&c, 5, true));
    EXPECT_EQ(a, three);
    EXPECT_EQ(b, byte);
    EXPECT_EQ(c, five);
    EXPECT_FALSE(s.ReadBits(&a, 1, true));
    unsigned char reversed[3], source[3] = {1, 2, 3};
    BitStream::ReverseBytes(source, reversed, 3);
    EXPECT_EQ(reversed[0], 3);
    BitStream::ReverseBytesInPlace(source, 3);
    EXPECT_EQ(source[2], 1);
}

} // namespace
