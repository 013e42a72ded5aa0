// OpenGL 3.3 core back end through an SDL2 GL context on the given window.
#include "bgfx_p.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace bgfx {
namespace {

uint32_t msaaSamples(uint32_t resetFlags) {
  uint32_t level = (resetFlags & BGFX_RESET_MSAA_MASK) >> BGFX_RESET_MSAA_SHIFT;
  return level == 0 ? 0 : 1u << level;  // X2 = 1 -> 2 samples ... X16 = 4 -> 16
}

// How each format is handed to GL; internalFormat 0: not available.
struct GLFormat {
  GLenum internalFormat;
  GLenum format;
  GLenum type;
  bool alphaOnly;  // sampled as (0, 0, 0, r)
};

const GLFormat s_glFormats[TextureFormat::Count] = {
    {0, 0, 0, false},                                                          // Unknown
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE, true},                                   // A8
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE, false},                                  // R8
    {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, false},                                  // RG8
    {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, false},                                // RGB8
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, false},                              // BGRA8
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false},                              // RGBA8
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, false},      // D16
    {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, false},      // D24S8
    {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, false},              // D32F
    {GL_RGB5_A1, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, false},                   // RGB5A1
    {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, false},                     // RGBA4
    {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false},                       // R5G6B5
    {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV, false},                   // B5G6R5
    {0, 0, 0, false},                                                          // PTC12
    {0, 0, 0, false},                                                          // PTC12A
    {0, 0, 0, false},                                                          // PTC14
    {0, 0, 0, false},                                                          // PTC14A
    {0, 0, 0, false},                                                          // PTC22
    {0, 0, 0, false},                                                          // PTC24
    {GL_COMPRESSED_RGB8_ETC2, 0, 0, false},  // ETC1 (ETC1 data is valid ETC2)
};

GLint wrapMode(uint32_t mode) {
  switch (mode) {
    case 1:
      return GL_MIRRORED_REPEAT;
    case 2:
      return GL_CLAMP_TO_EDGE;
    case 3:
      return GL_CLAMP_TO_BORDER;
    default:
      return GL_REPEAT;
  }
}

GLenum blendFactor(uint32_t code) {
  static const GLenum kFactors[] = {GL_ZERO,      GL_ZERO,          GL_ONE,       GL_SRC_COLOR,
                                    GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
  return code < sizeof kFactors / sizeof kFactors[0] ? kFactors[code] : GL_ONE;
}

GLenum primitiveMode(uint64_t state) {
  switch ((state & BGFX_STATE_PT_MASK) >> BGFX_STATE_PT_SHIFT) {
    case 1:
      return GL_TRIANGLE_STRIP;
    case 2:
      return GL_LINES;
    case 3:
      return GL_LINE_STRIP;
    case 4:
      return GL_POINTS;
    default:
      return GL_TRIANGLES;
  }
}

GLenum stencilFunc(StencilState::Func func) {
  switch (func) {
    case StencilState::Equal:
      return GL_EQUAL;
    case StencilState::NotEqual:
      return GL_NOTEQUAL;
    default:
      return GL_ALWAYS;
  }
}

GLenum stencilOp(StencilState::Op op) {
  switch (op) {
    case StencilState::Zero:
      return GL_ZERO;
    case StencilState::Incr:
      return GL_INCR;
    case StencilState::IncrWrap:
      return GL_INCR_WRAP;
    case StencilState::DecrWrap:
      return GL_DECR_WRAP;
    default:
      return GL_KEEP;
  }
}

void applyStencil(const StencilState& stencil) {
  if (!stencil.enabled) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glStencilFunc(stencilFunc(stencil.func), stencil.ref, 0xff);
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, stencilOp(stencil.frontPass));
  glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, stencilOp(stencil.backPass));
}

// Vertex attribute locations, bound by name before linking.
const char* const kAttribNames[Attrib::Count] = {"a_position", "a_color0", "a_texcoord0"};

struct GLProgram {
  GLuint id = 0;
  GLint modelViewProj = -1;
  std::vector<std::pair<uint16_t, GLint>> locations;  // by uniform handle, looked up once

  GLint location(UniformHandle handle) {
    for (const auto& entry : locations) {
      if (entry.first == handle.idx) {
        return entry.second;
      }
    }
    const UniformDesc* desc = uniformDesc(handle);
    GLint loc = desc ? glGetUniformLocation(id, desc->name.c_str()) : -1;
    locations.emplace_back(handle.idx, loc);
    return loc;
  }
};

struct GLFrameBuffer {
  GLuint id = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

// GL objects by handle: the table grows to hold the handle.
template <typename T>
void storeAt(std::vector<T>& table, uint16_t idx, T value) {
  if (table.size() <= idx) {
    table.resize(idx + 1u);
  }
  table[idx] = std::move(value);
}

void applySampler(uint32_t sampler, bool hasMips) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode((sampler & BGFX_SAMPLER_U_MASK) >> BGFX_SAMPLER_U_SHIFT));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode((sampler & BGFX_SAMPLER_V_MASK) >> BGFX_SAMPLER_V_SHIFT));
  bool minPoint = sampler & BGFX_SAMPLER_MIN_POINT;
  bool mipPoint = sampler & BGFX_SAMPLER_MIP_POINT;
  GLint minFilter = minPoint ? GL_NEAREST : GL_LINEAR;
  if (hasMips) {
    minFilter = minPoint ? (mipPoint ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_LINEAR)
                         : (mipPoint ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, (sampler & BGFX_SAMPLER_MAG_POINT) ? GL_NEAREST : GL_LINEAR);
}

