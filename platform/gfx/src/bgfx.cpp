// Front end of the rendering device: keeps the frame's state (views,
// resolution) and hands it to the running back end.
#include "bgfx_p.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace bgfx {
namespace {

// Handles the device hands out for textures; real devices have a fixed
// table of this size too.
constexpr uint16_t kMaxTextures = 4096;

// One slot for each texture handle, with the handle's number as its index. A released slot is
// overwritten by a default one, so `used` turns false and stale handles are turned away.
struct TextureSlot {
  bool used = false;
  TextureInfo info;
  uint64_t flags = 0;
  std::string name;
};

struct Context {
  std::unique_ptr<RendererContextI> renderer;
  std::vector<TextureSlot> textures;
  std::vector<uint16_t> freeTextures;  // released handles, reused last-in first-out
  CallbackI* callback = nullptr;
  PlatformData platformData;
  Frame frame;
  // Raised before it is returned, so the first frame() after init gives 1; 0 is the answer without
  // a device.
  uint32_t frameNumber = 0;
  FrameCounts counts;
  bool drawingPaused = false;
};

// Null while no device runs; init sets it and shutdown clears it.
Context* s_ctx = nullptr;
// Counts the successful inits and outlives shutdown, so handles from before a restart can be told
// apart by comparing numbers.
uint32_t s_generation = 0;
// Platform data given before init is kept for init, as the real device does.
PlatformData s_pendingPlatformData;
bool s_hasPendingPlatformData = false;

// Indexed by RendererType, so the entries must keep the order and number of that enum.
const char* const s_rendererNames[RendererType::Count] = {
    "Noop",         "AGC",      "Direct3D 9", "Direct3D 11", "Direct3D 12", "GNM",
    "Metal",        "NVN",      "OpenGL ES",  "OpenGL 3.3+", "Vulkan",      "WebGPU",
};

std::unique_ptr<RendererContextI> createRenderer(const Init& init) {
  if (init.type == RendererType::Noop || init.platformData.nwh == nullptr) {
    return rendererCreateNoop();
  }
  // OpenGL is the only back end that draws; every other request means
  // "draw into this window" and gets it.
  return rendererCreateGL(init);
}

}  // namespace

// The first device is generation 1, which leaves 0 to mean that none runs.
uint32_t deviceGeneration() { return s_ctx ? s_generation : 0; }

// Without a context or a callback the message is dropped.
void trace(const char* filePath, uint16_t line, const char* format, ...) {
  CallbackI* callback = s_ctx ? s_ctx->callback : nullptr;
  if (!callback) {
    return;
  }
  va_list args;
  va_start(args, format);
  callback->traceVargs(filePath, line, format, args);
  va_end(args);
}

bool init(const Init& initIn) {
  // A second init leaves the running device as it is.
  if (s_ctx) {
    return false;
  }
  Init init = initIn;
  // A window given in `initIn` wins over the one set earlier.
  if (s_hasPendingPlatformData && init.platformData.nwh == nullptr) {
    init.platformData = s_pendingPlatformData;
  }
  if (init.resolution.format == TextureFormat::Count) {
    init.resolution.format = TextureFormat::RGBA8;
  }
  // The context must exist before the back end is created, because trace() finds the callback
  // through it.
  s_ctx = new Context;
  s_ctx->callback = init.callback;
  s_ctx->platformData = init.platformData;
  s_ctx->frame.resolution = init.resolution;
  s_ctx->renderer = createRenderer(init);
  if (!s_ctx->renderer) {
    BGFX_TRACE("init failed: no back end for %s", getRendererName(init.type));
    delete s_ctx;
    s_ctx = nullptr;
    return false;
  }
  // Cleared after success, so a failed init leaves the pending window for the next try.
  s_hasPendingPlatformData = false;
  ++s_generation;
  // Comes after the back end is in place, because drawInit asks it for its type.
  drawInit();
  BGFX_TRACE("init: %s, %ux%u", getRendererName(s_ctx->renderer->getRendererType()),
             init.resolution.width, init.resolution.height);
  return true;
}

void shutdown() {
  if (!s_ctx) {
    return;
  }
  BGFX_TRACE("shutdown");
  // Must come before the texture loop: destroying frame buffers may destroy the textures they own,
  // which needs the context and the back end. Those slots are then unused, so the loop below
  // doesn't destroy them a second time.
  drawShutdown();
  for (size_t i = 0; i < s_ctx->textures.size(); ++i) {
    if (s_ctx->textures[i].used) {
      s_ctx->renderer->destroyTexture(TextureHandle{uint16_t(i)});
    }
  }
  // The back end goes while `s_ctx` is still set, so its teardown can still trace.
  s_ctx->renderer.reset();
  delete s_ctx;
  s_ctx = nullptr;
}

