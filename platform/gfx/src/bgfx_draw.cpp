// Front end of drawing: vertex layouts, the frame's transient vertex and
// index memory, the per-draw state that submit queues, views, shaders,
// programs, uniforms, frame buffers and the device's capabilities.
#include "bgfx_p.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace bgfx {
namespace {

// 6 MiB of vertices and 2 MiB of indices per frame; the latter are 1048576 indices of 16 bits.
constexpr uint32_t kTransientVbSize = 6u << 20;
constexpr uint32_t kTransientIbSize = 2u << 20;
constexpr uint16_t kMaxShaders = 512;
constexpr uint16_t kMaxPrograms = 512;
constexpr uint16_t kMaxUniforms = 512;
constexpr uint16_t kMaxFrameBuffers = 128;
// Stays below UINT16_MAX, which setScissor returns for a rectangle that was not cached.
constexpr uint16_t kMaxScissors = 4096;
constexpr uint16_t kMaxLayouts = 64;

// Handles of one kind: slots reused last released first.
template <typename Slot>
struct Table {
  // Grows but doesn't shrink, so indices stay good. Pointers and references into it are lost when
  // alloc() has to grow it.
  std::vector<Slot> slots;
  std::vector<uint16_t> freeList;
  // Zero until drawInit sets it, and with zero alloc() hands out nothing.
  uint16_t max = 0;

  // A fresh slot's index, UINT16_MAX when all are in use.
  uint16_t alloc() {
    uint16_t idx;
    if (!freeList.empty()) {
      idx = freeList.back();
      freeList.pop_back();
    } else if (slots.size() < max) {
      idx = uint16_t(slots.size());
      slots.emplace_back();
    } else {
      return UINT16_MAX;
    }
    // Wipes what a former holder left before the slot is marked as taken.
    slots[idx] = Slot{};
    slots[idx].used = true;
    return idx;
  }
  // Null for released and out-of-range indices. The invalid handle UINT16_MAX is covered too, as
  // the tables end far below it.
  Slot* get(uint16_t idx) { return idx < slots.size() && slots[idx].used ? &slots[idx] : nullptr; }
  // The caller must have checked the index with get(): releasing it twice would list it twice and
  // give one slot to two holders.
  void release(uint16_t idx) {
    slots[idx] = Slot{};
    freeList.push_back(idx);
  }
};

struct ShaderSlot {
  bool used = false;
  ShaderStage stage = ShaderStage::Vertex;
  // The shader holds one reference to each of these and gives it back when it is destroyed.
  std::vector<UniformHandle> uniforms;
  std::string name;
};

struct ProgramSlot {
  bool used = false;
  ShaderHandle vsh = {UINT16_MAX};
  ShaderHandle fsh = {UINT16_MAX};
  // When set, the program owns its two shaders and destroys them with itself.
  bool destroyShaders = false;
};

struct UniformSlot {
  bool used = false;
  UniformDesc desc;
  // One for each successful createUniform with this name, those made by createShader included. The
  // slot is freed when it reaches 0.
  uint32_t refs = 0;
};

struct FrameBufferSlot {
  bool used = false;
  std::vector<TextureHandle> textures;
  // When set, the textures go with the frame buffer.
  bool destroyTextures = false;
  std::string name;
};

struct DrawContext {
  // Sized once, so the pointers handed out in transient buffers and in the frame are not moved by
  // later allocations.
  std::vector<uint8_t> vertexMemory = std::vector<uint8_t>(kTransientVbSize);
  // In bytes, while `indexUsed` counts indices.
  uint32_t vertexUsed = 0;
  std::vector<uint16_t> indexMemory = std::vector<uint16_t>(kTransientIbSize / 2);
  uint32_t indexUsed = 0;
  // The distinct layouts seen so far, kept until shutdown. A layout handle is an index into this
  // list.
  std::vector<VertexLayout> layouts;
  // The draw being put together by the set functions; submit copies it into the frame and starts a
  // new one.
  Draw pending;
  // Rectangles cached in this frame; their indices mean nothing after it.
  std::vector<Rect> scissors;
  uint32_t submitted = 0;
  Table<ShaderSlot> shaders;
  Table<ProgramSlot> programs;
  Table<UniformSlot> uniforms;
  Table<FrameBufferSlot> frameBuffers;
  Caps caps;
};

DrawContext* s_draw = nullptr;

// Per-draw state back to its start; uniforms set from now on belong to the
// next draw.
void resetPending() {
  s_draw->pending = Draw{};
  Frame* frame = currentFrame();
  // A draw's uniforms are the range from uniformBegin up to, but without, uniformEnd. If the first
  // draw sets two, it gets 0..2 and the next one begins at 2.
  s_draw->pending.uniformBegin = uint32_t(frame->uniformValues.size());
}

// Other GLSL types, such as float or vec3, give false and leave `type` unset; parseShader then
// refuses the shader.
bool uniformTypeOf(const std::string& glslType, UniformType::Enum* type) {
  static const struct {
    const char* glsl;
    UniformType::Enum type;
  } kTypes[] = {{"sampler2D", UniformType::Sampler},
                {"vec4", UniformType::Vec4},
                {"mat3", UniformType::Mat3},
                {"mat4", UniformType::Mat4}};
  for (const auto& t : kTypes) {
    if (glslType == t.glsl) {
      *type = t.type;
      return true;
    }
  }
  return false;
}

// The result holds only if `error` is empty.
struct ParsedShader {
  bool hasStage = false;
  ShaderStage stage = ShaderStage::Vertex;
  struct Uniform {
    std::string name;
    UniformType::Enum type;
    uint16_t num;
  };
  std::vector<Uniform> uniforms;
  std::string error;
};

// Reads the stage marker and the `uniform <type> <name>[N];` lines.
ParsedShader parseShader(const std::string& source) {
  ParsedShader parsed;
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line)) {
    // Words are split at white space, so a declaration is found only if `uniform` is the first
    // word of its line.
    std::istringstream words(line);
    std::string first, second, third;
    words >> first >> second >> third;
    if (first == "#define" && second == "BGFX_SHADER_TYPE_VERTEX") {
      parsed.hasStage = true;
      parsed.stage = ShaderStage::Vertex;
    } else if (first == "#define" && second == "BGFX_SHADER_TYPE_FRAGMENT") {
      parsed.hasStage = true;
      parsed.stage = ShaderStage::Fragment;
    } else if (first == "uniform") {
      // For `uniform vec4 u_color[3];` the third word is `u_color[3];`, which gives the name
      // `u_color` and, from the text after the bracket, 3 elements.
      std::string name = third.substr(0, third.find_first_of("[;"));
      uint16_t num = 1;
      size_t bracket = third.find('[');
      if (bracket != std::string::npos) {
        // atoi gives 0 for text that is no number, and the max turns that into one element.
        num = uint16_t(std::max(1, std::atoi(third.c_str() + bracket + 1)));
      }
      if (name == "u_modelViewProj") {
        continue;  // fed by setTransform
      }
      UniformType::Enum type;
      if (name.empty() || !uniformTypeOf(second, &type)) {
        parsed.error = "unsupported uniform declaration: " + line;
        return parsed;
      }
      parsed.uniforms.push_back({name, type, num});
    }
  }
  if (!parsed.hasStage) {
    parsed.error = "no BGFX_SHADER_TYPE_VERTEX or BGFX_SHADER_TYPE_FRAGMENT define";
  }
  return parsed;
}

