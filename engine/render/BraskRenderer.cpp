#include "BraskRenderer.h"

#include "BraskUberShader.h"
#include "BraskVertex.h"
#include "s3eSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Brask {

namespace {

bgfx::VertexLayout BuildLayout(bool withZ) {
    bgfx::VertexLayout layout;
    layout.begin(bgfx::RendererType::Noop)
        .add(bgfx::Attrib::Position, withZ ? 3 : 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .end();
    return layout;
}

bgfx::VertexLayout s_layouts[2] = {BuildLayout(true), BuildLayout(false)};

const unsigned short kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

uint8_t Scale(unsigned channel, unsigned by) { return uint8_t(channel * by / 255); }

uint16_t ToU16(int v) { return uint16_t(std::clamp(v, 0, 0xFFFF)); }

// Maps an input coordinate (s, t) into the texture's four corners.
CIwFVec2 MapUV(const TextureData& texture, float s, float t) {
    const CIwFVec2* c = texture.uvs;
    if (texture.flags & TextureData::ROTATED)
        return CIwFVec2(c[0].x + t * (1 - s) * (c[3].x - c[0].x) + s * t * (c[2].x - c[1].x),
                        c[0].y + s * (1 - t) * (c[1].y - c[0].y) + s * t * (c[2].y - c[3].y));
    return CIwFVec2(c[0].x + s * (1 - t) * (c[1].x - c[0].x) + s * t * (c[2].x - c[3].x),
                    c[0].y + t * (1 - s) * (c[3].y - c[0].y) + s * t * (c[2].y - c[1].y));
}

template <typename Vertex>
void WriteVertices(const Renderer::DrawTarget& target, const Renderer::VertexSource& src, const RenderState& state) {
    const TextureData* texture = state.baseTexture.resolvePtr();
    const CIwFVec2* uvs = src.uvs;
    if (texture && !uvs)
        uvs = Renderer::rectUVs;
    const glm::mat4x3& m = state.model;
    Vertex* out = reinterpret_cast<Vertex*>(target.vertices);
    CIwColour single = state.color;
    if (src.colors && src.singleColor) {
        single = PremultiplyColour(src.colors[0]);
        if (state.blendMode == Video::BlendAddPremultiplied)
            single.a = 0;
    }
    for (size_t i = 0; i < src.count; ++i) {
        Vertex& v = out[i];
        float x = src.xs[i * src.xStride];
        float y = src.ys[i * src.yStride];
        float z = src.zs ? src.zs[i * src.zStride] : 0.0f;
        if constexpr (sizeof(Vertex) == sizeof(VertexPCT)) {
            v.x = m[0][0] * x + m[1][0] * y + m[2][0] * z + m[3][0] + state.offsetX;
            v.y = m[0][1] * x + m[1][1] * y + m[2][1] * z + m[3][1] + state.offsetY;
            v.z = m[0][2] * x + m[1][2] * y + m[2][2] * z + m[3][2];
        } else {
            v.x = m[0][0] * x + m[1][0] * y + m[3][0] + state.offsetX;
            v.y = m[0][1] * x + m[1][1] * y + m[3][1] + state.offsetY;
        }
        if (!src.colors || src.singleColor) {
            v.color = single;
        } else {
            const CIwColour& c = src.colors[i];
            v.color = CIwColour(Scale(Scale(c.r, c.a), state.color.r), Scale(Scale(c.g, c.a), state.color.g),
                                Scale(Scale(c.b, c.a), state.color.b), Scale(c.a, state.color.a));
        }
        if (texture) {
            CIwFVec2 uv = MapUV(*texture, uvs[i].x, uvs[i].y);
            v.u = uv.x;
            v.v = uv.y;
        } else {
            v.u = v.v = 0.0f;
        }
    }
    uint32_t base = *target.vertexCount;
    if (src.indices) {
        for (size_t i = 0; i < src.indexCount; ++i)
            target.indices[i] = uint16_t(src.indices[i] + base);
    } else {
        for (size_t i = 0; i < src.count; ++i)
            target.indices[i] = uint16_t(base + i);
    }
    *target.vertexCount += uint32_t(src.count);
    *target.indexCount += uint32_t(src.indices ? src.indexCount : src.count);
}

bool IsEmpty(uint32_t vertexCount, uint32_t indexCount) { return vertexCount == 0 || indexCount == 0; }

} // namespace

const unsigned Renderer::kOpenBatchLimit = 16;
const unsigned Renderer::kBatchRectLimit = 8;

const CIwFVec2 Renderer::rectUVs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const CIwFVec2 Renderer::rectUVsRot90[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
const CIwFVec2 Renderer::rectUVsRot180[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
const CIwFVec2 Renderer::rectUVsRot270[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

Renderer::~Renderer() {
    Cleanup();
    shaderManager.ReleaseShaders();
}

bool Renderer::Initialize() {
    s_layouts[0] = BuildLayout(true);
    s_layouts[1] = BuildLayout(false);
    bgfx::setDebug(BGFX_DEBUG_NONE);
    return true;
}

void Renderer::Terminate() { Cleanup(); }

// Empties the open batches as well as resetting the states: a batch kept
// would be submitted later with its state reset (no texture, identity
// transform) and with vertex blocks of a frame that has ended.
void Renderer::Cleanup() {
    BreakRecordings();
    if (batches.size() != kOpenBatchLimit)
        batches.resize(kOpenBatchLimit);
    for (Batch& b : batches) {
        b.state = RenderState();
        b.vertexCount = b.indexCount = 0;
    }
    firstOpen = openCount = 0;
    currentState = RenderState();
}

const bgfx::VertexLayout& Renderer::GetVertexLayout(uint32_t vertexType) { return s_layouts[vertexType == 1 ? 1 : 0]; }

// ---- Frames and views ----------------------------------------------------------------

void Renderer::Begin(Framebuffer* target) { Begin(target, CIwColour(0, 0, 0, 0)); }

void Renderer::Begin(Framebuffer* target, const CIwColour& color) {
    BreakRecordings();
    SubmitAllBatches();
    view = 0;
    viewCount = 0;
    depthSortedViews.clear();
    AddView(target, &color);
    bgfx::touch(0);
}

void Renderer::SetViewport(Framebuffer* target) {
    viewport[0] = 0;
    viewport[1] = 0;
    viewport[2] = target ? target->width : GetSurfaceWidth();
    viewport[3] = target ? target->height : GetSurfaceHeight();
}

uint16_t Renderer::AddView(Framebuffer* target, const CIwColour* color) {
    BreakRecordings();
    uint16_t id = viewCount++;
    SubmitAllBatches();
    view = id;
    if (depthSortedViews.size() <= id)
        depthSortedViews.resize(size_t(id) + 1, false);
    depthSortedViews[id] = true;
    viewSortsByDepth = true;
    renderTarget = target;
    SetViewport(target);
    bgfx::resetView(id);
    bgfx::setViewName(id, "Brask::Renderer");
    bgfx::setViewMode(id, bgfx::ViewMode::DepthAscending);
    bgfx::setViewFrameBuffer(id, target ? target->frameBuffer : bgfx::FrameBufferHandle BGFX_INVALID_HANDLE);
    bgfx::setViewRect(id, ToU16(viewport[0]), ToU16(viewport[1]), ToU16(viewport[2]), ToU16(viewport[3]));
    if (color) {
        clearColor = *color;
        uint32_t rgba = uint32_t(color->r) << 24 | uint32_t(color->g) << 16 | uint32_t(color->b) << 8 | color->a;
        bgfx::setViewClear(id, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, rgba, 1.0f, 0);
    }
    return id;
}

void Renderer::SetRenderTarget(Framebuffer* target) {
    BreakRecordings();
    SubmitAllBatches();
    if (target != renderTarget)
        AddView(target, nullptr);
}

uint16_t Renderer::AllocView() {
    BreakRecordings();
    uint16_t id = viewCount++;
    if (id < depthSortedViews.size())
        depthSortedViews[id] = false;
    return id;
}

void Renderer::SetExistingView(uint16_t viewId, Framebuffer* target) {
    BreakRecordings();
    SubmitAllBatches();
    view = viewId;
    viewSortsByDepth = viewId < depthSortedViews.size() && depthSortedViews[viewId];
    renderTarget = target;
    SetViewport(target);
}

void Renderer::DrawBatch() {
    BreakRecordings();
    SubmitAllBatches();
}

void Renderer::End() {
    BreakRecordings();
    SubmitAllBatches();
    scissorCacheHandle = 0xFFFF;
    lastDrawCalls = frameDrawCalls;
    maxDrawCalls = std::max(maxDrawCalls, lastDrawCalls);
    lastVertexCount = frameVertexCount;
    maxVertexCount = std::max(maxVertexCount, lastVertexCount);
    lastIndexCount = frameIndexCount;
    maxIndexCount = std::max(maxIndexCount, lastIndexCount);
    lastDroppedBatches = frameDroppedBatches;
    lastReplayedDraws = frameReplayedDraws;
    frameDrawCalls = frameVertexCount = frameIndexCount = frameDroppedBatches = frameReplayedDraws = 0;
    currentState = RenderState();
    ++framesEnded;
}

int Renderer::GetSurfaceWidth() const { return s3eSurfaceGetInt(S3E_SURFACE_WIDTH); }
int Renderer::GetSurfaceHeight() const { return s3eSurfaceGetInt(S3E_SURFACE_HEIGHT); }
int Renderer::GetScreenWidth() const { return s3eSurfaceGetInt(S3E_SURFACE_DEVICE_WIDTH); }
int Renderer::GetScreenHeight() const { return s3eSurfaceGetInt(S3E_SURFACE_DEVICE_HEIGHT); }

OskelRendererType Renderer::getRendererType() const {
    int type = (int)s3eSurfaceGetRendererType();
    return (type >= 0 && type <= OSKEL_RENDERER_VULKAN) ? (OskelRendererType)type : OSKEL_RENDERER_AUTO;
}

const CIwFVec2* Renderer::GetRectUVs(RendererUVRotationType type) {
    switch (type) {
    case UVRot90:
        return rectUVsRot90;
    case UVRot180:
        return rectUVsRot180;
    case UVRot270:
        return rectUVsRot270;
    default:
        return rectUVs;
    }
}

uint64_t Renderer::GetBgfxBlendMode(uint32_t mode) {
    switch (mode) {
    case BlendNormalPremultiplied:
        return BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_ONE, BGFX_STATE_BLEND_INV_SRC_ALPHA);
    case BlendAddPremultiplied:
        return BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_ONE, BGFX_STATE_BLEND_ONE);
    case BlendMultiplyPremultiplied:
    case BlendMultiply:
        return BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_DST_COLOR, BGFX_STATE_BLEND_INV_SRC_ALPHA);
    case BlendScreenPremultiplied:
    case BlendScreen:
        return BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_ONE, BGFX_STATE_BLEND_INV_SRC_COLOR);
    case BlendNormal:
        return BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_SRC_ALPHA, BGFX_STATE_BLEND_INV_SRC_ALPHA);
    case BlendAdd:
        return BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_SRC_ALPHA, BGFX_STATE_BLEND_ONE);
    default:
        return 0;
    }
}

