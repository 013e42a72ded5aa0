// Memory blocks, texture sizes and 2-D textures on both back ends.
#include <bgfx/bgfx.h>

#include "OffscreenWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

namespace {

TEST(GfxMemory, BlocksCopyReferAndRelease) {
  // Each block has one owner: whoever allocates it releases it, unless it is passed to a call that
  // takes it over, such as createTexture2D.
  const bgfx::Memory* block = bgfx::alloc(12);
  ASSERT_NE(nullptr, block);
  EXPECT_EQ(12u, block->size);
  std::memset(block->data, 0xAB, 12);  // the whole block is writable (ASan checks)
  bgfx::release(block);

  const char text[] = "pixels";
  // sizeof includes the terminator, which the string comparison below relies on.
  const bgfx::Memory* copied = bgfx::copy(text, sizeof text);
  ASSERT_NE(nullptr, copied);
  EXPECT_NE(static_cast<const void*>(text), static_cast<const void*>(copied->data));
  EXPECT_STREQ(text, reinterpret_cast<const char*>(copied->data));
  bgfx::release(copied);

  // Counts the calls as well as keeping the pointer, so a callback that ran twice would show.
  struct Released {
    void* ptr = nullptr;
    int calls = 0;
  } released;
  // Captures nothing, so it converts to the plain function pointer makeRef expects; its state
  // comes in through `user`.
  auto onRelease = [](void* ptr, void* user) {
    static_cast<Released*>(user)->ptr = ptr;
    static_cast<Released*>(user)->calls++;
  };
  // Refers to the caller's bytes without copying, so they must stay valid until the callback
  // reports the release.
  const bgfx::Memory* ref = bgfx::makeRef(text, sizeof text, onRelease, &released);
  ASSERT_NE(nullptr, ref);
  EXPECT_EQ(static_cast<const void*>(text), static_cast<const void*>(ref->data));
  EXPECT_EQ(0, released.calls);
  bgfx::release(ref);
  EXPECT_EQ(1, released.calls);
  EXPECT_EQ(static_cast<const void*>(text), released.ptr);
  // Releasing null is allowed and does nothing.
  bgfx::release(nullptr);
}

TEST(GfxTextureSize, FormatsMipsLayersAndBlocks) {
  struct Case {
    bgfx::TextureFormat::Enum format;
    uint16_t width, height;
    bool mips;
    uint16_t layers;
    // Total bytes over all mips and layers, with no row padding: 3x3 RGB8 is 3 * 3 * 3 = 27, and
    // two 7x1 layers of A8 are 14. The 32x8 PVRTC row has 4 by 2 blocks of 8 bytes, which makes
    // 64.
    uint32_t size;
    uint8_t numMips;
    uint8_t bits;
  } cases[] = {
      {bgfx::TextureFormat::RGBA8, 4, 2, false, 1, 32, 1, 32},
      {bgfx::TextureFormat::RGB8, 3, 3, false, 1, 27, 1, 24},
      {bgfx::TextureFormat::R5G6B5, 5, 1, false, 1, 10, 1, 16},
      {bgfx::TextureFormat::A8, 7, 1, false, 2, 14, 1, 8},
      // 4x4 + 2x2 + 1x1 at 4 bytes.
      {bgfx::TextureFormat::RGBA8, 4, 4, true, 1, (16 + 4 + 1) * 4, 3, 32},
      // ETC1: 4x4 blocks of 8 bytes; a 5x5 image takes 2x2 blocks.
      {bgfx::TextureFormat::ETC1, 5, 5, false, 1, 32, 1, 4},
      // PVRTC 4 bpp: at least 2x2 blocks of 4x4, so even 1x1 takes 32 bytes.
      {bgfx::TextureFormat::PTC14, 1, 1, false, 1, 32, 1, 4},
      // PVRTC 2 bpp: 8x4 blocks.
      {bgfx::TextureFormat::PTC12A, 32, 8, false, 1, 64, 1, 2},
  };
  for (const Case& c : cases) {
    // Adds the format number to any failure in this round, since the checks themselves do not name
    // the row.
    SCOPED_TRACE(int(c.format));
    bgfx::TextureInfo info;
    bgfx::calcTextureSize(info, c.width, c.height, 1, false, c.mips, c.layers, c.format);
    EXPECT_EQ(c.size, info.storageSize);
    EXPECT_EQ(c.numMips, info.numMips);
    EXPECT_EQ(c.bits, info.bitsPerPixel);
    EXPECT_EQ(c.width, info.width);
    EXPECT_EQ(c.height, info.height);
    EXPECT_EQ(1u, info.depth);
    EXPECT_EQ(c.layers, info.numLayers);
    EXPECT_EQ(c.format, info.format);
    EXPECT_FALSE(info.cubeMap);
  }
  bgfx::TextureInfo cube;
  bgfx::calcTextureSize(cube, 2, 2, 1, true, false, 1, bgfx::TextureFormat::R8);
  // Six faces of 2x2 pixels at one byte each.
  EXPECT_EQ(24u, cube.storageSize);
  EXPECT_TRUE(cube.cubeMap);
}

TEST(GfxNoopTextures, HandlesAreMadeReusedAndRefused) {
  const uint8_t pixels[16] = {};
  // Without a running device nothing is made, and the block is still freed
  // (AddressSanitizer would report a leak otherwise).
  EXPECT_FALSE(bgfx::isValid(bgfx::createTexture2D(2, 2, false, 1, bgfx::TextureFormat::RGBA8,
                                                   BGFX_TEXTURE_NONE, bgfx::copy(pixels, 16))));
  ASSERT_TRUE(bgfx::init(bgfx::Init{}));
  // The block holds exactly 2 * 2 * 4 = 16 bytes, the size this texture needs.
  bgfx::TextureHandle a = bgfx::createTexture2D(2, 2, false, 1, bgfx::TextureFormat::RGBA8,
                                                BGFX_SAMPLER_U_CLAMP | BGFX_SAMPLER_V_CLAMP, bgfx::copy(pixels, 16));
  // The Noop back end accepts this compressed format, while the OpenGL test further down expects
  // it to be refused.
  bgfx::TextureHandle b = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::PTC14);
  ASSERT_TRUE(bgfx::isValid(a));
  ASSERT_TRUE(bgfx::isValid(b));
  EXPECT_NE(a.idx, b.idx);
  bgfx::setName(a, "a texture");
  bgfx::destroy(a);
  bgfx::destroy(a);  // a second destroy is ignored
  bgfx::TextureHandle c = bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::A8);
  // The second destroy must not release the index twice.
  EXPECT_EQ(a.idx, c.idx) << "a released handle is reused";

  struct Refused {
    const char* what;
    uint16_t width, height;
    bgfx::TextureFormat::Enum format;
    // Zero means that no block is passed, so the refusal comes from the size or the format alone.
    // The last row gives 63 bytes, one less than the 4 * 4 * 4 = 64 needed.
    uint32_t bytes;
  } refused[] = {
      {"zero width", 0, 4, bgfx::TextureFormat::RGBA8, 0},
      {"unknown format", 4, 4, bgfx::TextureFormat::Unknown, 0},
      {"short memory", 4, 4, bgfx::TextureFormat::RGBA8, 63},
  };
  for (const Refused& r : refused) {
    // The block passes to createTexture2D even when it refuses the texture, so it is not released
    // here.
    const bgfx::Memory* mem = r.bytes ? bgfx::alloc(r.bytes) : nullptr;
    EXPECT_FALSE(bgfx::isValid(bgfx::createTexture2D(r.width, r.height, false, 1, r.format, 0, mem))) << r.what;
  }
  // Destroying an invalid handle is ignored.
  bgfx::destroy(bgfx::TextureHandle BGFX_INVALID_HANDLE);
  bgfx::shutdown();  // destroys the textures still alive
}

