// The OpenGL back end leaves a frame that would draw exactly the picture the
// window shows as it is (no drawing, no swap), draws every frame that
// differs in anything that decides its pixels, and draws a frame that
// differs in a few draws only where those draws touch. Real frames through
// Mesa's software renderer in SDL's offscreen driver, read back with
// glReadPixels.
#include <bgfx/bgfx.h>
#include <bgfx/frames.h>

#include "OffscreenWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

namespace {

constexpr int kWindowWidth = 64;
constexpr int kWindowHeight = 48;

const bgfx::Memory* shaderText(const std::string& source) { return bgfx::copy(source.c_str(), uint32_t(source.size() + 1)); }

const char* const kQuadVertex =
    "#version 330 core\n#define BGFX_SHADER_TYPE_VERTEX 1\nin vec2 a_position;\nin vec2 a_texcoord0;\n"
    "out vec2 uv;\nuniform mat4 u_modelViewProj;\n"
    "void main() { uv = a_texcoord0; gl_Position = u_modelViewProj * vec4(a_position, 0.0, 1.0); }\n";
const char* const kQuadFragment =
    "#version 330 core\n#define BGFX_SHADER_TYPE_FRAGMENT 1\nin vec2 uv;\nout vec4 c;\n"
    "uniform sampler2D s_tex;\nuniform vec4 u_tint;\nvoid main() { c = texture(s_tex, uv) * u_tint; }\n";

// What one frame draws: a clear, then rectangles (pixels, top-left origin).
struct Quad {
  int x = 8, y = 8, width = 16, height = 12;
  float tint[4] = {1, 1, 1, 1};
  uint64_t state = BGFX_STATE_DEFAULT;
  bool scissor = false;
  float shift = 0;  // moved right by the transform, in pixels
};
struct Scene {
  uint32_t clear = 0x000080ff;
  std::vector<Quad> quads = {Quad{}};
  bgfx::FrameBufferHandle target = BGFX_INVALID_HANDLE;
};

class GfxUnchangedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(offscreen_.open(kWindowWidth, kWindowHeight));
    bgfx::Init init;
    init.type = bgfx::RendererType::OpenGL;
    init.platformData.nwh = offscreen_.get();
    init.resolution.width = kWindowWidth;
    init.resolution.height = kWindowHeight;
    ASSERT_TRUE(bgfx::init(init));
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    layout_.begin()
        .add(bgfx::Attrib::Position, 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .end();
    program_ = bgfx::createProgram(bgfx::createShader(shaderText(kQuadVertex)), bgfx::createShader(shaderText(kQuadFragment)), true);
    ASSERT_TRUE(bgfx::isValid(program_));
    sampler_ = bgfx::createUniform("s_tex", bgfx::UniformType::Sampler);
    tint_ = bgfx::createUniform("u_tint", bgfx::UniformType::Vec4);
    const uint8_t white[4] = {255, 255, 255, 255};
    texture_ = bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8, BGFX_SAMPLER_POINT,
                                     bgfx::copy(white, 4));
    ASSERT_TRUE(bgfx::isValid(texture_));
  }
  void TearDown() override { bgfx::shutdown(); }

  // Draws a frame of the scene; answers whether the back end drew it.
  bool frame(const Scene& scene) {
    const bgfx::FrameCounts before = bgfx::getFrameCounts();
    const bgfx::ViewId view = bgfx::isValid(scene.target) ? 1 : 0;
    bgfx::setViewFrameBuffer(1, scene.target);
    bgfx::setViewClear(0, BGFX_CLEAR_COLOR, scene.clear);
    for (const Quad& q : scene.quads) {
      bgfx::TransientVertexBuffer tvb;
      bgfx::allocTransientVertexBuffer(&tvb, 6, layout_);
      const float l = 2.0f * float(q.x) / kWindowWidth - 1, r = 2.0f * float(q.x + q.width) / kWindowWidth - 1;
      const float t = 1 - 2.0f * float(q.y) / kWindowHeight, b = 1 - 2.0f * float(q.y + q.height) / kWindowHeight;
      const float v[6][4] = {{l, t, 0, 0}, {r, t, 1, 0}, {r, b, 1, 1}, {l, t, 0, 0}, {r, b, 1, 1}, {l, b, 0, 1}};
      std::memcpy(tvb.data, v, sizeof v);
      bgfx::setVertexBuffer(0, &tvb, 0, 6);
      bgfx::setTexture(0, sampler_, texture_);
      bgfx::setUniform(tint_, q.tint);
      bgfx::setState(q.state);
      if (q.shift != 0) {
        float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2.0f * q.shift / kWindowWidth, 0, 0, 1};
        bgfx::setTransform(m);
      }
      if (q.scissor) {
        bgfx::setScissor(uint16_t(q.x), uint16_t(q.y), uint16_t(q.width / 2), uint16_t(q.height));
      }
      bgfx::submit(view, program_);
    }
    bgfx::frame();
    const bgfx::FrameCounts after = bgfx::getFrameCounts();
    EXPECT_EQ(before.drawn + before.unchanged + 1, after.drawn + after.unchanged);
    return after.drawn == before.drawn + 1;
  }
  // Draws a frame of the scene; answers whether the back end drew it only
  // where it differs from the shown picture.
  bool frameInPart(const Scene& scene) {
    const uint32_t before = bgfx::getFrameCounts().inPart;
    return frame(scene) && bgfx::getFrameCounts().inPart == before + 1;
  }

  // The scene drawn whole: a reset loses what the window showed, so the
  // next frame is drawn in full.
  std::vector<uint8_t> wholePicture(const Scene& scene) {
    bgfx::reset(kWindowWidth, kWindowHeight, BGFX_RESET_NONE);
    EXPECT_TRUE(frame(scene));
    return picture();
  }
  // The window's picture, as a screenshot reads it after the frame.
  static std::vector<uint8_t> picture() {
    std::vector<uint8_t> rgba(size_t(kWindowWidth) * kWindowHeight * 4);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }
  // Pixel at (x, y) counted from the top, as RGBA.
  static uint32_t pixel(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(x, kWindowHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }

  OffscreenWindow offscreen_;
  bgfx::VertexLayout layout_;
  bgfx::ProgramHandle program_ = BGFX_INVALID_HANDLE;
  bgfx::UniformHandle sampler_ = BGFX_INVALID_HANDLE;
  bgfx::UniformHandle tint_ = BGFX_INVALID_HANDLE;
  bgfx::TextureHandle texture_ = BGFX_INVALID_HANDLE;
};