// ---- Accepting a draw ---------------------------------------------------------------------

Renderer::ScreenBounds Renderer::ScreenBounds::Everything() {
    const float big = std::numeric_limits<float>::max();
    return ScreenBounds{-big, -big, big, big};
}

void Renderer::ScreenBounds::Add(const ScreenBounds& o) {
    if (o.Empty())
        return;
    if (Empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

Renderer::ScreenBounds Renderer::BoundsOf(const VertexSource& src, const RenderState& state) const {
    // A view of unknown size (a window that the platform did not open
    // reports no surface; the view then covers the whole back buffer) gets
    // its bounds in units of half the view, with a margin far below a pixel
    // that covers rounding only: triangles that do not overlap share no
    // sample, and DrawChecked gives lines bounds of everything there. Its
    // clip rectangle, in pixels, is left out: the bounds only grow.
    const bool sized = viewport[2] > 0 && viewport[3] > 0;
    const float width = sized ? float(viewport[2]) : 2.0f, height = sized ? float(viewport[3]) : 2.0f;
    const float margin = sized ? 1.0f : 1e-4f;
    const glm::mat4x3& m = state.model;
    const glm::mat4& pv = state.projView;
    const bool withZ = state.vertexType != 1;
    float lowX = std::numeric_limits<float>::max(), lowY = lowX;
    float highX = -lowX, highY = -lowX;
    for (size_t i = 0; i < src.count; ++i) {
        float x = src.xs[i * src.xStride];
        float y = src.ys[i * src.yStride];
        float z = src.zs ? src.zs[i * src.zStride] : 0.0f;
        // Where WriteVertices puts the vertex.
        glm::vec4 p(m[0][0] * x + m[1][0] * y + m[3][0] + state.offsetX,
                    m[0][1] * x + m[1][1] * y + m[3][1] + state.offsetY, 0.0f, 1.0f);
        if (withZ) {
            p.x += m[2][0] * z;
            p.y += m[2][1] * z;
            p.z = m[0][2] * x + m[1][2] * y + m[2][2] * z + m[3][2];
        }
        glm::vec4 c = pv * p;
        if (!(c.w > 1e-6f) || !std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.w))
            return ScreenBounds::Everything();
        float nx = c.x / c.w, ny = c.y / c.w;
        lowX = std::min(lowX, nx);
        highX = std::max(highX, nx);
        lowY = std::min(lowY, ny);
        highY = std::max(highY, ny);
    }
    // Normalised device coordinates to the view's pixels, y down; a pixel
    // of margin covers lines, points and multisampling at the edges.
    ScreenBounds out{viewport[0] + (lowX + 1.0f) * 0.5f * width - margin,
                     viewport[1] + (1.0f - highY) * 0.5f * height - margin,
                     viewport[0] + (highX + 1.0f) * 0.5f * width + margin,
                     viewport[1] + (1.0f - lowY) * 0.5f * height + margin};
    if (!std::isfinite(out.x0) || !std::isfinite(out.y0) || !std::isfinite(out.x1) || !std::isfinite(out.y1))
        return ScreenBounds::Everything();
    if (state.clipEnabled && sized) {
        const RectT<int>& r = state.clipRect;
        out.x0 = std::max(out.x0, float(r.x));
        out.y0 = std::max(out.y0, float(r.y));
        out.x1 = std::min(out.x1, float(r.x + r.width));
        out.y1 = std::min(out.y1, float(r.y + r.height));
    }
    return out;
}

namespace {

// Areas in doubles: the bounds of "everything" square past a float.
double Area(const Renderer::ScreenBounds& b) {
    return (double(b.x1) - double(b.x0)) * (double(b.y1) - double(b.y0));
}

Renderer::ScreenBounds Union(Renderer::ScreenBounds a, const Renderer::ScreenBounds& b) {
    a.Add(b);
    return a;
}

} // namespace

bool Renderer::BatchMeets(const Batch& batch, const ScreenBounds& bounds) {
    if (!batch.box.Meets(bounds))
        return false;
    for (const ScreenBounds& r : batch.rects)
        if (r.Meets(bounds))
            return true;
    return false;
}

// Keeps the batch's rectangles covering every pixel of its draws: a draw
// inside a rectangle or overlapping it so much that their union wastes no
// area widens that rectangle; else it gets a rectangle of its own while
// there is room; else it widens the rectangle whose union with it wastes
// the least area.
void Renderer::AddBounds(Batch& batch, const ScreenBounds& bounds) {
    if (bounds.Empty())
        return;
    // Inside a rectangle already: that rectangle (or an earlier one that
    // also holds it) wastes the least and stays as it is.
    for (const ScreenBounds& r : batch.rects)
        if (r.x0 <= bounds.x0 && r.y0 <= bounds.y0 && bounds.x1 <= r.x1 && bounds.y1 <= r.y1)
            return;
    batch.box.Add(bounds);
    ScreenBounds* best = nullptr;
    double bestWaste = 0;
    const double own = Area(bounds);
    for (ScreenBounds& r : batch.rects) {
        const double waste = Area(Union(r, bounds)) - Area(r) - own;
        if (!best || waste < bestWaste) {
            best = &r;
            bestWaste = waste;
        }
    }
    if (best && (bestWaste <= 0 || batch.rects.size() >= kBatchRectLimit)) {
        best->Add(bounds);
        return;
    }
    batch.rects.push_back(bounds);
}

bool Renderer::TransientRoom(const RenderState& state, unsigned a, unsigned c) const {
    const bgfx::VertexLayout& layout = GetVertexLayout(state.vertexType);
    return bgfx::getAvailTransientVertexBuffer(a, layout) >= a && bgfx::getAvailTransientIndexBuffer(c) >= c;
}

bool Renderer::PreDraw(PrimitiveType type, unsigned a, unsigned c, const ScreenBounds& bounds, DrawTarget* target) {
    // The caller writes the vertices itself: no recording sees them.
    BreakRecordings();
    return Accept(type, a, c, bounds, target);
}

bool Renderer::Accept(PrimitiveType type, unsigned a, unsigned c, const ScreenBounds& bounds, DrawTarget* target) {
    if (a == 0 || c == 0 || a > kMaxBatchVertices)
        return false;
    currentState.bgfxState = (currentState.bgfxState & ~BGFX_STATE_PT_MASK) | PTypeToBGFXMask(type);
    // A draw that could never be copied into this frame's transient memory
    // is refused now rather than dropped later with its batch.
    if (!TransientRoom(currentState, a, c))
        return false;
    Batch& chosen = ChooseBatch(currentState, type, a, c, bounds);
    const size_t stride = GetVertexLayout(chosen.state.vertexType).getStride();
    target->vertices = chosen.vertices.data() + size_t(chosen.vertexCount) * stride;
    target->indices = chosen.indices.data() + chosen.indexCount;
    target->vertexCount = &chosen.vertexCount;
    target->indexCount = &chosen.indexCount;
    return true;
}

Renderer::Batch& Renderer::ChooseBatch(const RenderState& state, PrimitiveType type, unsigned a, unsigned c,
                                       const ScreenBounds& bounds) {
    // A line strip never shares a batch: joined strips would connect.
    const bool alone = type == PrimLineStrip;

    Batch* chosen = nullptr;
    if (alone) {
        SubmitAllBatches();
    } else {
        // Newest first: join the first batch of this state, unless a batch
        // opened after it (and drawn after it) covers pixels of this draw.
        for (unsigned k = openCount; k-- > 0;) {
            Batch& b = OpenBatch(k);
            if (viewSortsByDepth && b.state.sortKey != state.sortKey)
                continue; // the view orders other layers by their sort key
            if (!b.sealed && b.vertexCount + a <= kMaxBatchVertices && !state.NeedsFlush(b.state)) {
                chosen = &b;
                break;
            }
            if (BatchMeets(b, bounds))
                break;
        }
    }
    if (!chosen) {
        if (batches.size() != kOpenBatchLimit)
            batches.resize(kOpenBatchLimit);
        if (openCount == kOpenBatchLimit)
            SubmitOldestBatch();
        chosen = &OpenBatch(openCount++);
        chosen->state = state;
        chosen->vertexCount = chosen->indexCount = 0;
        chosen->box = ScreenBounds();
        chosen->rects.clear();
        chosen->sealed = alone;
    }
    AddBounds(*chosen, bounds);
    const size_t stride = GetVertexLayout(chosen->state.vertexType).getStride();
    const size_t vertexBytes = (size_t(chosen->vertexCount) + a) * stride;
    if (chosen->vertices.size() < vertexBytes)
        chosen->vertices.resize(std::max(vertexBytes, chosen->vertices.size() * 2));
    const size_t indexTotal = size_t(chosen->indexCount) + c;
    if (chosen->indices.size() < indexTotal)
        chosen->indices.resize(std::max(indexTotal, chosen->indices.size() * 2));
    frameVertexCount += a;
    frameIndexCount += c;
    return *chosen;
}

// ---- Recorded draws ---------------------------------------------------------------------

void Renderer::DrawRecord::Clear() {
    states.clear();
    draws.clear();
    vertices.clear();
    indices.clear();
    textures.clear();
    runBounds.clear();
    complete = true;
}

void Renderer::BeginRecording(DrawRecord* record) {
    if (!record)
        return;
    record->Clear();
    recordings.push_back(record);
}

bool Renderer::EndRecording() {
    if (recordings.empty())
        return false;
    DrawRecord* record = recordings.back();
    recordings.pop_back();
    return record->complete;
}

void Renderer::BreakRecordings() {
    for (DrawRecord* record : recordings)
        record->complete = false;
}

void Renderer::Capture(const RenderState& state, PrimitiveType type, const ScreenBounds& bounds,
                       const uint8_t* vertices, uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                       uint32_t base) {
    const size_t stride = GetVertexLayout(state.vertexType).getStride();
    const size_t bytes = size_t(vertexCount) * stride;
    for (DrawRecord* record : recordings) {
        // Draws whose states would share a batch share one state: a
        // submission reads nothing that tells them apart. Their pictures
        // are told apart, for the check of their coordinates.
        if (record->states.empty() || state.NeedsFlush(record->states.back()) ||
            !(state.baseTexture == record->states.back().baseTexture)) {
            record->states.push_back(state);
            if (const TextureData* texture = state.baseTexture.resolvePtr()) {
                DrawRecord::TextureUse use{state.baseTexture, texture->flags, {}};
                std::copy(texture->uvs, texture->uvs + 4, use.uvs);
                record->textures.push_back(use);
            }
        }
        DrawRecord::Draw draw{uint32_t(record->states.size() - 1), type, bounds, uint32_t(record->vertices.size()),
                              vertexCount, uint32_t(record->indices.size()), indexCount};
        record->draws.push_back(draw);
        record->vertices.insert(record->vertices.end(), vertices, vertices + bytes);
        // Kept as if the record's vertices of this size were one array
        // (modulo 2^16, as a batch never holds more): the draws of a run
        // then move into a batch by one offset.
        const uint16_t offset = uint16_t(draw.vertexByte / stride - base);
        const size_t first = record->indices.size();
        record->indices.resize(first + indexCount);
        for (uint32_t i = 0; i < indexCount; ++i)
            record->indices[first + i] = uint16_t(indices[i] + offset);
    }
}

namespace {

bool SameRects(const Renderer::ScreenBounds& boxA, const std::vector<Renderer::ScreenBounds>& a,
               const Renderer::ScreenBounds& boxB, const std::vector<Renderer::ScreenBounds>& b) {
    return std::memcmp(&boxA, &boxB, sizeof boxA) == 0 && a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

} // namespace

void Renderer::AddRunBounds(Batch& batch, const DrawRecord& record, size_t from, size_t to, size_t& memoAt) {
    // A short run is cheaper to add than to look up.
    constexpr size_t kShortRun = 4;
    if (to - from < kShortRun) {
        for (size_t i = from; i < to; ++i)
            AddBounds(batch, record.draws[i].bounds);
        return;
    }
    std::vector<DrawRecord::RunBounds>& memo = record.runBounds;
    while (memoAt < memo.size() && memo[memoAt].firstDraw < from)
        ++memoAt;
    const bool known = memoAt < memo.size() && memo[memoAt].firstDraw == from;
    if (known) {
        DrawRecord::RunBounds& run = memo[memoAt];
        if (run.drawCount == to - from && SameRects(run.boxBefore, run.before, batch.box, batch.rects)) {
            batch.box = run.boxAfter;
            batch.rects = run.after;
            return;
        }
    }
    DrawRecord::RunBounds run;
    run.firstDraw = uint32_t(from);
    run.drawCount = uint32_t(to - from);
    run.boxBefore = batch.box;
    run.before = batch.rects;
    for (size_t i = from; i < to; ++i)
        AddBounds(batch, record.draws[i].bounds);
    run.boxAfter = batch.box;
    run.after = batch.rects;
    // Replays that split the draws otherwise leave entries behind: a list
    // longer than the draws starts again.
    if (memo.size() > record.draws.size()) {
        memo.clear();
        memoAt = 0;
    }
    if (known)
        memo[memoAt] = std::move(run);
    else
        memo.insert(memo.begin() + long(std::min(memoAt, memo.size())), std::move(run));
}

void Renderer::AppendRecorded(Batch& batch, const DrawRecord& record, size_t from, size_t to) {
    const RenderState& state = record.states[record.draws[from].state];
    const size_t stride = GetVertexLayout(batch.state.vertexType).getStride();
    const DrawRecord::Draw& first = record.draws[from];
    const DrawRecord::Draw& final = record.draws[to - 1];
    const uint32_t vertexCount = uint32_t((final.vertexByte - first.vertexByte) / stride) + final.vertexCount;
    const uint32_t indexCount = final.index + final.indexCount - first.index;
    const uint32_t base = batch.vertexCount;
    uint8_t* vertices = batch.vertices.data() + size_t(base) * stride;
    uint16_t* indices = batch.indices.data() + batch.indexCount;
    std::memcpy(vertices, record.vertices.data() + first.vertexByte, size_t(vertexCount) * stride);
    // The run's vertices are one array in the record: one offset moves
    // all its indices (modulo 2^16; every result lies in the batch).
    const uint16_t offset = uint16_t(base - first.vertexByte / stride);
    const uint16_t* in = record.indices.data() + first.index;
    for (uint32_t k = 0; k < indexCount; ++k)
        indices[k] = uint16_t(in[k] + offset);
    if (!recordings.empty()) {
        for (size_t i = from; i < to; ++i) {
            const DrawRecord::Draw& draw = record.draws[i];
            const uint32_t drawBase = base + uint32_t((draw.vertexByte - first.vertexByte) / stride);
            Capture(state, draw.type, draw.bounds, vertices + (draw.vertexByte - first.vertexByte), draw.vertexCount,
                    indices + (draw.index - first.index), draw.indexCount, drawBase);
        }
    }
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    frameReplayedDraws += uint32_t(to - from);
}

bool Renderer::Replay(const DrawRecord& record) {
    if (!record.complete)
        return false;
    for (const DrawRecord::TextureUse& use : record.textures) {
        const TextureData* texture = use.ref.resolvePtr();
        if (!texture || texture->flags != use.flags)
            return false;
        for (int i = 0; i < 4; ++i)
            if (std::memcmp(&texture->uvs[i], &use.uvs[i], sizeof use.uvs[i]) != 0)
                return false;
    }
    // Consecutive draws of one state that land in the newest open batch
    // keep landing there: nothing newer can lie between. Such a run is
    // appended at once.
    Batch* last = nullptr;
    uint32_t lastState = UINT32_MAX;
    // The largest draw known to fit in the transient space left: only a
    // submission takes space, and joining the newest batch submits nothing.
    uint32_t fitVertices = 0, fitIndices = 0;
    size_t memoAt = 0;
    const size_t count = record.draws.size();
    for (size_t i = 0; i < count;) {
        const DrawRecord::Draw& draw = record.draws[i];
        const RenderState& state = record.states[draw.state];
        const bool joinsNewest = draw.state == lastState && last && openCount > 0 &&
                                 last == &OpenBatch(openCount - 1) && !last->sealed;
        if (!joinsNewest) {
            if (!TransientRoom(state, draw.vertexCount, draw.indexCount)) {
                // Refused, as the draw itself would be.
                BreakRecordings();
                last = nullptr;
                ++i;
                continue;
            }
            last = &ChooseBatch(state, draw.type, draw.vertexCount, draw.indexCount, draw.bounds);
            lastState = draw.state;
            fitVertices = fitIndices = 0; // it may have submitted
            AppendRecorded(*last, record, i, i + 1);
            ++i;
            continue;
        }
        size_t end = i;
        uint32_t vertexTotal = last->vertexCount, indexTotal = last->indexCount;
        while (end < count && record.draws[end].state == draw.state &&
               vertexTotal + record.draws[end].vertexCount <= kMaxBatchVertices) {
            const DrawRecord::Draw& next = record.draws[end];
            if (next.vertexCount > fitVertices || next.indexCount > fitIndices) {
                if (!TransientRoom(state, next.vertexCount, next.indexCount))
                    break;
                fitVertices = std::max(fitVertices, next.vertexCount);
                fitIndices = std::max(fitIndices, next.indexCount);
            }
            vertexTotal += next.vertexCount;
            indexTotal += next.indexCount;
            ++end;
        }
        if (end == i) {
            if (vertexTotal + draw.vertexCount > kMaxBatchVertices) {
                last = nullptr; // the batch is full: the draw chooses anew
                continue;
            }
            BreakRecordings();
            last = nullptr;
            ++i;
            continue;
        }
        AddRunBounds(*last, record, i, end, memoAt);
        const size_t stride = GetVertexLayout(last->state.vertexType).getStride();
        if (last->vertices.size() < size_t(vertexTotal) * stride)
            last->vertices.resize(std::max(size_t(vertexTotal) * stride, last->vertices.size() * 2));
        if (last->indices.size() < indexTotal)
            last->indices.resize(std::max(size_t(indexTotal), last->indices.size() * 2));
        frameVertexCount += vertexTotal - last->vertexCount;
        frameIndexCount += indexTotal - last->indexCount;
        AppendRecorded(*last, record, i, end);
        i = end;
    }
    return true;
}

// ---- Writing vertices ---------------------------------------------------------------------

void Renderer::SetVerticesPCT(const DrawTarget& target, const VertexSource& source) {
    WriteVertices<VertexPCT>(target, source, currentState);
}

void Renderer::SetVerticesP2CT(const DrawTarget& target, const VertexSource& source) {
    WriteVertices<VertexP2CT>(target, source, currentState);
}

void Renderer::DrawChecked(PrimitiveType type, const VertexSource& source) {
    if (source.count == 0 || source.count > kMaxBatchVertices)
        return;
    if (source.indices) {
        // An index past the draw's vertices would read another draw's.
        for (size_t i = 0; i < source.indexCount; ++i)
            if (source.indices[i] >= source.count)
                return;
    }
    unsigned indexCount = unsigned(source.indices ? source.indexCount : source.count);
    DrawTarget target;
    // Points may be wider than the margin of the bounds: they meet
    // everything; so do lines in a view of unknown size, whose bounds have
    // no pixel of margin.
    const bool sized = viewport[2] > 0 && viewport[3] > 0;
    // A program of the caller's own may place vertices its own way.
    const bool wide = type == PrimPoints || (!sized && (type == PrimLines || type == PrimLineStrip)) ||
                      currentState.shader;
    const ScreenBounds bounds = wide ? ScreenBounds::Everything() : BoundsOf(source, currentState);
    // A draw whose bounds lie outside the view, or that its clip rectangle
    // cuts away, would colour no pixel: it is dropped and opens no batch.
    // Only a view of known size drops anything: without one, what covers
    // the back buffer is not known, and a caller reading back what it drew
    // must get every draw.
    if (sized && !bounds.Meets(ScreenBounds{float(viewport[0]), float(viewport[1]),
                                            float(viewport[0] + viewport[2]), float(viewport[1] + viewport[3])}))
        return;
    if (!Accept(type, unsigned(source.count), indexCount, bounds, &target)) {
        BreakRecordings();
        return;
    }
    const uint32_t base = *target.vertexCount;
    if (currentState.vertexType == 1)
        SetVerticesP2CT(target, source);
    else
        SetVerticesPCT(target, source);
    if (!recordings.empty())
        Capture(currentState, type, bounds, target.vertices, uint32_t(source.count), target.indices, indexCount,
                base);
}

void Renderer::DrawPrimitive(PrimitiveType type, int vertexCount, const CIwFVec3* positions, const CIwFVec2* uvs,
                             const CIwColour* colors, bool singleColor, int indexCount, const unsigned short* indices) {
    if (vertexCount <= 0 || !positions || (indices && indexCount <= 0))
        return;
    // Without coordinates a texture maps by its four corners: only a quad
    // (or less) can use them.
    if (!uvs && vertexCount > 4 && currentState.baseTexture.resolvePtr())
        return;
    VertexSource source{&positions[0].x, 3,   &positions[0].y, 3,       &positions[0].z,   3,
                        size_t(vertexCount), uvs, colors, singleColor, indices, size_t(indices ? indexCount : 0)};
    DrawChecked(type, source);
}

void Renderer::DrawPrimitiveAdvanced(PrimitiveType type, const float* xs, size_t xStride, const float* ys,
                                     size_t yStride, const float* zs, size_t zStride, size_t vertexCount,
                                     const CIwFVec2* uvs, const CIwColour* colors, bool singleColor,
                                     const unsigned short* indices, size_t indexCount) {
    if (!xs || !ys || !indices || indexCount == 0)
        return;
    if (!uvs && currentState.baseTexture.resolvePtr())
        return;
    VertexSource source{xs, xStride, ys, yStride, zs, zStride, vertexCount, uvs, colors, singleColor, indices, indexCount};
    DrawChecked(type, source);
}

void Renderer::DrawQuad(const CIwFVec3* corners, const CIwFVec2* uvs, const CIwColour* colors, bool singleColor) {
    DrawPrimitive(PrimTriangles, 4, corners, uvs, colors, singleColor, 6, kQuadIndices);
}

void Renderer::DrawQuad(const CIwFVec2* corners, const CIwFVec2* uvs, const CIwColour* colors, bool singleColor) {
    if (!corners)
        return;
    DrawPrimitiveAdvanced(PrimTriangles, &corners[0].x, 2, &corners[0].y, 2, nullptr, 0, 4, uvs, colors, singleColor,
                          kQuadIndices, 6);
}

void Renderer::DrawTriangles(int count, const CIwFVec3* positions, const CIwFVec2* uvs, const CIwColour* colors,
                             bool singleColor, int indexCount, const unsigned short* indices) {
    DrawPrimitive(PrimTriangles, count, positions, uvs, colors, singleColor, indexCount, indices);
}

void Renderer::DrawLines(int count, const CIwFVec3* positions, const CIwColour* colors, bool singleColor,
                         int indexCount, const unsigned short* indices) {
    DrawPrimitive(PrimLines, count, positions, nullptr, colors, singleColor, indexCount, indices);
}

void Renderer::DrawLineStrip(int count, const CIwFVec3* positions, const CIwColour* colors, bool singleColor,
                             int indexCount, const unsigned short* indices) {
    DrawPrimitive(PrimLineStrip, count, positions, nullptr, colors, singleColor, indexCount, indices);
}

// ---- Submission ---------------------------------------------------------------------------

void Renderer::SubmitBGFXBatch(const RenderState& state, unsigned vertexCount, unsigned indexCount,
                               const bgfx::TransientVertexBuffer& vb, const bgfx::TransientIndexBuffer& ib) {
    if (vertexCount == 0 || indexCount == 0)
        return;
    bgfx::setTransform(&state.projView[0][0]);
    bgfx::setVertexBuffer(0, &vb, 0, vertexCount);
    bgfx::setIndexBuffer(&ib, 0, indexCount);
    ShaderProgramBGFX* program = state.shader;
    if (!program) {
        unsigned mask = ShaderManager::CreateUberShaderFlagsFromState(state);
        program = shaderManager.GetUberShader(mask);
        if (!program)
            program = shaderManager.CreateUberShader(mask);
    }
    bgfx::ProgramHandle handle = BGFX_INVALID_HANDLE;
    if (program) {
        program->SetUniforms(state);
        handle = program->program;
    }
    bgfx::setState(state.bgfxState | GetBgfxBlendMode(state.blendMode));
    if (state.clipEnabled) {
        const RectT<int>& r = state.clipRect;
        if (scissorCacheHandle != 0xFFFF && r.x == scissorCacheRect[0] && r.y == scissorCacheRect[1] &&
            r.width == scissorCacheRect[2] && r.height == scissorCacheRect[3]) {
            bgfx::setScissor(scissorCacheHandle);
        } else {
            scissorCacheRect[0] = r.x;
            scissorCacheRect[1] = r.y;
            scissorCacheRect[2] = r.width;
            scissorCacheRect[3] = r.height;
            scissorCacheHandle = bgfx::setScissor(ToU16(r.x), ToU16(r.y), ToU16(r.width), ToU16(r.height));
        }
    }
    uint32_t depth = uint32_t(state.sortKey) << 24 | (frameDrawCalls & 0xFFFFFF);
    bgfx::submit(view, handle, depth, BGFX_DISCARD_ALL);
    ++frameDrawCalls;
}

void Renderer::SubmitOldestBatch() {
    if (openCount == 0)
        return;
    Batch& batch = OpenBatch(0);
    firstOpen = (firstOpen + 1) % unsigned(batches.size());
    --openCount;
    const uint32_t vertexCount = batch.vertexCount, indexCount = batch.indexCount;
    batch.vertexCount = batch.indexCount = 0;
    if (IsEmpty(vertexCount, indexCount))
        return;
    const bgfx::VertexLayout& layout = GetVertexLayout(batch.state.vertexType);
    if (bgfx::getAvailTransientVertexBuffer(vertexCount, layout) < vertexCount ||
        bgfx::getAvailTransientIndexBuffer(indexCount) < indexCount) {
        // No room left this frame: the batch is dropped, and counted.
        ++frameDroppedBatches;
        return;
    }
    bgfx::TransientVertexBuffer vb;
    bgfx::TransientIndexBuffer ib;
    bgfx::allocTransientVertexBuffer(&vb, vertexCount, layout);
    bgfx::allocTransientIndexBuffer(&ib, indexCount);
    std::memcpy(vb.data, batch.vertices.data(), size_t(vertexCount) * layout.getStride());
    std::memcpy(ib.data, batch.indices.data(), size_t(indexCount) * sizeof(uint16_t));
    SubmitBGFXBatch(batch.state, vertexCount, indexCount, vb, ib);
}

void Renderer::SubmitAllBatches() {
    while (openCount > 0)
        SubmitOldestBatch();
    firstOpen = 0;
}

} // namespace Brask
