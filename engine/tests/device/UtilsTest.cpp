// Device utilities: names and colours, number and geometry helpers, random
// strings, compression, and folders on the writable drive.
#include "BraskUtils.h"
#include "EngineDriveFixture.h"

#include "IwGeomFMat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>
#include <zlib.h>

using namespace Brask;
using namespace Brask::Utils;

namespace {

TEST(Utils, NamesAndTheirFallbacks) {
    // The suffix starts after the first dot, not the last, which is why it is "tar.gz" and not
    // "gz". A name without a dot comes back whole.
    EXPECT_EQ(GetFileSuffix("archive.tar.gz"), "tar.gz");
    EXPECT_EQ(GetFileSuffix("README"), "README");
    EXPECT_EQ(GetGenderAsStr(GENDER_FEMALE), "Female");
    // Casting a number outside the enum reaches the fallback of the lookup. The functions that
    // read text have one too, for words they don't know, and they ignore case: "MALE" and
    // "In_Game" are both found.
    EXPECT_EQ(GetGenderAsStr((Gender)7), "Unknown");
    EXPECT_EQ(GetStrAsGender("MALE"), GENDER_MALE);
    EXPECT_EQ(GetStrAsGender("other"), GENDER_UNKNOWN);
    EXPECT_EQ(GetStrAsOnlineState("In_Game"), BraskOnlineState::IN_GAME);
    EXPECT_EQ(GetStrAsOnlineState("?"), BraskOnlineState::OFFLINE);
    EXPECT_EQ(GetOnlineStateAsStr((BraskOnlineState::OnlineState)9), "offline");
    EXPECT_EQ(GetStoreAsString(STORE_GOG), "GOG");
    EXPECT_EQ(GetStoreAsString((StoreName)42), "unknown");
    EXPECT_STREQ(httpErrorToString((HttpError)5), "<unknown_http_error>");
    EXPECT_EQ(GetStrAsColor("Cyan"), COLOR_CYAN);
    EXPECT_EQ(GetStrAsColor("mauve"), COLOR_NONE);
    // The two sides may come in either order, so portrait and landscape give the same index. A
    // size that is not listed has a null name, so callers must check before using it as text.
    EXPECT_EQ(getGraphicModeIndex(480, 800), 6);
    EXPECT_EQ(getGraphicModeIndex(800, 480), 6);
    EXPECT_STREQ(getGraphicModeName(1440, 2560), "WQHD");
    EXPECT_EQ(getGraphicModeName(1, 1), nullptr);
}

TEST(Utils, Colours) {
    EXPECT_EQ(GetColorFromHex("#0082c8"), GetColorAsIwColour(COLOR_BLUE));
    EXPECT_EQ(GetColorAsIwColour(COLOR_RED), 0xff2814fau);
    // 12 lies just past the last colour, 11, and gives opaque white in both forms. Text that is
    // not a hex number falls back to the same value.
    EXPECT_EQ(GetColorAsIwColour((Color)12), 0xffffffffu);
    EXPECT_EQ(GetColorAsHexadecimal((Color)12), "ffffff");
    EXPECT_EQ(GetColorAsHexadecimal(COLOR_VIOLET), "ba48fa");
    EXPECT_EQ(GetColorAsHex(GetColorAsIwColour(COLOR_PINK)), "fa48bd");
    EXPECT_EQ(GetColorFromHex("zz"), 0xffffffffu);
    // Ties the packed and the hex form of each colour together: changing one without the other
    // fails here. It also shows that the leading # is optional, since these strings have none.
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(GetColorFromHex(GetColorAsHexadecimal((Color)c)), GetColorAsIwColour((Color)c));
}

TEST(Utils, NumbersAndGeometry) {
    struct Case {
        int value;
        const char* language;
        const char* text;
    } cases[] = {
        {0, "EN", "0"},          {999, "EN", "999"},         {1000, "EN", "1,000"},
        {-1000, "EN", "-1,000"}, {1234567, "EN", "1,234,567"}, {1234567, "CS", "1 234 567"},
        {-2147483647 - 1, "EN", "-2,147,483,648"},
    };
    // The smallest int has no positive counterpart in an int, so a plain negation before grouping
    // would overflow; it is written as -2147483647 - 1 for a similar reason. The language picks
    // the separator: a comma for EN, a space for CS.
    for (const Case& c : cases)
        EXPECT_EQ(HumanReadable(c.value, c.language), c.text);
    // The sign is not counted, so -10 has 2 digits, and zero has one.
    const int digits[][2] = {{0, 1}, {9, 1}, {-10, 2}, {999999, 6}, {1000000000, 10}, {-2147483647 - 1, 10}};
    for (auto& d : digits)
        EXPECT_EQ(countDigits(d[0]), d[1]) << d[0];
    EXPECT_FLOAT_EQ(GetDistance(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(GetAngle(0, 1, 0, 0), (float)M_PI / 2);
    // The tolerance grows with the values: 1e-4 of 1000 is 0.1, so a gap of 0.05 passes, though it
    // is far above 1e-4 itself. Near 1 the limit is about 1e-4 and a gap of 0.1 fails.
    EXPECT_TRUE(AreEqual(1000.0f, 1000.05f, 1e-4f));
    EXPECT_FALSE(AreEqual(1.0f, 1.1f, 1e-4f));

    // The single entry off the diagonal makes the matrix asymmetric, so an inverse with rows and
    // columns swapped would not bring the point back. The translation checks that the offset is
    // inverted too.
    CIwFMat m;
    m.m[0][0] = 2;
    m.m[0][1] = 1;
    m.m[1][1] = 3;
    m.m[2][2] = 1;
    m.t.x = 5;
    m.t.y = -7;
    CIwFMat inv = InvertMatrix(m);
    // A point through m and back (row vectors: p * M + t).
    float p[3] = {1.5f, -2, 0};
    float q[3], r[3];
    // With the unset entries at zero, p goes to (8, -11.5, 0): 1.5 * 2 + 5 and 1.5 * 1 - 2 * 3 -
    // 7. The second loop must lead back to (1.5, -2, 0).
    for (int j = 0; j < 3; ++j)
        q[j] = p[0] * m.m[0][j] + p[1] * m.m[1][j] + p[2] * m.m[2][j] + (&m.t.x)[j];
    for (int j = 0; j < 3; ++j)
        r[j] = q[0] * inv.m[0][j] + q[1] * inv.m[1][j] + q[2] * inv.m[2][j] + (&inv.t.x)[j];
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(r[j], p[j], 1e-5f);
    CIwFMat singular;
    // A matrix that can't be inverted must still give a result with 1 on the diagonal here, not
    // the infinities of a division by zero.
    EXPECT_EQ(InvertMatrix(singular).m[1][1], 1.0f);
    float out[16];
    GetMat4x4(m, out);
    // The layout is row by row with the translation in the last row: index 1 is m[0][1], index 12
    // is t.x, and the fourth column ends in 1.
    EXPECT_EQ(out[1], 1.0f);
    EXPECT_EQ(out[3], 0.0f);
    EXPECT_EQ(out[12], 5.0f);
    EXPECT_EQ(out[15], 1.0f);
}

TEST(Utils, RandomStringsUseTheAlphabetAndVary) {
    String s = GetRandomString(200);
    ASSERT_EQ(s.getLength(), 200);
    std::set<char> distinct;
    for (int i = 0; i < s.getLength(); ++i) {
        char c = s[i];
        EXPECT_TRUE(String::isNumber(c) || String::isAlpha(c));
        distinct.insert(c);
    }
    // One generator for all characters: not a run of one repeated letter.
    EXPECT_GT(distinct.size(), 30u);
    // Two calls in a row must differ, so the generator may not restart from the same seed on each
    // call.
    EXPECT_NE(GetRandomString(16), GetRandomString(16));
}

TEST(Utils, CompressionRoundTrip) {
    std::string input;
    for (int i = 0; i < 5000; ++i)
        input += "civilisation " + std::to_string(i % 17);
    // A null pointer and a size of zero ask the function to allocate the output. The caller owns
    // it and releases it with free.
    char* packed = nullptr;
    unsigned packedSize = 0;
    ASSERT_TRUE(CompressString(input.data(), (unsigned)input.size(), &packed, &packedSize));
    ASSERT_NE(packed, nullptr);
    EXPECT_LT(packedSize, input.size());
    char* unpacked = nullptr;
    unsigned unpackedSize = 0;
    ASSERT_TRUE(UncompressString(packed, packedSize, &unpacked, &unpackedSize));
    ASSERT_EQ(unpackedSize, input.size());
    EXPECT_EQ(std::string(unpacked, unpackedSize), input);
    std::free(unpacked);
    // Garbage is refused.
    char* garbage = nullptr;
    unsigned garbageSize = 0;
    EXPECT_FALSE(UncompressString("not zlib at all", 15, &garbage, &garbageSize));
    // free accepts null, so the pointer can be released whether or not the failed call allocated
    // something.
    std::free(garbage);
    // A stream cut before its end is an error, never a short success.
    for (unsigned cut : {packedSize - 1, packedSize / 2, 3u}) {
        char* partial = nullptr;
        unsigned partialSize = 0;
        EXPECT_FALSE(UncompressString(packed, cut, &partial, &partialSize)) << "cut at " << cut;
        std::free(partial);
    }
    std::free(packed);
}

// An existing allocation passed in keeps its bytes and gets the output
// appended; a failure leaves it and its size as they were.
TEST(Utils, CompressionAppendsToAnExistingAllocation) {
    const std::string input = "hello hello hello hello";
    char* packedAlone = nullptr;
    unsigned packedAloneSize = 0;
    ASSERT_TRUE(CompressString(input.data(), (unsigned)input.size(), &packedAlone, &packedAloneSize));
    // Packing the same input alone gives the bytes that must later appear after the existing ones,
    // and also serves as the input of the uncompress case.
    const std::string packed(packedAlone, packedAloneSize);
    std::free(packedAlone);

    using Step = bool (*)(const char*, unsigned, char**, unsigned*);
    const struct {
        const char* name;
        Step step;
        std::string from;
        std::string expected; // after the existing bytes
    } cases[] = {
        {"compress", &CompressString, input, packed},
        {"uncompress", &UncompressString, packed, input},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer has to come from malloc, since the function may grow it and the test releases
        // the result with free.
        char* out = static_cast<char*>(std::malloc(3));
        std::memcpy(out, "ABC", 3);
        unsigned size = 3;
        ASSERT_TRUE(c.step(c.from.data(), (unsigned)c.from.size(), &out, &size));
        // The size goes in as the bytes already present and comes out as the total, so the new
        // output starts at offset 3.
        ASSERT_EQ(size, 3 + c.expected.size());
        EXPECT_EQ(std::string(out, 3), "ABC");
        EXPECT_EQ(std::string(out + 3, size - 3), c.expected);

        // The pointer is compared as well as the size: after a failure the caller still owns this
        // same buffer and goes on to free it.
        char* const before = out;
        EXPECT_FALSE(UncompressString("not zlib at all", 15, &out, &size));
        EXPECT_EQ(out, before);
        EXPECT_EQ(size, 3 + c.expected.size());
        std::free(out);
    }
}

// zlib's own adler32 is the reference. 5552 is the number of bytes zlib sums before it must
// reduce, as longer runs could overflow 32 bits, and 11104 is two such blocks.
TEST(Utils, Adler32MatchesZlib) {
    std::vector<unsigned char> data(70000);
    uint32_t seed = 12345;
    for (unsigned char& byte : data) {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated. The byte
        // is taken from bit 16 up because the low bits of such a generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        byte = (unsigned char)(seed >> 16);
    }
    // Lengths around the vector width and the block length, runs of 0xFF
    // (the largest sums) and a continued checksum.
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 5551u, 5552u, 5553u, 11104u, 70000u})
        EXPECT_EQ(Adler32(1, data.data(), length), adler32(1, data.data(), (uInt)length)) << length;
    std::vector<unsigned char> ones(20000, 0xFF);
    EXPECT_EQ(Adler32(1, ones.data(), ones.size()), adler32(1, ones.data(), (uInt)ones.size()));
    // The checksum of the first 1000 bytes is the start value for the next 9000, and the result
    // must equal one pass over all 10000.
    uint32_t first = Adler32(1, data.data(), 1000);
    EXPECT_EQ(Adler32(first, data.data() + 1000, 9000), adler32(1, data.data(), 10000));
}

TEST(Utils, UncompressRefusesWhatZlibRefuses) {
    std::string input(100000, 'x');
    for (size_t i = 0; i < input.size(); i += 7)
        input[i] = (char)('a' + i % 26);
    char* packed = nullptr;
    unsigned packedSize = 0;
    ASSERT_TRUE(CompressString(input.data(), (unsigned)input.size(), &packed, &packedSize));
    std::string good(packed, packedSize);
    std::free(packed);
    // Cleared because the compression call near the end uses it again, and a pointer that is not
    // null would be taken as a buffer to append to.
    packed = nullptr;
    auto inflates = [](const std::string& data) {
        char* out = nullptr;
        unsigned size = 0;
        bool ok = UncompressString(data.data(), (unsigned)data.size(), &out, &size);
        std::free(out);
        return ok;
    };
    EXPECT_TRUE(inflates(good));
    EXPECT_TRUE(inflates(good + "trailing bytes")); // as zlib: what follows the stream is ignored
    std::string badCheck = good;
    // The stream ends with the Adler-32 of the unpacked data, so this flips one bit of the stored
    // checksum while the packed data stays intact.
    badCheck.back() ^= 1;
    std::string badHeaderCheck = good;
    // The two header bytes, read as one big-endian number, must be a multiple of 31. A change of 1
    // breaks that.
    badHeaderCheck[1] ^= 1;
    // Headers with a valid check that zlib still refuses: a preset
    // dictionary, another method, a window beyond 32 KB.
    auto withHeader = [&good](unsigned cmf, unsigned flags) {
        std::string data = good;
        unsigned flg = flags & 0xE0;
        flg += (31 - (cmf * 256 + flg) % 31) % 31;
        data[0] = (char)cmf;
        data[1] = (char)flg;
        return data;
    };
    // Going through unsigned char keeps a byte of 0x80 or above from turning into a huge number by
    // sign extension.
    unsigned cmf = (unsigned char)good[0], flg = (unsigned char)good[1];
    std::string presetDictionary = withHeader(cmf, flg | 0x20);
    // The low four bits name the method, where zlib takes only 8. The high four give the window as
    // a power of two less 8, so the 8 used next means 64 KB.
    std::string storedMethod = withHeader((cmf & 0xF0) | 7, flg);
    std::string bigWindow = withHeader((cmf & 0x0F) | 0x80, flg);
    // The control: a rebuilt header with unchanged fields is accepted, which shows that the helper
    // itself does no damage.
    EXPECT_TRUE(inflates(withHeader(cmf, flg)));
    for (const std::string* bad : {&badCheck, &badHeaderCheck, &presetDictionary, &storedMethod, &bigWindow})
        EXPECT_FALSE(inflates(*bad));
    // A payload of many times its packed size is inflated whole.
    std::string zeros(8u << 20, '\0');
    ASSERT_TRUE(CompressString(zeros.data(), (unsigned)zeros.size(), &packed, &packedSize));
    char* out = nullptr;
    unsigned size = 0;
    // 8 MB of zeros pack to a tiny part of that, so an output buffer sized from the input must
    // grow many times before the stream ends.
    ASSERT_TRUE(UncompressString(packed, packedSize, &out, &size));
    EXPECT_EQ(size, zeros.size());
    EXPECT_EQ(std::memcmp(out, zeros.data(), zeros.size()), 0);
    std::free(out);
    std::free(packed);
}

class UtilsFiles : public EngineDriveTest {};

TEST_F(UtilsFiles, CreateDirectoriesStopsAtTheLastSeparator) {
    CreateDirectories("profiles/p1/");
    EXPECT_TRUE(hostExists("ram/profiles/p1"));
    CreateDirectories("other/p2");
    EXPECT_TRUE(hostExists("ram/other"));
    EXPECT_FALSE(hostExists("ram/other/p2"));
}

TEST_F(UtilsFiles, CopyRenameAndDeleteFolders) {
    writeHost("ram/src/a.txt", "alpha");
    writeHost("ram/src/sub/b.txt", "beta");
    // The target folder doesn't exist yet, so the copy has to create it and its subfolder.
    EXPECT_TRUE(CopyDirectoryContent("ram://src", "ram://copy"));
    EXPECT_EQ(readHost("ram/copy/a.txt"), "alpha");
    EXPECT_EQ(readHost("ram/copy/sub/b.txt"), "beta");

    String listing = GetDirectoryFilesString("ram://copy/");
    // The listing goes down into subfolders and ends each path with a newline. find returns -1
    // when nothing matches, as in the checks here, not npos.
    EXPECT_NE(listing.find("copy/a.txt\n"), -1);
    EXPECT_NE(listing.find("copy/sub/b.txt\n"), -1);

    EXPECT_EQ(RenameDirectory("ram://copy", "ram://moved"), 0);
    EXPECT_FALSE(hostExists("ram/copy"));
    EXPECT_EQ(readHost("ram/moved/sub/b.txt"), "beta");

    EXPECT_EQ(DeleteDirectory("ram://moved"), 0);
    EXPECT_FALSE(hostExists("ram/moved"));
    EXPECT_EQ(DeleteDirectory("ram://no-such-folder"), -1);
}

TEST_F(UtilsFiles, FailedRenameKeepsTheSource) {
    writeHost("ram/src/a.txt", "alpha");
    writeHost("ram/blocker", "a file where the target folder should be");
    // The target's parent is a plain file, so the target can't be created. The source may not be
    // given up before the move has worked.
    EXPECT_EQ(RenameDirectory("ram://src", "ram://blocker/target"), -1);
    EXPECT_EQ(readHost("ram/src/a.txt"), "alpha");
}

TEST_F(UtilsFiles, StreamsToAndFromFiles) {
    std::stringstream out;
    out << "line one\nline two";
    SaveStreamToFile(out, "ram://stream.txt", "wb");
    EXPECT_EQ(LoadStreamFromFile("ram://stream.txt", "rb").str(), "line one\nline two");
    // A missing file gives an empty stream and no error, so a caller can't tell it from an empty
    // file.
    EXPECT_EQ(LoadStreamFromFile("ram://missing.txt", "rb").str(), "");
}

} // namespace
