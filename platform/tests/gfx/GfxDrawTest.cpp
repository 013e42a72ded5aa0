// Drawing through the device's front end on the Noop back end: transient
// memory, views and their order, shader reflection, uniforms, frame buffers
// and the orthographic projection.
#include <bgfx/bgfx.h>
#include <bgfx/noop.h>
#include <bx/math.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The extra byte carries the terminator into the block. The bytes are copied, so the temporary
// string may go away right after the call.
const bgfx::Memory* text(const std::string& source) { return bgfx::copy(source.c_str(), uint32_t(source.size() + 1)); }

// Declares three uniforms, but reflection is expected to report two: u_modelViewProj is a name
// bgfx supplies itself. "tint" also appears in the fragment shader, which lets a test check that
// both stages share one handle.
const char* const kVertex =
    "#version 330 core\n#define BGFX_SHADER_TYPE_VERTEX 1\nin vec3 a_position;\n"
    "uniform mat4 u_modelViewProj;\nuniform vec4 tint;\nuniform mat4 bones[4];\n"
    "void main() { gl_Position = u_modelViewProj * vec4(a_position, 1.0); }\n";
const char* const kFragment =
    "#version 330 core\n#define BGFX_SHADER_TYPE_FRAGMENT 1\nout vec4 c;\nuniform sampler2D base;\n"
    "uniform vec4 tint;\nvoid main() { c = tint; }\n";

// Each test gets a fresh device with recording on, so the draws and views of the last frame can be
// read back after bgfx::frame().
class GfxDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // A default Init names no window, which leads to the Noop back end.
    ASSERT_TRUE(bgfx::init(bgfx::Init{}));
    bgfx::noop::setRecording(true);
    layout.begin().add(bgfx::Attrib::Position, 3, bgfx::AttribType::Float).end();
  }
  void TearDown() override {
    bgfx::noop::setRecording(false);
    bgfx::shutdown();
  }
  bgfx::ProgramHandle program() {
    // The final `true` hands both shaders to the program, so destroying the program releases them
    // and the caller keeps no shader handles.
    return bgfx::createProgram(bgfx::createShader(text(kVertex)), bgfx::createShader(text(kFragment)), true);
  }
  // One draw of `n` vertices into the view.
  void draw(bgfx::ViewId view, bgfx::ProgramHandle p, uint32_t depth, uint32_t n = 3) {
    bgfx::TransientVertexBuffer tvb;
    bgfx::allocTransientVertexBuffer(&tvb, n, layout);
    // A fatal assertion only returns from this helper, and the calling test goes on; returning
    // also avoids writing through a null pointer.
    ASSERT_NE(nullptr, tvb.data);
    // The fixture's layout has three floats per vertex. All of them get the depth value, so the
    // first float of a recorded draw tells which submission it came from.
    for (uint32_t i = 0; i < n * 3; ++i) {
      reinterpret_cast<float*>(tvb.data)[i] = float(depth);
    }
    bgfx::setVertexBuffer(0, &tvb, 0, n);
    bgfx::submit(view, p, depth);
  }
  bgfx::VertexLayout layout;
};

