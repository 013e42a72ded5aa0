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

class RendererContextI {
 public:
  virtual ~RendererContextI() = default;
  virtual RendererType::Enum getRendererType() const = 0;
  // Applies a new back-buffer size and reset flags.
  virtual void reset(const Resolution& resolution) = 0;
  // Replaces the window; answers false when the back end cannot draw into it.
  virtual bool setPlatformData(const PlatformData& data) = 0;
  virtual void submit(const Frame& frame) = 0;
};

std::unique_ptr<RendererContextI> rendererCreateNoop();
// Null when no GL context can be made on the window (the reason is traced).
std::unique_ptr<RendererContextI> rendererCreateGL(const Init& init);

// Trace line through the callback given to init (nothing without one).
void trace(const char* filePath, uint16_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace bgfx

#define BGFX_TRACE(...) ::bgfx::trace(__FILE__, uint16_t(__LINE__), __VA_ARGS__)