void reset(uint32_t width, uint32_t height, uint32_t flags, TextureFormat::Enum format) {
  if (!s_ctx) {
    return;
  }
  Resolution& resolution = s_ctx->frame.resolution;
  resolution.width = width;
  resolution.height = height;
  resolution.reset = flags;
  // Count means that the present format stays; size and flags are replaced in any case.
  if (format != TextureFormat::Count) {
    resolution.format = format;
  }
  s_ctx->renderer->reset(resolution);
}

uint32_t frame(bool /*capture*/) {
  if (!s_ctx) {
    return 0;
  }
  if (s_ctx->drawingPaused) {
    ++s_ctx->counts.unchanged;
    // The undrawn frame's draws and transient memory must still be given back, or they would pile
    // up during the pause.
    drawFrameDone();
    return ++s_ctx->frameNumber;
  }
  // Also puts the transient memory's pointers and fill levels into the frame, so it has to run
  // before submit.
  sortDraws(s_ctx->frame);
  uint64_t partPixels = 0;
  bool fromBase = false;
  const RendererContextI::Presented presented = s_ctx->renderer->submit(s_ctx->frame, &partPixels, &fromBase);
  if (fromBase) {
    ++s_ctx->counts.fromBase;
  }
  switch (presented) {
    case RendererContextI::Presented::Unchanged:
      ++s_ctx->counts.unchanged;
      break;
    case RendererContextI::Presented::InPart:
      ++s_ctx->counts.inPart;
      // A frame drawn in part counts twice over, so drawn + unchanged is the total. With 6
      // unchanged, 3 in part and 1 whole, drawn is 4, inPart is 3 and the total is 10.
      ++s_ctx->counts.drawn;
      s_ctx->counts.partPixels += partPixels;
      break;
    case RendererContextI::Presented::Whole:
      ++s_ctx->counts.drawn;
      break;
  }
  // Only after submit, since this clears the draws and rewinds the memory that the back end was
  // given.
  drawFrameDone();
  return ++s_ctx->frameNumber;
}

FrameCounts getFrameCounts() { return s_ctx ? s_ctx->counts : FrameCounts{}; }

void setDrawingPaused(bool paused) {
  // Asking for the present state again does nothing, so the picture is forgotten only when a pause
  // really ends.
  if (!s_ctx || s_ctx->drawingPaused == paused) {
    return;
  }
  s_ctx->drawingPaused = paused;
  // The frames left undrawn may have changed anything: nothing of the
  // picture the window shows is reused.
  if (!paused) {
    s_ctx->renderer->forgetPicture();
  }
}

void setViewClear(ViewId id, uint16_t flags, uint32_t rgba, float depth, uint8_t stencil) {
  if (!s_ctx || id >= kMaxViews) {
    return;
  }
  // View settings last over frames, until they are set again or resetView puts them back.
  View& view = s_ctx->frame.views[id];
  view.clearFlags = flags;
  view.clearRgba = rgba;
  view.clearDepth = depth;
  view.clearStencil = stencil;
}

void setViewRect(ViewId id, uint16_t x, uint16_t y, uint16_t width, uint16_t height) {
  if (!s_ctx || id >= kMaxViews) {
    return;
  }
  s_ctx->frame.views[id].rect = Rect{x, y, width, height};
}

void setPlatformData(const PlatformData& data) {
  if (!s_ctx) {
    // Before init the latest data replaces what was given earlier.
    s_pendingPlatformData = data;
    s_hasPendingPlatformData = true;
    return;
  }
  s_ctx->platformData = data;
  if (!s_ctx->renderer->setPlatformData(data)) {
    BGFX_TRACE("setPlatformData: the %s back end cannot use window %p",
               getRendererName(s_ctx->renderer->getRendererType()), data.nwh);
  }
}

