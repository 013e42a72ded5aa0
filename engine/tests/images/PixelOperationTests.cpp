/*
 * Checks pixel format conversion, image records and the row operations built on them, mostly on
 * images of one or two pixels with hand-computed bytes. The two helpers convert through R8G8B8A8,
 * so a format's reading and writing can be tested apart from each other. ImageData describes
 * pixels held in buffers that the tests own, and ImageOperations works on a source and a
 * destination record. Where a test must show that bytes were or were not written, the output
 * starts from a known filler.
 */
#include "BraskImageData.h"
#include "BraskImageOperations.h"
#include "BraskPixelFormats.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

using namespace Brask;

namespace {

// Reads one pixel of any of the ten formats by converting it into R8G8B8A8.
std::array<int, 4> ReadAsRgba(TextureFormat format, std::vector<uint8_t> bytes) {
    uint8_t out[4] = {};
    // The image is one pixel wide, so the size of a pixel also serves as the pitch. The vector is
    // taken by value, which gives a private, writable buffer to point at.
    ImageData src(1, 1, GetBytesPerPixel(format), format, bytes.data());
    ImageData dst(1, 1, 4, TF_R8G8B8A8, out);
    ImageOperations::Blit(src, dst);
    // For R8G8B8A8 there is nothing to convert, and the expected result is the input bytes as they
    // are.
    if (format == TF_R8G8B8A8)
        std::memcpy(out, bytes.data(), 4);
    return {out[0], out[1], out[2], out[3]};
}

// Writes four channels into one pixel of `format` (from an R8G8B8A8 pixel).
std::vector<uint8_t> WriteFromRgba(TextureFormat format, std::array<uint8_t, 4> rgba,
                                   std::vector<uint8_t> before = {}) {
    // The 0xEE filler makes a byte that Blit leaves unwritten show up in the comparison.
    std::vector<uint8_t> out = before.empty() ? std::vector<uint8_t>(size_t(GetBytesPerPixel(format)), 0xEE) : before;
    ImageData src(1, 1, 4, TF_R8G8B8A8, rgba.data());
    ImageData dst(1, 1, int(out.size()), format, out.data());
    if (format == TF_R8G8B8A8)
        std::memcpy(out.data(), rgba.data(), 4);
    else
        ImageOperations::Blit(src, dst);
    return out;
}

// Low byte first, the order in which the packed 16-bit formats lie in memory: 0x8410 becomes 0x10,
// 0x84.
std::vector<uint8_t> Le16(unsigned v) { return {uint8_t(v), uint8_t(v >> 8)}; }

} // namespace

