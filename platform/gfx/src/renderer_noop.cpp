// Back end for headless runs: accepts everything and draws nothing; on
// request it keeps a copy of the last frame for tests.
#include <bgfx/noop.h>

#include "bgfx_p.h"

#include <cstring>

namespace bgfx {
namespace {

// Both lists describe one submitted frame and are filled only while `on` is set; they own copies,
// so they stay readable after the frame's memory is reused.
struct Recording {
  bool on = false;
  std::vector<noop::RecordedDraw> draws;
  std::vector<noop::RecordedView> views;
};

// Built on first use, so `setRecording` works before a renderer exists, and one instance serves
// the renderer and the `noop` functions.
Recording& recording() {
  static Recording r;
  return r;
}

noop::RecordedDraw record(const Frame& frame, const Draw& d) {
  noop::RecordedDraw out;
  out.view = d.view;
  out.program = d.program;
  out.depth = d.depth;
  out.state = d.state;
  out.hasScissor = d.hasScissor;
  out.scissor[0] = d.scissor.x;
  out.scissor[1] = d.scissor.y;
  out.scissor[2] = d.scissor.width;
  out.scissor[3] = d.scissor.height;
  std::memcpy(out.transform, d.transform, sizeof out.transform);
  // The uniform range is half open, so equal begin and end record no uniforms.
  for (uint32_t i = d.uniformBegin; i < d.uniformEnd; ++i) {
    const UniformValue& value = frame.uniformValues[i];
    const UniformDesc* desc = uniformDesc(value.handle);
    // Floats per array element: a Mat4 uniform with `num` 2 copies 32 floats, and anything that is
    // not a matrix counts as 4.
    uint32_t floats = desc->type == UniformType::Mat4 ? 16 : desc->type == UniformType::Mat3 ? 9 : 4;
    const float* begin = frame.uniformData.data() + value.offset;
    out.uniforms.push_back({desc->name, std::vector<float>(begin, begin + floats * value.num)});
  }
  // Unbound stages are skipped, so an entry's place in the list is not its stage; the stage number
  // is stored with it.
  for (uint8_t stage = 0; stage < kMaxTextureStages; ++stage) {
    const TextureBinding& t = d.textures[stage];
    if (isValid(t.handle)) {
      const UniformDesc* sampler = uniformDesc(t.sampler);
      out.textures.push_back({stage, sampler ? sampler->name : std::string(), t.handle, t.flags});
    }
  }
  out.stride = d.layout.stride;
  // The vertex offset is in bytes, while `firstIndex` below counts indices. Four vertices of
  // stride 20 copy 80 bytes.
  const uint8_t* vertices = frame.vertexMemory + d.vertexByteOffset;
  out.vertices.assign(vertices, vertices + size_t(d.numVertices) * d.layout.stride);
  if (d.hasIndices) {
    out.indices.assign(frame.indexMemory + d.firstIndex, frame.indexMemory + d.firstIndex + d.numIndices);
  }
  return out;
}

class RendererContextNoop final : public RendererContextI {
 public:
  RendererType::Enum getRendererType() const override { return RendererType::Noop; }
  void reset(const Resolution&) override {}
  bool setPlatformData(const PlatformData&) override { return true; }
  Presented submit(const Frame& frame, uint64_t* /*partPixels*/, bool* /*fromBase*/) override {
    Recording& r = recording();
    // With recording off, a frame costs nothing here and the lists stay as they are.
    if (!r.on) {
      return Presented::Whole;
    }
    // Clearing first keeps the lists to the latest frame instead of adding up over several.
    r.draws.clear();
    r.views.clear();
    for (const Draw& d : frame.draws) {
      r.draws.push_back(record(frame, d));
    }
    for (uint16_t id = 0; id < kMaxViews; ++id) {
      const View& v = frame.views[id];
      if (v.touched) {
        r.views.push_back({id, v.name, v.mode, v.frameBuffer, v.clearFlags, v.clearRgba,
                           {v.rect.x, v.rect.y, v.rect.width, v.rect.height}});
      }
    }
    return Presented::Whole;
  }
  // Any texture, shader, program or frame buffer can be "made": nothing is
  // kept but its handle.
  bool createTexture(TextureHandle, const TextureInfo&, uint64_t, const TextureUpload&) override { return true; }
  void destroyTexture(TextureHandle) override {}
  void updateTexture(TextureHandle, const TextureInfo&, uint8_t, const Rect&, const uint8_t*, uint32_t) override {}
  bool createShader(ShaderHandle, ShaderStage, const std::string&) override { return true; }
  void destroyShader(ShaderHandle) override {}
  bool createProgram(ProgramHandle, ShaderHandle, ShaderHandle) override { return true; }
  void destroyProgram(ProgramHandle) override {}
  bool createFrameBuffer(FrameBufferHandle, uint8_t, const TextureHandle*) override { return true; }
  void destroyFrameBuffer(FrameBufferHandle) override {}
};

}  // namespace

std::unique_ptr<RendererContextI> rendererCreateNoop() {
  return std::make_unique<RendererContextNoop>();
}

namespace noop {

// Switching off drops what was recorded; switching on changes no list, so results appear only
// after the next `submit`.
void setRecording(bool on) {
  Recording& r = recording();
  r.on = on;
  if (!on) {
    r.draws.clear();
    r.views.clear();
  }
}

// Refers to the live list: the next recorded `submit` or switching recording off changes it, so
// copy it to compare frames.
const std::vector<RecordedDraw>& lastFrameDraws() { return recording().draws; }

const std::vector<RecordedView>& lastFrameViews() { return recording().views; }

}  // namespace noop
}  // namespace bgfx