// Drops one reference. After the last one the index may come back under another name, so the
// handle must not be used again.
void releaseUniform(UniformHandle handle) {
  UniformSlot* slot = s_draw->uniforms.get(handle.idx);
  if (slot && --slot->refs == 0) {
    s_draw->uniforms.release(handle.idx);
  }
}

}  // namespace

// ---- Vertex layouts ----------------------------------------------------------

VertexLayout& VertexLayout::begin(RendererType::Enum) {
  *this = VertexLayout{};
  return *this;
}

VertexLayout& VertexLayout::add(Attrib::Enum attrib, uint8_t num, AttribType::Enum type, bool normalized) {
  Attribute& a = attributes[attrib];
  a.num = num;
  a.type = type;
  a.normalized = normalized;
  // The attribute starts where the former ones end, without padding. Three floats followed by four
  // one-byte values get offsets 0 and 12 and a stride of 16. The order of the add calls is
  // therefore the order in memory.
  a.offset = stride;
  stride = uint16_t(stride + num * (type == AttribType::Float ? 4 : 1));
  return *this;
}

// Has to follow the last add: the hash covers all attributes and the stride, and
// allocTransientVertexBuffer recognises layouts by it.
void VertexLayout::end() {
  uint32_t h = 2166136261u;
  // An FNV-1a step on whole values. Mixing field by field keeps padding bytes inside Attribute out
  // of the hash.
  auto mix = [&h](uint32_t v) { h = (h ^ v) * 16777619u; };
  for (const Attribute& a : attributes) {
    mix(a.num);
    mix(uint32_t(a.type));
    mix(a.normalized);
    mix(a.offset);
  }
  mix(stride);
  hashValue = h;
}