TEST_F(GfxUnchangedFrames, ARepeatedFrameKeepsThePictureItDrew) {
  const Scene scene;
  ASSERT_TRUE(frame(scene));
  const std::vector<uint8_t> drawn = picture();
  EXPECT_EQ(0xffffffffu, pixel(10, 10));
  EXPECT_EQ(0x000080ffu, pixel(40, 30));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(frame(scene)) << "repeat " << i << " is drawn again";
    EXPECT_EQ(drawn, picture()) << "repeat " << i << " reads another picture";
  }
  EXPECT_EQ(1u, bgfx::getFrameCounts().drawn);
  EXPECT_EQ(3u, bgfx::getFrameCounts().unchanged);
}

// Paused, frames are left undrawn and the window keeps its picture; the
// first frame after the pause is drawn whole, also one that equals the
// picture last drawn (what the undrawn frames did is not known).
TEST_F(GfxUnchangedFrames, PausedFramesAreLeftUndrawnAndTheFirstAfterIsDrawnWhole) {
  const Scene first;
  Scene moved = first;
  moved.quads[0].x = 36;
  const std::vector<uint8_t> movedWhole = wholePicture(moved);
  ASSERT_TRUE(frame(first));
  const std::vector<uint8_t> shown = picture();
  bgfx::setDrawingPaused(true);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(frame(moved)) << "paused frame " << i << " is drawn";
    EXPECT_EQ(shown, picture()) << "paused frame " << i << " changed the picture";
  }
  bgfx::setDrawingPaused(false);
  EXPECT_TRUE(frame(moved));
  EXPECT_EQ(movedWhole, picture());

  bgfx::setDrawingPaused(true);
  EXPECT_FALSE(frame(first));
  bgfx::setDrawingPaused(false);
  EXPECT_TRUE(frame(moved)) << "the picture before the pause is not taken as shown";
  EXPECT_EQ(movedWhole, picture());
}