TextureHandle createTexture2D(uint16_t width, uint16_t height, bool hasMips, uint16_t numLayers,
                              TextureFormat::Enum format, uint64_t flags, const Memory* mem) {
  // The call consumes `mem` whatever happens.
  struct Consume {
    const Memory* mem;
    // Runs on each return path, and after the back end's createTexture has returned, so
    // `upload.data` holds during that call.
    ~Consume() { release(mem); }
  } consume{mem};
  const TextureHandle invalid = BGFX_INVALID_HANDLE;
  if (!s_ctx) {
    return invalid;
  }
  if (width == 0 || height == 0 || format <= TextureFormat::Unknown || format >= TextureFormat::Count) {
    BGFX_TRACE("createTexture2D: invalid size %ux%u or format %d", width, height, int(format));
    return invalid;
  }
  TextureInfo info;
  calcTextureSize(info, width, height, 1, false, hasMips, numLayers, format);
  // More bytes than needed are accepted. A 64x64 RGBA8 texture without mips and with one layer
  // needs 64 * 64 * 4 = 16384.
  if (mem && mem->size < info.storageSize) {
    BGFX_TRACE("createTexture2D: %u bytes given for a %ux%u texture of %u bytes", mem->size, width, height,
               info.storageSize);
    return invalid;
  }
  uint16_t idx;
  if (!s_ctx->freeTextures.empty()) {
    // The handle is only looked at here and taken from the list once the back end has accepted the
    // texture, so a failure loses no handle.
    idx = s_ctx->freeTextures.back();
  } else if (s_ctx->textures.size() < kMaxTextures) {
    idx = uint16_t(s_ctx->textures.size());
  } else {
    BGFX_TRACE("createTexture2D: all %u texture handles in use", unsigned(kMaxTextures));
    return invalid;
  }
  TextureUpload upload;
  if (mem) {
    upload.data = mem->data;
    upload.size = mem->size;
  }
  if (!s_ctx->renderer->createTexture(TextureHandle{idx}, info, flags, upload)) {
    return invalid;
  }
  // Equal only for a new handle, since released ones lie below the table's size. In the other case
  // `idx` is still the last entry of `freeTextures`.
  if (idx == s_ctx->textures.size()) {
    s_ctx->textures.emplace_back();
  } else {
    s_ctx->freeTextures.pop_back();
  }
  TextureSlot& slot = s_ctx->textures[idx];
  slot.used = true;
  slot.info = info;
  slot.flags = flags;
  slot.name.clear();
  return TextureHandle{idx};
}

void setName(TextureHandle handle, const char* name, int32_t len) {
  if (!s_ctx || !isValid(handle) || handle.idx >= s_ctx->textures.size() || !s_ctx->textures[handle.idx].used ||
      !name) {
    return;
  }
  // A negative `len` takes the whole name, and one beyond its end is cut to it: "Terrain" with 3
  // gives "Ter".
  size_t length = std::strlen(name);
  if (len >= 0 && size_t(len) < length) {
    length = size_t(len);
  }
  s_ctx->textures[handle.idx].name.assign(name, length);
}

void destroy(TextureHandle handle) {
  // The `used` test also stops a second destroy, which would put the handle on the free list twice
  // and give it to two textures.
  if (!s_ctx || !isValid(handle) || handle.idx >= s_ctx->textures.size() || !s_ctx->textures[handle.idx].used) {
    return;
  }
  s_ctx->renderer->destroyTexture(handle);
  s_ctx->textures[handle.idx] = TextureSlot{};
  s_ctx->freeTextures.push_back(handle.idx);
}

// The context keeps ownership; the pointer holds until shutdown.
RendererContextI* runningRenderer() { return s_ctx ? s_ctx->renderer.get() : nullptr; }

Frame* currentFrame() { return s_ctx ? &s_ctx->frame : nullptr; }

// Either output may be null. When the answer is false, neither is written.
bool textureInfo(TextureHandle handle, TextureInfo* info, uint64_t* flags) {
  if (!s_ctx || !isValid(handle) || handle.idx >= s_ctx->textures.size() || !s_ctx->textures[handle.idx].used) {
    return false;
  }
  if (info) {
    *info = s_ctx->textures[handle.idx].info;
  }
  if (flags) {
    *flags = s_ctx->textures[handle.idx].flags;
  }
  return true;
}

RendererType::Enum getRendererType() {
  // Count stands for no running device.
  return s_ctx ? s_ctx->renderer->getRendererType() : RendererType::Count;
}

const char* getRendererName(RendererType::Enum type) {
  if (type < 0 || type >= RendererType::Count) {
    return "Unknown";
  }
  return s_rendererNames[type];
}

}  // namespace bgfx
