#include "BraskImageLoader.h"
#include "EngineDriveFixture.h"
#include "ImageFixtures.h"

#include <cstdlib>

#include <zlib.h>

using namespace Brask;
using namespace ImageFixtures;

namespace {

class ImageLoaderTest : public EngineDriveTest {
protected:
    std::string romFile(const std::string& name) const { return host("rom/" + name); }

    // Decodes the whole file in one Load; the bytes of every row.
    std::vector<uint8_t> decodeAll(ImageLoader& loader, const std::string& path) {
        EXPECT_TRUE(loader.Init(path.c_str(), -1, false)) << (loader.message ? loader.message : "");
        EXPECT_TRUE(loader.Load());
        std::vector<uint8_t> bytes;
        // Copied before the release below, which gives the block back to bgfx. Without pixels the
        // result is empty and the caller's size check fails.
        if (loader.pixels)
            bytes.assign(loader.pixels->data, loader.pixels->data + loader.pixels->size);
        bgfx::release(loader.pixels);
        EXPECT_FALSE(loader.Load()) << "the image is complete";
        // Asked twice, because the end must hold and not start the image over.
        EXPECT_FALSE(loader.Load());
        return bytes;
    }
};

TEST_F(ImageLoaderTest, RecognisesTypesByCaseSensitiveExtension) {
    std::vector<uint8_t> rgb = Gradient(4, 2, 3);
    ASSERT_TRUE(WritePng(romFile("a.png"), 4, 2, PNG_COLOR_TYPE_RGB, 8, rgb));
    ASSERT_TRUE(WriteJpeg(romFile("a.jpg"), 4, 2, 3, rgb));
    ASSERT_TRUE(WriteJpeg(romFile("b.jpeg"), 4, 2, 3, rgb));
    writeHost("rom/upper.PNG", "whatever");
    // A type that is not recognised is no error: Init answers true with TYPE_NONE, width 0 and no
    // message, even for upper.PNG, which holds plain text. "ng" is a path shorter than ".png"
    // itself. For missing.png the type is set although the file cannot be opened, so the type
    // alone does not mean that an image is there.
    struct Case {
        const char* path;
        bool result;
        int type;
        int width;
        const char* message;
    } cases[] = {
        {"rom://a.png", true, ImageLoader::TYPE_PNG, 4, nullptr},
        {"rom://a.jpg", true, ImageLoader::TYPE_JPEG, 4, nullptr},
        {"rom://b.jpeg", true, ImageLoader::TYPE_JPEG, 4, nullptr},
        {"rom://upper.PNG", true, ImageLoader::TYPE_NONE, 0, nullptr},
        {"rom://a.gif", true, ImageLoader::TYPE_NONE, 0, nullptr},
        {"ng", true, ImageLoader::TYPE_NONE, 0, nullptr},
        {nullptr, true, ImageLoader::TYPE_NONE, 0, nullptr},
        {"rom://missing.png", false, ImageLoader::TYPE_PNG, 0, "Could not load file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "(null)");
        ImageLoader loader;
        EXPECT_EQ(c.result, loader.Init(c.path, -1, false));
        EXPECT_EQ(c.type, loader.type);
        EXPECT_EQ(c.width, loader.width);
        if (c.message)
            EXPECT_STREQ(c.message, loader.message);
        else
            EXPECT_EQ(nullptr, loader.message);
    }
}

TEST_F(ImageLoaderTest, FilesThatAreNotWhatTheirNameSaysAreRefused) {
    ASSERT_TRUE(WriteJpeg(romFile("photo.png"), 4, 4, 3, Gradient(4, 4, 3)));
    ASSERT_TRUE(WritePng(romFile("image.jpg"), 4, 4, PNG_COLOR_TYPE_RGB, 8, Gradient(4, 4, 3)));
    // One loader for both files: an Init that failed must not stand in the way of the next one.
    ImageLoader loader;
    EXPECT_FALSE(loader.Init("rom://photo.png", -1, false));
    EXPECT_STREQ("file is not PNG", loader.message);
    EXPECT_FALSE(loader.Init("rom://image.jpg", -1, false));
    EXPECT_STREQ("JPEGInit error.", loader.message);
    EXPECT_FALSE(loader.Load());
    loader.Deinit();
    EXPECT_EQ(nullptr, loader.file);
}

TEST_F(ImageLoaderTest, EveryPngBecomesEightBitRgbOrRgba) {
    // 2 x 2 images; what the top-left and bottom-right pixels become.
    struct Case {
        const char* name;
        int colorType, bitDepth;
        // 16-bit samples keep only their high byte: 12 34 gives 12 and 80 01 gives 80. The 2-bit
        // grey rows 10 and B0 hold the pixels 0, 1 and 2, 3; 3 is the largest value and becomes
        // 255.
        std::vector<uint8_t> samples;
        std::vector<png_color> palette;
        // May be shorter than the palette: with {0, 128} the third colour has no entry and gets
        // alpha 255.
        std::vector<uint8_t> trns;
        int bytesPerPixel;
        std::vector<uint8_t> first, last;
    } cases[] = {
        {"grey alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16,
         {0x12, 0x34, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0xAB, 0xCD, 0x80, 0x01}, {}, {}, 4,
         {0x12, 0x12, 0x12, 0xFF}, {0xAB, 0xAB, 0xAB, 0x80}},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 2}, {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}, {}, 3,
         {10, 20, 30}, {70, 80, 90}},
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 2},
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}, {0, 128}, 4, {10, 20, 30, 0}, {70, 80, 90, 255}},
        // 2-bit grey: rows are one byte each, 2 pixels in the top bits.
        {"grey 2 bit", PNG_COLOR_TYPE_GRAY, 2, {0x10, 0xB0}, {}, {}, 3, {0, 0, 0}, {255, 255, 255}},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, {5, 6, 7, 8}, {}, {}, 3, {5, 5, 5}, {8, 8, 8}},
        {"rgb 16", PNG_COLOR_TYPE_RGB, 16, std::vector<uint8_t>(24, 0x7F), {}, {}, 3, {0x7F, 0x7F, 0x7F},
         {0x7F, 0x7F, 0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WritePng(romFile("t.png"), 2, 2, c.colorType, c.bitDepth, c.samples, false, c.palette, c.trns));
        ImageLoader loader;
        std::vector<uint8_t> bytes = decodeAll(loader, "rom://t.png");
        EXPECT_EQ(2 * c.bytesPerPixel, loader.pitch);
        ASSERT_EQ(size_t(4 * c.bytesPerPixel), bytes.size());
        EXPECT_EQ(c.first, std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.bytesPerPixel));
        EXPECT_EQ(c.last, std::vector<uint8_t>(bytes.end() - c.bytesPerPixel, bytes.end()));
    }
}