TEST(GfxNoopTextures, HandlesRunOutAt4096) {
  ASSERT_TRUE(bgfx::init(bgfx::Init{}));
  std::vector<bgfx::TextureHandle> handles;
  // Fills every slot; the assertion stops at the first failure and prints its index.
  for (int i = 0; i < 4096; ++i) {
    handles.push_back(bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::R8));
    ASSERT_TRUE(bgfx::isValid(handles.back())) << i;
  }
  EXPECT_FALSE(bgfx::isValid(bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::R8)));
  bgfx::destroy(handles[100]);
  // With all other slots taken, index 100 is the only free one, so the new texture must get it.
  EXPECT_EQ(100, bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::R8).idx);
  bgfx::shutdown();
}

// Real textures through Mesa's software renderer.
class GfxOpenGLTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window has to be open before init, which takes its pointer, and it stays open until
    // after the shutdown in TearDown.
    ASSERT_TRUE(offscreen_.open(16, 16));
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = offscreen_.get();
    ASSERT_TRUE(bgfx::init(init));
    // A successful init does not prove which back end runs, and the GL calls in these tests need a
    // live context.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
  }
  void TearDown() override { bgfx::shutdown(); }
  // The texture the device just made is left bound; reads level 0 back as
  // RGBA bytes.
  static std::vector<uint8_t> readBoundRGBA(int width, int height) {
    // Widened to size_t before multiplying, so the product is not computed in int.
    std::vector<uint8_t> out(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads whichever texture is bound, so call this right after createTexture2D and before
    // anything binds another one.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  }
  OffscreenWindow offscreen_;
};

TEST_F(GfxOpenGLTextures, EveryUncompressedFormatUploadsInItsByteOrder) {
  // One pixel of each format holding red 255, green 0, blue 0 (alpha 255
  // where the format has one), and what GL reads back as RGBA.
  struct Case {
    bgfx::TextureFormat::Enum format;
    // Bytes in memory order. The 16-bit formats are little-endian, so {0x01, 0xF8} is 0xF801: five
    // red bits set, green and blue zero, and the alpha bit set.
    std::vector<uint8_t> bytes;
    uint8_t rgba[4];
  } cases[] = {
      {bgfx::TextureFormat::RGBA8, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {bgfx::TextureFormat::BGRA8, {0, 0, 255, 255}, {255, 0, 0, 255}},
      {bgfx::TextureFormat::RGB8, {255, 0, 0}, {255, 0, 0, 255}},
      {bgfx::TextureFormat::R8, {255}, {255, 0, 0, 255}},
      {bgfx::TextureFormat::RG8, {255, 0}, {255, 0, 0, 255}},
      // Read-back ignores swizzles: A8 is stored in red, sampled as alpha.
      {bgfx::TextureFormat::A8, {200}, {200, 0, 0, 255}},
      {bgfx::TextureFormat::RGB5A1, {0x01, 0xF8}, {255, 0, 0, 255}},   // 0xF801
      {bgfx::TextureFormat::RGBA4, {0x0F, 0xF0}, {255, 0, 0, 255}},    // 0xF00F
      {bgfx::TextureFormat::R5G6B5, {0x00, 0xF8}, {255, 0, 0, 255}},   // 0xF800
      {bgfx::TextureFormat::B5G6R5, {0x1F, 0x00}, {255, 0, 0, 255}},   // 0x001F
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.format));
    // Copies the pixel into a block the device takes over, so the table row stays untouched.
    bgfx::TextureHandle handle = bgfx::createTexture2D(
        1, 1, false, 1, c.format, BGFX_SAMPLER_POINT, bgfx::copy(c.bytes.data(), uint32_t(c.bytes.size())));
    ASSERT_TRUE(bgfx::isValid(handle));
    std::vector<uint8_t> back = readBoundRGBA(1, 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(c.rgba[i], back[i]) << "channel " << i;
    }
    GLint alphaSource = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, &alphaSource);
    // Only A8 redirects alpha to the red channel where its value is stored; the other formats keep
    // GL's default source.
    EXPECT_EQ(c.format == bgfx::TextureFormat::A8 ? GL_RED : GL_ALPHA, alphaSource);
    bgfx::destroy(handle);
  }
}