TEST_F(GfxDraw, LayoutsAndTransientMemory) {
  bgfx::VertexLayout pct;
  pct.begin()
      .add(bgfx::Attrib::Position, 3, bgfx::AttribType::Float)
      .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
      .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
      .end();
  // Three floats take 12 bytes, four colour bytes follow at 12, and two floats at 16 end at 24.
  EXPECT_EQ(24, pct.getStride());
  EXPECT_EQ(12, pct.getOffset(bgfx::Attrib::Color0));
  EXPECT_EQ(16, pct.getOffset(bgfx::Attrib::TexCoord0));
  EXPECT_NE(pct.hash(), layout.hash());

  const bgfx::Caps* caps = bgfx::getCaps();
  ASSERT_NE(nullptr, caps);
  EXPECT_EQ(bgfx::RendererType::Noop, caps->rendererType);
  // Whole 24-byte vertices that fit into the untouched transient buffer; the later checks count
  // down from this number.
  const uint32_t vertexRoom = caps->limits.transientVbSize / 24;
  EXPECT_EQ(vertexRoom, bgfx::getAvailTransientVertexBuffer(UINT32_MAX, pct));

  // Blocks taken one after another are contiguous.
  bgfx::TransientVertexBuffer a, b;
  bgfx::allocTransientVertexBuffer(&a, 10, pct);
  bgfx::allocTransientVertexBuffer(&b, 5, pct);
  EXPECT_EQ(a.data + a.size, b.data);
  EXPECT_EQ(a.startVertex + 10, b.startVertex);
  bgfx::TransientIndexBuffer i1, i2;
  bgfx::allocTransientIndexBuffer(&i1, 6);
  bgfx::allocTransientIndexBuffer(&i2, 6);
  // Six 16-bit indices take 12 bytes.
  EXPECT_EQ(i1.data + 12, i2.data);
  EXPECT_EQ(0u, bgfx::getAvailTransientIndexBuffer(6, true)) << "16-bit indices only";

  // A request beyond what is left gets nothing.
  bgfx::TransientVertexBuffer tooMuch;
  // Asks for a full frame's room after 15 vertices are already taken, so it cannot fit. The next
  // check shows that the refused request used up nothing: the room is still vertexRoom - 15.
  bgfx::allocTransientVertexBuffer(&tooMuch, vertexRoom, pct);
  EXPECT_EQ(nullptr, tooMuch.data);
  EXPECT_EQ(vertexRoom - 15, bgfx::getAvailTransientVertexBuffer(UINT32_MAX, pct));
  bgfx::frame();  // the next frame starts empty
  EXPECT_EQ(vertexRoom, bgfx::getAvailTransientVertexBuffer(UINT32_MAX, pct));
}

TEST_F(GfxDraw, ViewsDrawInIdOrderAndDepthAscendingSortsStably) {
  bgfx::ProgramHandle p = program();
  ASSERT_TRUE(bgfx::isValid(p));
  // Only view 1 sorts. Its depths arrive as 7, 3, 7, 3 and come out as 3, 3, 7, 7, while view 2
  // keeps 9 before 1. All of view 1 precedes view 2 although the submissions were interleaved.
  bgfx::setViewMode(1, bgfx::ViewMode::DepthAscending);
  bgfx::setViewName(1, "sorted");
  draw(1, p, 7);
  draw(2, p, 9);  // default mode: submission order
  draw(2, p, 1);
  draw(1, p, 3);
  draw(1, p, 7);
  draw(1, p, 3);
  bgfx::touch(5);
  bgfx::submit(3, bgfx::ProgramHandle BGFX_INVALID_HANDLE, 0);  // dropped
  bgfx::frame();
  const auto& draws = bgfx::noop::lastFrameDraws();
  ASSERT_EQ(6u, draws.size());
  std::vector<std::pair<int, float>> order;  // view, the vertex value that tags each draw's submission
  for (const auto& d : draws) {
    float first;
    // The recorded vertices are raw bytes, so the float is copied out instead of being read
    // through a cast pointer.
    std::memcpy(&first, d.vertices.data(), sizeof first);
    order.emplace_back(d.view, first);
  }
  EXPECT_EQ((std::vector<std::pair<int, float>>{{1, 3}, {1, 3}, {1, 7}, {1, 7}, {2, 9}, {2, 1}}), order);
  EXPECT_EQ(3u, draws[0].depth);
  const auto& views = bgfx::noop::lastFrameViews();
  // Views 1, 2 and 5. View 3 received only the dropped submit and is not listed.
  ASSERT_EQ(3u, views.size());
  EXPECT_EQ("sorted", views[0].name);
  EXPECT_EQ(5, views[2].id) << "touched without draws";
  bgfx::resetView(1);
  // Nothing was submitted since the last frame, so both records must be empty and not repeat the
  // earlier frame.
  bgfx::frame();
  EXPECT_TRUE(bgfx::noop::lastFrameDraws().empty());
  EXPECT_TRUE(bgfx::noop::lastFrameViews().empty());
}

