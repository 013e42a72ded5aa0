#include "BraskImageLoader.h"
#include "BraskImagePrefetch.h"
#include "BraskTexture.h"
#include "EngineDriveFixture.h"
#include "ImageFixtures.h"

using namespace Brask;
using namespace ImageFixtures;

namespace {

class ImagePrefetchTest : public EngineDriveTest {
protected:
    void TearDown() override {
        // A test stopped early by a failed ASSERT can leave entries queued, and these would upset
        // the Pending counts of the next test. They go before the base class tears down.
        ImagePrefetch::Clear();
        EngineDriveTest::TearDown();
    }
    std::string romFile(const std::string& name) const { return host("rom/" + name); }

    // The picture decoded on this thread, the way texture creation did
    // before anything was decoded ahead.
    static std::vector<uint8_t> DecodeHere(const char* path, bool premultiply) {
        ImageLoader loader;
        ImagePrefetch::Decoded image;
        // A failure gives an empty vector, which cannot equal the bytes of a picture that did
        // decode, so the comparison in the caller fails too.
        if (!loader.Init(path, -1, false) || !ImagePrefetch::Decode(loader, premultiply, image))
            return {};
        // The bytes are copied first because the release on the next line ends the use of
        // image.pixels.
        std::vector<uint8_t> bytes(image.pixels->data, image.pixels->data + image.pixels->size);
        bgfx::release(image.pixels);
        return bytes;
    }
};

// Alpha that varies, so premultiplication shows in the bytes.
std::vector<uint8_t> SeeThrough(int width, int height) {
    std::vector<uint8_t> rgba = Gradient(width, height, 4);
    // Byte 3 of each pixel is alpha: i = 3, 7, 11 give 15, 35, 55, and past 255 the value wraps,
    // so i = 55 gives 19.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = uint8_t(i * 5);
    return rgba;
}

TEST_F(ImagePrefetchTest, PicturesDecodedAheadMatchThoseDecodedWhenAskedAndAreTakenOnce) {
    ASSERT_TRUE(WriteRgbaPng(romFile("atlas.png"), 64, 32, SeeThrough(64, 32)));
    ASSERT_TRUE(WritePng(romFile("ground.png"), 40, 20, PNG_COLOR_TYPE_RGB, 8, Gradient(40, 20, 3)));
    ASSERT_TRUE(WriteJpeg(romFile("splash.jpg"), 48, 16, 3, Gradient(48, 16, 3)));
    struct Case {
        const char* path;
        int bytesPerPixel;
        bool jpeg;
        // False for the two sources without alpha although Start asks for premultiplying: there is
        // nothing to multiply by.
        bool premultiplied;
    } cases[] = {
        {"rom://atlas.png", 4, false, true},
        {"rom://ground.png", 3, false, false},
        {"rom://splash.jpg", 4, true, false},
    };
    std::vector<String> paths;
    for (const Case& c : cases)
        paths.push_back(c.path);
    paths.push_back("rom://missing.png"); // unreadable: never queued
    ImagePrefetch::Start(paths, true);
    // Four paths went in, but the missing file takes no slot.
    EXPECT_EQ(3, ImagePrefetch::Pending());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ImagePrefetch::Decoded image;
        // Asked for in upper case, as the file module folds names.
        ASSERT_TRUE(ImagePrefetch::Take(String(c.path).toUpper().c_str(), true, image));
        EXPECT_EQ(c.bytesPerPixel, image.bytesPerPixel);
        EXPECT_EQ(c.jpeg, image.jpeg);
        EXPECT_EQ(c.premultiplied, image.premultiplied);
        ASSERT_NE(nullptr, image.pixels);
        const std::vector<uint8_t> ahead(image.pixels->data, image.pixels->data + image.pixels->size);
        EXPECT_EQ(DecodeHere(c.path, true), ahead);
        bgfx::release(image.pixels);
        EXPECT_FALSE(ImagePrefetch::Take(c.path, true, image)) << "a picture is handed out once";
    }
    EXPECT_EQ(0, ImagePrefetch::Pending());
}

TEST_F(ImagePrefetchTest, TheCallerDecodesWhatWasDecodedTheOtherWayOrIsBroken) {
    ASSERT_TRUE(WriteRgbaPng(romFile("straight.png"), 16, 16, SeeThrough(16, 16)));
    writeHost("rom/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'x'));
    ImagePrefetch::Start({"rom://straight.png", "rom://broken.png"}, false);
    ImagePrefetch::Decoded image;
    // A refused Take still uses up its entry, which is why Pending is 0 at the end of this test
    // although no picture was handed out.
    EXPECT_FALSE(ImagePrefetch::Take("rom://straight.png", true, image)) << "straight alpha, premultiplied asked";
    EXPECT_EQ(nullptr, image.pixels);
    EXPECT_FALSE(ImagePrefetch::Take("rom://broken.png", false, image));
    EXPECT_FALSE(ImagePrefetch::Take("rom://never-queued.png", false, image));
    EXPECT_EQ(0, ImagePrefetch::Pending());
}

TEST_F(ImagePrefetchTest, TexturesTakeTheirPicturesAndWhatIsNeverTakenIsFreed) {
    // Declared before the texture, so it is destroyed after it.
    NoopDevice device;
    ASSERT_TRUE(device.started);
    ASSERT_TRUE(WriteRgbaPng(romFile("page.png"), 32, 8, SeeThrough(32, 8)));
    ASSERT_TRUE(WriteRgbaPng(romFile("unused.png"), 32, 8, SeeThrough(32, 8)));
    ImagePrefetch::Start({"rom://page.png", "rom://unused.png"}, true);
    Ptr<Texture> texture = Texture::CreateImmutableTextureFromFile("rom://page.png", true);
    const TextureData* record = texture->ref.resolvePtr();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(32, record->info.width);
    EXPECT_EQ(8, record->info.height);
    EXPECT_TRUE(record->flags & TextureData::PREMULTIPLIED);
    EXPECT_EQ(1, ImagePrefetch::Pending()) << "the page's picture was taken";
    ImagePrefetch::Clear();
    EXPECT_EQ(0, ImagePrefetch::Pending());
}

} // namespace