TEST_F(GfxOpenGLTextures, OddRowsMipsAndUnavailableFormats) {
  // 3x2 RGB rows are 9 bytes: unaligned rows must arrive intact.
  std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  // The 18 bytes are two rows of 9 without padding. If GL assumed its default 4-byte row
  // alignment, it would look for the second row at byte 12 instead of 9.
  bgfx::TextureHandle handle =
      bgfx::createTexture2D(3, 2, false, 1, bgfx::TextureFormat::RGB8, 0, bgfx::copy(rgb.data(), 18));
  ASSERT_TRUE(bgfx::isValid(handle));
  std::vector<uint8_t> back = readBoundRGBA(3, 2);
  // Row 1, pixel 1 of the RGBA result starts at 1 * 3 * 4 + 1 * 4 = 16. In the source that pixel
  // starts at byte 9 + 3 = 12, which holds 13.
  EXPECT_EQ(13, back[16]);  // second row, second pixel, red
  // Blue of the last pixel, at 12 + 2 * 4 + 2 = 22, which is the final source byte.
  EXPECT_EQ(18, back[22]);

  bgfx::TextureInfo info;
  bgfx::calcTextureSize(info, 4, 4, 1, false, true, 1, bgfx::TextureFormat::RGBA8);
  // One block holds the whole chain of 4x4, 2x2 and 1x1, 84 bytes in all, so the mip argument must
  // be true in both the size calculation and the creation.
  const bgfx::Memory* mips = bgfx::alloc(info.storageSize);
  std::memset(mips->data, 0x7F, mips->size);
  EXPECT_TRUE(bgfx::isValid(bgfx::createTexture2D(4, 4, true, 1, bgfx::TextureFormat::RGBA8, 0, mips)));

  EXPECT_TRUE(bgfx::isValid(bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::ETC1)));
  // On this back end PTC14 is refused even without data, and so is a texture with two layers in a
  // format that works with one.
  EXPECT_FALSE(bgfx::isValid(bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::PTC14)));
  EXPECT_FALSE(bgfx::isValid(bgfx::createTexture2D(8, 8, false, 2, bgfx::TextureFormat::RGBA8)));
}

}  // namespace