TEST_F(ImageLoaderTest, InterlacedImagesDecodeToTheSamePixels) {
    // Neither 13 nor 11 is a multiple of 8, the size of the Adam7 pattern, so the pattern is cut
    // off at both edges.
    std::vector<uint8_t> rgba = Gradient(13, 11, 4);
    ASSERT_TRUE(WritePng(romFile("plain.png"), 13, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba));
    ASSERT_TRUE(WritePng(romFile("adam7.png"), 13, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba, true));
    ImageLoader a, b;
    EXPECT_EQ(rgba, decodeAll(a, "rom://plain.png"));
    EXPECT_EQ(rgba, decodeAll(b, "rom://adam7.png"));
    // Adam7 has seven passes; this shows that the second file really was interlaced.
    EXPECT_EQ(7, b.passes);
}

TEST_F(ImageLoaderTest, RowStepsHandOutTheImageInBlocks) {
    std::vector<uint8_t> rgb = Gradient(5, 40, 3);
    ASSERT_TRUE(WritePng(romFile("tall.png"), 5, 40, PNG_COLOR_TYPE_RGB, 8, rgb));
    ImageLoader loader;
    ASSERT_TRUE(loader.Init("rom://tall.png", 16, false));
    std::vector<int> blocks;
    std::vector<uint8_t> all;
    // Each block is copied and released before the next Load replaces the pointer. The last one is
    // short: 40 = 16 + 16 + 8 rows.
    while (loader.Load()) {
        blocks.push_back(int(loader.pixels->size) / loader.pitch);
        all.insert(all.end(), loader.pixels->data, loader.pixels->data + loader.pixels->size);
        bgfx::release(loader.pixels);
    }
    EXPECT_EQ((std::vector<int>{16, 16, 8}), blocks);
    EXPECT_EQ(rgb, all);
    EXPECT_FALSE(loader.Load());
}