TEST_F(GfxDraw, ShadersReflectTheirUniformsAndShareThemByName) {
  bgfx::ShaderHandle vs = bgfx::createShader(text(kVertex));
  bgfx::ShaderHandle fs = bgfx::createShader(text(kFragment));
  ASSERT_TRUE(bgfx::isValid(vs));
  ASSERT_TRUE(bgfx::isValid(fs));
  bgfx::UniformHandle vertexUniforms[8];
  // The return value is the number of uniforms, and 8 is the capacity of the array. The order is
  // that of declaration, with the predefined matrix left out.
  ASSERT_EQ(2, bgfx::getShaderUniforms(vs, vertexUniforms, 8));
  bgfx::UniformInfo info;
  bgfx::getUniformInfo(vertexUniforms[0], info);
  EXPECT_STREQ("tint", info.name);
  EXPECT_EQ(bgfx::UniformType::Vec4, info.type);
  bgfx::getUniformInfo(vertexUniforms[1], info);
  EXPECT_STREQ("bones", info.name);
  EXPECT_EQ(bgfx::UniformType::Mat4, info.type);
  // For an array uniform `num` is the element count, here from bones[4].
  EXPECT_EQ(4, info.num);
  bgfx::UniformHandle fragmentUniforms[8];
  ASSERT_EQ(2, bgfx::getShaderUniforms(fs, fragmentUniforms, 8));
  bgfx::getUniformInfo(fragmentUniforms[0], info);
  EXPECT_EQ(bgfx::UniformType::Sampler, info.type);
  EXPECT_EQ(vertexUniforms[0].idx, fragmentUniforms[1].idx) << "one uniform per name";

  // Sources that createShader must refuse: one names no stage, the other declares a plain float,
  // which is not among bgfx's uniform types.
  struct Bad {
    const char* what;
    const char* source;
  } bad[] = {
      {"no stage", "#version 330 core\nvoid main() {}\n"},
      {"unsupported uniform type", "#define BGFX_SHADER_TYPE_VERTEX 1\nuniform float scale;\n"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(bgfx::isValid(bgfx::createShader(text(b.source)))) << b.what;
  }
  // Ownership of the shaders is not passed here, so both remain usable for the correctly ordered
  // program below.
  EXPECT_FALSE(bgfx::isValid(bgfx::createProgram(fs, vs))) << "stages swapped";

  // Uniforms set for a draw arrive with it, in order.
  bgfx::ProgramHandle p = bgfx::createProgram(vs, fs, true);
  ASSERT_TRUE(bgfx::isValid(p));
  const float tint[4] = {1, 0.5f, 0.25f, 1};
  // Everything set from here on belongs to the next submit, so draw() has to come last.
  bgfx::setUniform(vertexUniforms[0], tint);
  bgfx::TextureHandle texture = bgfx::createTexture2D(1, 1, false, 1, bgfx::TextureFormat::RGBA8);
  bgfx::setTexture(0, fragmentUniforms[0], texture, BGFX_SAMPLER_POINT);
  bgfx::setScissor(1, 2, 3, 4);
  float mtx[16];
  bx::mtxOrtho(mtx, 0, 100, 50, 0, -1, 1, 0, true);
  bgfx::setTransform(mtx);
  // The default state holds no primitive type bits, so the line type can simply be added.
  bgfx::setState(BGFX_STATE_DEFAULT | BGFX_STATE_PT_LINES);
  draw(0, p, 0);
  bgfx::frame();
  const auto& d = bgfx::noop::lastFrameDraws().at(0);
  // "bones" was never set, so it is absent and only "tint" is recorded.
  ASSERT_EQ(1u, d.uniforms.size());
  EXPECT_EQ("tint", d.uniforms[0].name);
  EXPECT_EQ(std::vector<float>(tint, tint + 4), d.uniforms[0].values);
  ASSERT_EQ(1u, d.textures.size());
  EXPECT_EQ("base", d.textures[0].sampler);
  EXPECT_EQ(BGFX_SAMPLER_POINT, d.textures[0].flags);
  EXPECT_TRUE(d.hasScissor);
  EXPECT_EQ(4, d.scissor[3]);
  EXPECT_EQ(BGFX_STATE_PT_LINES, d.state & BGFX_STATE_PT_MASK);
  EXPECT_EQ(0, std::memcmp(mtx, d.transform, sizeof mtx));
  bgfx::destroy(p);
}

TEST_F(GfxDraw, FrameBuffersNeedRenderTargetTextures) {
  bgfx::TextureHandle plain = bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8);
  bgfx::TextureHandle target =
      bgfx::createTexture2D(8, 8, false, 1, bgfx::TextureFormat::RGBA8, BGFX_TEXTURE_RT | BGFX_SAMPLER_U_CLAMP);
  // Same size and format as `target`, but without BGFX_TEXTURE_RT, and that is enough for refusal.
  EXPECT_FALSE(bgfx::isValid(bgfx::createFrameBuffer(1, &plain)));
  bgfx::FrameBufferHandle fb = bgfx::createFrameBuffer(1, &target);
  ASSERT_TRUE(bgfx::isValid(fb));
  bgfx::setViewFrameBuffer(3, fb);
  // The view has no draw, so the touch is what brings it into the frame.
  bgfx::touch(3);
  bgfx::frame();
  EXPECT_EQ(fb.idx, bgfx::noop::lastFrameViews().at(0).frameBuffer.idx);
  // The frame buffer was made without taking over its texture, so each handle is destroyed on its
  // own, the frame buffer first.
  bgfx::destroy(fb);
  bgfx::destroy(target);

  // Updates check their rectangle and size.
  bgfx::updateTexture2D(plain, 0, 0, 6, 6, 4, 4, bgfx::alloc(64));  // outside: ignored, memory freed
  // Fits: 2x2 pixels of 4 bytes need exactly these 16 bytes. The update before it reaches 6 + 4 =
  // 10 in a texture 8 wide.
  bgfx::updateTexture2D(plain, 0, 0, 0, 0, 2, 2, bgfx::alloc(16));
}