// A rectangle of window pixels counted from the top left; empty when it
// has no width or no height.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x0 >= x1 || y0 >= y1; }
  void add(const PixelBox& o) {
    if (o.empty()) {
      return;
    }
    if (empty()) {
      *this = o;
      return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
  PixelBox clipped(const PixelBox& o) const {
    return PixelBox{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool operator==(const PixelBox& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
  int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
  bool meets(const PixelBox& o) const { return !clipped(o).empty(); }
};

// At most this many separate rectangles make up the part of a frame drawn
// again; past them the two whose union grows least are joined.
constexpr size_t kMaxParts = 4;

// Disjoint rectangles covering `boxes`, at most kMaxParts of them: boxes
// that meet are joined (a draw drawn in two of them would blend twice where
// they overlap), and so are boxes whose union costs hardly more than they do
// apart (each rectangle draws every draw it meets once more): at most a
// 64 x 64 tile more, or a 64th of the window when that is less.
// Past kMaxBoxesApart changed boxes (the joining takes time growing with the
// cube of their number) they make one part.
std::vector<PixelBox> disjointParts(std::vector<PixelBox> boxes, int64_t windowPixels) {
  constexpr size_t kMaxBoxesApart = 32;
  const int64_t joinSlack = std::min<int64_t>(64 * 64, windowPixels / 64);
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return b.empty(); }), boxes.end());
  if (boxes.size() > kMaxBoxesApart) {
    PixelBox all;
    for (const PixelBox& b : boxes) {
      all.add(b);
    }
    return {all};
  }
  for (bool joined = true; joined;) {
    joined = false;
    size_t bestA = 0, bestB = 0;
    int64_t bestGrowth = INT64_MAX;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        PixelBox both = boxes[a];
        both.add(boxes[b]);
        const int64_t growth = both.area() - boxes[a].area() - boxes[b].area();
        if (boxes[a].meets(boxes[b]) || growth <= joinSlack) {
          boxes[a] = both;
          boxes.erase(boxes.begin() + long(b));
          joined = true;
          break;
        }
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
      if (joined) {
        break;
      }
    }
    if (!joined && boxes.size() > kMaxParts) {
      boxes[bestA].add(boxes[bestB]);
      boxes.erase(boxes.begin() + long(bestB));
      joined = true;
    }
  }
  return boxes;
}

PixelBox boxOf(const Rect& r) { return PixelBox{r.x, r.y, r.x + r.width, r.y + r.height}; }

// What decides the picture of a frame drawn into the window: its views, and
// draw by draw its fields with its vertices, indices and uniform values by
// content (not by where they lie in the frame's memory, which moves when an
// earlier draw grows), field by field with no padding bytes, so that a draw
// of two frames is compared with one memcmp. Beside each draw, the window
// pixels it can touch.
class FrameRecord {
 public:
  void clear() {
    views_.clear();
    draws_.clear();
    drawEnds_.clear();
    hashes_.clear();
    boxes.clear();
  }
  template <typename T>
  void add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    append(draws_, &value, sizeof value);
  }
  void addBytes(const void* data, size_t size) { append(draws_, data, size); }
  void endDraw(const PixelBox& box) {
    const size_t begin = drawEnds_.empty() ? 0 : drawEnds_.back();
    hashes_.push_back(std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(draws_.data()) + begin, draws_.size() - begin)));
    drawEnds_.push_back(draws_.size());
    boxes.push_back(box);
  }
  void addView(const View& view) {
    const auto put = [this](const auto& value) { append(views_, &value, sizeof value); };
    put(view.clearFlags);
    put(view.clearRgba);
    put(view.clearDepth);
    put(view.clearStencil);
    put(view.rect.x);
    put(view.rect.y);
    put(view.rect.width);
    put(view.rect.height);
    put(view.frameBuffer.idx);
  }
  size_t drawCount() const { return drawEnds_.size(); }
  bool sameViews(const FrameRecord& other) const { return views_ == other.views_; }
  // Whether draw `i` of this record draws the same as draw `j` of the other.
  bool sameDraw(size_t i, const FrameRecord& other, size_t j) const {
    if (hashes_[i] != other.hashes_[j]) {
      return false;
    }
    const size_t begin = i ? drawEnds_[i - 1] : 0, otherBegin = j ? other.drawEnds_[j - 1] : 0;
    const size_t size = drawEnds_[i] - begin;
    return size == other.drawEnds_[j] - otherBegin &&
           std::memcmp(draws_.data() + begin, other.draws_.data() + otherBegin, size) == 0;
  }
  void swap(FrameRecord& other) {
    views_.swap(other.views_);
    draws_.swap(other.draws_);
    drawEnds_.swap(other.drawEnds_);
    hashes_.swap(other.hashes_);
    boxes.swap(other.boxes);
  }

  std::vector<PixelBox> boxes;  // by draw: where it can touch the window

 private:
  static void append(std::vector<uint8_t>& bytes, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }

  std::vector<uint8_t> views_;
  std::vector<uint8_t> draws_;
  std::vector<size_t> drawEnds_;
  std::vector<size_t> hashes_;  // by draw: of its bytes, to tell most differing draws apart at once
};

// Pairs the draws of two frames that draw the same, in the order both draw
// them (a longest common run, after the common start and end): a draw
// added or taken away then leaves the draws after it paired. Answers, by
// draw of each record, whether it is paired.
void pairDraws(const FrameRecord& now, const FrameRecord& shown, std::vector<bool>* nowPaired,
               std::vector<bool>* shownPaired) {
  const size_t n = now.drawCount(), m = shown.drawCount();
  nowPaired->assign(n, false);
  shownPaired->assign(m, false);
  size_t head = 0;
  while (head < n && head < m && now.sameDraw(head, shown, head)) {
    (*nowPaired)[head] = (*shownPaired)[head] = true;
    ++head;
  }
  size_t tail = 0;
  while (tail < n - head && tail < m - head && now.sameDraw(n - 1 - tail, shown, m - 1 - tail)) {
    (*nowPaired)[n - 1 - tail] = (*shownPaired)[m - 1 - tail] = true;
    ++tail;
  }
  // Between them, a longest common subsequence while the table stays small;
  // past that, the draws between are left unpaired (drawn again).
  const size_t rows = n - head - tail, cols = m - head - tail;
  constexpr size_t kMaxCells = size_t(1) << 18;
  if (rows == 0 || cols == 0 || (rows + 1) * (cols + 1) > kMaxCells) {
    return;
  }
  // lengths[r][c]: the longest common run of now's draws from head + r and
  // shown's from head + c.
  std::vector<uint32_t> lengths((rows + 1) * (cols + 1), 0);
  const auto at = [&](size_t r, size_t c) -> uint32_t& { return lengths[r * (cols + 1) + c]; };
  for (size_t r = rows; r-- > 0;) {
    for (size_t c = cols; c-- > 0;) {
      at(r, c) = now.sameDraw(head + r, shown, head + c) ? at(r + 1, c + 1) + 1
                                                         : std::max(at(r + 1, c), at(r, c + 1));
    }
  }
  for (size_t r = 0, c = 0; r < rows && c < cols;) {
    if (at(r, c) == at(r + 1, c + 1) + 1 && now.sameDraw(head + r, shown, head + c)) {
      (*nowPaired)[head + r] = (*shownPaired)[head + c] = true;
      ++r;
      ++c;
    } else if (at(r + 1, c) >= at(r, c + 1)) {
      ++r;
    } else {
      ++c;
    }
  }
}

