// Our rendering device with the bgfx interface.
//
// Two back ends: OpenGL 3.3 core through an SDL2 GL context, and Noop for
// headless runs. Everything runs on the calling (main) thread; there is no
// render thread. All functions but the renderer-name helpers must be called
// between init() and shutdown().
#pragma once

#include <cstdarg>
#include <cstdint>

// Reset flags (Resolution::reset, bgfx::reset).
#define BGFX_RESET_NONE 0x00000000u
#define BGFX_RESET_FULLSCREEN 0x00000001u
#define BGFX_RESET_MSAA_SHIFT 4
#define BGFX_RESET_MSAA_X2 0x00000010u
#define BGFX_RESET_MSAA_X4 0x00000020u
#define BGFX_RESET_MSAA_X8 0x00000030u
#define BGFX_RESET_MSAA_X16 0x00000040u
#define BGFX_RESET_MSAA_MASK 0x00000070u
#define BGFX_RESET_VSYNC 0x00000080u
#define BGFX_RESET_MAXANISOTROPY 0x00000100u

// View clear flags (setViewClear).
#define BGFX_CLEAR_NONE 0x0000u
#define BGFX_CLEAR_COLOR 0x0001u
#define BGFX_CLEAR_DEPTH 0x0002u
#define BGFX_CLEAR_STENCIL 0x0004u

namespace bgfx {

typedef uint16_t ViewId;

// Views are drawn in id order; ids at or above this are ignored.
constexpr uint16_t kMaxViews = 256;

struct RendererType {
  enum Enum {
    Noop,
    Agc,
    Direct3D9,
    Direct3D11,
    Direct3D12,
    Gnm,
    Metal,
    Nvn,
    OpenGLES,
    OpenGL,
    Vulkan,
    WebGPU,
    Count
  };
};

struct TextureFormat {
  enum Enum {
    Unknown,
    A8,
    R8,
    RG8,
    RGB8,
    BGRA8,
    RGBA8,
    D16,
    D24S8,
    D32F,
    Count
  };
};

struct Fatal {
  enum Enum { DebugCheck, InvalidShader, UnableToInitialize, UnableToCreateTexture, DeviceLost, Count };
};

// Window the device draws into. This layer draws through SDL, so `nwh` is
// the SDL_Window* (created with SDL_WINDOW_OPENGL for the OpenGL back end).
// A null `nwh` means there is nothing to draw into: the device runs Noop.
struct PlatformData {
  void* ndt = nullptr;
  void* nwh = nullptr;
  void* context = nullptr;
  void* backBuffer = nullptr;
  void* backBufferDS = nullptr;
};

struct Resolution {
  TextureFormat::Enum format = TextureFormat::RGBA8;
  uint32_t width = 1280;
  uint32_t height = 720;
  uint32_t reset = BGFX_RESET_NONE;
  uint8_t numBackBuffers = 2;
  uint8_t maxFrameLatency = 0;
};

// Receives the device's trace output and fatal errors. The other hooks
// exist so that callers can implement the whole interface; this device
// calls only fatal and traceVargs.
struct CallbackI {
  virtual ~CallbackI() = 0;
  virtual void fatal(const char* filePath, uint16_t line, Fatal::Enum code, const char* str) = 0;
  virtual void traceVargs(const char* filePath, uint16_t line, const char* format, va_list argList) = 0;
  virtual void profilerBegin(const char* name, uint32_t abgr, const char* filePath, uint16_t line) = 0;
  virtual void profilerBeginLiteral(const char* name, uint32_t abgr, const char* filePath, uint16_t line) = 0;
  virtual void profilerEnd() = 0;
  virtual uint32_t cacheReadSize(uint64_t id) = 0;
  virtual bool cacheRead(uint64_t id, void* data, uint32_t size) = 0;
  virtual void cacheWrite(uint64_t id, const void* data, uint32_t size) = 0;
  virtual void screenShot(const char* filePath, uint32_t width, uint32_t height, uint32_t pitch,
                          const void* data, uint32_t size, bool yflip) = 0;
  virtual void captureBegin(uint32_t width, uint32_t height, uint32_t pitch, TextureFormat::Enum format,
                            bool yflip) = 0;
  virtual void captureEnd() = 0;
  virtual void captureFrame(const void* data, uint32_t size) = 0;
};

inline CallbackI::~CallbackI() {}

struct Init {
  // Count lets the device choose: OpenGL when a window is given, else Noop.
  RendererType::Enum type = RendererType::Count;
  uint16_t vendorId = 0;
  uint16_t deviceId = 0;
  bool debug = false;
  bool profile = false;
  PlatformData platformData;
  Resolution resolution;
  CallbackI* callback = nullptr;
};

// Starts the device. A type this device has no back end for (Direct3D,
// Metal, Vulkan, ...) falls back to OpenGL when a window is given and to
// Noop without one. Answers false when the device is already running or the
// chosen back end cannot start (nothing is left running then).
bool init(const Init& init = {});

// Stops the device; nothing when it is not running.
void shutdown();

// Changes the back-buffer size and reset flags; `format` Count keeps the
// current format. Applied at once.
void reset(uint32_t width, uint32_t height, uint32_t flags = BGFX_RESET_NONE,
           TextureFormat::Enum format = TextureFormat::Count);

// Presents one frame: clears every view that has clear flags (in view
// order) and swaps. Answers the number of frames presented so far (the
// first call answers 1); 0 when the device is not running.
uint32_t frame(bool capture = false);

// Clear of a view at the start of every frame. `rgba` has red in the most
// significant byte and alpha in the least.
void setViewClear(ViewId id, uint16_t flags, uint32_t rgba = 0x000000ff, float depth = 1.0f,
                  uint8_t stencil = 0);

// Rectangle of a view in back-buffer pixels; a width or height of 0 covers
// the whole back buffer (the start value).
void setViewRect(ViewId id, uint16_t x, uint16_t y, uint16_t width, uint16_t height);

// Replaces the window for the next reset (or for init when called before).
void setPlatformData(const PlatformData& data);

// The running back end; Count when the device is not running.
RendererType::Enum getRendererType();

// Display name of a renderer type ("Noop", "OpenGL 3.3+", "Metal", ...);
// "Unknown" for values outside the enumeration.
const char* getRendererName(RendererType::Enum type);

}  // namespace bgfx
