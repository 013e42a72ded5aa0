/*
 * Starts and stops the bgfx device with and without a window, and checks which back end runs, how
 * frames are counted and which pixels come out. The windowless test looks at return values and at
 * trace lines collected by a callback. The OpenGL tests open an offscreen window first, start the
 * device on it, render a frame and read pixels back through GL. The device is shut down before the
 * window and callback it was given are destroyed.
 */
#include <bgfx/bgfx.h>

#include "OffscreenWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Has an effect only when defined before <GL/gl.h> is included, since that is where the extension
// prototypes are declared.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

namespace {

// The callback interface is purely virtual, so each method needs a body. Trace lines are kept for
// the tests; the other methods do nothing or report that nothing is cached.
struct RecordingCallback : bgfx::CallbackI {
  std::vector<std::string> lines;
  void fatal(const char*, uint16_t, bgfx::Fatal::Enum, const char*) override {}
  void traceVargs(const char*, uint16_t, const char* format, va_list args) override {
    char buffer[512];
    // Longer messages are cut to 511 characters and still terminated.
    vsnprintf(buffer, sizeof buffer, format, args);
    lines.emplace_back(buffer);
  }
  void profilerBegin(const char*, uint32_t, const char*, uint16_t) override {}
  void profilerBeginLiteral(const char*, uint32_t, const char*, uint16_t) override {}
  void profilerEnd() override {}
  uint32_t cacheReadSize(uint64_t) override { return 0; }
  bool cacheRead(uint64_t, void*, uint32_t) override { return false; }
  void cacheWrite(uint64_t, const void*, uint32_t) override {}
  void screenShot(const char*, uint32_t, uint32_t, uint32_t, const void*, uint32_t, bool) override {}
  void captureBegin(uint32_t, uint32_t, uint32_t, bgfx::TextureFormat::Enum, bool) override {}
  void captureEnd() override {}
  void captureFrame(const void*, uint32_t) override {}
};

TEST(GfxRendererNames, EveryTypeHasItsName) {
  // The last two rows lie outside the real types, one at the end and one below zero, and must both
  // give "Unknown".
  struct Case {
    bgfx::RendererType::Enum type;
    const char* name;
  } cases[] = {
      {bgfx::RendererType::Noop, "Noop"},
      {bgfx::RendererType::Direct3D11, "Direct3D 11"},
      {bgfx::RendererType::Metal, "Metal"},
      {bgfx::RendererType::OpenGLES, "OpenGL ES"},
      {bgfx::RendererType::OpenGL, "OpenGL 3.3+"},
      {bgfx::RendererType::Vulkan, "Vulkan"},
      {bgfx::RendererType::Count, "Unknown"},
      {bgfx::RendererType::Enum(-1), "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.name, bgfx::getRendererName(c.type)) << int(c.type);
  }
}

TEST(GfxNoop, WithoutWindowRunsNoopAndCountsFrames) {
  // Declared before the device starts and alive until after shutdown, because the device keeps
  // calling it.
  RecordingCallback callback;
  bgfx::Init init;
  // Without a window the requested type does not matter: Noop runs.
  init.type = bgfx::RendererType::Metal;
  init.callback = &callback;
  ASSERT_TRUE(bgfx::init(init));
  EXPECT_EQ(bgfx::RendererType::Noop, bgfx::getRendererType());
  // The refused call must leave the running device alone; the frame numbers below still start at
  // 1.
  EXPECT_FALSE(bgfx::init(init)) << "a second init while running must fail";
  bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0xff0000ff);
  bgfx::setViewClear(bgfx::kMaxViews, BGFX_CLEAR_COLOR, 0);  // out of range: ignored
  bgfx::reset(320, 200, BGFX_RESET_VSYNC);
  EXPECT_EQ(1u, bgfx::frame());
  EXPECT_EQ(2u, bgfx::frame());
  EXPECT_EQ(3u, bgfx::frame());
  bgfx::shutdown();
  EXPECT_EQ(bgfx::RendererType::Count, bgfx::getRendererType());
  // A stopped device answers 0, a number no running frame in this test returns.
  EXPECT_EQ(0u, bgfx::frame());
  ASSERT_FALSE(callback.lines.empty());
  // The first line is written during init, so it shows the default size and not the later 320x200.
  EXPECT_EQ("init: Noop, 1280x720", callback.lines.front());

  // A new start counts frames from the beginning again.
  ASSERT_TRUE(bgfx::init(bgfx::Init{}));
  EXPECT_EQ(1u, bgfx::frame());
  bgfx::shutdown();
  bgfx::shutdown();  // harmless when stopped
}

// Real frames through Mesa's software renderer: SDL's offscreen video
// driver gives a GL context without any display.
class GfxOpenGL : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(offscreen_.open(kWidth, kHeight));
    window_ = offscreen_.get();
  }
  // Runs before the fixture's members are destroyed, so the window still exists while the device
  // shuts down.
  void TearDown() override { bgfx::shutdown(); }
  // Returns the result of init instead of asserting, so each test decides what it expects.
  bool start(bgfx::RendererType::Enum type, uint32_t reset = BGFX_RESET_NONE) {
    bgfx::Init init;
    init.type = type;
    init.platformData.nwh = window_;
    init.resolution.width = kWidth;
    init.resolution.height = kHeight;
    init.resolution.reset = reset;
    init.callback = &callback_;
    return bgfx::init(init);
  }
  // Pixel at (x, y) counted from the top, as RGBA.
  static uint32_t pixel(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    // GL counts rows from the bottom, so y = 0 reads row 47 of 48. Red goes into the top byte,
    // matching the order of the colours given to setViewClear.
    glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }

  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  OffscreenWindow offscreen_;
  SDL_Window* window_ = nullptr;
  RecordingCallback callback_;
};