// ---- Shared with the rest of the front end -----------------------------------

void assignName(std::string& to, const char* name, int32_t len) {
  size_t length = std::strlen(name);
  to.assign(name, len >= 0 && size_t(len) < length ? size_t(len) : length);
}

// The pointer leads into the uniform table, so it should not be kept across a createUniform, which
// may move the slots.
const UniformDesc* uniformDesc(UniformHandle handle) {
  if (!s_draw) {
    return nullptr;
  }
  UniformSlot* slot = s_draw->uniforms.get(handle.idx);
  return slot ? &slot->desc : nullptr;
}

// Needs the running back end and the current frame, so init calls it once both exist.
void drawInit() {
  s_draw = new DrawContext;
  s_draw->shaders.max = kMaxShaders;
  s_draw->programs.max = kMaxPrograms;
  s_draw->uniforms.max = kMaxUniforms;
  s_draw->frameBuffers.max = kMaxFrameBuffers;
  Caps& caps = s_draw->caps;
  caps.rendererType = runningRenderer()->getRendererType();
  caps.supported = 0;
  caps.homogeneousDepth = true;
  // OpenGL counts window and texture rows from the bottom.
  caps.originBottomLeft = caps.rendererType == RendererType::OpenGL;
  caps.limits.maxDrawCalls = 65535;
  caps.limits.maxTextureSize = 8192;
  caps.limits.maxViews = kMaxViews;
  caps.limits.maxFrameBuffers = kMaxFrameBuffers;
  caps.limits.maxPrograms = kMaxPrograms;
  caps.limits.maxShaders = kMaxShaders;
  // Has to agree with kMaxTextures in bgfx.cpp, which this file cannot see.
  caps.limits.maxTextures = 4096;
  caps.limits.maxUniforms = kMaxUniforms;
  caps.limits.transientVbSize = kTransientVbSize;
  caps.limits.transientIbSize = kTransientIbSize;
  resetPending();
}

void drawShutdown() {
  if (!s_draw) {
    return;
  }
  RendererContextI* renderer = runningRenderer();
  for (size_t i = 0; i < s_draw->frameBuffers.slots.size(); ++i) {
    if (s_draw->frameBuffers.slots[i].used) {
      // Goes through destroy() so that textures owned by the frame buffer are released as well,
      // while the texture table still exists.
      destroy(FrameBufferHandle{uint16_t(i)});
    }
  }
  for (size_t i = 0; i < s_draw->programs.slots.size(); ++i) {
    if (s_draw->programs.slots[i].used) {
      // Calls the back end directly: destroy() would also take the shaders the program owns, and
      // those are left to the next loop, which meets each shader once.
      renderer->destroyProgram(ProgramHandle{uint16_t(i)});
    }
  }
  for (size_t i = 0; i < s_draw->shaders.slots.size(); ++i) {
    if (s_draw->shaders.slots[i].used) {
      renderer->destroyShader(ShaderHandle{uint16_t(i)});
    }
  }
  Frame* frame = currentFrame();
  frame->draws.clear();
  frame->uniformValues.clear();
  frame->uniformData.clear();
  delete s_draw;
  s_draw = nullptr;
}

void sortDraws(Frame& frame) {
  // The sort must be stable: equal draws keep their submission order. Depths 5, 2, 5 in an
  // ascending view come out as 2, then the first 5, then the second. Uniforms are not mixed up by
  // this, because each draw carries its own index range.
  std::stable_sort(frame.draws.begin(), frame.draws.end(), [&frame](const Draw& a, const Draw& b) {
    if (a.view != b.view) {
      return a.view < b.view;
    }
    // Both draws are in the same view here, so one mode decides.
    switch (frame.views[a.view].mode) {
      case ViewMode::DepthAscending:
        return a.depth < b.depth;
      case ViewMode::DepthDescending:
        return a.depth > b.depth;
      default:
        return false;  // submission order
    }
  });
  if (s_draw) {
    // Set at the end of the frame, so the fill levels cover everything allocated during it.
    frame.vertexMemory = s_draw->vertexMemory.data();
    frame.vertexBytes = s_draw->vertexUsed;
    frame.indexMemory = s_draw->indexMemory.data();
    frame.indexCount = s_draw->indexUsed;
  }
}

void drawFrameDone() {
  Frame* frame = currentFrame();
  frame->draws.clear();
  frame->uniformValues.clear();
  frame->uniformData.clear();
  // Only the mark of the frame is cleared; the views' other settings carry over.
  for (View& view : frame->views) {
    view.touched = false;
  }
  // Transient buffers end here, because the next frame's allocations overwrite the same memory.
  s_draw->vertexUsed = 0;
  s_draw->indexUsed = 0;
  s_draw->scissors.clear();
  s_draw->submitted = 0;
  // Must follow the clearing of uniformValues, whose size becomes the first draw's uniformBegin,
  // now 0.
  resetPending();
}