TEST_F(ImageLoaderTest, StepsOfNoRowsHandOutEmptyBlocks) {
    ASSERT_TRUE(WritePng(romFile("steps.png"), 5, 6, PNG_COLOR_TYPE_RGB, 8, Gradient(5, 6, 3)));
    ASSERT_TRUE(WriteJpeg(romFile("steps.jpg"), 5, 6, 3, Gradient(5, 6, 3)));
    for (const char* path : {"rom://steps.png", "rom://steps.jpg"}) {
        // Of the steps below 1, -1 means the whole image; these hand out no rows.
        for (int step : {0, -2, -100}) {
            SCOPED_TRACE(std::string(path) + " step " + std::to_string(step));
            ImageLoader loader;
            ASSERT_TRUE(loader.Init(path, step, false));
            // A fixed number of calls, since Load goes on answering true without handing out a
            // row, and a loop until false would not do.
            for (int call = 0; call < 3; ++call) {
                ASSERT_TRUE(loader.Load());
                ASSERT_NE(nullptr, loader.pixels);
                EXPECT_EQ(0u, loader.pixels->size);
                bgfx::release(loader.pixels);
                // Cleared so that the check in the next round sees a new block and not the
                // released one.
                loader.pixels = nullptr;
            }
        }
    }
}

TEST_F(ImageLoaderTest, CmykJpegsKeepTheirFourBytes) {
    // One flat colour, so that JPEG's loss stays within the tolerance of 4 per byte.
    const std::vector<uint8_t> cmyk = {10, 100, 200, 50};
    std::vector<uint8_t> samples;
    for (int i = 0; i < 8 * 8; ++i)
        samples.insert(samples.end(), cmyk.begin(), cmyk.end());
    ASSERT_TRUE(WriteJpeg(romFile("print.jpg"), 8, 8, 4, samples));
    ImageLoader loader;
    std::vector<uint8_t> bytes = decodeAll(loader, "rom://print.jpg");
    // 8 pixels of 4 bytes: CMYK is neither converted to RGB nor given an alpha byte.
    EXPECT_EQ(32, loader.pitch);
    ASSERT_EQ(size_t(8 * 32), bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 4)
        for (size_t k = 0; k < 4; ++k)
            ASSERT_NEAR(cmyk[k], bytes[i + k], 4) << i << " byte " << k;
}

