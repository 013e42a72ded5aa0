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


// Render state bits (setState). Colour writes, blend function, primitive
// type and multisampling; depth testing is not offered by this device.
#define BGFX_STATE_WRITE_R UINT64_C(0x0000000000000001)
#define BGFX_STATE_WRITE_G UINT64_C(0x0000000000000002)
#define BGFX_STATE_WRITE_B UINT64_C(0x0000000000000004)
#define BGFX_STATE_WRITE_A UINT64_C(0x0000000000000008)
#define BGFX_STATE_WRITE_RGB (BGFX_STATE_WRITE_R | BGFX_STATE_WRITE_G | BGFX_STATE_WRITE_B)
#define BGFX_STATE_BLEND_SHIFT 12
#define BGFX_STATE_BLEND_MASK UINT64_C(0x000000000ffff000)
#define BGFX_STATE_BLEND_ZERO UINT64_C(0x0000000000001000)
#define BGFX_STATE_BLEND_ONE UINT64_C(0x0000000000002000)
#define BGFX_STATE_BLEND_SRC_COLOR UINT64_C(0x0000000000003000)
#define BGFX_STATE_BLEND_INV_SRC_COLOR UINT64_C(0x0000000000004000)
#define BGFX_STATE_BLEND_SRC_ALPHA UINT64_C(0x0000000000005000)
#define BGFX_STATE_BLEND_INV_SRC_ALPHA UINT64_C(0x0000000000006000)
#define BGFX_STATE_BLEND_DST_ALPHA UINT64_C(0x0000000000007000)
#define BGFX_STATE_BLEND_INV_DST_ALPHA UINT64_C(0x0000000000008000)
#define BGFX_STATE_BLEND_DST_COLOR UINT64_C(0x0000000000009000)
#define BGFX_STATE_BLEND_INV_DST_COLOR UINT64_C(0x000000000000a000)
// Source and destination factors for colour, then for alpha: each factor
// above is a 4-bit code at bit 12; the four codes sit at bits 12, 16, 20, 24.
#define BGFX_STATE_BLEND_FUNC_SEPARATE(srcRGB, dstRGB, srcA, dstA) \
  ((uint64_t(srcRGB) | (uint64_t(dstRGB) << 4)) | ((uint64_t(srcA) | (uint64_t(dstA) << 4)) << 8))
#define BGFX_STATE_BLEND_FUNC(src, dst) BGFX_STATE_BLEND_FUNC_SEPARATE(src, dst, src, dst)
#define BGFX_STATE_PT_SHIFT 48
#define BGFX_STATE_PT_TRISTRIP UINT64_C(0x0001000000000000)
#define BGFX_STATE_PT_LINES UINT64_C(0x0002000000000000)
#define BGFX_STATE_PT_LINESTRIP UINT64_C(0x0003000000000000)
#define BGFX_STATE_PT_POINTS UINT64_C(0x0004000000000000)
#define BGFX_STATE_PT_MASK UINT64_C(0x0007000000000000)
#define BGFX_STATE_MSAA UINT64_C(0x0100000000000000)
#define BGFX_STATE_DEFAULT (BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A | BGFX_STATE_MSAA)

// What submit forgets after a draw (this device always forgets everything).
#define BGFX_DISCARD_ALL UINT8_C(0xff)

// Debug flags (setDebug); this device has no debug overlays.
#define BGFX_DEBUG_NONE UINT32_C(0x00000000)

// A 2-D texture that a frame buffer can draw into.
#define BGFX_TEXTURE_RT UINT64_C(0x0000001000000000)

// Capability bits (Caps::supported).
#define BGFX_CAPS_TEXTURE_2D_ARRAY UINT64_C(0x0000000000040000)
#define BGFX_CAPS_INDEX32 UINT64_C(0x0000000000000400)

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
// short. Usable without init, from any thread (blocks come from the C
// heap), as is release.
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


// ---- Drawing ---------------------------------------------------------------

struct ShaderHandle { uint16_t idx; };
struct ProgramHandle { uint16_t idx; };
struct UniformHandle { uint16_t idx; };
struct FrameBufferHandle { uint16_t idx; };
struct VertexLayoutHandle { uint16_t idx; };
struct IndexBufferHandle { uint16_t idx; };
struct VertexBufferHandle { uint16_t idx; };
inline bool isValid(ShaderHandle handle) { return handle.idx != UINT16_MAX; }
inline bool isValid(ProgramHandle handle) { return handle.idx != UINT16_MAX; }
inline bool isValid(UniformHandle handle) { return handle.idx != UINT16_MAX; }
inline bool isValid(FrameBufferHandle handle) { return handle.idx != UINT16_MAX; }