// Each change to the frame is drawn and shows where it should; going back
// to the first frame draws that again.
TEST_F(GfxUnchangedFrames, EveryChangeOfAFrameIsDrawn) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    int x, y;           // a pixel the change colours
    uint32_t expected;  // its colour after the change
  } cases[] = {
      {"one vertex further", [](Scene& s) { s.quads[0].width += 1; }, 24, 10, 0xffffffffu},
      {"another tint", [](Scene& s) { s.quads[0].tint[1] = 0; }, 10, 10, 0xff00ffffu},
      {"another clear colour", [](Scene& s) { s.clear = 0x00ff00ff; }, 40, 30, 0x00ff00ffu},
      {"one more draw", [](Scene& s) { s.quads.push_back(Quad{40, 30, 4, 4}); }, 41, 31, 0xffffffffu},
      {"a scissor", [](Scene& s) { s.quads[0].scissor = true; }, 20, 10, 0x000080ffu},
      {"writing no colour", [](Scene& s) { s.quads[0].state = BGFX_STATE_WRITE_A; }, 10, 10, 0x000080ffu},
  };
  const Scene base;
  ASSERT_TRUE(frame(base));
  const std::vector<uint8_t> basePicture = picture();
  for (const Case& c : cases) {
    Scene changed = base;
    c.change(changed);
    EXPECT_FALSE(frame(base)) << c.what;
    EXPECT_TRUE(frame(changed)) << c.what;
    EXPECT_EQ(c.expected, pixel(c.x, c.y)) << c.what;
    EXPECT_FALSE(frame(changed)) << c.what;
    EXPECT_EQ(c.expected, pixel(c.x, c.y)) << c.what;
    EXPECT_TRUE(frame(base)) << c.what;
    EXPECT_EQ(basePicture, picture()) << c.what;
  }
}

TEST_F(GfxUnchangedFrames, ATextureChangedSinceIsDrawnAgain) {
  const Scene scene;
  ASSERT_TRUE(frame(scene));
  ASSERT_FALSE(frame(scene));
  const uint8_t red[4] = {255, 0, 0, 255};
  bgfx::updateTexture2D(texture_, 0, 0, 0, 0, 1, 1, bgfx::copy(red, 4));
  EXPECT_TRUE(frame(scene)) << "the same draws with a changed texture";
  EXPECT_EQ(0xff0000ffu, pixel(10, 10));
  EXPECT_FALSE(frame(scene));

  // A texture made in the freed slot of another, under the same handle.
  bgfx::destroy(texture_);
  const uint8_t green[4] = {0, 255, 0, 255};
  texture_ = bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8, BGFX_SAMPLER_POINT,
                                   bgfx::copy(green, 4));
  EXPECT_TRUE(frame(scene)) << "a new texture under the old handle";
  EXPECT_EQ(0x00ff00ffu, pixel(10, 10));
}

// The window may have lost its picture, or the frame's picture depends on
// more than the frame: then it is drawn every time.
TEST_F(GfxUnchangedFrames, WhatMayNotShowTheSamePictureIsDrawnAgain) {
  const Scene scene;
  ASSERT_TRUE(frame(scene));
  ASSERT_FALSE(frame(scene));

  SDL_Event exposed = {};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(offscreen_.get());
  SDL_PushEvent(&exposed);
  EXPECT_TRUE(frame(scene)) << "after the window was uncovered";
  EXPECT_FALSE(frame(scene));

  bgfx::reset(kWindowWidth, kWindowHeight, BGFX_RESET_NONE);
  EXPECT_TRUE(frame(scene)) << "after a reset";
  EXPECT_EQ(0xffffffffu, pixel(10, 10));

  // Without a clear the picture builds on what the window held (a
  // translucent layer over the last one).
  Scene layered = scene;
  layered.quads[0].state = BGFX_STATE_DEFAULT | BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_SRC_ALPHA,
                                                                      BGFX_STATE_BLEND_INV_SRC_ALPHA);
  layered.quads[0].tint[3] = 0.5f;
  auto unclearedFrame = [&] {
    bgfx::setViewClear(0, BGFX_CLEAR_NONE);
    bgfx::TransientVertexBuffer tvb;
    bgfx::allocTransientVertexBuffer(&tvb, 3, layout_);
    const float v[3][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {-1, -1, 0, 1}};
    std::memcpy(tvb.data, v, sizeof v);
    bgfx::setVertexBuffer(0, &tvb, 0, 3);
    bgfx::setTexture(0, sampler_, texture_);
    bgfx::setUniform(tint_, layered.quads[0].tint);
    bgfx::setState(layered.quads[0].state);
    bgfx::submit(0, program_);
    const uint32_t drawn = bgfx::getFrameCounts().drawn;
    bgfx::frame();
    return bgfx::getFrameCounts().drawn == drawn + 1;
  };
  EXPECT_TRUE(unclearedFrame());
  EXPECT_TRUE(unclearedFrame()) << "a frame without a clear";

  // A frame drawing into a target other than the window.
  const bgfx::TextureHandle rt =
      bgfx::createTexture2D(16, 16, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT);
  Scene offscreen = scene;
  offscreen.target = bgfx::createFrameBuffer(1, &rt, true);
  ASSERT_TRUE(bgfx::isValid(offscreen.target));
  EXPECT_TRUE(frame(offscreen));
  EXPECT_TRUE(frame(offscreen)) << "a frame drawing into a frame buffer";
  bgfx::destroy(offscreen.target);
}

