// Internals shared by the device front end and its back ends.
#pragma once

#include <bgfx/bgfx.h>

#include <array>
#include <memory>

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
};

// Everything a back end needs to render one frame. The front end fills it
// between frames; a back end only reads it.
struct Frame {
  std::array<View, kMaxViews> views;
  Resolution resolution;
};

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
  virtual void submit(const Frame& frame) = 0;
  // Makes the texture of `handle` (a free slot); false when the back end
  // cannot make it (the reason is traced).
  virtual bool createTexture(TextureHandle handle, const TextureInfo& info, uint64_t flags,
                             const TextureUpload& upload) = 0;
  virtual void destroyTexture(TextureHandle handle) = 0;
};

std::unique_ptr<RendererContextI> rendererCreateNoop();
// Null when no GL context can be made on the window (the reason is traced).
std::unique_ptr<RendererContextI> rendererCreateGL(const Init& init);

// Trace line through the callback given to init (nothing without one).
void trace(const char* filePath, uint16_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace bgfx

#define BGFX_TRACE(...) ::bgfx::trace(__FILE__, uint16_t(__LINE__), __VA_ARGS__)