// Vertices a draw reads from its first: its count, or as far as its
// indices reach beyond it.
uint32_t usedVertices(const Frame& frame, const Draw& d) {
  uint32_t used = d.numVertices;
  if (d.hasIndices && d.numVertices) {
    const size_t begin = std::min<size_t>(d.firstIndex, frame.indexCount);
    const size_t end = std::min<size_t>(begin + d.numIndices, frame.indexCount);
    for (size_t i = begin; i < end; ++i) {
      used = std::max<uint32_t>(used, uint32_t(frame.indexMemory[i]) + 1);
    }
  }
  return used;
}

// `vertices`: the draw's used vertices (usedVertices).
void addDraw(FrameRecord& s, const Frame& frame, const Draw& d, uint32_t vertices) {
  s.add(d.view);
  s.add(d.program.idx);
  s.add(d.state);
  s.addBytes(d.transform, sizeof d.transform);
  s.add(d.hasScissor);
  if (d.hasScissor) {
    s.add(d.scissor.x);
    s.add(d.scissor.y);
    s.add(d.scissor.width);
    s.add(d.scissor.height);
  }
  for (const VertexLayout::Attribute& a : d.layout.attributes) {
    s.add(a.num);
    s.add(a.type);
    s.add(a.normalized);
    s.add(a.offset);
  }
  s.add(d.layout.stride);
  s.add(d.numVertices);
  const size_t vertexBegin = std::min<size_t>(d.vertexByteOffset, frame.vertexBytes);
  const size_t vertexEnd =
      std::min<size_t>(vertexBegin + size_t(vertices) * d.layout.stride, frame.vertexBytes);
  s.addBytes(frame.vertexMemory + vertexBegin, vertexEnd - vertexBegin);
  s.add(d.hasIndices);
  if (d.hasIndices) {
    const size_t indexBegin = std::min<size_t>(d.firstIndex, frame.indexCount);
    const size_t indexEnd = std::min<size_t>(indexBegin + d.numIndices, frame.indexCount);
    s.add(d.numIndices);
    s.addBytes(frame.indexMemory + indexBegin, (indexEnd - indexBegin) * sizeof(uint16_t));
  }
  for (const TextureBinding& t : d.textures) {
    s.add(t.sampler.idx);
    s.add(t.handle.idx);
    s.add(t.flags);
  }
  for (uint32_t i = d.uniformBegin; i < d.uniformEnd && i < frame.uniformValues.size(); ++i) {
    const UniformValue& v = frame.uniformValues[i];
    const UniformDesc* desc = uniformDesc(v.handle);
    s.add(v.handle.idx);
    s.add(v.num);
    const size_t begin = std::min<size_t>(v.offset, frame.uniformData.size());
    const size_t end = std::min<size_t>(begin + size_t(v.num) * (desc ? uniformFloats(desc->type) : 0),
                                        frame.uniformData.size());
    s.addBytes(frame.uniformData.data() + begin, (end - begin) * sizeof(float));
  }
  s.add(d.stencil.enabled);
  s.add(d.stencil.func);
  s.add(d.stencil.ref);
  s.add(d.stencil.frontPass);
  s.add(d.stencil.backPass);
}

class RendererContextGL final : public RendererContextI {
 public:
  ~RendererContextGL() override {
    SDL_DelEventWatch(&RendererContextGL::watchWindow, this);
    if (context_) {
      SDL_GL_MakeCurrent(window_, context_);
      destroyPictureTarget();
      for (GLProgram& program : programs_) {
        if (program.id) {
          glDeleteProgram(program.id);
        }
      }
      for (GLuint shader : shaders_) {
        if (shader) {
          glDeleteShader(shader);
        }
      }
      for (GLFrameBuffer& fb : frameBuffers_) {
        if (fb.id) {
          glDeleteFramebuffers(1, &fb.id);
        }
      }
      if (buffers_[0]) {
        glDeleteBuffers(2, buffers_);
      }
      for (GLuint texture : textures_) {
        if (texture) {
          glDeleteTextures(1, &texture);
        }
      }
      if (vertexArray_) {
        glDeleteVertexArrays(1, &vertexArray_);
      }
      SDL_GL_DeleteContext(context_);
    }
  }