// A frame that differs from the shown one in some draws is drawn only where
// those draws touch, in it or in the shown frame; the rest of the picture
// stays. Its picture is the one the whole frame draws.
TEST_F(GfxUnchangedFrames, AFrameThatDiffersInPartIsDrawnThereAndShowsTheWholeFrame) {
  const uint64_t blended = BGFX_STATE_DEFAULT | BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_SRC_ALPHA,
                                                                      BGFX_STATE_BLEND_INV_SRC_ALPHA);
  Scene base;
  base.quads = {Quad{4, 4, 20, 16, {1, 0.2f, 0.2f, 0.6f}, blended},
                Quad{16, 10, 20, 20, {0.2f, 0.2f, 1, 0.5f}, blended},
                Quad{40, 30, 10, 10},
                Quad{30, 4, 16, 8, {0, 1, 0, 1}, BGFX_STATE_DEFAULT, true}};
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    bool inPart;
  } cases[] = {
      {"a quad a pixel further", [](Scene& s) { s.quads[2].x += 1; }, true},
      {"a translucent quad under another recoloured", [](Scene& s) { s.quads[0].tint[1] = 1; }, true},
      {"a quad moved by its transform", [](Scene& s) { s.quads[2].shift = 9; }, true},
      {"a quad added on top", [](Scene& s) { s.quads.push_back(Quad{2, 36, 6, 6}); }, true},
      {"a quad taken away from under later ones", [](Scene& s) { s.quads.erase(s.quads.begin() + 1); }, true},
      {"a scissored quad moved", [](Scene& s) { s.quads[3].x -= 3; }, true},
      {"a quad over the whole window", [](Scene& s) { s.quads.push_back(Quad{0, 0, kWindowWidth, kWindowHeight}); },
       false},
  };
  const std::vector<uint8_t> basePicture = wholePicture(base);
  for (const Case& c : cases) {
    Scene changed = base;
    c.change(changed);
    EXPECT_EQ(c.inPart, frameInPart(changed)) << c.what;
    const std::vector<uint8_t> inPart = picture();
    EXPECT_EQ(c.inPart, frameInPart(base)) << c.what << ", back";
    EXPECT_EQ(basePicture, picture()) << c.what << ", back";
    EXPECT_EQ(wholePicture(changed), inPart) << c.what;
    EXPECT_NE(basePicture, inPart) << c.what;
    wholePicture(base);
  }
}

