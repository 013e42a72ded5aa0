// What the Noop back end was given, for tests: with recording on, every
// frame() keeps a copy of that frame's draws (in drawing order) and of the
// views that were touched or drawn into. Main thread only.
#pragma once

#include <bgfx/bgfx.h>

#include <string>
#include <vector>

namespace bgfx::noop {

struct RecordedTexture {
  uint8_t stage = 0;
  std::string sampler;  // the sampler uniform's name
  TextureHandle handle = BGFX_INVALID_HANDLE;
  uint32_t flags = UINT32_MAX;
};

struct RecordedUniform {
  std::string name;
  std::vector<float> values;
};

struct RecordedDraw {
  ViewId view = 0;
  ProgramHandle program = BGFX_INVALID_HANDLE;
  uint32_t depth = 0;
  uint64_t state = 0;
  bool hasScissor = false;
  uint16_t scissor[4] = {0, 0, 0, 0};  // x, y, width, height
  float transform[16] = {};
  std::vector<RecordedUniform> uniforms;  // in the order they were set
  std::vector<RecordedTexture> textures;  // bound stages, by stage
  uint16_t stride = 0;
  std::vector<uint8_t> vertices;  // numVertices * stride bytes
  std::vector<uint16_t> indices;
};

struct RecordedView {
  ViewId id = 0;
  std::string name;
  ViewMode::Enum mode = ViewMode::Default;
  FrameBufferHandle frameBuffer = BGFX_INVALID_HANDLE;
  uint16_t clearFlags = 0;
  uint32_t clearRgba = 0;
  uint16_t rect[4] = {0, 0, 0, 0};
};

// Off at start; turning it off drops what was kept.
void setRecording(bool on);
const std::vector<RecordedDraw>& lastFrameDraws();
// Views touched or drawn into in the last frame, by id.
const std::vector<RecordedView>& lastFrameViews();

}  // namespace bgfx::noop