TEST_F(GfxOpenGL, ClearsToTheConfiguredColour) {
  ASSERT_TRUE(start(bgfx::RendererType::OpenGL));
  EXPECT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
  bgfx::setViewClear(0, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, 0x336699ff, 1.0f, 0);
  EXPECT_EQ(1u, bgfx::frame());
  EXPECT_EQ(0x336699ffu, pixel(0, 0));
  EXPECT_EQ(0x336699ffu, pixel(kWidth - 1, kHeight - 1));

  // A second view with a rectangle clears only its part, after view 0.
  bgfx::setViewClear(1, BGFX_CLEAR_COLOR, 0xff0000ff);
  // Covers x 8 to 23 and y 4 to 13. The checks take two opposite corners inside and then the
  // pixels just right of, below and left of the rectangle.
  bgfx::setViewRect(1, 8, 4, 16, 10);
  EXPECT_EQ(2u, bgfx::frame());
  EXPECT_EQ(0xff0000ffu, pixel(8, 4));
  EXPECT_EQ(0xff0000ffu, pixel(23, 13));
  EXPECT_EQ(0x336699ffu, pixel(24, 13));
  EXPECT_EQ(0x336699ffu, pixel(8, 14));
  EXPECT_EQ(0x336699ffu, pixel(7, 4));
}

TEST_F(GfxOpenGL, OtherRequestsDrawThroughOpenGL) {
  // With a window present, a request for another back end ends in OpenGL and not in Noop.
  ASSERT_TRUE(start(bgfx::RendererType::Metal));
  EXPECT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
}

TEST_F(GfxOpenGL, MultisampledFramesResolveIntoTheWindow) {
  ASSERT_TRUE(start(bgfx::RendererType::OpenGL, BGFX_RESET_MSAA_X4 | BGFX_RESET_VSYNC));
  bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x10e020ff);
  bgfx::frame();
  // GL cannot read pixels directly from a multisampled frame buffer, so the colour must have been
  // resolved first.
  EXPECT_EQ(0x10e020ffu, pixel(5, 5));
  // Resetting to a smaller size and without multisampling still clears.
  bgfx::reset(32, 24, BGFX_RESET_NONE);
  bgfx::setViewClear(0, BGFX_CLEAR_COLOR, 0x0000ffff);
  bgfx::frame();
  // This is GL's row 0. The smaller 32x24 area starts at the lower left corner, so the pixel lies
  // inside it, while pixel(0, 0) would be above it.
  EXPECT_EQ(0x0000ffffu, pixel(0, kHeight - 1));
}

TEST_F(GfxOpenGL, WindowWithoutOpenGLIsRefused) {
  SDL_Window* plain =
      SDL_CreateWindow(nullptr, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16, 0);
  ASSERT_NE(nullptr, plain);
  bgfx::Init init;
  init.type = bgfx::RendererType::OpenGL;
  init.platformData.nwh = plain;
  init.callback = &callback_;
  EXPECT_FALSE(bgfx::init(init));
  // A failed init leaves no device behind, and the shutdown in TearDown then has nothing to stop.
  EXPECT_EQ(bgfx::RendererType::Count, bgfx::getRendererType());
  SDL_DestroyWindow(plain);
}

}  // namespace