// ---- Capabilities ------------------------------------------------------------

const Caps* getCaps() { return s_draw ? &s_draw->caps : nullptr; }

void setDebug(uint32_t) {}

// ---- Transient memory --------------------------------------------------------

namespace {
uint32_t alignedVertexOffset(uint16_t stride) {
  // Rounds up to a multiple of the stride, so that the place can be given as a whole vertex
  // number. With 100 bytes used and a stride of 16, (100 + 15) / 16 * 16 = 112, which is vertex 7.
  return stride ? (s_draw->vertexUsed + stride - 1) / stride * stride : s_draw->vertexUsed;
}
}  // namespace

uint32_t getAvailTransientVertexBuffer(uint32_t num, const VertexLayout& layout) {
  if (!s_draw || layout.stride == 0) {
    return 0;
  }
  uint32_t offset = alignedVertexOffset(layout.stride);
  // Rounding up can pass the end of the memory; without the test the unsigned difference would
  // wrap to a huge number.
  uint32_t left = offset < kTransientVbSize ? (kTransientVbSize - offset) / layout.stride : 0;
  return std::min(num, left);
}

uint32_t getAvailTransientIndexBuffer(uint32_t num, bool index32) {
  if (!s_draw || index32) {
    return 0;  // 16-bit indices only
  }
  return std::min(num, uint32_t(s_draw->indexMemory.size()) - s_draw->indexUsed);
}

void allocTransientVertexBuffer(TransientVertexBuffer* tvb, uint32_t num, const VertexLayout& layout) {
  *tvb = TransientVertexBuffer{};
  // All or nothing: without room for `num` vertices the buffer stays empty, and setVertexBuffer
  // ignores an empty one.
  if (!s_draw || getAvailTransientVertexBuffer(num, layout) < num || layout.stride == 0) {
    BGFX_TRACE("allocTransientVertexBuffer: no room for %u vertices", num);
    return;
  }
  uint32_t hash = layout.hash();
  uint16_t layoutIdx = UINT16_MAX;
  for (size_t i = 0; i < s_draw->layouts.size(); ++i) {
    // Layouts are matched by hash and stride, so equal layouts share a handle however many copies
    // the caller has.
    if (s_draw->layouts[i].hash() == hash && s_draw->layouts[i].stride == layout.stride) {
      layoutIdx = uint16_t(i);
      break;
    }
  }
  if (layoutIdx == UINT16_MAX) {
    if (s_draw->layouts.size() >= kMaxLayouts) {
      BGFX_TRACE("allocTransientVertexBuffer: too many vertex layouts");
      return;
    }
    layoutIdx = uint16_t(s_draw->layouts.size());
    s_draw->layouts.push_back(layout);
  }
  // Nothing was allocated since the room was checked, so this is the offset that the check used.
  uint32_t offset = alignedVertexOffset(layout.stride);
  tvb->data = s_draw->vertexMemory.data() + offset;
  tvb->size = num * layout.stride;
  tvb->startVertex = offset / layout.stride;
  tvb->stride = layout.stride;
  // All transient vertices share one memory, so the handle is 0 for every buffer and startVertex
  // tells them apart.
  tvb->handle = VertexBufferHandle{0};
  tvb->layoutHandle = VertexLayoutHandle{layoutIdx};
  s_draw->vertexUsed = offset + tvb->size;
}

void allocTransientIndexBuffer(TransientIndexBuffer* tib, uint32_t num, bool index32) {
  *tib = TransientIndexBuffer{};
  if (!s_draw || getAvailTransientIndexBuffer(num, index32) < num) {
    BGFX_TRACE("allocTransientIndexBuffer: no room for %u indices", num);
    return;
  }
  tib->data = reinterpret_cast<uint8_t*>(s_draw->indexMemory.data() + s_draw->indexUsed);
  // Size is in bytes, startIndex in indices. Six indices allocated after 30 give size 12 and
  // startIndex 30, and leave 36 used.
  tib->size = num * 2;
  tib->startIndex = s_draw->indexUsed;
  tib->handle = IndexBufferHandle{0};
  s_draw->indexUsed += num;
}

// ---- Per-draw state ------------------------------------------------------------