// Draws added or taken away between others leave the draws after them
// paired with their old selves, and changes far apart are drawn as separate
// parts: the part covers little more than the changed quads (a quad's box
// is a pixel wider on each side, and may round out by one more), never the
// unchanged ones between them,
// and the picture is the one the whole frame draws.
TEST_F(GfxUnchangedFrames, ChangesBetweenAndApartAreDrawnOnlyWhereTheyTouch) {
  const uint64_t blended = BGFX_STATE_DEFAULT | BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_SRC_ALPHA,
                                                                      BGFX_STATE_BLEND_INV_SRC_ALPHA);
  Scene base;
  base.quads = {Quad{2, 2, 10, 8, {1, 0.2f, 0.2f, 0.6f}, blended}, Quad{20, 4, 8, 8},
                Quad{30, 20, 12, 10, {0.2f, 0.2f, 1, 0.5f}, blended}, Quad{50, 36, 10, 10, {0, 1, 0, 1}},
                Quad{4, 30, 8, 8, {1, 1, 0, 1}}};
  const auto boxPixels = [](const Quad& q) { return uint64_t(q.width + 4) * uint64_t(q.height + 4); };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    uint64_t mostPixels;  // the part's pixels, both ways, at most
  } cases[] = {
      {"a quad added in the middle", [](Scene& s) { s.quads.insert(s.quads.begin() + 2, Quad{6, 14, 4, 4}); },
       boxPixels(Quad{6, 14, 4, 4})},
      {"a quad taken out of the middle", [](Scene& s) { s.quads.erase(s.quads.begin() + 1); },
       boxPixels(base.quads[1])},
      // The old and new places of each quad overlap: one part each.
      {"two quads far apart moved",
       [](Scene& s) {
         s.quads[0].x += 1;
         s.quads[3].y -= 1;
       },
       boxPixels(Quad{2, 2, 11, 8}) + boxPixels(Quad{50, 35, 10, 11})},
      {"a quad added and one far away recoloured",
       [](Scene& s) {
         s.quads.insert(s.quads.begin() + 1, Quad{2, 40, 4, 4});
         s.quads[4].tint[0] = 0.5f;
       },
       boxPixels(Quad{2, 40, 4, 4}) + boxPixels(base.quads[3])},
  };
  const std::vector<uint8_t> basePicture = wholePicture(base);
  for (const Case& c : cases) {
    Scene changed = base;
    c.change(changed);
    const uint64_t pixelsBefore = bgfx::getFrameCounts().partPixels;
    EXPECT_TRUE(frameInPart(changed)) << c.what;
    const std::vector<uint8_t> inPart = picture();
    EXPECT_TRUE(frameInPart(base)) << c.what << ", back";
    EXPECT_EQ(basePicture, picture()) << c.what << ", back";
    const uint64_t pixels = bgfx::getFrameCounts().partPixels - pixelsBefore;
    EXPECT_GT(pixels, 0u) << c.what;
    EXPECT_LE(pixels, 2 * c.mostPixels) << c.what;
    EXPECT_EQ(wholePicture(changed), inPart) << c.what;
    EXPECT_NE(basePicture, inPart) << c.what;
    wholePicture(base);
  }
}

// Draws that a frame starts with as the last frames did (the board's
// landscape layers under what moves) are drawn once into a picture of their
// own, which later frames with the same start copy instead of drawing them
// again: drawn in part or whole, the picture is the one the whole frame
// draws, and a frame whose start changed draws it anew.
TEST_F(GfxUnchangedFrames, AStartKeptOverFramesIsCopiedAndShowsTheWholeFrame) {
  const uint64_t blended = BGFX_STATE_DEFAULT | BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_SRC_ALPHA,
                                                                      BGFX_STATE_BLEND_INV_SRC_ALPHA);
  Scene layers;
  layers.quads = {Quad{0, 0, kWindowWidth, kWindowHeight, {1, 0.5f, 0.2f, 0.6f}, blended},
                  Quad{0, 12, kWindowWidth, 36, {0.2f, 1, 0.5f, 0.5f}, blended},
                  Quad{6, 20, 30, 20, {0.3f, 0.3f, 1, 0.7f}, blended},
                  Quad{2, 2, 8, 8, {1, 1, 0, 0.5f}, blended},
                  Quad{40, 30, 10, 10, {0, 1, 1, 1}}};
  // Frames that move the last two quads a pixel each time; then one that
  // covers the whole window on top; then one that recolours the first layer.
  std::vector<Scene> scenes;
  for (int step = 1; step <= 6; ++step) {
    Scene moved = layers;
    moved.quads[3].x += step;
    moved.quads[4].y -= step;
    scenes.push_back(moved);
  }
  Scene covered = scenes.back();
  covered.quads.push_back(Quad{0, 0, kWindowWidth, kWindowHeight, {1, 1, 1, 0.25f}, blended});
  scenes.push_back(covered);
  Scene recoloured = scenes.back();
  recoloured.quads[0].tint[1] = 0.9f;
  scenes.push_back(recoloured);

  wholePicture(layers);
  std::vector<std::vector<uint8_t>> drawn;
  std::vector<bool> copied;
  for (const Scene& scene : scenes) {
    const uint32_t before = bgfx::getFrameCounts().fromBase;
    EXPECT_TRUE(frame(scene));
    copied.push_back(bgfx::getFrameCounts().fromBase == before + 1);
    drawn.push_back(picture());
  }
  // The start is copied once it has been kept over three frames, whole
  // frames too; a changed start is drawn.
  EXPECT_EQ((std::vector<bool>{false, false, true, true, true, true, true, false}), copied);
  for (size_t i = 0; i < scenes.size(); ++i) {
    EXPECT_EQ(wholePicture(scenes[i]), drawn[i]) << "frame " << i;
  }
}

}  // namespace
