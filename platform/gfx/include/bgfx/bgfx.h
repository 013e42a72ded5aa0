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

// Pixel formats. 8-bit-per-channel formats are named in memory byte order;
// the 16-bit packed formats are one little-endian value with the first
// named channel in the most significant bits (RGB5A1: red 15-11, green
// 10-6, blue 5-1, alpha 0; B5G6R5: blue 15-11, green 10-5, red 4-0).
// PTC* are PVRTC (1 and 2) and ETC1 the first ETC format: the OpenGL back
// end draws ETC1 but has no PVRTC.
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
    RGB5A1,
    RGBA4,
    R5G6B5,
    B5G6R5,
    PTC12,
    PTC12A,
    PTC14,
    PTC14A,
    PTC22,
    PTC24,
    ETC1,
    Count
  };
};

// Texture sampler flags (createTexture2D). Each axis takes one addressing
// mode; none means repeat. Filtering is linear unless a POINT flag is set.
#define BGFX_TEXTURE_NONE UINT64_C(0)
#define BGFX_SAMPLER_NONE UINT32_C(0)
#define BGFX_SAMPLER_U_MIRROR UINT32_C(0x00000001)
#define BGFX_SAMPLER_U_CLAMP UINT32_C(0x00000002)
#define BGFX_SAMPLER_U_BORDER UINT32_C(0x00000003)
#define BGFX_SAMPLER_U_SHIFT 0
#define BGFX_SAMPLER_U_MASK UINT32_C(0x00000003)
#define BGFX_SAMPLER_V_MIRROR UINT32_C(0x00000004)
#define BGFX_SAMPLER_V_CLAMP UINT32_C(0x00000008)
#define BGFX_SAMPLER_V_BORDER UINT32_C(0x0000000c)
#define BGFX_SAMPLER_V_SHIFT 2
#define BGFX_SAMPLER_V_MASK UINT32_C(0x0000000c)
#define BGFX_SAMPLER_MIN_POINT UINT32_C(0x00000040)
#define BGFX_SAMPLER_MAG_POINT UINT32_C(0x00000100)
#define BGFX_SAMPLER_MIP_POINT UINT32_C(0x00000400)
#define BGFX_SAMPLER_POINT (BGFX_SAMPLER_MIN_POINT | BGFX_SAMPLER_MAG_POINT | BGFX_SAMPLER_MIP_POINT)

// A block of memory handed to the device. Blocks from alloc and copy are
// owned by the device's caller until a call that takes a Memory (such as
// createTexture2D) consumes it: that call frees it, whether it succeeds or
// not. A block that is never handed over is freed with release.
struct Memory {
  uint8_t* data = nullptr;
  uint32_t size = 0;
};

// Called when the device no longer needs a block made by makeRef.
typedef void (*ReleaseFn)(void* ptr, void* userData);

struct TextureHandle {
  uint16_t idx;
};
#define BGFX_INVALID_HANDLE {UINT16_MAX}
inline bool isValid(TextureHandle handle) { return handle.idx != UINT16_MAX; }

// Size and layout of a texture, as calcTextureSize computes it.
struct TextureInfo {
  TextureFormat::Enum format = TextureFormat::Unknown;
  uint32_t storageSize = 0;  // bytes of every mip, layer and side
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t depth = 0;
  uint16_t numLayers = 0;
  uint8_t numMips = 0;
  uint8_t bitsPerPixel = 0;
  bool cubeMap = false;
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

// A new block of `size` bytes (contents undefined); null when memory is
// short. Usable without init, from any one thread at a time.
const Memory* alloc(uint32_t size);

// A new block holding a copy of `size` bytes at `data`; null when memory
// is short.
const Memory* copy(const void* data, uint32_t size);

// A block that refers to the caller's memory without copying it. The
// memory must stay valid until the device is done with it; then (or on
// release) `releaseFn`, when given, is called with `data` and `userData`.
const Memory* makeRef(const void* data, uint32_t size, ReleaseFn releaseFn = nullptr,
                      void* userData = nullptr);

// Frees a block that was never handed to the device (null is ignored).
void release(const Memory* mem);

// Fills `info` with the size of a texture: mips (down to 1 x 1 when
// `hasMips`), layers and, for a cube map, six sides. Compressed formats
// count whole blocks.
void calcTextureSize(TextureInfo& info, uint16_t width, uint16_t height, uint16_t depth, bool cubeMap,
                     bool hasMips, uint16_t numLayers, TextureFormat::Enum format);

// Creates a 2-D texture. `mem`, when given, holds every mip of every
// layer, level after level, and is consumed (freed) by the call; without
// it the texture's contents are undefined. Answers BGFX_INVALID_HANDLE when
// the device is not running, a size is 0, the memory is smaller than the
// texture, the back end cannot make the format, or all 4096 handles are in
// use (each traced).
TextureHandle createTexture2D(uint16_t width, uint16_t height, bool hasMips, uint16_t numLayers,
                              TextureFormat::Enum format, uint64_t flags = BGFX_TEXTURE_NONE,
                              const Memory* mem = nullptr);

// Names a texture in the device's traces (debugging only); a negative or
// over-long `len` takes the text up to its terminating zero.
void setName(TextureHandle handle, const char* name, int32_t len = INT32_MAX);

// Destroys a texture; an invalid or unknown handle is ignored.
void destroy(TextureHandle handle);

// The running back end; Count when the device is not running.
RendererType::Enum getRendererType();

// Display name of a renderer type ("Noop", "OpenGL 3.3+", "Metal", ...);
// "Unknown" for values outside the enumeration.
const char* getRendererName(RendererType::Enum type);

}  // namespace bgfx