uint32_t setTransform(const void* mtx, uint16_t num) {
  if (!s_draw || !mtx || num == 0) {
    return 0;
  }
  // Copied at once, so the caller may reuse its matrix right after the call.
  std::memcpy(s_draw->pending.transform, mtx, sizeof s_draw->pending.transform);
  return s_draw->submitted;
}

void setVertexBuffer(uint8_t stream, const TransientVertexBuffer* tvb, uint32_t startVertex, uint32_t numVertices) {
  if (!s_draw || stream != 0 || !tvb || !tvb->data || tvb->layoutHandle.idx >= s_draw->layouts.size()) {
    return;
  }
  Draw& d = s_draw->pending;
  // The layout is copied into the draw, which then doesn't depend on the list.
  d.layout = s_draw->layouts[tvb->layoutHandle.idx];
  uint32_t available = tvb->size / tvb->stride;
  // Clamped first, so that the subtraction below cannot wrap. For a buffer of 100 vertices, start
  // 90 with a count of UINT32_MAX gives the last 10.
  startVertex = std::min(startVertex, available);
  // Counted from the start of the frame's vertex memory, not of this buffer.
  d.vertexByteOffset = (tvb->startVertex + startVertex) * tvb->stride;
  d.numVertices = std::min(numVertices, available - startVertex);
}

void setIndexBuffer(const TransientIndexBuffer* tib, uint32_t firstIndex, uint32_t numIndices) {
  if (!s_draw || !tib || !tib->data) {
    return;
  }
  Draw& d = s_draw->pending;
  uint32_t available = tib->size / 2;
  firstIndex = std::min(firstIndex, available);
  // This call is what makes the draw an indexed one.
  d.hasIndices = true;
  // Counted from the start of the frame's index memory, with the same clamping as for vertices.
  d.firstIndex = tib->startIndex + firstIndex;
  d.numIndices = std::min(numIndices, available - firstIndex);
}

void setState(uint64_t state, uint32_t) {
  if (s_draw) {
    // Replaces all state bits; nothing is merged with an earlier call.
    s_draw->pending.state = state;
  }
}

void setStencilState(const StencilState& stencil) {
  if (s_draw) {
    s_draw->pending.stencil = stencil;
  }
}

uint16_t setScissor(uint16_t x, uint16_t y, uint16_t width, uint16_t height) {
  if (!s_draw) {
    return UINT16_MAX;
  }
  Rect rect{x, y, width, height};
  s_draw->pending.hasScissor = true;
  s_draw->pending.scissor = rect;
  // With a full cache the rectangle still applies to the pending draw, but it cannot be called up
  // again by index.
  if (s_draw->scissors.size() >= kMaxScissors) {
    return UINT16_MAX;
  }
  s_draw->scissors.push_back(rect);
  return uint16_t(s_draw->scissors.size() - 1);
}

void setScissor(uint16_t cache) {
  // An unknown index leaves the pending draw's scissor as it was.
  if (!s_draw || cache >= s_draw->scissors.size()) {
    return;
  }
  s_draw->pending.hasScissor = true;
  s_draw->pending.scissor = s_draw->scissors[cache];
}

void setTexture(uint8_t stage, UniformHandle sampler, TextureHandle handle, uint32_t flags) {
  if (!s_draw || stage >= kMaxTextureStages) {
    return;
  }
  // A later call for the same stage replaces the binding. Bindings last for one draw, since submit
  // starts a new one.
  s_draw->pending.textures[stage] = TextureBinding{sampler, handle, flags};
}

void setUniform(UniformHandle handle, const void* value, uint16_t num) {
  if (!s_draw || !value) {
    return;
  }
  UniformSlot* slot = s_draw->uniforms.get(handle.idx);
  if (!slot) {
    return;
  }
  // Clamped to the declared array size, so UINT16_MAX means all elements. For a vec4 of 2 elements
  // that is 2 * 4 = 8 floats, and the caller must provide that many.
  num = std::min(num, slot->desc.num);
  Frame* frame = currentFrame();
  uint32_t floats = uint32_t(uniformFloats(slot->desc.type)) * num;
  uint32_t offset = uint32_t(frame->uniformData.size());
  const float* values = static_cast<const float*>(value);
  frame->uniformData.insert(frame->uniformData.end(), values, values + floats);
  // Keeps an offset instead of a pointer, because uniformData may move as it grows.
  frame->uniformValues.push_back(UniformValue{handle, offset, num});
}