// Narrow fields are scaled to 0..255 and truncated. 0x8410 in R5G6B5 holds 16, 32, 16: 16 * 255 /
// 31 gives 131 and 32 * 255 / 63 gives 129. Missing alpha reads as 255, a missing colour as white,
// and L8 repeats its grey in the three colours.
TEST(PixelFormats, ReadingGivesFourChannels) {
    struct Case {
        TextureFormat format;
        std::vector<uint8_t> bytes;
        std::array<int, 4> rgba;
    } cases[] = {
        {TF_R5G6B5, Le16(0x8410), {131, 129, 131, 255}},
        {TF_B5G6R5, Le16(0x001F), {255, 0, 0, 255}},
        {TF_R5G5B5A1, Le16(0x0001), {0, 0, 0, 255}},
        {TF_R5G5B5A1, Le16(0xFFFE), {255, 255, 255, 0}},
        {TF_R4G4B4A4, Le16(0x1234), {17, 34, 51, 68}},
        {TF_A8, {0x89}, {255, 255, 255, 0x89}},
        {TF_L8, {77}, {77, 77, 77, 255}},
        {TF_A8L8, {77, 12}, {77, 77, 77, 12}}, // alpha in byte 1
        {TF_B8G8R8A8, {11, 22, 33, 44}, {33, 22, 11, 44}},
        {TF_R8G8B8, {1, 2, 3}, {1, 2, 3, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rgba, ReadAsRgba(c.format, c.bytes)) << TextureFormat2String(c.format) << " " << int(c.format);
}

// Packed fields keep the top bits: red 7 >> 3 is 0 while 8 >> 3 is 1, stored as 0x0800. The single
// alpha bit therefore flips between 127 and 128. Grey is the truncated mean of the three colours:
// 128 / 3 gives 42, and 764 / 3 gives 254. For B5G6R5, blue 31 at the top, green 1 and red 1 join
// to 0xF821.
TEST(PixelFormats, WritingNarrowsOrDropsChannels) {
    struct Case {
        TextureFormat format;
        std::array<uint8_t, 4> rgba;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {TF_L8, {128, 0, 0, 255}, {42}},
        {TF_L8, {255, 255, 254, 9}, {254}},
        {TF_A8L8, {128, 0, 0, 200}, {42, 200}},
        {TF_A8, {1, 2, 3, 99}, {99}},
        {TF_R5G5B5A1, {0, 0, 0, 127}, Le16(0x0000)},
        {TF_R5G5B5A1, {0, 0, 0, 128}, Le16(0x0001)},
        {TF_R5G6B5, {7, 0, 0, 0}, Le16(0x0000)},
        {TF_R5G6B5, {8, 0, 0, 0}, Le16(0x0800)},
        {TF_B5G6R5, {8, 4, 255, 0}, Le16(0xF821)},
        {TF_R4G4B4A4, {0x1F, 0x2F, 0x3F, 0x4F}, Le16(0x1234)},
        {TF_B8G8R8A8, {1, 2, 3, 4}, {3, 2, 1, 4}},
        {TF_R8G8B8, {1, 2, 3, 4}, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, WriteFromRgba(c.format, c.rgba)) << TextureFormat2String(c.format) << " " << int(c.format);
}

TEST(PixelFormats, WideningThenNarrowingGivesEveryFieldBack) {
    // These are the field widths that occur in the packed formats, and each value that fits the
    // width is tried.
    for (unsigned bits : {1u, 4u, 5u, 6u})
        for (unsigned v = 0; v < (1u << bits); ++v) {
            uint8_t wide = PixelBits::Widen(v, bits);
            EXPECT_EQ(v, PixelBits::Narrow(wide, bits)) << bits << " bits, value " << v;
            // Widening truncates, and narrowing must still undo it: 5 in five bits becomes 1275 /
            // 31 = 41, and 41 >> 3 is 5 again.
            EXPECT_EQ(unsigned(v * 255 / ((1u << bits) - 1)), wide);
        }
    // Through whole pixels: every 16-bit value of each packed format survives
    // a trip through R8G8B8A8.
    for (TextureFormat format : {TF_R5G6B5, TF_B5G6R5, TF_R5G5B5A1, TF_R4G4B4A4}) {
        // One row with a pixel for each 16-bit value: 65536 pixels of two bytes make a pitch of
        // 131072, and of four bytes in the wide copy 262144.
        std::vector<uint8_t> packed(65536 * 2), wide(65536 * 4), back(65536 * 2);
        for (unsigned v = 0; v < 65536; ++v)
            packed[v * 2] = uint8_t(v), packed[v * 2 + 1] = uint8_t(v >> 8);
        ImageData a(65536, 1, 65536 * 2, format, packed.data());
        ImageData b(65536, 1, 65536 * 4, TF_R8G8B8A8, wide.data());
        ImageData c(65536, 1, 65536 * 2, format, back.data());
        ImageOperations::Blit(a, b);
        ImageOperations::Blit(b, c);
        // Equality here also proves the position of the fields, since a field read from one place
        // and written to another would change most values.
        EXPECT_EQ(packed, back) << TextureFormat2String(format);
    }
}

TEST(ImageData, ConstructorsAndSubRectangles) {
    std::vector<uint8_t> buffer(64 * 4);
    ImageData image(16, 4, 64, TF_R8G8B8A8, buffer.data());
    EXPECT_EQ(4, image.bytesPerPixel);
    // The rectangle is x 2, y 1, width 3, height 2, so it starts 1 * 64 + 2 * 4 = 72 bytes into
    // the buffer.
    ImageData rect = image.GetRect(RectT<int>{2, 1, 3, 2});
    EXPECT_EQ(buffer.data() + 72, rect.pixels);
    EXPECT_EQ(3, rect.width);
    EXPECT_EQ(2, rect.height);
    // A sub-rectangle shares the parent's rows, so it keeps the pitch of 64 rather than its own
    // row length of 12.
    EXPECT_EQ(64, rect.pitch);
    EXPECT_EQ(4, rect.bytesPerPixel);
    EXPECT_EQ(TF_R8G8B8A8, rect.format);
    EXPECT_EQ(buffer.data() + 3 * 4 + 2 * 64, image.GetPixelPtr(3, 2));

    uint8_t other[4];
    // Takes the layout of one record with the pixels of another. The four-byte buffer is enough
    // because only the address is compared.
    ImageData same(image, other);
    EXPECT_EQ(other, same.pixels);
    EXPECT_EQ(16, same.width);
    EXPECT_EQ(64, same.pitch);
    // A compressed format has no whole number of bytes for a single pixel, so the record holds 0.
    EXPECT_EQ(0, ImageData(4, 4, 8, TF_PVRTC_4RGB, nullptr).bytesPerPixel);
    ImageData empty;
    EXPECT_EQ(nullptr, empty.pixels);
    EXPECT_EQ(TF_UNDEFINED, empty.format);
}

TEST(ImageOperations, BlitConvertsAndCopiesEqualFormatsRaw) {
    uint8_t bgra[4] = {11, 22, 33, 44}, rgba[4] = {};
    ImageData src(1, 1, 4, TF_B8G8R8A8, bgra);
    ImageData dst(1, 1, 4, TF_R8G8B8A8, rgba);
    ImageOperations::Blit(src, dst);
    EXPECT_EQ((std::vector<uint8_t>{33, 22, 11, 44}), std::vector<uint8_t>(rgba, rgba + 4));

    // Equal formats are copied byte for byte: both A8L8 bytes arrive.
    uint8_t a8l8[2] = {200, 7}, a8l8Out[2] = {};
    ImageData la(1, 1, 2, TF_A8L8, a8l8), lb(1, 1, 2, TF_A8L8, a8l8Out);
    ImageOperations::Blit(la, lb);
    EXPECT_EQ(7, a8l8Out[1]);

    // A8 into colour formats gives white; a colour format without alpha into A8 gives 255.
    uint8_t alpha = 0x40, rgb[3] = {}, r565[2] = {};
    ImageData a8(1, 1, 1, TF_A8, &alpha);
    ImageData toRgb(1, 1, 3, TF_R8G8B8, rgb), to565(1, 1, 2, TF_R5G6B5, r565);
    ImageOperations::Blit(a8, toRgb);
    ImageOperations::Blit(a8, to565);
    EXPECT_EQ((std::vector<uint8_t>{255, 255, 255}), std::vector<uint8_t>(rgb, rgb + 3));
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFF}), std::vector<uint8_t>(r565, r565 + 2));
    // a8Out starts at 0, so the 255 expected below can only come from the conversion.
    uint8_t fromRgb[3] = {1, 2, 3}, a8Out = 0;
    ImageData rgbSrc(1, 1, 3, TF_R8G8B8, fromRgb), a8Dst(1, 1, 1, TF_A8, &a8Out);
    ImageOperations::Blit(rgbSrc, a8Dst);
    EXPECT_EQ(255, a8Out);
}