  bool create(const Init& init) {
    window_ = static_cast<SDL_Window*>(init.platformData.nwh);
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL)) {
      BGFX_TRACE("OpenGL: window %p was not created for OpenGL", static_cast<void*>(window_));
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    context_ = SDL_GL_CreateContext(window_);
    int stencilBits = 0;
    if (context_ && SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits) == 0 && stencilBits == 0) {
      BGFX_TRACE("OpenGL: the window has no stencil buffer; stencilled draws fill their whole cover");
    }
    if (!context_) {
      BGFX_TRACE("OpenGL: SDL_GL_CreateContext failed: %s", SDL_GetError());
      return false;
    }
    BGFX_TRACE("OpenGL: %s, %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // A core profile draws nothing without a bound vertex array object.
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    reset(init.resolution);
    SDL_AddEventWatch(&RendererContextGL::watchWindow, this);
    return true;
  }

  RendererType::Enum getRendererType() const override { return RendererType::OpenGL; }

  void reset(const Resolution& resolution) override {
    makeCurrent();
    resourcesChanged();
    width_ = resolution.width;
    height_ = resolution.height;
    if (SDL_GL_SetSwapInterval((resolution.reset & BGFX_RESET_VSYNC) ? 1 : 0) != 0) {
      BGFX_TRACE("OpenGL: swap interval not set: %s", SDL_GetError());
    }
    destroyPictureTarget();
    createPictureTarget(msaaSamples(resolution.reset));
  }

  bool setPlatformData(const PlatformData& data) override {
    SDL_Window* window = static_cast<SDL_Window*>(data.nwh);
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
      return false;
    }
    if (SDL_GL_MakeCurrent(window, context_) != 0) {
      BGFX_TRACE("OpenGL: SDL_GL_MakeCurrent failed: %s", SDL_GetError());
      return false;
    }
    window_ = window;
    resourcesChanged();
    return true;
  }

  void forgetPicture() override { resourcesChanged(); }

  Presented submit(const Frame& frame, uint64_t* partPixels, bool* fromBase) override {
    makeCurrent();
    std::vector<PixelBox> parts;
    const Presented plan = planFrame(frame, &parts);
    if (plan == Presented::Unchanged) {
      if (buildBase_) {
        // Not drawn: the base waits for a frame that draws.
        baseDraws_ = 0;
      }
      // The window keeps the picture. Reads of the back buffer find it only
      // where a swap keeps that buffer (Mesa's software driver does: the
      // tests' screenshots rely on it); no code of the program reads it.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return plan;
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertexBytes), frame.vertexBytes ? frame.vertexMemory : nullptr,
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(frame.indexCount) * 2,
                 frame.indexCount ? frame.indexMemory : nullptr, GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (buildBase_) {
      drawBase(frame);
    }
    *fromBase = frameBaseDraws_ > 0;
    // The parts are disjoint: each is drawn on its own, and no pixel twice.
    // Only draws that test the stencil read it (a clear of the whole
    // window's costs a millisecond on a software renderer).
    if (std::any_of(frame.draws.begin(), frame.draws.end(), [](const Draw& d) { return d.stencil.enabled; })) {
      clearBackBufferStencil();
    }
    if (plan == Presented::InPart) {
      for (const PixelBox& part : parts) {
        part_ = part;
        drawViews(frame);
        *partPixels += uint64_t(part.area());
      }
    } else {
      part_.reset();
      drawViews(frame);
    }
    part_.reset();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(0);
    if (pictureFramebuffer_) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer_);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, GLint(width_), GLint(height_), 0, 0, GLint(width_), GLint(height_),
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
    keepShown();
    return plan;
  }

  void updateTexture(TextureHandle handle, const TextureInfo& info, uint8_t mip, const Rect& rect,
                     const uint8_t* data, uint32_t pitch) override {
    resourcesChanged();
    const GLFormat& f = s_glFormats[info.format];
    if (handle.idx >= textures_.size() || !textures_[handle.idx] || isCompressed(info.format)) {
      BGFX_TRACE("OpenGL: texture %u cannot be updated", handle.idx);
      return;
    }
    makeCurrent();
    glBindTexture(GL_TEXTURE_2D, textures_[handle.idx]);
    uint32_t bytesPerPixel = info.bitsPerPixel / 8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(bytesPerPixel ? pitch / bytesPerPixel : 0));
    glTexSubImage2D(GL_TEXTURE_2D, mip, rect.x, rect.y, rect.width, rect.height, f.format, f.type, data);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  bool createShader(ShaderHandle handle, ShaderStage stage, const std::string& source) override {
    resourcesChanged();
    makeCurrent();
    GLuint shader = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
      char log[1024] = {};
      glGetShaderInfoLog(shader, sizeof log, nullptr, log);
      BGFX_TRACE("OpenGL: shader does not compile: %s", log);
      glDeleteShader(shader);
      return false;
    }
    storeAt(shaders_, handle.idx, shader);
    return true;
  }

  void destroyShader(ShaderHandle handle) override {
    resourcesChanged();
    if (handle.idx < shaders_.size() && shaders_[handle.idx]) {
      makeCurrent();
      glDeleteShader(shaders_[handle.idx]);
      shaders_[handle.idx] = 0;
    }
  }

  bool createProgram(ProgramHandle handle, ShaderHandle vsh, ShaderHandle fsh) override {
    resourcesChanged();
    makeCurrent();
    GLuint program = glCreateProgram();
    glAttachShader(program, shaders_[vsh.idx]);
    glAttachShader(program, shaders_[fsh.idx]);
    for (GLuint i = 0; i < Attrib::Count; ++i) {
      glBindAttribLocation(program, i, kAttribNames[i]);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
      char log[1024] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      BGFX_TRACE("OpenGL: program does not link: %s", log);
      glDeleteProgram(program);
      return false;
    }
    glDetachShader(program, shaders_[vsh.idx]);
    glDetachShader(program, shaders_[fsh.idx]);
    storeAt(programs_, handle.idx, GLProgram{program, glGetUniformLocation(program, "u_modelViewProj"), {}});
    return true;
  }

  void destroyProgram(ProgramHandle handle) override {
    resourcesChanged();
    if (handle.idx < programs_.size() && programs_[handle.idx].id) {
      makeCurrent();
      glDeleteProgram(programs_[handle.idx].id);
      programs_[handle.idx] = GLProgram{};
    }
  }

  bool createFrameBuffer(FrameBufferHandle handle, uint8_t num, const TextureHandle* textures) override {
    resourcesChanged();
    TextureInfo info;
    if (!textureInfo(textures[0], &info, nullptr)) {
      return false;
    }
    makeCurrent();
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    for (uint8_t i = 0; i < num; ++i) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, textures_[textures[i].idx], 0);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      BGFX_TRACE("OpenGL: frame buffer incomplete (%#x)", status);
      glDeleteFramebuffers(1, &fb);
      return false;
    }
    storeAt(frameBuffers_, handle.idx, GLFrameBuffer{fb, info.width, info.height});
    return true;
  }

  void destroyFrameBuffer(FrameBufferHandle handle) override {
    resourcesChanged();
    if (handle.idx < frameBuffers_.size() && frameBuffers_[handle.idx].id) {
      makeCurrent();
      glDeleteFramebuffers(1, &frameBuffers_[handle.idx].id);
      frameBuffers_[handle.idx] = GLFrameBuffer{};
    }
  }

  bool createTexture(TextureHandle handle, const TextureInfo& info, uint64_t flags,
                     const TextureUpload& upload) override {
    resourcesChanged();
    const GLFormat& f = s_glFormats[info.format];
    if (f.internalFormat == 0) {
      BGFX_TRACE("OpenGL: texture format %d is not available", int(info.format));
      return false;
    }
    if (info.numLayers != 1) {
      BGFX_TRACE("OpenGL: texture arrays are not available");
      return false;
    }
    makeCurrent();
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    uint32_t offset = 0;
    for (uint8_t lod = 0; lod < info.numMips; ++lod) {
      GLsizei w = GLsizei(info.width >> lod ? info.width >> lod : 1);
      GLsizei h = GLsizei(info.height >> lod ? info.height >> lod : 1);
      uint32_t size = levelSize(info.format, uint32_t(w), uint32_t(h));
      const uint8_t* data = upload.data ? upload.data + offset : nullptr;
      if (isCompressed(info.format)) {
        // Compressed levels always need data: an empty texture gets zeros.
        std::vector<uint8_t> zeros(data ? 0 : size);
        glCompressedTexImage2D(GL_TEXTURE_2D, lod, f.internalFormat, w, h, 0, GLsizei(size),
                               data ? data : zeros.data());
      } else {
        glTexImage2D(GL_TEXTURE_2D, lod, GLint(f.internalFormat), w, h, 0, f.format, f.type, data);
      }
      offset += size;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, info.numMips - 1);
    applySampler(uint32_t(flags), info.numMips > 1);
    if (f.alphaOnly) {
      const GLint swizzle[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
      BGFX_TRACE("OpenGL: texture %ux%u of format %d not made (%#x)", info.width, info.height, int(info.format),
                 error);
      glDeleteTextures(1, &texture);
      return false;
    }
    storeAt(textures_, handle.idx, texture);
    return true;
  }

  void destroyTexture(TextureHandle handle) override {
    resourcesChanged();
    if (handle.idx < textures_.size() && textures_[handle.idx]) {
      makeCurrent();
      glDeleteTextures(1, &textures_[handle.idx]);
      textures_[handle.idx] = 0;
    }
  }

 private:
  // A texture, shader, program or target made, changed or gone, a new size
  // or window, or the window's picture lost: the next frame is drawn.
  void resourcesChanged() {
    shownValid_ = false;
    baseDraws_ = 0;
  }

  // A window uncovered or shown again may have lost its picture.
  static int watchWindow(void* self, SDL_Event* event) {
    auto* gl = static_cast<RendererContextGL*>(self);
    if (event->type == SDL_WINDOWEVENT && gl->window_ && event->window.windowID == SDL_GetWindowID(gl->window_)) {
      switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          gl->windowDamaged_.store(true);
          break;
        default:
          break;
      }
    }
    return 0;
  }

  // Whether the frame draws only into the window, starting with a full
  // clear of its colour: then its picture depends on nothing but the
  // frame and the resources, and an equal frame draws an equal picture.
  bool drawsWholeWindow(const Frame& frame) const {
    bool first = true;
    size_t next = 0;
    for (uint16_t id = 0; id < kMaxViews; ++id) {
      const View& view = frame.views[id];
      size_t end = next;
      while (end < frame.draws.size() && frame.draws[end].view == id) {
        ++end;
      }
      const bool active = view.clearFlags != BGFX_CLEAR_NONE || end != next;
      next = end;
      if (!active) {
        continue;
      }
      if (isValid(view.frameBuffer)) {
        return false;
      }
      if (first) {
        const Rect& r = view.rect;
        const bool whole = r.width == 0 || r.height == 0 ||
                           (r.x == 0 && r.y == 0 && r.width >= width_ && r.height >= height_);
        if (!(view.clearFlags & BGFX_CLEAR_COLOR) || !whole) {
          return false;
        }
        first = false;
      }
    }
    return !first;
  }

  // The window pixels a draw into a window view can touch: its vertices'
  // positions through the model-view-projection matrix (the back end's
  // shaders place `a_position` by `u_modelViewProj` and nothing else), a
  // pixel wider on each side, within the viewport and its scissor. The
  // whole viewport when the draw's shape cannot be told (lines, points, a
  // vertex behind the eye, positions not in floats). `vertices`: the
  // draw's used vertices (usedVertices).
  PixelBox drawBox(const Frame& frame, const Draw& d, uint32_t vertices, const View& view) const {
    const PixelBox window{0, 0, int(width_), int(height_)};
    const PixelBox viewport = view.rect.width && view.rect.height ? boxOf(view.rect) : window;
    PixelBox limit = viewport.clipped(window);
    if (d.hasScissor) {
      limit = limit.clipped(boxOf(d.scissor));
    }
    if (limit.empty() || d.numVertices == 0) {
      return PixelBox{};
    }
    const GLenum mode = primitiveMode(d.state);
    const VertexLayout::Attribute& position = d.layout.attributes[Attrib::Position];
    if ((mode != GL_TRIANGLES && mode != GL_TRIANGLE_STRIP) || d.program.idx >= programs_.size() ||
        programs_[d.program.idx].modelViewProj < 0 || position.type != AttribType::Float || position.num < 2 ||
        position.num > 3 || d.layout.stride == 0) {
      return limit;
    }
    const size_t first = size_t(d.vertexByteOffset) + position.offset;
    const size_t last = first + size_t(vertices - 1) * d.layout.stride;
    if (last + position.num * sizeof(float) > frame.vertexBytes) {
      return limit;
    }
    const float* m = d.transform;  // column-major, as GL takes it
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (uint32_t v = 0; v < vertices; ++v) {
      float p[3] = {0, 0, 0};
      std::memcpy(p, frame.vertexMemory + first + size_t(v) * d.layout.stride, position.num * sizeof(float));
      const float w = m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15];
      if (!(w > 1e-6f)) {
        return limit;
      }
      const float x = (m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12]) / w;
      const float y = (m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13]) / w;
      if (!std::isfinite(x) || !std::isfinite(y)) {
        return limit;
      }
      if (v == 0) {
        minX = maxX = x;
        minY = maxY = y;
      } else {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
    // Normalised device coordinates to window pixels (y grows downwards).
    const float vx = float(viewport.x0), vy = float(viewport.y0);
    const float vw = float(viewport.x1 - viewport.x0), vh = float(viewport.y1 - viewport.y0);
    const auto pixel = [](float value) { return int(std::clamp(value, -1e6f, 1e6f)); };
    const PixelBox box{pixel(std::floor(vx + (minX + 1) * 0.5f * vw)) - 1,
                       pixel(std::floor(vy + (1 - maxY) * 0.5f * vh)) - 1,
                       pixel(std::ceil(vx + (maxX + 1) * 0.5f * vw)) + 1,
                       pixel(std::ceil(vy + (1 - minY) * 0.5f * vh)) + 1};
    return box.clipped(limit);
  }

  // How the frame is to be presented: left as the window shows it, drawn
  // only within `parts` (disjoint rectangles where its draws differ from the
  // shown frame's: elsewhere the same draws touch the same pixels in the
  // same order), or drawn whole. Records the frame for keepShown.
  Presented planFrame(const Frame& frame, std::vector<PixelBox>* parts) {
    const bool damaged = windowDamaged_.exchange(false);
    record_.clear();
    recordComplete_ = false;
    frameBaseDraws_ = 0;
    buildBase_ = false;
    if (!drawsWholeWindow(frame)) {
      return Presented::Whole;
    }
    for (uint16_t id = 0; id < kMaxViews; ++id) {
      record_.addView(frame.views[id]);
    }
    for (const Draw& d : frame.draws) {
      const uint32_t vertices = usedVertices(frame, d);
      addDraw(record_, frame, d, vertices);
      record_.endDraw(drawBox(frame, d, vertices, frame.views[d.view]));
    }
    recordComplete_ = true;
    chooseBase(frame, damaged);
    if (!shownValid_ || damaged || !record_.sameViews(shown_)) {
      return Presented::Whole;
    }
    // Where a draw of either frame has no partner in the other, the
    // pixels it touches change.
    pairDraws(record_, shown_, &nowPaired_, &shownPaired_);
    std::vector<PixelBox> changed;
    for (size_t i = 0; i < record_.drawCount(); ++i) {
      if (!nowPaired_[i]) {
        changed.push_back(record_.boxes[i]);
      }
    }
    for (size_t i = 0; i < shown_.drawCount(); ++i) {
      if (!shownPaired_[i]) {
        changed.push_back(shown_.boxes[i]);
      }
    }
    *parts = disjointParts(std::move(changed), int64_t(width_) * height_);
    if (parts->empty()) {
      return Presented::Unchanged;
    }
    // Drawing in part keeps the rest of the picture: only a picture of our
    // own keeps it (a swapped back buffer need not).
    const PixelBox window{0, 0, int(width_), int(height_)};
    if (!pictureFramebuffer_ || std::any_of(parts->begin(), parts->end(),
                                            [&window](const PixelBox& p) { return p.clipped(window) == window; })) {
      return Presented::Whole;
    }
    return Presented::InPart;
  }

  // The frame's views and their draws in order, within the part while one
  // is set.
  void drawViews(const Frame& frame) {
    size_t next = 0;
    for (uint16_t id = 0; id < kMaxViews; ++id) {
      const View& view = frame.views[id];
      size_t end = next;
      while (end < frame.draws.size() && frame.draws[end].view == id) {
        ++end;
      }
      if (view.clearFlags == BGFX_CLEAR_NONE && end == next) {
        continue;
      }
      uint32_t targetHeight = bindTarget(view.frameBuffer);
      // The base stands for the first view's colour clear and its first
      // draws.
      const bool fromBase = frameBaseDraws_ > 0 && next == 0 && end >= frameBaseDraws_;
      if (fromBase) {
        copyBase(targetHeight);
        View rest = view;
        rest.clearFlags &= uint16_t(~BGFX_CLEAR_COLOR);
        if (rest.clearFlags != BGFX_CLEAR_NONE) {
          clearView(rest, targetHeight);
        }
        next = frameBaseDraws_;
      } else if (view.clearFlags != BGFX_CLEAR_NONE) {
        clearView(view, targetHeight);
      }
      if (view.rect.width && view.rect.height) {
        glViewport(view.rect.x, GLint(targetHeight) - view.rect.y - view.rect.height, view.rect.width,
                   view.rect.height);
      }
      for (; next < end; ++next) {
        // In part, draws that cannot touch the part are left out.
        if (part_ && part_->clipped(record_.boxes[next]).empty()) {
          continue;
        }
        drawOne(frame, frame.draws[next], targetHeight);
      }
    }
  }

  // The base: the first draws of the frame that stayed the same over the
  // last frames (on the board, the landscape's layers and what stands on
  // them), drawn once into a picture of their own. A frame that starts with
  // the same draws copies it where it draws, instead of drawing each of
  // them again. Only the first view's draws without the stencil count:
  // the base holds colour alone. Decides for the recorded frame whether it
  // takes the base (`frameBaseDraws_`) and whether the base is drawn first
  // (`buildBase_`).
  void chooseBase(const Frame& frame, bool damaged) {
    frameBaseDraws_ = 0;
    buildBase_ = false;
    if (!pictureFramebuffer_ || damaged) {
      baseDraws_ = 0;
      return;
    }
    size_t eligible = 0;
    if (!frame.draws.empty()) {
      const uint16_t first = frame.draws.front().view;
      bool earlier = false;
      for (uint16_t id = 0; id < first; ++id) {
        earlier = earlier || frame.views[id].clearFlags != BGFX_CLEAR_NONE;
      }
      while (!earlier && eligible < frame.draws.size() && frame.draws[eligible].view == first &&
             !frame.draws[eligible].stencil.enabled) {
        ++eligible;
      }
    }
    if (baseDraws_ > 0 && baseDraws_ <= eligible && record_.sameViews(baseRecord_)) {
      size_t same = 0;
      while (same < baseDraws_ && record_.sameDraw(same, baseRecord_, same)) {
        ++same;
      }
      if (same == baseDraws_) {
        frameBaseDraws_ = baseDraws_;
        return;
      }
    }
    baseDraws_ = 0;
    // The draws this frame starts with as the shown one did.
    size_t head = 0;
    if (shownValid_ && record_.sameViews(shown_)) {
      while (head < eligible && head < shown_.drawCount() && record_.sameDraw(head, shown_, head)) {
        ++head;
      }
    }
    // A start kept for kBaseFrames frames on end, and covering the window
    // at least once over, makes the base.
    constexpr size_t kBaseFrames = 3;
    if (head >= candidateDraws_ && candidateDraws_ > 0) {
      ++candidateFrames_;
    } else {
      candidateDraws_ = head;
      candidateFrames_ = 0;
    }
    if (candidateFrames_ + 1 < kBaseFrames) {
      return;
    }
    int64_t covered = 0;
    for (size_t i = 0; i < candidateDraws_; ++i) {
      covered += record_.boxes[i].area();
    }
    if (covered < int64_t(width_) * height_) {
      // Too little to be worth a copy; look again from the next frame's start.
      candidateDraws_ = 0;
      return;
    }
    if (!baseFramebuffer_ && !createBaseTarget()) {
      return;
    }
    baseRecord_ = record_;
    baseDraws_ = frameBaseDraws_ = candidateDraws_;
    buildBase_ = true;
  }

  // The base's clear and draws, over the whole window.
  void drawBase(const Frame& frame) {
    const View& view = frame.views[frame.draws.front().view];
    glBindFramebuffer(GL_FRAMEBUFFER, baseFramebuffer_);
    targetWidth_ = width_;
    targetHeight_ = height_;
    glViewport(0, 0, GLsizei(width_), GLsizei(height_));
    part_.reset();
    clearView(view, height_);
    if (view.rect.width && view.rect.height) {
      glViewport(view.rect.x, GLint(height_) - view.rect.y - view.rect.height, view.rect.width, view.rect.height);
    }
    for (size_t i = 0; i < frameBaseDraws_; ++i) {
      drawOne(frame, frame.draws[i], height_);
    }
  }

  // The base copied into the picture, within the part while one is set.
  void copyBase(uint32_t targetHeight) {
    PixelBox box{0, 0, int(width_), int(height_)};
    if (part_) {
      box = box.clipped(*part_);
    }
    if (box.empty()) {
      return;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, baseFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer_);
    const GLint y0 = GLint(targetHeight) - box.y1, y1 = GLint(targetHeight) - box.y0;
    glBlitFramebuffer(box.x0, y0, box.x1, y1, box.x0, y0, box.x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
  }

  // Remembers the frame just drawn as the window's picture.
  void keepShown() {
    if (!recordComplete_) {
      shownValid_ = false;
      return;
    }
    recordComplete_ = false;
    shown_.swap(record_);
    shownValid_ = true;
  }

  void makeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) {
      SDL_GL_MakeCurrent(window_, context_);
    }
  }

  // Draws that use the stencil count on a zero back-buffer stencil.
  void clearBackBufferStencil() {
    bindTarget(FrameBufferHandle{UINT16_MAX});
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  // Binds the view's target and answers its height.
  uint32_t bindTarget(FrameBufferHandle handle) {
    if (isValid(handle) && handle.idx < frameBuffers_.size() && frameBuffers_[handle.idx].id) {
      const GLFrameBuffer& fb = frameBuffers_[handle.idx];
      glBindFramebuffer(GL_FRAMEBUFFER, fb.id);
      targetWidth_ = fb.width;
      targetHeight_ = fb.height;
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
      targetWidth_ = width_;
      targetHeight_ = height_;
    }
    glViewport(0, 0, GLsizei(targetWidth_), GLsizei(targetHeight_));
    return targetHeight_;
  }

  void drawOne(const Frame& frame, const Draw& d, uint32_t targetHeight) {
    if (d.program.idx >= programs_.size() || !programs_[d.program.idx].id || d.numVertices == 0) {
      return;
    }
    GLProgram& program = programs_[d.program.idx];
    glUseProgram(program.id);
    if (program.modelViewProj >= 0) {
      glUniformMatrix4fv(program.modelViewProj, 1, GL_FALSE, d.transform);
    }
    for (uint32_t i = d.uniformBegin; i < d.uniformEnd; ++i) {
      const UniformValue& value = frame.uniformValues[i];
      GLint loc = program.location(value.handle);
      const UniformDesc* desc = uniformDesc(value.handle);
      if (loc < 0 || !desc) {
        continue;
      }
      const float* data = frame.uniformData.data() + value.offset;
      if (desc->type == UniformType::Mat4) {
        glUniformMatrix4fv(loc, value.num, GL_FALSE, data);
      } else if (desc->type == UniformType::Mat3) {
        glUniformMatrix3fv(loc, value.num, GL_FALSE, data);
      } else if (desc->type == UniformType::Vec4) {
        glUniform4fv(loc, value.num, data);
      }
    }
    for (uint8_t stage = 0; stage < kMaxTextureStages; ++stage) {
      const TextureBinding& t = d.textures[stage];
      if (!isValid(t.handle) || t.handle.idx >= textures_.size() || !textures_[t.handle.idx]) {
        continue;
      }
      glActiveTexture(GL_TEXTURE0 + stage);
      glBindTexture(GL_TEXTURE_2D, textures_[t.handle.idx]);
      if (t.flags != UINT32_MAX) {
        TextureInfo info;
        textureInfo(t.handle, &info, nullptr);
        applySampler(t.flags, info.numMips > 1);
      }
      GLint loc = program.location(t.sampler);
      if (loc >= 0) {
        glUniform1i(loc, stage);
      }
    }
    glActiveTexture(GL_TEXTURE0);
    uint64_t state = d.state;
    applyStencil(d.stencil);
    glColorMask((state & BGFX_STATE_WRITE_R) != 0, (state & BGFX_STATE_WRITE_G) != 0, (state & BGFX_STATE_WRITE_B) != 0,
                (state & BGFX_STATE_WRITE_A) != 0);
    uint32_t blend = uint32_t((state & BGFX_STATE_BLEND_MASK) >> BGFX_STATE_BLEND_SHIFT);
    if (blend) {
      uint32_t src = blend & 0xf, dst = (blend >> 4) & 0xf, srcA = (blend >> 8) & 0xf, dstA = (blend >> 12) & 0xf;
      if (srcA == 0 && dstA == 0) {
        srcA = src;
        dstA = dst;
      }
      glEnable(GL_BLEND);
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(blendFactor(src), blendFactor(dst), blendFactor(srcA), blendFactor(dstA));
    } else {
      glDisable(GL_BLEND);
    }
    if (part_) {
      // Drawn in part: within the part, and within the draw's own scissor.
      const PixelBox box = d.hasScissor ? part_->clipped(boxOf(d.scissor)) : *part_;
      if (box.empty()) {
        return;
      }
      glEnable(GL_SCISSOR_TEST);
      glScissor(box.x0, GLint(targetHeight) - box.y1, box.x1 - box.x0, box.y1 - box.y0);
    } else if (d.hasScissor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(d.scissor.x, GLint(targetHeight) - d.scissor.y - d.scissor.height, d.scissor.width, d.scissor.height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    for (GLuint a = 0; a < Attrib::Count; ++a) {
      const VertexLayout::Attribute& attribute = d.layout.attributes[a];
      if (attribute.num == 0) {
        glDisableVertexAttribArray(a);
        continue;
      }
      glEnableVertexAttribArray(a);
      uintptr_t offset = uintptr_t(d.vertexByteOffset) + attribute.offset;
      glVertexAttribPointer(a, attribute.num, attribute.type == AttribType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                            attribute.normalized ? GL_TRUE : GL_FALSE, d.layout.stride,
                            reinterpret_cast<const void*>(offset));
    }
    GLenum mode = primitiveMode(state);
    if (d.hasIndices) {
      glDrawElements(mode, GLsizei(d.numIndices), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(uintptr_t(d.firstIndex) * 2));
    } else {
      glDrawArrays(mode, 0, GLsizei(d.numVertices));
    }
  }

  void clearView(const View& view, uint32_t targetHeight) {
    GLint w = view.rect.width ? view.rect.width : GLint(targetWidth_);
    GLint h = view.rect.height ? view.rect.height : GLint(targetHeight);
    // View rectangles count from the top; GL counts from the bottom.
    PixelBox box{view.rect.x, view.rect.y, view.rect.x + w, view.rect.y + h};
    if (part_) {
      box = box.clipped(*part_);
      if (box.empty()) {
        return;
      }
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x0, GLint(targetHeight) - box.y1, box.x1 - box.x0, box.y1 - box.y0);
    GLbitfield mask = 0;
    if (view.clearFlags & BGFX_CLEAR_COLOR) {
      uint32_t c = view.clearRgba;
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glClearColor(float((c >> 24) & 0xff) / 255.0f, float((c >> 16) & 0xff) / 255.0f,
                   float((c >> 8) & 0xff) / 255.0f, float(c & 0xff) / 255.0f);
      mask |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearFlags & BGFX_CLEAR_DEPTH) {
      glDepthMask(GL_TRUE);
      glClearDepth(view.clearDepth);
      mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (view.clearFlags & BGFX_CLEAR_STENCIL) {
      glStencilMask(0xff);
      glClearStencil(view.clearStencil);
      mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
  }

  // Frames are drawn into a picture of our own that each frame copies (or,
  // multisampled, resolves) into the window's back buffer: it keeps the
  // picture between frames, so that a frame can be drawn only where it
  // differs. Without it, frames are drawn straight into the back buffer.
  void createPictureTarget(uint32_t samples) {
    if (width_ == 0 || height_ == 0) {
      return;
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    GLsizei count = GLsizei(samples) < maxSamples ? GLsizei(samples) : maxSamples;
    if (count < 2) {
      count = 0;
    }
    // The same channels as the window: a blend that reads the target's
    // alpha finds what it would find in the window.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alphaBits);
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenRenderbuffers(2, pictureRenderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, pictureRenderbuffers_[0]);
    pictureSamples_ = count;
    pictureFormat_ = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, pictureFormat_, GLsizei(width_), GLsizei(height_));
    glBindRenderbuffer(GL_RENDERBUFFER, pictureRenderbuffers_[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH24_STENCIL8, GLsizei(width_),
                                     GLsizei(height_));
    glGenFramebuffers(1, &pictureFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pictureRenderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              pictureRenderbuffers_[1]);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR) {
      BGFX_TRACE("OpenGL: picture target incomplete (%#x), drawing into the window", status);
      destroyPictureTarget();
    }
  }

  // The base: colour alone, as the picture has it (a copy between them
  // needs the same samples).
  bool createBaseTarget() {
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenRenderbuffers(1, &baseRenderbuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, baseRenderbuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, pictureSamples_, pictureFormat_, GLsizei(width_),
                                     GLsizei(height_));
    glGenFramebuffers(1, &baseFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, baseFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, baseRenderbuffer_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR) {
      BGFX_TRACE("OpenGL: base target incomplete (%#x), frames draw their start each time", status);
      destroyBaseTarget();
      return false;
    }
    return true;
  }

  void destroyBaseTarget() {
    if (baseFramebuffer_) {
      glDeleteFramebuffers(1, &baseFramebuffer_);
      baseFramebuffer_ = 0;
    }
    if (baseRenderbuffer_) {
      glDeleteRenderbuffers(1, &baseRenderbuffer_);
      baseRenderbuffer_ = 0;
    }
    baseDraws_ = 0;
  }

  void destroyPictureTarget() {
    destroyBaseTarget();
    if (pictureFramebuffer_) {
      glDeleteFramebuffers(1, &pictureFramebuffer_);
      glDeleteRenderbuffers(2, pictureRenderbuffers_);
      pictureFramebuffer_ = 0;
      pictureRenderbuffers_[0] = pictureRenderbuffers_[1] = 0;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint vertexArray_ = 0;
  GLuint pictureFramebuffer_ = 0;
  GLuint pictureRenderbuffers_[2] = {0, 0};
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  std::vector<GLuint> textures_;  // by texture handle; 0 when none
  std::vector<GLuint> shaders_;   // by shader handle
  std::vector<GLProgram> programs_;
  std::vector<GLFrameBuffer> frameBuffers_;
  GLuint buffers_[2] = {0, 0};  // the frame's vertices and indices
  uint32_t targetWidth_ = 0;
  uint32_t targetHeight_ = 0;
  // The frame the window shows, while it can be told again.
  FrameRecord record_;
  bool recordComplete_ = false;
  FrameRecord shown_;
  bool shownValid_ = false;
  std::vector<bool> nowPaired_, shownPaired_;  // by draw, kept for their room
  // While a frame is drawn in part: the part.
  std::optional<PixelBox> part_;
  GLsizei pictureSamples_ = 0;
  GLenum pictureFormat_ = GL_RGBA8;
  // The base (chooseBase): its target, the record of the frame it was
  // drawn from and the number of its draws (0: none); the start that the
  // last frames kept and for how many frames; what the frame under way
  // takes from it and whether it draws it.
  GLuint baseFramebuffer_ = 0;
  GLuint baseRenderbuffer_ = 0;
  FrameRecord baseRecord_;
  size_t baseDraws_ = 0;
  size_t candidateDraws_ = 0;
  size_t candidateFrames_ = 0;
  size_t frameBaseDraws_ = 0;
  bool buildBase_ = false;
  std::atomic<bool> windowDamaged_{false};
};

}  // namespace

std::unique_ptr<RendererContextI> rendererCreateGL(const Init& init) {
  auto renderer = std::make_unique<RendererContextGL>();
  if (!renderer->create(init)) {
    return nullptr;
  }
  return renderer;
}

}  // namespace bgfx
