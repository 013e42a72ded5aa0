/*
 * Creates textures from image data and follows their refs into the shared texture table. A ref
 * pairs a slot with a generation, so a copy kept after its texture is gone can be told from the
 * slot's next user. Most of the checks run on a no-op device, and the last one reads pixels back
 * from real OpenGL.
 */
#include "BraskBaseApp.h"
#include "BraskImageData.h"
#include "BraskTexture.h"
#include "ImageFixtures.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

using namespace Brask;

namespace {

Ptr<Texture> MakeTexture(TextureFormat format, int width, int height) {
    // Four bytes per pixel cover the widest format used here. The pitch passed on is tight: 3
    // RGBA8 pixels give 12.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0x55);
    ImageData image(width, height, width * GetBytesPerPixel(format), format, pixels.data());
    return Texture::CreateImmutableTextureFromData(image);
}

TEST(TextureTable, ReleasedSlotsComeBackWithANewGeneration) {
    // Declared before the textures, so it is destroyed after them.
    ImageFixtures::NoopDevice device;
    ASSERT_TRUE(device.started);
    Ptr<Texture> first = MakeTexture(TF_R8G8B8A8, 3, 2);
    ASSERT_TRUE(first->ref.isValid());
    TextureData* record = first->ref.resolvePtr();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(TextureData::OWNS_TEXTURE, record->flags);
    EXPECT_TRUE(bgfx::isValid(record->handle));
    EXPECT_EQ(3, record->info.width);
    EXPECT_EQ(2, record->info.height);
    EXPECT_EQ(bgfx::TextureFormat::RGBA8, record->info.format);
    EXPECT_EQ(0xFFFFFFFFu, record->parent.value);

    // A copy of the ref does not keep the texture alive.
    TextureRef old = first->ref;
    first = nullptr; // the last reference goes
    EXPECT_FALSE(old.isValid());
    EXPECT_EQ(nullptr, old.resolvePtr());
    // For a stale ref, resolve gives the shared fallback record where resolvePtr gives null.
    TextureData* fallback = old.resolve();
    EXPECT_EQ(&invalidFallbackTextureData, fallback);
    EXPECT_EQ(0, fallback->info.width);
    EXPECT_FALSE(bgfx::isValid(fallback->handle));

    Ptr<Texture> second = MakeTexture(TF_R5G6B5, 1, 1);
    ASSERT_TRUE(second->ref.isValid());
    EXPECT_EQ(old.slot(), second->ref.slot()) << "the last released slot is reused first";
    // The sum is an int, so the cast makes 65535 + 1 wrap to 0 like the stored generation.
    EXPECT_EQ(uint16_t(old.generation() + 1), second->ref.generation());
    EXPECT_FALSE(old.isValid());
}

TEST(TextureTable, ImagesWithoutADeviceFormatOrDeviceGiveInvalidTextures) {
    {
        // No device running.
        Ptr<Texture> none = MakeTexture(TF_R8G8B8A8, 2, 2);
        // The result is an object with an invalid ref, not a null pointer.
        EXPECT_FALSE(none->ref.isValid());
    }
    ImageFixtures::NoopDevice device;
    uint8_t pixels[16] = {};
    struct Case {
        const char* what;
        ImageData image;
    } cases[] = {
        {"A8L8", ImageData(2, 2, 4, TF_A8L8, pixels)},
        {"B5G6R5", ImageData(2, 2, 4, TF_B5G6R5, pixels)},
        {"undefined", ImageData(2, 2, 8, TF_UNDEFINED, pixels)},
        {"no pixels", ImageData(2, 2, 8, TF_R8G8B8A8, nullptr)},
        {"width 0", ImageData(0, 2, 8, TF_R8G8B8A8, pixels)},
        {"too wide", ImageData(70000, 1, 8, TF_R8G8B8A8, pixels)},
    };
    for (const Case& c : cases) {
        Ptr<Texture> texture = Texture::CreateImmutableTextureFromData(c.image);
        ASSERT_NE(nullptr, texture.get()) << c.what;
        EXPECT_FALSE(texture->ref.isValid()) << c.what;
    }
    EXPECT_FALSE(Texture::GetInvalidFallbackTexture()->ref.isValid());
}

TEST(TextureTable, NothingIsReleasedWhileTheApplicationShutsDown) {
    ImageFixtures::NoopDevice device;
    Ptr<Texture> texture = MakeTexture(TF_L8, 4, 4);
    TextureRef ref = texture->ref;
    ASSERT_TRUE(ref.isValid());
    BaseApp::shuttingDown = true;
    texture = nullptr;
    // The flag is static, so it must be reset for later tests.
    BaseApp::shuttingDown = false;
    EXPECT_TRUE(ref.isValid());
}

// The pixels reach a real texture row by row, padding dropped.
TEST(TextureTable, PaddedRowsArriveTightlyPackedOnOpenGL) {
    // SDL picks its video driver during initialisation, so this must come first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow(nullptr, 0, 0, 16, 16, SDL_WINDOW_OPENGL);
    ASSERT_NE(nullptr, window) << SDL_GetError();
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = window;
    ASSERT_TRUE(bgfx::init(init));
    {
        // Two rows of 2 RGB pixels with a pitch of 8 (two bytes of padding).
        uint8_t padded[16] = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE};
        Ptr<Texture> texture = Texture::CreateImmutableTextureFromData(ImageData(2, 2, 8, TF_R8G8B8, padded));
        ASSERT_TRUE(texture->ref.isValid());
        uint8_t back[12] = {};
        // With the default alignment of 4, each 6-byte row would start 8 bytes after the last, and
        // two rows would need 14 bytes, more than the buffer holds.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, back); // the device leaves it bound
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), std::vector<uint8_t>(back, back + 12));
    }
    // The inner scope has already released the texture while the device was still running.
    bgfx::shutdown();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

} // namespace