struct Attrib {
  enum Enum { Position, Color0, TexCoord0, Count };
};
struct AttribType {
  enum Enum { Uint8, Float, Count };
};

// Vertex layout: attributes in order, their offsets and the stride.
// Built with begin().add()...end(); the renderer type is accepted for
// compatibility and ignored.
struct VertexLayout {
  VertexLayout& begin(RendererType::Enum renderer = RendererType::Noop);
  VertexLayout& add(Attrib::Enum attrib, uint8_t num, AttribType::Enum type, bool normalized = false);
  void end();
  bool has(Attrib::Enum attrib) const { return attributes[attrib].num != 0; }
  uint16_t getStride() const { return stride; }
  uint16_t getOffset(Attrib::Enum attrib) const { return attributes[attrib].offset; }
  // Identifies the layout; computed by end().
  uint32_t hash() const { return hashValue; }

  struct Attribute {
    uint8_t num = 0;
    AttribType::Enum type = AttribType::Float;
    bool normalized = false;
    uint16_t offset = 0;
  };
  Attribute attributes[Attrib::Count];
  uint16_t stride = 0;
  uint32_t hashValue = 0;
};

// Space for one frame's vertices or 16-bit indices; valid until frame().
struct TransientVertexBuffer {
  uint8_t* data = nullptr;
  uint32_t size = 0;         // bytes
  uint32_t startVertex = 0;  // first vertex in the frame's vertex memory
  uint16_t stride = 0;
  VertexBufferHandle handle = {UINT16_MAX};
  VertexLayoutHandle layoutHandle = {UINT16_MAX};
};
struct TransientIndexBuffer {
  uint8_t* data = nullptr;
  uint32_t size = 0;        // bytes
  uint32_t startIndex = 0;  // first index in the frame's index memory
  IndexBufferHandle handle = {UINT16_MAX};
  bool isIndex16 = true;
};

struct ViewMode {
  enum Enum {
    Default,         // draws in submission order
    Sequential,      // the same
    DepthAscending,  // by submit depth, lowest first; equal depths in submission order
    DepthDescending, // by submit depth, highest first; equal depths in submission order
    Count
  };
};

struct UniformType {
  enum Enum { Sampler, End, Vec4, Mat3, Mat4, Count };
};

struct UniformInfo {
  char name[256] = {};
  UniformType::Enum type = UniformType::Vec4;
  uint16_t num = 0;
};

struct Caps {
  RendererType::Enum rendererType = RendererType::Noop;
  uint64_t supported = 0;
  bool homogeneousDepth = true;   // clip-space depth runs from -1 to 1
  bool originBottomLeft = true;   // texture row 0 is the bottom one
  struct Limits {
    uint32_t maxDrawCalls = 0;
    uint32_t maxTextureSize = 0;
    uint32_t maxViews = 0;
    uint32_t maxFrameBuffers = 0;
    uint32_t maxPrograms = 0;
    uint32_t maxShaders = 0;
    uint32_t maxTextures = 0;
    uint32_t maxUniforms = 0;
    uint32_t transientVbSize = 0;  // bytes of transient vertex memory per frame
    uint32_t transientIbSize = 0;  // bytes of transient index memory per frame
  } limits;
};

// The running device's capabilities; null when it is not running.
const Caps* getCaps();

// Accepted and ignored: this device has no debug overlays.
void setDebug(uint32_t debug);

// How many of `num` vertices of the layout (or 16-bit indices) fit in what
// is left of this frame's transient memory.
uint32_t getAvailTransientVertexBuffer(uint32_t num, const VertexLayout& layout);
uint32_t getAvailTransientIndexBuffer(uint32_t num, bool index32 = false);
// Takes space for `num` vertices / indices from this frame's transient
// memory. Check availability first: when the space is short the buffer is
// left empty (data null, size 0) and the shortage traced. Blocks taken one
// after another are contiguous (vertex blocks are aligned to the stride).
void allocTransientVertexBuffer(TransientVertexBuffer* tvb, uint32_t num, const VertexLayout& layout);
void allocTransientIndexBuffer(TransientIndexBuffer* tib, uint32_t num, bool index32 = false);