// Colour is scaled by alpha as the destination will store it. For R4G4B4A4, alpha 116 keeps the
// nibble 7, which reads back as 119; green 210 * 119 / 255 is 98, nibble 6, whereas the raw 116
// would give 95 and nibble 5. In R5G5B5A1, alpha 0x89 becomes full and 0x0A becomes zero, so white
// stays white or turns to 0. Formats without alpha keep the colour unscaled, even when the source
// alpha is 0.
TEST(ImageOperations, PremultiplyUsesTheAlphaTheDestinationKeeps) {
    struct Case {
        TextureFormat srcFormat;
        std::vector<uint8_t> src;
        TextureFormat dstFormat;
        std::vector<uint8_t> expected;
    } cases[] = {
        {TF_R8G8B8A8, {16, 32, 64, 128}, TF_R8G8B8A8, {8, 16, 32, 128}}, // equal formats convert too
        {TF_R8G8B8A8, {238, 210, 117, 116}, TF_R4G4B4A4, Le16(0x6637)},  // alpha quantised to 119
        {TF_A8, {0x89}, TF_R5G5B5A1, Le16(0xFFFF)},
        {TF_A8, {0x0A}, TF_R5G5B5A1, Le16(0x0000)},
        {TF_R8G8B8A8, {16, 32, 64, 0}, TF_R8G8B8, {16, 32, 64}}, // no alpha kept: colour as it was
        {TF_R8G8B8A8, {90, 30, 0, 0}, TF_L8, {40}},
        {TF_R8G8B8A8, {200, 100, 50, 128}, TF_A8L8, {58, 128}}, // full alpha into A8L8
        {TF_R5G5B5A1, Le16(0xF801), TF_R5G6B5, Le16(0xF800)},
    };
    for (Case& c : cases) {
        std::vector<uint8_t> out(c.expected.size(), 0xEE);
        ImageData src(1, 1, int(c.src.size()), c.srcFormat, c.src.data());
        ImageData dst(1, 1, int(out.size()), c.dstFormat, out.data());
        ImageOperations::BlitPremultiply(src, dst);
        EXPECT_EQ(c.expected, out) << int(c.srcFormat) << " -> " << int(c.dstFormat);
    }
}

