// Internals shared by the device front end and its back ends.
#pragma once

#include <bgfx/bgfx.h>
#include <bgfx/frames.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bgfx {

struct Rect {
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
};

struct View {
  uint16_t clearFlags = BGFX_CLEAR_NONE;
  uint32_t clearRgba = 0x000000ff;
  float clearDepth = 1.0f;
  uint8_t clearStencil = 0;
  Rect rect;
  ViewMode::Enum mode = ViewMode::Default;
  FrameBufferHandle frameBuffer = {UINT16_MAX};
  std::string name;
  bool touched = false;  // touched or drawn into this frame
};

constexpr uint8_t kMaxTextureStages = 8;

struct TextureBinding {
  UniformHandle sampler = {UINT16_MAX};
  TextureHandle handle = {UINT16_MAX};
  uint32_t flags = UINT32_MAX;
};

// A uniform's values for one draw: `num` elements at `offset` floats into
// the frame's uniform data.
struct UniformValue {
  UniformHandle handle;
  uint32_t offset;
  uint16_t num;
};

// Stencil use of one draw (device-internal; the vector back end fills
// shapes and strokes with it). Ops apply when the test passes; a failing
// fragment keeps the stencil value. Front and back faces may differ.
struct StencilState {
  enum Func : uint8_t { Always, Equal, NotEqual };
  enum Op : uint8_t { Keep, Zero, Incr, IncrWrap, DecrWrap };
  bool enabled = false;
  Func func = Always;
  uint8_t ref = 0;
  Op frontPass = Keep;
  Op backPass = Keep;
};

// One queued draw with everything it needs.
struct Draw {
  ViewId view = 0;
  ProgramHandle program = {UINT16_MAX};
  uint32_t depth = 0;
  uint32_t order = 0;  // submission number within the frame
  uint64_t state = BGFX_STATE_DEFAULT;
  float transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  bool hasScissor = false;
  Rect scissor;
  VertexLayout layout;
  uint32_t vertexByteOffset = 0;  // into the frame's vertex memory, first vertex drawn
  uint32_t numVertices = 0;
  bool hasIndices = false;
  uint32_t firstIndex = 0;  // into the frame's index memory
  uint32_t numIndices = 0;
  std::array<TextureBinding, kMaxTextureStages> textures;
  uint32_t uniformBegin = 0;  // range in Frame::uniformValues
  uint32_t uniformEnd = 0;
  StencilState stencil;
};

// Everything a back end needs to render one frame. The front end fills it
// between frames; a back end only reads it. Draws are in the order they
// are to be drawn: by view id, then as each view's mode sorts them.
struct Frame {
  std::array<View, kMaxViews> views;
  Resolution resolution;
  std::vector<Draw> draws;
  std::vector<UniformValue> uniformValues;
  std::vector<float> uniformData;
  const uint8_t* vertexMemory = nullptr;
  uint32_t vertexBytes = 0;
  const uint16_t* indexMemory = nullptr;
  uint32_t indexCount = 0;
};

// What the device knows of a uniform, for the back ends.
struct UniformDesc {
  std::string name;
  UniformType::Enum type = UniformType::Vec4;
  uint16_t num = 0;
};
const UniformDesc* uniformDesc(UniformHandle handle);
// Floats of one element of a uniform of `type`.
uint16_t uniformFloats(UniformType::Enum type);

enum class ShaderStage { Vertex, Fragment };

// Block layout of a pixel format: bits per pixel, block size in pixels and
// the least number of blocks a mip level takes on each axis.
struct FormatInfo {
  uint8_t bitsPerPixel;
  uint8_t blockWidth;
  uint8_t blockHeight;
  uint8_t minBlockX;
  uint8_t minBlockY;
};
const FormatInfo& formatInfo(TextureFormat::Enum format);
bool isCompressed(TextureFormat::Enum format);
// Bytes of one 2-D level of `width` x `height` pixels.
uint32_t levelSize(TextureFormat::Enum format, uint32_t width, uint32_t height);

// Views a Memory block as bytes the back end may read during the call.
struct TextureUpload {
  const uint8_t* data = nullptr;  // every mip of every layer, or null
  uint32_t size = 0;
};

class RendererContextI {
 public:
  virtual ~RendererContextI() = default;
  virtual RendererType::Enum getRendererType() const = 0;
  // Applies a new back-buffer size and reset flags.
  virtual void reset(const Resolution& resolution) = 0;
  // Replaces the window; answers false when the back end cannot draw into it.
  virtual bool setPlatformData(const PlatformData& data) = 0;
  // Draws and presents the frame, wholly or where it differs from the
  // picture the window shows; or leaves the window as it was when it
  // already showed exactly this picture. Drawn in part, `partPixels` is
  // the number of window pixels the part covers. `fromBase`: the frame's
  // first draws were copied from a picture of them kept from earlier frames.
  enum class Presented { Unchanged, Whole, InPart };
  virtual Presented submit(const Frame& frame, uint64_t* partPixels, bool* fromBase) = 0;
  // The next frame is drawn whole, whatever the window shows.
  virtual void forgetPicture() {}
  // Makes the texture of `handle` (a free slot); false when the back end
  // cannot make it (the reason is traced).
  virtual bool createTexture(TextureHandle handle, const TextureInfo& info, uint64_t flags,
                             const TextureUpload& upload) = 0;
  virtual void destroyTexture(TextureHandle handle) = 0;
  // Replaces a rectangle of level `mip`; `data` holds rows `pitch` bytes apart.
  virtual void updateTexture(TextureHandle handle, const TextureInfo& info, uint8_t mip, const Rect& rect,
                             const uint8_t* data, uint32_t pitch) = 0;
  // False when the source does not compile (the reason is traced).
  virtual bool createShader(ShaderHandle handle, ShaderStage stage, const std::string& source) = 0;
  virtual void destroyShader(ShaderHandle handle) = 0;
  virtual bool createProgram(ProgramHandle handle, ShaderHandle vsh, ShaderHandle fsh) = 0;
  virtual void destroyProgram(ProgramHandle handle) = 0;
  virtual bool createFrameBuffer(FrameBufferHandle handle, uint8_t num, const TextureHandle* textures) = 0;
  virtual void destroyFrameBuffer(FrameBufferHandle handle) = 0;
};

// A debug name: `len` characters of `name`, or all of it when `len` is
// negative or too long.
void assignName(std::string& to, const char* name, int32_t len);

// Front-end pieces shared between its files.
RendererContextI* runningRenderer();
Frame* currentFrame();
// Info and creation flags of a live texture; false for an unknown handle.
bool textureInfo(TextureHandle handle, TextureInfo* info, uint64_t* flags);
// Drawing state of the front end: made on init, emptied on shutdown,
// rewound after each frame.
void drawInit();
void drawShutdown();
void drawFrameDone();
// Puts the frame's draws in drawing order.
void sortDraws(Frame& frame);

std::unique_ptr<RendererContextI> rendererCreateNoop();
// Null when no GL context can be made on the window (the reason is traced).
std::unique_ptr<RendererContextI> rendererCreateGL(const Init& init);

// Stencil state of the next submitted draw (forgotten after submit). The
// back buffer's stencil is zero at the start of every frame.
void setStencilState(const StencilState& stencil);

// Counts the device's starts: objects made under one start are gone after
// a shutdown. 0 while the device is not running.
uint32_t deviceGeneration();

// Trace line through the callback given to init (nothing without one).
void trace(const char* filePath, uint16_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace bgfx

#define BGFX_TRACE(...) ::bgfx::trace(__FILE__, uint16_t(__LINE__), __VA_ARGS__)
