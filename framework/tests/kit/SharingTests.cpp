// Pictures written to files: read back with libpng, and compared with what
// libjpeg itself makes of the same pixels in memory.
#include "QORSharing.h"
#include "drives/EngineDriveFixture.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <random>
#include <vector>

using QOR::Sharing;

namespace {

// Returns the picture as tightly packed 8-bit RGBA, top row first. On failure it returns an empty
// vector and leaves width and height as they were, so a caller comparing against real pixels fails
// instead of crashing.
std::vector<uint8_t> ReadPng(const std::string& file, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return {};
    // The format is set between the two read steps because PNG_IMAGE_SIZE depends on it: a 2x2
    // picture in RGBA needs 2 * 2 * 4 = 16 bytes. The row stride of 0 passed below means rows
    // without padding.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = int(image.width);
    height = int(image.height);
    return pixels;
}

// libjpeg's own output for RGB rows at quality 75, in memory.
std::vector<uint8_t> ReferenceJpeg(const std::vector<uint8_t>& rgba, int width, int height) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // With a null buffer, jpeg_mem_dest lets libjpeg allocate the memory and grow it as needed.
    // The caller owns the result, which is why it is released with free at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the colour space has to be set before this call
    // and the quality after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> line(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        // Packs one RGBA row into RGB by skipping every fourth byte. Pixel x=1 of row 0 is read
        // from bytes 4 to 6 and lands in bytes 3 to 5.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                line[size_t(x) * 3 + c] = rgba[(size_t(y) * width + x) * 4 + c];
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size hold their final values only after jpeg_finish_compress, so the copy cannot
    // be made earlier.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

// Returns packed RGB rows without the dimensions, so callers check the picture's extent through
// the vector's size, width * height * 3.
std::vector<uint8_t> DecodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<uint8_t> out(size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        // output_scanline moves forward with each row read, so it serves both as loop condition
        // and as the row's offset in the result.
        JSAMPROW row = out.data() + size_t(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

class SharingTest : public EngineDriveTest {};

} // namespace

TEST_F(SharingTest, PngRowsAreWrittenInOrderOrFlipped) {
    // Top row red and green, bottom row blue and half-transparent white.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    const std::vector<uint8_t> flipped = {0, 0, 255, 255, 255, 255, 255, 128, 255, 0, 0, 255, 0, 255, 0, 255};
    for (bool flip : {false, true}) {
        // Both rounds write the same file, so the flipped picture also has to replace the first
        // one. Flipping swaps whole rows; the pixels within a row keep their order.
        ASSERT_TRUE(Sharing::SavePNG("ram://shot.png", pixels.data(), 2, 2, flip));
        int width = 0, height = 0;
        EXPECT_EQ(ReadPng(host("ram/shot.png"), width, height), flip ? flipped : pixels) << "flip " << flip;
        EXPECT_EQ(width, 2);
        EXPECT_EQ(height, 2);
    }
    EXPECT_FALSE(hostExists("ram/shot.png.tmp"));
}

TEST_F(SharingTest, JpegDropsAlphaAndMatchesTheLibrarysOwnOutput) {
    // Noise, so that the output spans several blocks of the writer.
    const int width = 512, height = 384;
    // The seed is fixed, so each run sees the same noise. Alpha is 0 throughout: a writer that
    // multiplied colour by alpha would produce black and differ from the reference.
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    std::mt19937 random(7);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % 4 == 3 ? 0 : uint8_t(random());
    ASSERT_TRUE(Sharing::SaveJPEG("ram://shot.jpg", pixels.data(), width, height, false));
    const std::string file = readHost("ram/shot.jpg");
    const std::vector<uint8_t> written(file.begin(), file.end());
    const std::vector<uint8_t> reference = ReferenceJpeg(pixels, width, height);
    // Guards the test's own premise: if the reference were small, the comparison below would no
    // longer cover output of several blocks.
    ASSERT_GT(reference.size(), 40960u * 2);
    EXPECT_TRUE(written == reference) << written.size() << " bytes written, " << reference.size() << " expected";

    // Transparent pixels keep their colour: a flat orange stays orange.
    std::vector<uint8_t> orange(16 * 16 * 4);
    for (size_t i = 0; i < orange.size(); i += 4)
        orange[i] = 240, orange[i + 1] = 120, orange[i + 2] = 20, orange[i + 3] = 0;
    ASSERT_TRUE(Sharing::SaveJPEG("ram://orange.jpg", orange.data(), 16, 16, true));
    const std::vector<uint8_t> decoded = DecodeJpeg(readHost("ram/orange.jpg"));
    ASSERT_EQ(decoded.size(), 16u * 16 * 3);
    // JPEG is lossy, so the first pixel may be off by up to 3 per channel.
    EXPECT_NEAR(decoded[0], 240, 3);
    EXPECT_NEAR(decoded[1], 120, 3);
    EXPECT_NEAR(decoded[2], 20, 3);
}

TEST_F(SharingTest, AnyWidthIsWritten) {
    // One row of 16385 RGBA pixels takes 65540 bytes, just over 65536. The same bytes are then
    // saved as a JPEG one pixel wide and 16385 rows high.
    const int width = 16385;
    std::vector<uint8_t> pixels(size_t(width) * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 7);
    ASSERT_TRUE(Sharing::SavePNG("ram://wide.png", pixels.data(), width, 1, false));
    int readWidth = 0, readHeight = 0;
    EXPECT_EQ(ReadPng(host("ram/wide.png"), readWidth, readHeight), pixels);
    EXPECT_EQ(readWidth, width);
    EXPECT_EQ(readHeight, 1);
    ASSERT_TRUE(Sharing::SaveJPEG("ram://tall.jpg", pixels.data(), 1, width, false));
    EXPECT_EQ(DecodeJpeg(readHost("ram/tall.jpg")).size(), size_t(width) * 3);
}

TEST_F(SharingTest, RefusedImagesAndPathsWriteNothing) {
    const uint8_t pixel[4] = {1, 2, 3, 4};
    struct Case {
        const char* path;
        const uint8_t* pixels;
        int width, height;
    };
    // Each case breaks one thing: zero width, negative height, no pixels, no path, and a folder
    // that does not exist. Both writers must return false for all of them.
    const Case cases[] = {
        {"ram://a.png", pixel, 0, 1},
        {"ram://a.png", pixel, 1, -1},
        {"ram://a.png", nullptr, 1, 1},
        {nullptr, pixel, 1, 1},
        {"ram://missing/folder/a.png", pixel, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Sharing::SavePNG(c.path, c.pixels, c.width, c.height, false)) << c.width << "x" << c.height;
        EXPECT_FALSE(Sharing::SaveJPEG(c.path, c.pixels, c.width, c.height, false)) << c.width << "x" << c.height;
    }
    EXPECT_FALSE(hostExists("ram/a.png"));

    // A failed save leaves the earlier picture whole.
    ASSERT_TRUE(Sharing::SavePNG("ram://keep.png", pixel, 1, 1, false));
    const std::string before = readHost("ram/keep.png");
    // The zero size makes this save fail on a path that already holds a picture; the bytes read
    // before and after must be identical.
    EXPECT_FALSE(Sharing::SavePNG("ram://keep.png", pixel, 0, 0, false));
    EXPECT_EQ(readHost("ram/keep.png"), before);
}