// Per-draw state, kept until the next submit or touch.
// Model-view-projection matrix (16 column-major floats) fed to the
// shaders' u_modelViewProj. Answers the transform's cache index.
uint32_t setTransform(const void* mtx, uint16_t num = 1);
void setVertexBuffer(uint8_t stream, const TransientVertexBuffer* tvb, uint32_t startVertex, uint32_t numVertices);
void setIndexBuffer(const TransientIndexBuffer* tib, uint32_t firstIndex, uint32_t numIndices);
void setState(uint64_t state, uint32_t rgba = 0);
// Scissor rectangle in pixels of the view's target (top-left origin);
// answers a cache index for setScissor(cache) within this frame
// (UINT16_MAX when the cache is full: the rectangle still applies).
uint16_t setScissor(uint16_t x, uint16_t y, uint16_t width, uint16_t height);
void setScissor(uint16_t cache);
// Binds a texture on a stage for the sampler uniform; `flags` UINT32_MAX
// keeps the texture's own sampler flags.
void setTexture(uint8_t stage, UniformHandle sampler, TextureHandle handle, uint32_t flags = UINT32_MAX);
// Sets `num` elements of a uniform for the next draw.
void setUniform(UniformHandle handle, const void* value, uint16_t num = 1);

// Queues a draw of the per-draw state into the view and forgets that state.
// An invalid program drops the draw.
void submit(ViewId id, ProgramHandle program, uint32_t depth = 0, uint8_t flags = BGFX_DISCARD_ALL);
// Makes sure the view is processed (cleared) this frame even without draws.
void touch(ViewId id);

// Views.
void resetView(ViewId id);
void setViewName(ViewId id, const char* name);
void setViewMode(ViewId id, ViewMode::Enum mode = ViewMode::Default);
// Draws of the view go into the frame buffer; invalid = the back buffer.
void setViewFrameBuffer(ViewId id, FrameBufferHandle handle);

// Shaders are GLSL 3.30 sources in a memory block (consumed). A source
// declares its stage with "#define BGFX_SHADER_TYPE_VERTEX 1" or
// "#define BGFX_SHADER_TYPE_FRAGMENT 1"; its `uniform` declarations (other
// than u_modelViewProj) become uniforms of the device. Invalid when the
// text has no stage, declares an unsupported uniform type, or does not
// compile (OpenGL).
ShaderHandle createShader(const Memory* mem);
void setName(ShaderHandle handle, const char* name, int32_t len = INT32_MAX);
// The shader's uniforms (up to `max`); answers how many it has.
uint16_t getShaderUniforms(ShaderHandle handle, UniformHandle* uniforms = nullptr, uint16_t max = 0);
void destroy(ShaderHandle handle);
// Links a program; with `destroyShaders` the shaders go with the program.
// Invalid when either shader is invalid or linking fails.
ProgramHandle createProgram(ShaderHandle vsh, ShaderHandle fsh, bool destroyShaders = false);
void destroy(ProgramHandle handle);

// Uniforms are shared by name: creating an existing name answers the same
// handle (counted; each create wants a destroy).
UniformHandle createUniform(const char* name, UniformType::Enum type, uint16_t num = 1);
void getUniformInfo(UniformHandle handle, UniformInfo& info);
void destroy(UniformHandle handle);

// Replaces a rectangle of a mutable texture's level; `pitch` UINT16_MAX
// means rows of width * bytes per pixel. `mem` is consumed.
void updateTexture2D(TextureHandle handle, uint16_t layer, uint8_t mip, uint16_t x, uint16_t y, uint16_t width,
                     uint16_t height, const Memory* mem, uint16_t pitch = UINT16_MAX);

// A frame buffer drawing into the given textures (made with
// BGFX_TEXTURE_RT); the textures stay the caller's unless
// `destroyTextures`. Invalid when a texture is not a render target.
FrameBufferHandle createFrameBuffer(uint8_t num, const TextureHandle* handles, bool destroyTextures = false);
void setName(FrameBufferHandle handle, const char* name, int32_t len = INT32_MAX);
void destroy(FrameBufferHandle handle);

}  // namespace bgfx
