/*
 * Collects draws into two pending batches and hands them to bgfx as few submissions. A draw call
 * is checked, Accept picks a batch and reserves room in it, WriteVertices puts transformed
 * vertices there, and the batch goes out when a later draw cannot join it or the view changes.
 * Draws read currentState at the moment of the call. Open recordings also get a copy of each
 * finished draw, which Replay sends through Accept again. Begin opens a frame and End must close
 * it before bgfx moves on, because the primary batch lives in transient memory.
 */
#include "BraskRenderer.h"

#include "BraskUberShader.h"
#include "BraskVertex.h"
#include "s3eSurface.h"

#include <algorithm>
#include <cstring>

namespace Brask {

namespace {

// Has to match the vertex structs field for field, since WriteVertices writes them straight into
// the buffers: 12 + 4 + 8 = 24 bytes with z, 20 without.
bgfx::VertexLayout BuildLayout(bool withZ) {
    bgfx::VertexLayout layout;
    layout.begin(bgfx::RendererType::Noop)
        .add(bgfx::Attrib::Position, withZ ? 3 : 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::Color0, 4, bgfx::AttribType::Uint8, true)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .end();
    return layout;
}

// Indexed by GetVertexLayout: entry 1 is the one without z.
bgfx::VertexLayout s_layouts[2] = {BuildLayout(true), BuildLayout(false)};

// Two triangles sharing the diagonal from corner 0 to corner 2, so the four corners must run
// around the quad.
const unsigned short kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

uint8_t Scale(unsigned channel, unsigned by) { return uint8_t(channel * by / 255); }

// Clamps instead of wrapping: -5 becomes 0, where a plain cast would give 65531.
uint16_t ToU16(int v) { return uint16_t(std::clamp(v, 0, 0xFFFF)); }

// Maps an input coordinate (s, t) into the texture's four corners.
CIwFVec2 MapUV(const TextureData& texture, float s, float t) {
    // Corners 0 to 3 belong to (0,0), (1,0), (1,1) and (0,1). The formulas rely on the region
    // being axis-aligned. With u running from 0.25 to 0.75, s = 0.5 gives 0.5 for any t.
    const CIwFVec2* c = texture.uvs;
    // In a rotated region t runs along the texture's u and s along its v.
    if (texture.flags & TextureData::ROTATED)
        return CIwFVec2(c[0].x + t * (1 - s) * (c[3].x - c[0].x) + s * t * (c[2].x - c[1].x),
                        c[0].y + s * (1 - t) * (c[1].y - c[0].y) + s * t * (c[2].y - c[3].y));
    return CIwFVec2(c[0].x + s * (1 - t) * (c[1].x - c[0].x) + s * t * (c[2].x - c[3].x),
                    c[0].y + t * (1 - s) * (c[3].y - c[0].y) + s * t * (c[2].y - c[1].y));
}

// Applies model transform, offset and colour here on the CPU, which is what lets draws that differ
// in them share one batch. The target must come from an Accept made with the same state, so that
// the room and the vertex size are right. The batch counts move only at the end; a caller that
// needs the draw's first vertex number has to read it before.
template <typename Vertex>
void WriteVertices(const Renderer::DrawTarget& target, const Renderer::VertexSource& src, const RenderState& state) {
    const TextureData* texture = state.baseTexture.resolvePtr();
    const CIwFVec2* uvs = src.uvs;
    // This fallback has four entries, so the draw methods must keep larger textured draws without
    // coordinates from getting here.
    if (texture && !uvs)
        uvs = Renderer::rectUVs;
    const glm::mat4x3& m = state.model;
    Vertex* out = reinterpret_cast<Vertex*>(target.vertices);
    CIwColour single = state.color;
    // A single colour passed with the draw takes the place of the state's colour, while per-vertex
    // colours below are multiplied by it.
    if (src.colors && src.singleColor) {
        single = PremultiplyColour(src.colors[0]);
        // The additive mode also adds alpha, so the vertex brings none of its own.
        if (state.blendMode == Video::BlendAddPremultiplied)
            single.a = 0;
    }
    for (size_t i = 0; i < src.count; ++i) {
        Vertex& v = out[i];
        float x = src.xs[i * src.xStride];
        float y = src.ys[i * src.yStride];
        float z = src.zs ? src.zs[i * src.zStride] : 0.0f;
        // The two vertex types are told apart by size alone, so they must not become equally
        // large.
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
            // Premultiplied first, then scaled by the state: red 200 at alpha 128 gives 100, and a
            // state red of 128 makes that 50.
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
    // Indices arrive relative to the draw and are stored relative to the batch. For a quad joining
    // a batch of 4 vertices, 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
    uint32_t base = *target.vertexCount;
    if (src.indices) {
        for (size_t i = 0; i < src.indexCount; ++i)
            target.indices[i] = uint16_t(src.indices[i] + base);
    } else {
        // Without indices each vertex gets its own, because submissions are always indexed.
        for (size_t i = 0; i < src.count; ++i)
            target.indices[i] = uint16_t(base + i);
    }
    *target.vertexCount += uint32_t(src.count);
    *target.indexCount += uint32_t(src.indices ? src.indexCount : src.count);
}

bool IsEmpty(uint32_t vertexCount, uint32_t indexCount) { return vertexCount == 0 || indexCount == 0; }

} // namespace

const CIwFVec2 Renderer::rectUVs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Each turn is the plain ring of corners started at another one: entry i here is rectUVs[(i + 3) %
// 4].
const CIwFVec2 Renderer::rectUVsRot90[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
const CIwFVec2 Renderer::rectUVsRot180[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
const CIwFVec2 Renderer::rectUVsRot270[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

Renderer::~Renderer() {
    // The states hold shader pointers, so they are reset before the shaders are released.
    Cleanup();
    shaderManager.ReleaseShaders();
}

bool Renderer::Initialize() {
    s_layouts[0] = BuildLayout(true);
    s_layouts[1] = BuildLayout(false);
    bgfx::setDebug(BGFX_DEBUG_NONE);
    return true;
}

// The shaders stay until the destructor.
void Renderer::Terminate() { Cleanup(); }

// Empties both batches as well as resetting the states: a batch kept would
// be submitted later with its state reset (no texture, identity transform)
// and, the primary one, from transient memory of a frame that may have
// ended.
void Renderer::Cleanup() {
    BreakRecordings();
    primaryVertexCount = primaryIndexCount = 0;
    deferredVertexCount = deferredIndexCount = 0;
    primaryVertexBuffer = bgfx::TransientVertexBuffer();
    primaryIndexBuffer = bgfx::TransientIndexBuffer();
    primaryState = RenderState();
    deferredState = RenderState();
    currentState = RenderState();
}

// Any type other than 1 gets the layout with z.
const bgfx::VertexLayout& Renderer::GetVertexLayout(uint32_t vertexType) { return s_layouts[vertexType == 1 ? 1 : 0]; }

// ---- Frames and views ----------------------------------------------------------------

void Renderer::SubmitBoth() {
    // Primary goes first and so gets the lower draw number, which places it under the deferred
    // batch when the sort keys are equal.
    SubmitPrimaryBatch();
    SubmitDeferredBatch();
    lastBatchDeferred = false;
}

void Renderer::Begin(Framebuffer* target) { Begin(target, CIwColour(0, 0, 0, 0)); }

void Renderer::Begin(Framebuffer* target, const CIwColour& color) {
    BreakRecordings();
    // Leftover batches belong to the view still set, so they go out before the numbering restarts
    // at 0.
    SubmitBoth();
    view = 0;
    viewCount = 0;
    AddView(target, &color);
    // Makes bgfx process view 0, and so clear the target, even if nothing is drawn to it.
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
    // Submissions go to the view in force, so pending batches must leave before it changes.
    SubmitBoth();
    view = id;
    renderTarget = target;
    SetViewport(target);
    // Drops settings the id had from earlier use. Without a colour the view is therefore left with
    // no clear.
    bgfx::resetView(id);
    bgfx::setViewName(id, "Brask::Renderer");
    // The views are sorted by the depth value that SubmitBGFXBatch builds from sort key and draw
    // number; another mode would lose that order.
    bgfx::setViewMode(id, bgfx::ViewMode::DepthAscending);
    bgfx::setViewFrameBuffer(id, target ? target->frameBuffer : bgfx::FrameBufferHandle BGFX_INVALID_HANDLE);
    bgfx::setViewRect(id, ToU16(viewport[0]), ToU16(viewport[1]), ToU16(viewport[2]), ToU16(viewport[3]));
    if (color) {
        clearColor = *color;
        // bgfx wants red in the top byte: opaque red is 0xFF0000FF.
        uint32_t rgba = uint32_t(color->r) << 24 | uint32_t(color->g) << 16 | uint32_t(color->b) << 8 | color->a;
        bgfx::setViewClear(id, BGFX_CLEAR_COLOR | BGFX_CLEAR_DEPTH, rgba, 1.0f, 0);
    }
    return id;
}

void Renderer::SetRenderTarget(Framebuffer* target) {
    BreakRecordings();
    SubmitBoth();
    // For the target already set, the call only submits what is pending.
    if (target != renderTarget)
        AddView(target, nullptr);
}

uint16_t Renderer::AllocView() {
    BreakRecordings();
    // Only reserves the id: the current view stays in force, and the caller sets up the new one.
    return viewCount++;
}

// Leaves the bgfx settings of the view as they are and only redirects later submissions to it.
void Renderer::SetExistingView(uint16_t viewId, Framebuffer* target) {
    BreakRecordings();
    SubmitBoth();
    view = viewId;
    renderTarget = target;
    SetViewport(target);
}

void Renderer::DrawBatch() {
    BreakRecordings();
    SubmitBoth();
}

void Renderer::End() {
    BreakRecordings();
    // Has to precede the counters below, so that the last batches are still counted in this frame.
    SubmitBoth();
    deferredVertexCount = deferredIndexCount = 0;
    primaryVertexCount = primaryIndexCount = 0;
    // Transient buffers and cached scissor handles are valid for one bgfx frame, so nothing may
    // carry them into the next.
    primaryVertexBuffer = bgfx::TransientVertexBuffer();
    primaryIndexBuffer = bgfx::TransientIndexBuffer();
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
    // A value outside the known range is reported as automatic.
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
        // No blend bits: the source simply replaces what is there.
        return 0;
    }
}

// ---- Accepting a draw ---------------------------------------------------------------------

bool Renderer::PreDraw(PrimitiveType type, unsigned a, unsigned c, DrawTarget* target) {
    // The caller writes the vertices itself: no recording sees them.
    BreakRecordings();
    // On success the caller must write its a vertices and c indices, add the batch's current
    // vertex count to each index and then advance both counts, all before the next draw.
    return Accept(type, a, c, target);
}

bool Renderer::Accept(PrimitiveType type, unsigned a, unsigned c, DrawTarget* target) {
    // 16-bit indices address no more vertices than this in one batch.
    if (a == 0 || c == 0 || a > kMaxBatchVertices)
        return false;
    // The primitive type is kept in the state bits, so NeedsFlush also separates triangles from
    // lines.
    currentState.bgfxState = (currentState.bgfxState & ~BGFX_STATE_PT_MASK) | PTypeToBGFXMask(type);
    // A line strip never joins a batch, nor lets another strip join its
    // own: strips in one submission would be connected by a line that no
    // one drew.
    const bool alone = type == PrimLineStrip;

    // Each batch rated for this draw: 1 empty, 2 of the same sort key, 0 of
    // another; ties go to the batch the previous draw used, unless both
    // hold other keys.
    auto rate = [this](bool empty, const RenderState& batch) {
        return empty ? 1 : (batch.sortKey == currentState.sortKey ? 2 : 0);
    };
    const bool deferredEmpty = IsEmpty(deferredVertexCount, deferredIndexCount);
    const int p = rate(IsEmpty(primaryVertexCount, primaryIndexCount), primaryState);
    const int d = rate(deferredEmpty, deferredState);
    // With keys 0, 1, 0, 1 in turn, the first draw settles in one batch and the second in the
    // other (empty beats another key), and the rest rejoin theirs: two submissions instead of
    // four. A key is not pending in both batches at once, so its draws keep their order. When both
    // hold other keys, the batch not used last gives way.
    const bool useDeferred = d > p || (d == p && (p == 0 ? !lastBatchDeferred : lastBatchDeferred));

    if (useDeferred) {
        if (deferredEmpty || alone || currentState.NeedsFlush(deferredState)) {
            SubmitDeferredBatch();
            deferredState = currentState;
        }
        // The buffer has a fixed size in bytes, so the number of vertices it holds depends on the
        // layout.
        const size_t stride = GetVertexLayout(deferredState.vertexType).getStride();
        const unsigned vertexCapacity = unsigned(kDeferredVertexBytes / stride);
        auto fits = [&] {
            return deferredVertexCount + a <= vertexCapacity && deferredIndexCount + c <= kDeferredIndexCapacity;
        };
        // A draw that would fit an empty buffer gets one. The state stays valid, as only the
        // contents are sent.
        if (!fits() && c <= kDeferredIndexCapacity - 1 && a <= vertexCapacity)
            SubmitDeferredBatch();
        if (fits()) {
            frameVertexCount += a;
            frameIndexCount += c;
            lastBatchDeferred = true;
            // The counts are passed by pointer and not advanced here; that is left to whoever
            // writes the vertices.
            target->vertices = deferredVertices + size_t(deferredVertexCount) * stride;
            target->indices = deferredIndices + deferredIndexCount;
            target->vertexCount = &deferredVertexCount;
            target->indexCount = &deferredIndexCount;
            return true;
        }
        // Too big for the deferred buffer, the draw goes to the primary batch. Earlier draws of
        // its key are sent first to stay beneath it.
        SubmitDeferredBatch();
    }

    if (IsEmpty(primaryVertexCount, primaryIndexCount) || alone || currentState.NeedsFlush(primaryState)) {
        SubmitPrimaryBatch();
        primaryState = currentState;
    }
    // Grown past what 16-bit indices address, the batch's later vertices
    // would be drawn with earlier ones: it is submitted first.
    if (primaryVertexCount + a > kMaxBatchVertices)
        SubmitPrimaryBatch();
    // The room is checked before allocating, because bgfx may hand out less than was asked for. On
    // refusal the draw is dropped and the counters stay untouched.
    const bgfx::VertexLayout& layout = GetVertexLayout(primaryState.vertexType);
    if (bgfx::getAvailTransientVertexBuffer(a, layout) < a || bgfx::getAvailTransientIndexBuffer(c) < c)
        return false;
    frameVertexCount += a;
    frameIndexCount += c;
    lastBatchDeferred = false;
    if (IsEmpty(primaryVertexCount, primaryIndexCount)) {
        primaryVertexCount = primaryIndexCount = 0;
        bgfx::allocTransientVertexBuffer(&primaryVertexBuffer, a, layout);
        bgfx::allocTransientIndexBuffer(&primaryIndexBuffer, c);
    } else {
        bgfx::TransientVertexBuffer vb;
        bgfx::TransientIndexBuffer ib;
        bgfx::allocTransientVertexBuffer(&vb, a, layout);
        bgfx::allocTransientIndexBuffer(&ib, c);
        // The batch can grow only if the new memory directly follows its own. Another allocation
        // in between, such as the copy of a submitted deferred batch, breaks this. With 4 vertices
        // of 24 bytes pending, the new block has to start 96 bytes after the first.
        if (vb.data == primaryVertexBuffer.data + primaryVertexBuffer.size &&
            ib.data == primaryIndexBuffer.data + primaryIndexBuffer.size) {
            primaryVertexBuffer.size += vb.size;
            primaryIndexBuffer.size += ib.size;
        } else {
            // Must run before the buffers are replaced, since it draws from the old ones. It also
            // zeroes the counts, so the addresses below start at the front of the new memory.
            SubmitPrimaryBatch();
            primaryVertexBuffer = vb;
            primaryIndexBuffer = ib;
        }
    }
    target->vertices = primaryVertexBuffer.data + size_t(primaryVertexCount) * layout.getStride();
    target->indices = reinterpret_cast<uint16_t*>(primaryIndexBuffer.data) + primaryIndexCount;
    target->vertexCount = &primaryVertexCount;
    target->indexCount = &primaryIndexCount;
    return true;
}

// ---- Recorded draws ---------------------------------------------------------------------

void Renderer::DrawRecord::Clear() {
    states.clear();
    draws.clear();
    vertices.clear();
    indices.clear();
    textures.clear();
    complete = true;
}

void Renderer::BeginRecording(DrawRecord* record) {
    if (!record)
        return;
    // The record is cleared and then held by pointer until EndRecording, so it must outlive the
    // recording. Recordings nest, and a draw is captured by each open one. Null opens nothing and
    // so must not be paired with an EndRecording.
    record->Clear();
    recordings.push_back(record);
}

bool Renderer::EndRecording() {
    if (recordings.empty())
        return false;
    DrawRecord* record = recordings.back();
    recordings.pop_back();
    // False means that something happened which a replay could not repeat, such as a view change
    // or a refused draw.
    return record->complete;
}

// Open recordings stay open and go on capturing, but only Clear makes a record complete again.
void Renderer::BreakRecordings() {
    for (DrawRecord* record : recordings)
        record->complete = false;
}

void Renderer::Capture(const RenderState& state, PrimitiveType type, const uint8_t* vertices, uint32_t vertexCount,
                       const uint16_t* indices, uint32_t indexCount, uint32_t base) {
    // The vertices are read back from the batch after transformation, so a replay copies bytes and
    // needs no model transform, offset or colour.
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
                // Texture coordinates are already mapped in the recorded vertices, so the corners
                // are kept to notice when the picture has moved on its texture.
                std::copy(texture->uvs, texture->uvs + 4, use.uvs);
                record->textures.push_back(use);
            }
        }
        DrawRecord::Draw draw{uint32_t(record->states.size() - 1), type, uint32_t(record->vertices.size()),
                              vertexCount, uint32_t(record->indices.size()), indexCount};
        record->draws.push_back(draw);
        record->vertices.insert(record->vertices.end(), vertices, vertices + bytes);
        const size_t first = record->indices.size();
        record->indices.resize(first + indexCount);
        // Turned back to numbers relative to the draw: with base 8, a stored 10 becomes 2.
        for (uint32_t i = 0; i < indexCount; ++i)
            record->indices[first + i] = uint16_t(indices[i] - base);
    }
}

bool Renderer::Replay(const DrawRecord& record) {
    if (!record.complete)
        return false;
    // The textures are all checked before anything is drawn. A false result therefore means that
    // nothing was added, and the caller can draw the normal way.
    for (const DrawRecord::TextureUse& use : record.textures) {
        const TextureData* texture = use.ref.resolvePtr();
        if (!texture || texture->flags != use.flags)
            return false;
        for (int i = 0; i < 4; ++i)
            if (std::memcmp(&texture->uvs[i], &use.uvs[i], sizeof use.uvs[i]) != 0)
                return false;
    }
    if (record.draws.empty())
        return true;
    // Each draw is accepted with its recorded state, as it was when drawn.
    const RenderState saved = currentState;
    // No draw has this index, so the first one loads its state.
    uint32_t stateIndex = UINT32_MAX;
    uint64_t primitiveBits = saved.bgfxState & BGFX_STATE_PT_MASK;
    for (const DrawRecord::Draw& draw : record.draws) {
        if (draw.state != stateIndex) {
            currentState = record.states[draw.state];
            stateIndex = draw.state;
        }
        DrawTarget target;
        if (!Accept(draw.type, draw.vertexCount, draw.indexCount, &target)) {
            BreakRecordings(); // refused, as the draw itself would be
            continue;
        }
        primitiveBits = PTypeToBGFXMask(draw.type);
        const size_t stride = GetVertexLayout(currentState.vertexType).getStride();
        std::memcpy(target.vertices, record.vertices.data() + draw.vertexByte, size_t(draw.vertexCount) * stride);
        // Read before the counts are advanced, because it is the number of this draw's first
        // vertex in the batch.
        const uint32_t base = *target.vertexCount;
        const uint16_t* in = record.indices.data() + draw.index;
        for (uint32_t k = 0; k < draw.indexCount; ++k)
            target.indices[k] = uint16_t(in[k] + base);
        // A replay inside an open recording becomes part of that recording.
        if (!recordings.empty())
            Capture(currentState, draw.type, target.vertices, draw.vertexCount, target.indices, draw.indexCount, base);
        *target.vertexCount += draw.vertexCount;
        *target.indexCount += draw.indexCount;
        ++frameReplayedDraws;
    }
    // As after drawing them: the caller's state with the last draw's kind.
    currentState = saved;
    currentState.bgfxState = (currentState.bgfxState & ~BGFX_STATE_PT_MASK) | primitiveBits;
    return true;
}

// ---- Writing vertices ---------------------------------------------------------------------

void Renderer::SetVerticesPCT(const DrawTarget& target, const VertexSource& source) {
    // Expects a target reserved while currentState.vertexType stood for this layout; the P2CT
    // variant below needs type 1.
    WriteVertices<VertexPCT>(target, source, currentState);
}

void Renderer::SetVerticesP2CT(const DrawTarget& target, const VertexSource& source) {
    WriteVertices<VertexP2CT>(target, source, currentState);
}

void Renderer::DrawChecked(PrimitiveType type, const VertexSource& source) {
    // These checks come before Accept, which may submit a batch and counts the draw as made.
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
    if (!Accept(type, unsigned(source.count), indexCount, &target)) {
        BreakRecordings();
        return;
    }
    // The writer below advances the count, and Capture needs the value from before.
    const uint32_t base = *target.vertexCount;
    // Accept took the stride from this same type, so the writer has to follow it.
    if (currentState.vertexType == 1)
        SetVerticesP2CT(target, source);
    else
        SetVerticesPCT(target, source);
    if (!recordings.empty())
        Capture(currentState, type, target.vertices, uint32_t(source.count), target.indices, indexCount, base);
}

void Renderer::DrawPrimitive(PrimitiveType type, int vertexCount, const CIwFVec3* positions, const CIwFVec2* uvs,
                             const CIwColour* colors, bool singleColor, int indexCount, const unsigned short* indices) {
    if (vertexCount <= 0 || !positions || (indices && indexCount <= 0))
        return;
    // Without coordinates a texture maps by its four corners: only a quad
    // (or less) can use them.
    if (!uvs && vertexCount > 4 && currentState.baseTexture.resolvePtr())
        return;
    // Views the packed vectors as three separate coordinate arrays, each with a stride of 3
    // floats.
    VertexSource source{&positions[0].x, 3,   &positions[0].y, 3,       &positions[0].z,   3,
                        size_t(vertexCount), uvs, colors, singleColor, indices, size_t(indices ? indexCount : 0)};
    DrawChecked(type, source);
}

void Renderer::DrawPrimitiveAdvanced(PrimitiveType type, const float* xs, size_t xStride, const float* ys,
                                     size_t yStride, const float* zs, size_t zStride, size_t vertexCount,
                                     const CIwFVec2* uvs, const CIwColour* colors, bool singleColor,
                                     const unsigned short* indices, size_t indexCount) {
    // Indices are required here, unlike in DrawPrimitive. Strides count floats, and a null zs
    // means z = 0 throughout.
    if (!xs || !ys || !indices || indexCount == 0)
        return;
    // The vertex count is not looked at, so a textured draw always has to bring its own
    // coordinates.
    if (!uvs && currentState.baseTexture.resolvePtr())
        return;
    VertexSource source{xs, xStride, ys, yStride, zs, zStride, vertexCount, uvs, colors, singleColor, indices, indexCount};
    DrawChecked(type, source);
}

void Renderer::DrawQuad(const CIwFVec3* corners, const CIwFVec2* uvs, const CIwColour* colors, bool singleColor) {
    // Corners go around the quad from the texture's (0,0); without coordinates the whole picture
    // is shown.
    DrawPrimitive(PrimTriangles, 4, corners, uvs, colors, singleColor, 6, kQuadIndices);
}

void Renderer::DrawQuad(const CIwFVec2* corners, const CIwFVec2* uvs, const CIwColour* colors, bool singleColor) {
    // Checked here because the addresses of the members are formed before the next method can test
    // them.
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
    // Lines carry no texture coordinates, so with a base texture set, more than four vertices draw
    // nothing.
    DrawPrimitive(PrimLines, count, positions, nullptr, colors, singleColor, indexCount, indices);
}

void Renderer::DrawLineStrip(int count, const CIwFVec3* positions, const CIwColour* colors, bool singleColor,
                             int indexCount, const unsigned short* indices) {
    // Each strip ends up in a submission of its own, so many short ones cost more than the same
    // segments drawn as lines.
    DrawPrimitive(PrimLineStrip, count, positions, nullptr, colors, singleColor, indexCount, indices);
}

// ---- Submission ---------------------------------------------------------------------------

void Renderer::SubmitBGFXBatch(const RenderState& state, unsigned vertexCount, unsigned indexCount,
                               const bgfx::TransientVertexBuffer& vb, const bgfx::TransientIndexBuffer& ib) {
    if (vertexCount == 0 || indexCount == 0)
        return;
    // Only the projection and view are left to apply, as the vertices already contain the model
    // transform.
    bgfx::setTransform(&state.projView[0][0]);
    bgfx::setVertexBuffer(0, &vb, 0, vertexCount);
    bgfx::setIndexBuffer(&ib, 0, indexCount);
    ShaderProgramBGFX* program = state.shader;
    // A state without its own shader gets one chosen by the features it uses, created the first
    // time that combination is needed.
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
    // The blend bits are combined by OR, so bgfxState must not hold any of its own.
    bgfx::setState(state.bgfxState | GetBgfxBlendMode(state.blendMode));
    if (state.clipEnabled) {
        const RectT<int>& r = state.clipRect;
        // Batches in a row with one clip rectangle reuse its cached handle. The scissor still has
        // to be set for each, because the submit below discards all bindings.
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
    // The sort key fills the top 8 bits and the draw number the lower 24, so key 2 at draw 5 gives
    // 0x02000005. Higher keys come out on top, and within a key submission order is kept.
    uint32_t depth = uint32_t(state.sortKey) << 24 | (frameDrawCalls & 0xFFFFFF);
    bgfx::submit(view, handle, depth, BGFX_DISCARD_ALL);
    ++frameDrawCalls;
}

void Renderer::SubmitPrimaryBatch() {
    SubmitBGFXBatch(primaryState, primaryVertexCount, primaryIndexCount, primaryVertexBuffer, primaryIndexBuffer);
    // The buffers stay set, but zero counts make the next Accept allocate new ones.
    primaryVertexCount = primaryIndexCount = 0;
}

void Renderer::SubmitDeferredBatch() {
    if (IsEmpty(deferredVertexCount, deferredIndexCount))
        return;
    const bgfx::VertexLayout& layout = GetVertexLayout(deferredState.vertexType);
    if (bgfx::getAvailTransientVertexBuffer(deferredVertexCount, layout) < deferredVertexCount ||
        bgfx::getAvailTransientIndexBuffer(deferredIndexCount) < deferredIndexCount) {
        // No room left this frame: the batch is dropped, and counted.
        ++frameDroppedBatches;
        // Emptied all the same, or the next draws would be appended to vertices that can no longer
        // be sent.
        deferredVertexCount = deferredIndexCount = 0;
        return;
    }
    // The deferred vertices wait in the renderer's own memory and take transient space only now,
    // so that in the meantime the primary batch can keep growing in one contiguous block.
    bgfx::TransientVertexBuffer vb;
    bgfx::TransientIndexBuffer ib;
    bgfx::allocTransientVertexBuffer(&vb, deferredVertexCount, layout);
    bgfx::allocTransientIndexBuffer(&ib, deferredIndexCount);
    std::memcpy(vb.data, deferredVertices, size_t(deferredVertexCount) * layout.getStride());
    std::memcpy(ib.data, deferredIndices, size_t(deferredIndexCount) * sizeof(uint16_t));
    SubmitBGFXBatch(deferredState, deferredVertexCount, deferredIndexCount, vb, ib);
    deferredVertexCount = deferredIndexCount = 0;
}

} // namespace Brask