TEST_F(ImageLoaderTest, JpegsComeOutAsRgbaUnlessAskedOtherwise) {
    std::vector<uint8_t> colour(8 * 8 * 3, 0), grey(8 * 8, 200);
    for (size_t i = 0; i < colour.size(); i += 3)
        colour[i] = 250; // red
    ASSERT_TRUE(WriteJpeg(romFile("red.jpg"), 8, 8, 3, colour));
    ASSERT_TRUE(WriteJpeg(romFile("grey.jpg"), 8, 8, 1, grey));
    struct Case {
        const char* path;
        std::vector<int> pixel; // expected first pixel, within 4
    } cases[] = {{"rom://red.jpg", {250, 0, 0, 255}}, {"rom://grey.jpg", {200, 200, 200, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ImageLoader loader;
        std::vector<uint8_t> bytes = decodeAll(loader, c.path);
        EXPECT_EQ(32, loader.pitch);
        ASSERT_EQ(size_t(8 * 32), bytes.size());
        // Every pixel is whole: alpha 255 everywhere, grey expanded.
        for (size_t i = 0; i < bytes.size(); i += 4) {
            ASSERT_EQ(255, bytes[i + 3]) << i;
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(c.pixel[size_t(k)], bytes[i + size_t(k)], 4) << i;
        }
    }
    // A second Init on an open loader starts over with rgbaOutput cleared:
    // the colour JPEG then loads at 3 bytes per pixel.
    ImageLoader loader;
    ASSERT_TRUE(loader.Init("rom://grey.jpg", -1, false));
    ASSERT_TRUE(loader.Init("rom://red.jpg", -1, false));
    EXPECT_EQ(24, loader.pitch);
    ASSERT_TRUE(loader.Load());
    EXPECT_EQ(8u * 24u, loader.pixels->size);
    bgfx::release(loader.pixels);
}

TEST_F(ImageLoaderTest, TruncatedAndCorruptFilesFailCleanly) {
    std::vector<uint8_t> rgba = Gradient(64, 64, 4);
    ASSERT_TRUE(WritePng(romFile("whole.png"), 64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba));
    ASSERT_TRUE(WriteJpeg(romFile("whole.jpg"), 64, 64, 3, Gradient(64, 64, 3)));
    std::string png = readHost("rom/whole.png"), jpg = readHost("rom/whole.jpg");
    std::string corrupt = png;
    // Changes 40 bytes in the middle and leaves the signature and header whole, so the damage lies
    // in the image data. XOR with a value other than zero changes each byte it touches.
    for (size_t i = png.size() / 2; i < png.size() / 2 + 40; ++i)
        corrupt[i] = char(corrupt[i] ^ 0x5A);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut.png", png.substr(0, png.size() / 2)},  {"header.png", png.substr(0, 20)},
        {"corrupt.png", corrupt},                    {"cut.jpg", jpg.substr(0, jpg.size() / 2)},
        {"header.jpg", jpg.substr(0, 30)},           {"empty.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeHost(std::string("rom/") + c.name, c.bytes);
        for (int step : {-1, 16}) {
            ImageLoader loader;
            std::string path = std::string("rom://") + c.name;
            // Damage may be found already here or only in Load; both will do, but a failed Init
            // must leave a message.
            if (!loader.Init(path.c_str(), step, false)) {
                EXPECT_NE(nullptr, loader.message);
                continue;
            }
            int rows = 0;
            while (loader.Load()) {
                rows += int(loader.pixels->size) / loader.pitch;
                bgfx::release(loader.pixels);
            }
            // With step -1 the image is one block of 64 rows, so no block at all may come out;
            // with 16 the rows before the damage may, at most 48.
            EXPECT_LT(rows, 64) << "a damaged image never decodes whole";
            loader.Deinit();
        }
    }
}

// The image's declared size, rewritten in the header (the data stays that
// of the small image).
std::string withDeclaredJpegSize(std::string jpg, uint16_t width, uint16_t height) {
    // The marker takes two bytes, then come the length (2) and the precision (1), which puts the
    // height at offset 5 and the width at 7, high byte first: 60000 is EA 60. A progressive file
    // has another marker, so the input must be baseline.
    const size_t frame = jpg.find("\xFF\xC0"); // baseline frame: length, precision, height, width
    jpg[frame + 5] = char(height >> 8);
    jpg[frame + 6] = char(height & 0xFF);
    jpg[frame + 7] = char(width >> 8);
    jpg[frame + 8] = char(width & 0xFF);
    return jpg;
}

std::string withDeclaredPngSize(std::string png, uint32_t width, uint32_t height) {
    // Signature (8), then IHDR: length (4), "IHDR", width, height, ..., CRC.
    for (int i = 0; i < 4; ++i) {
        // High byte first: the shift goes 24, 16, 8, 0. The width lies at 8 + 4 + 4 = 16 and the
        // height right after it.
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    // The CRC covers the chunk name and its 13 data bytes, 17 in all from offset 12, and is stored
    // behind them at 29. Left as it was, it would not match, and the file could be refused as
    // damaged and not for its size.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

TEST_F(ImageLoaderTest, ImagesOfTooManyPixelsAreRefusedBeforeDecoding) {
    ASSERT_TRUE(WriteJpeg(romFile("small.jpg"), 8, 8, 3, Gradient(8, 8, 3)));
    ASSERT_TRUE(WriteRgbaPng(romFile("small.png"), 8, 8, Gradient(8, 8, 4)));
    const std::string jpg = readHost("rom/small.jpg"), png = readHost("rom/small.png");
    struct Case {
        const char* name;
        std::string bytes;
        // The product counts, not the sides: 4096 * 4096 = 16777216 pixels pass, one row more is
        // refused, and so is 40000 * 1000 = 40000000.
        bool refused;
    } cases[] = {
        {"huge.jpg", withDeclaredJpegSize(jpg, 60000, 60000), true},
        {"tall.jpg", withDeclaredJpegSize(jpg, 4096, 4097), true},
        {"limit.jpg", withDeclaredJpegSize(jpg, 4096, 4096), false},
        {"huge.png", withDeclaredPngSize(png, 60000, 60000), true},
        {"wide.png", withDeclaredPngSize(png, 40000, 1000), true},
        {"limit.png", withDeclaredPngSize(png, 4096, 4096), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeHost(std::string("rom/") + c.name, c.bytes);
        ImageLoader loader;
        // Only Init is tried: the limit files open by their header, though their data is that of
        // an 8 x 8 image.
        const bool opened = loader.Init((std::string("rom://") + c.name).c_str(), 16, false);
        EXPECT_EQ(opened, !c.refused);
        if (c.refused) {
            ASSERT_NE(loader.message, nullptr);
            EXPECT_STREQ(loader.message, ImageLoader::kTooLarge);
            EXPECT_EQ(loader.width, 0);
        }
    }
}

TEST_F(ImageLoaderTest, AProgressiveJpegOfThousandsOfScansFails) {
    ASSERT_TRUE(WriteJpeg(romFile("progressive.jpg"), 16, 16, 3, Gradient(16, 16, 3), 90, true));
    const std::string jpg = readHost("rom/progressive.jpg");
    // Its last scan (a refinement, from its marker to the end marker)
    // repeated: libjpeg alone only warns about such a file.
    const size_t last = jpg.rfind("\xFF\xDA");
    const size_t end = jpg.rfind("\xFF\xD9");
    ASSERT_NE(last, std::string::npos);
    // The end marker is the last thing in the file, so cutting there drops just these two bytes.
    ASSERT_EQ(end, jpg.size() - 2);
    std::string repeated = jpg.substr(0, end);
    const std::string scan = jpg.substr(last, end - last);
    for (int i = 0; i < 3000; ++i)
        repeated += scan;
    repeated += "\xFF\xD9";
    writeHost("rom/scans.jpg", repeated);

    // The same file without the copies must still decode, to 16 * 16 * 4 = 1024 bytes, so the
    // refusal below is due to the number of scans.
    ImageLoader plain;
    EXPECT_EQ(decodeAll(plain, "rom://progressive.jpg").size(), 16u * 16u * 4u);
    ImageLoader loader;
    EXPECT_FALSE(loader.Init("rom://scans.jpg", -1, false));
    ASSERT_NE(loader.message, nullptr);
    EXPECT_STREQ(loader.message, ImageLoader::kTooManyScans);
}

} // namespace