void submit(ViewId id, ProgramHandle program, uint32_t depth, uint8_t) {
  if (!s_draw) {
    return;
  }
  Frame* frame = currentFrame();
  // With an unknown view or program nothing is queued.
  if (id < kMaxViews && s_draw->programs.get(program.idx)) {
    Draw& d = s_draw->pending;
    d.view = id;
    d.program = program;
    d.depth = depth;
    // The draw's place among this frame's submitted draws, before sorting.
    d.order = s_draw->submitted++;
    d.uniformEnd = uint32_t(frame->uniformValues.size());
    frame->draws.push_back(d);
    frame->views[id].touched = true;
  }
  // Done for a dropped draw too, or its state would leak into the next one. Uniform values it has
  // set stay in the frame, but no draw's range covers them.
  resetPending();
}

void touch(ViewId id) {
  if (!s_draw || id >= kMaxViews) {
    return;
  }
  currentFrame()->views[id].touched = true;
  // Like submit, this discards the state set up so far.
  resetPending();
}

// ---- Views -----------------------------------------------------------------------

void resetView(ViewId id) {
  Frame* frame = currentFrame();
  if (!frame || id >= kMaxViews) {
    return;
  }
  // The mark belongs to the running frame, not to the settings, so it outlives the reset.
  bool touched = frame->views[id].touched;
  frame->views[id] = View{};
  frame->views[id].touched = touched;
}

void setViewName(ViewId id, const char* name) {
  Frame* frame = currentFrame();
  if (frame && id < kMaxViews && name) {
    frame->views[id].name = name;
  }
}

void setViewMode(ViewId id, ViewMode::Enum mode) {
  Frame* frame = currentFrame();
  if (frame && id < kMaxViews && mode >= 0 && mode < ViewMode::Count) {
    frame->views[id].mode = mode;
  }
}

void setViewFrameBuffer(ViewId id, FrameBufferHandle handle) {
  Frame* frame = currentFrame();
  if (frame && id < kMaxViews) {
    frame->views[id].frameBuffer = handle;
  }
}

// ---- Shaders and programs ---------------------------------------------------------

ShaderHandle createShader(const Memory* mem) {
  struct Consume {
    const Memory* mem;
    ~Consume() { release(mem); }
  } consume{mem};
  const ShaderHandle invalid = {UINT16_MAX};
  if (!s_draw || !mem || !mem->data) {
    return invalid;
  }
  std::string source(reinterpret_cast<const char*>(mem->data), mem->size);
  // std::string adds a zero after its content, so source text given without one is kept whole.
  source.resize(std::strlen(source.c_str()));  // text up to a terminating zero
  ParsedShader parsed = parseShader(source);
  if (!parsed.error.empty()) {
    BGFX_TRACE("createShader: %s", parsed.error.c_str());
    return invalid;
  }
  uint16_t idx = s_draw->shaders.alloc();
  if (idx == UINT16_MAX) {
    BGFX_TRACE("createShader: all %u shader handles in use", unsigned(kMaxShaders));
    return invalid;
  }
  // The reference holds through the loop below: createUniform can grow the uniform table, not this
  // one.
  ShaderSlot& slot = s_draw->shaders.slots[idx];
  slot.stage = parsed.stage;
  for (const ParsedShader::Uniform& u : parsed.uniforms) {
    // Uniforms are shared by name, so a vertex and a fragment shader that declare the same one get
    // the same handle.
    UniformHandle handle = createUniform(u.name.c_str(), u.type, u.num);
    if (isValid(handle)) {
      slot.uniforms.push_back(handle);
    }
  }
  if (!runningRenderer()->createShader(ShaderHandle{idx}, parsed.stage, source)) {
    // Undoes the steps above: the references go back first, while the slot still lists them.
    for (UniformHandle u : slot.uniforms) {
      releaseUniform(u);
    }
    s_draw->shaders.release(idx);
    return invalid;
  }
  return ShaderHandle{idx};
}

void setName(ShaderHandle handle, const char* name, int32_t len) {
  ShaderSlot* slot = s_draw && name ? s_draw->shaders.get(handle.idx) : nullptr;
  if (slot) {
    assignName(slot->name, name, len);
  }
}

uint16_t getShaderUniforms(ShaderHandle handle, UniformHandle* uniforms, uint16_t max) {
  ShaderSlot* slot = s_draw ? s_draw->shaders.get(handle.idx) : nullptr;
  if (!slot) {
    return 0;
  }
  // The full count is returned even if `max` is smaller or `uniforms` is null, so a caller can ask
  // for the size first.
  uint16_t count = uint16_t(slot->uniforms.size());
  if (uniforms) {
    for (uint16_t i = 0; i < std::min(count, max); ++i) {
      uniforms[i] = slot->uniforms[i];
    }
  }
  return count;
}