TEST(GfxOrtho, MapsTheRectangleOntoClipSpace) {
  float m[16];
  // The bounds are left 0, right 200, bottom 100, top 0. With bottom larger than top, y grows
  // downwards as in window coordinates.
  bx::mtxOrtho(m, 0, 200, 100, 0, -1, 1, 0, true);
  // Applies the x and y rows of the matrix, with the translation in elements 12 and 13. For x the
  // scale is 2/200 and the offset -1, so 200 maps to 1; for y the scale is -2/100 and the offset
  // 1, so 100 maps to -1.
  auto apply = [&m](float x, float y) {
    return std::pair<float, float>(m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]);
  };
  EXPECT_EQ((std::pair<float, float>(-1, 1)), apply(0, 0));     // top left
  EXPECT_EQ((std::pair<float, float>(1, -1)), apply(200, 100));  // bottom right
  // With clip depth from -1 to 1 the scale is 2 / (far - near) = 2/2. The 0 to 1 form below uses 1
  // / (far - near) = 1/10.
  EXPECT_FLOAT_EQ(1.0f, m[10]);
  EXPECT_FLOAT_EQ(0.0f, m[14]);
  bx::mtxOrtho(m, 0, 200, 100, 0, 0, 10, 0, false);
  EXPECT_FLOAT_EQ(0.1f, m[10]) << "depth 0..1";
}

}  // namespace