// Each case breaks one condition on a pair of records, and both blits must then return without
// touching the output.
TEST(ImageOperations, RecordsThatFailTheChecksWriteNothing) {
    uint8_t src[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    struct Case {
        const char* what;
        ImageData src, dst;
    } cases[] = {
        {"widths differ", ImageData(2, 2, 8, TF_R8G8B8A8, src), ImageData(1, 2, 8, TF_B8G8R8A8, nullptr)},
        {"height 0", ImageData(2, 0, 8, TF_R8G8B8A8, src), ImageData(2, 0, 8, TF_B8G8R8A8, nullptr)},
        {"undefined source", ImageData(2, 2, 8, TF_UNDEFINED, src), ImageData(2, 2, 8, TF_B8G8R8A8, nullptr)},
        {"compressed destination", ImageData(2, 2, 8, TF_R8G8B8A8, src), ImageData(2, 2, 8, TF_ETC1, nullptr)},
        {"pitch 0", ImageData(2, 2, 0, TF_R8G8B8A8, src), ImageData(2, 2, 8, TF_B8G8R8A8, nullptr)},
    };
    for (Case& c : cases) {
        uint8_t out[16];
        std::memset(out, 0xEE, sizeof out);
        // The table holds null destinations, because the output buffer is made afresh, with its
        // filler, for each case.
        c.dst.pixels = out;
        if (c.dst.format == TF_ETC1)
            c.dst.bytesPerPixel = 4; // even with a size, a compressed format has no pixel type
        ImageOperations::Blit(c.src, c.dst);
        ImageOperations::BlitPremultiply(c.src, c.dst);
        for (uint8_t byte : out)
            ASSERT_EQ(0xEE, byte) << c.what;
    }
}

TEST(ImageOperations, BGRAtoRGBARelabelsInPlaceAndConvertsBetweenTwoRecords) {
    uint8_t pixel[8] = {11, 22, 33, 44, 1, 2, 3, 4};
    ImageData image(2, 1, 8, TF_B8G8R8A8, pixel);
    // Source and destination are the same record, so the swap happens inside one buffer and the
    // label has to change with it. The next step relies on that new label.
    ImageOperations::BlitBGRAtoRGBA(image, image);
    EXPECT_EQ(TF_R8G8B8A8, image.format);
    EXPECT_EQ((std::vector<uint8_t>{33, 22, 11, 44, 3, 2, 1, 4}), std::vector<uint8_t>(pixel, pixel + 8));

    // A red-first source is left alone, and so is the destination's label.
    uint8_t out[8] = {};
    ImageData dst(2, 1, 8, TF_A8, out);
    // The constructor would set 1 for A8. With 4, the pixel sizes agree, so it is the red-first
    // source that leaves this destination untouched.
    dst.bytesPerPixel = 4;
    ImageOperations::BlitBGRAtoRGBA(image, dst);
    EXPECT_EQ(TF_A8, dst.format);
    EXPECT_EQ(0, out[0]);

    // Two records: the destination gets the same colours, red first.
    uint8_t bgra[4] = {11, 22, 33, 44}, rgba[4] = {};
    // Both records start with the blue-first label, yet this call swaps the channels and relabels
    // the destination, where a plain Blit between equal formats copies raw bytes.
    ImageData from(1, 1, 4, TF_B8G8R8A8, bgra), to(1, 1, 4, TF_B8G8R8A8, rgba);
    ImageOperations::BlitBGRAtoRGBA(from, to);
    EXPECT_EQ(TF_R8G8B8A8, to.format);
    EXPECT_EQ((std::vector<uint8_t>{33, 22, 11, 44}), std::vector<uint8_t>(rgba, rgba + 4));
}

TEST(ImageOperations, CopyAndFlipMoveRowsWithTheirPitches) {
    // Three rows of 2 pixels of 2 bytes, padded to a pitch of 6.
    uint8_t src[18] = {1, 1, 1, 1, 9, 9, 2, 2, 2, 2, 9, 9, 3, 3, 3, 3, 9, 9};
    uint8_t flipped[12] = {}, copied[12] = {};
    ImageData s(2, 3, 6, TF_R5G6B5, src);
    ImageData f(2, 3, 4, TF_R5G6B5, flipped), c(2, 3, 4, TF_R5G6B5, copied);
    ImageOperations::FlipY(s, f);
    ImageOperations::Copy(s, c);
    EXPECT_EQ((std::vector<uint8_t>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}), std::vector<uint8_t>(flipped, flipped + 12));
    EXPECT_EQ((std::vector<uint8_t>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}), std::vector<uint8_t>(copied, copied + 12));

    // Packed alike: one block, padding bytes included.
    uint8_t block[18] = {};
    ImageData b(2, 3, 6, TF_R5G6B5, block);
    // With three pixels of two bytes a row fills the pitch, so the former padding now counts as
    // pixels and the 18 bytes are contiguous in both records.
    s.width = b.width = 3; // row length 6 = pitch
    ImageOperations::Copy(s, b);
    EXPECT_EQ(0, std::memcmp(src, block, 18));

    // In-place conversion through one record: pixels read whole before written.
    uint8_t rgba[8] = {10, 20, 30, 255, 40, 50, 60, 0};
    ImageData image(2, 1, 8, TF_R8G8B8A8, rgba);
    // Alpha 255 leaves the first pixel as it was, and alpha 0 clears the colour of the second.
    ImageOperations::BlitPremultiply(image, image);
    EXPECT_EQ((std::vector<uint8_t>{10, 20, 30, 255, 0, 0, 0, 0}), std::vector<uint8_t>(rgba, rgba + 8));
}