void destroy(ShaderHandle handle) {
  ShaderSlot* slot = s_draw ? s_draw->shaders.get(handle.idx) : nullptr;
  if (!slot) {
    return;
  }
  runningRenderer()->destroyShader(handle);
  for (UniformHandle u : slot->uniforms) {
    releaseUniform(u);
  }
  // Last, because it empties the slot whose uniforms the loop reads.
  s_draw->shaders.release(handle.idx);
}

ProgramHandle createProgram(ShaderHandle vsh, ShaderHandle fsh, bool destroyShaders) {
  const ProgramHandle invalid = {UINT16_MAX};
  if (!s_draw) {
    return invalid;
  }
  ShaderSlot* vertex = s_draw->shaders.get(vsh.idx);
  ShaderSlot* fragment = s_draw->shaders.get(fsh.idx);
  uint16_t idx = UINT16_MAX;
  // The order of the arguments matters: two live shaders with their stages swapped are refused.
  if (vertex && fragment && vertex->stage == ShaderStage::Vertex && fragment->stage == ShaderStage::Fragment) {
    idx = s_draw->programs.alloc();
    if (idx != UINT16_MAX && !runningRenderer()->createProgram(ProgramHandle{idx}, vsh, fsh)) {
      s_draw->programs.release(idx);
      idx = UINT16_MAX;
    }
  } else {
    BGFX_TRACE("createProgram: needs a vertex and a fragment shader");
  }
  if (idx == UINT16_MAX) {
    if (destroyShaders) {  // they were handed over either way
      // A handle that names no live shader is ignored by destroy, so this also works when one of
      // the two was the reason for the failure.
      destroy(vsh);
      destroy(fsh);
    }
    return invalid;
  }
  ProgramSlot& slot = s_draw->programs.slots[idx];
  slot.vsh = vsh;
  slot.fsh = fsh;
  slot.destroyShaders = destroyShaders;
  return ProgramHandle{idx};
}

void destroy(ProgramHandle handle) {
  ProgramSlot* slot = s_draw ? s_draw->programs.get(handle.idx) : nullptr;
  if (!slot) {
    return;
  }
  // release() wipes the slot in place, so the shader handles are saved first.
  ProgramSlot copy = *slot;
  runningRenderer()->destroyProgram(handle);
  s_draw->programs.release(handle.idx);
  if (copy.destroyShaders) {
    destroy(copy.vsh);
    destroy(copy.fsh);
  }
}

// ---- Uniforms ----------------------------------------------------------------------

UniformHandle createUniform(const char* name, UniformType::Enum type, uint16_t num) {
  const UniformHandle invalid = {UINT16_MAX};
  if (!s_draw || !name || !*name || type < 0 || type >= UniformType::Count || type == UniformType::End) {
    return invalid;
  }
  for (size_t i = 0; i < s_draw->uniforms.slots.size(); ++i) {
    UniformSlot& slot = s_draw->uniforms.slots[i];
    if (slot.used && slot.desc.name == name) {
      // A known name gives the same handle with one more reference, and each of those needs its
      // own destroy.
      ++slot.refs;
      // The larger array size wins: declared with 1 and later with 4, it becomes 4. The type stays
      // that of the first call.
      slot.desc.num = std::max(slot.desc.num, std::max<uint16_t>(num, 1));
      return UniformHandle{uint16_t(i)};
    }
  }
  uint16_t idx = s_draw->uniforms.alloc();
  if (idx == UINT16_MAX) {
    BGFX_TRACE("createUniform: all %u uniform handles in use", unsigned(kMaxUniforms));
    return invalid;
  }
  UniformSlot& slot = s_draw->uniforms.slots[idx];
  slot.desc.name = name;
  slot.desc.type = type;
  slot.desc.num = std::max<uint16_t>(num, 1);
  slot.refs = 1;
  return UniformHandle{idx};
}

void getUniformInfo(UniformHandle handle, UniformInfo& info) {
  info = UniformInfo{};
  const UniformDesc* desc = uniformDesc(handle);
  if (!desc) {
    return;
  }
  // One byte less than the array holds, so a long name is cut and the zero from the reset above
  // ends it.
  std::strncpy(info.name, desc->name.c_str(), sizeof info.name - 1);
  info.type = desc->type;
  info.num = desc->num;
}

void destroy(UniformHandle handle) {
  if (s_draw && s_draw->uniforms.get(handle.idx)) {
    // Gives back one reference; shaders that use the uniform keep it alive.
    releaseUniform(handle);
  }
}

// ---- Texture updates and frame buffers ------------------------------------------------

void updateTexture2D(TextureHandle handle, uint16_t layer, uint8_t mip, uint16_t x, uint16_t y, uint16_t width,
                     uint16_t height, const Memory* mem, uint16_t pitch) {
  struct Consume {
    const Memory* mem;
    ~Consume() { release(mem); }
  } consume{mem};
  TextureInfo info;
  if (!s_draw || !mem || !textureInfo(handle, &info, nullptr) || layer >= info.numLayers || mip >= info.numMips ||
      width == 0 || height == 0) {
    return;
  }
  // Each level halves the size, rounded down and at least 1: a 100x60 texture has 12x7 pixels at
  // mip 3.
  uint32_t levelWidth = std::max(1, info.width >> mip);
  uint32_t levelHeight = std::max(1, info.height >> mip);
  // Added in 32 bits, as a 16-bit sum could wrap and pass the test.
  if (uint32_t(x) + width > levelWidth || uint32_t(y) + height > levelHeight) {
    BGFX_TRACE("updateTexture2D: rectangle outside the texture");
    return;
  }
  uint32_t rowBytes = uint32_t(width) * info.bitsPerPixel / 8;
  // UINT16_MAX stands for rows that follow each other without a gap.
  uint32_t stride = pitch == UINT16_MAX ? rowBytes : pitch;
  // The last row needs no filling up to the pitch. For 10x4 pixels of 4 bytes and a pitch of 64,
  // 64 * 3 + 40 = 232 bytes are enough.
  if (stride < rowBytes || mem->size < stride * (height - 1u) + rowBytes) {
    BGFX_TRACE("updateTexture2D: %u bytes are too few", mem->size);
    return;
  }
  runningRenderer()->updateTexture(handle, info, mip, Rect{x, y, width, height}, mem->data, stride);
}

FrameBufferHandle createFrameBuffer(uint8_t num, const TextureHandle* handles, bool destroyTextures) {
  const FrameBufferHandle invalid = {UINT16_MAX};
  if (!s_draw || num == 0 || !handles) {
    return invalid;
  }
  // Every texture must be live and made as a render target. This is checked before a handle is
  // taken, so there is nothing to undo.
  for (uint8_t i = 0; i < num; ++i) {
    uint64_t flags = 0;
    if (!textureInfo(handles[i], nullptr, &flags) || !(flags & BGFX_TEXTURE_RT)) {
      BGFX_TRACE("createFrameBuffer: texture %u is not a render target", handles[i].idx);
      return invalid;
    }
  }
  uint16_t idx = s_draw->frameBuffers.alloc();
  if (idx == UINT16_MAX) {
    BGFX_TRACE("createFrameBuffer: all %u frame buffer handles in use", unsigned(kMaxFrameBuffers));
    return invalid;
  }
  if (!runningRenderer()->createFrameBuffer(FrameBufferHandle{idx}, num, handles)) {
    s_draw->frameBuffers.release(idx);
    return invalid;
  }
  FrameBufferSlot& slot = s_draw->frameBuffers.slots[idx];
  // The handles are copied, so the caller's array may go after the call.
  slot.textures.assign(handles, handles + num);
  slot.destroyTextures = destroyTextures;
  return FrameBufferHandle{idx};
}

void setName(FrameBufferHandle handle, const char* name, int32_t len) {
  FrameBufferSlot* slot = s_draw && name ? s_draw->frameBuffers.get(handle.idx) : nullptr;
  if (slot) {
    assignName(slot->name, name, len);
  }
}

void destroy(FrameBufferHandle handle) {
  FrameBufferSlot* slot = s_draw ? s_draw->frameBuffers.get(handle.idx) : nullptr;
  if (!slot) {
    return;
  }
  // Saved because release() wipes the slot, and the textures are destroyed after it.
  FrameBufferSlot copy = *slot;
  runningRenderer()->destroyFrameBuffer(handle);
  s_draw->frameBuffers.release(handle.idx);
  for (View& view : currentFrame()->views) {
    // Handles are reused, so a view still holding this one would later draw into whichever frame
    // buffer gets the number next.
    if (view.frameBuffer.idx == handle.idx) {
      view.frameBuffer = FrameBufferHandle{UINT16_MAX};
    }
  }
  if (copy.destroyTextures) {
    for (TextureHandle texture : copy.textures) {
      destroy(texture);
    }
  }
}

// Floats for one array element; setUniform multiplies by the element count, so a Mat3 array of 2
// takes 18. Samplers fall under the default of 1.
uint16_t uniformFloats(UniformType::Enum type) {
  switch (type) {
    case UniformType::Mat3:
      return 9;
    case UniformType::Mat4:
      return 16;
    case UniformType::Vec4:
      return 4;
    default:
      return 1;
  }
}

}  // namespace bgfx
