#pragma once
// The one 2-D renderer through which the program draws. Every draw becomes
// vertices in one of a few open batches kept on the CPU; a batch becomes
// one submission. A draw joins the newest open batch of the same render
// state unless its screen bounds meet one of the few rectangles kept around
// the draws of a batch of its sort key opened after that one, so draws that
// overlap keep their order while draws that do not
// (pictures of different atlas pages side by side, text between them) share
// submissions. Batches are submitted in the order they were opened; each
// submission's depth is (sortKey << 24) | submission counter, and the
// renderer's own views sort by depth, so lower layers draw first and draws
// of two layers can interleave without flushing each other.
// Main thread only.
#include "BraskFramebuffer.h"
#include "BraskRefCount.h"
#include "BraskRenderState.h"
#include "BraskShaderManager.h"
#include "BraskVideo.h"
#include "IwColour.h"
#include "IwGeomFVec2.h"
#include "IwGeomFVec3.h"

#include <bgfx/bgfx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Brask {

// Renderer kinds by name; the values are those of the bgfx renderer types,
// 0 meaning "choose automatically".
enum OskelRendererType : int {
    OSKEL_RENDERER_AUTO = 0, OSKEL_RENDERER_AGC = 1, OSKEL_RENDERER_DIRECT3D9 = 2, OSKEL_RENDERER_DIRECT3D11 = 3,
    OSKEL_RENDERER_DIRECT3D12 = 4, OSKEL_RENDERER_GNM = 5, OSKEL_RENDERER_METAL = 6, OSKEL_RENDERER_NVN = 7,
    OSKEL_RENDERER_OPENGLES = 8, OSKEL_RENDERER_OPENGL = 9, OSKEL_RENDERER_VULKAN = 10,
};

enum RendererUVRotationType { UVRotNone = 0, UVRot90 = 1, UVRot180 = 2, UVRot270 = 3 };

class Renderer : public Video, public RefCount {
public:
    // 16-bit indices address at most this many vertices of one batch.
    static constexpr unsigned kMaxBatchVertices = 65535;
    // Batches open at once; a new one beyond them submits the oldest.
    static const unsigned kOpenBatchLimit;
    // Rectangles that describe the pixels of one batch; past them, the
    // closest two are merged.
    static const unsigned kBatchRectLimit;

    // A rectangle in the current view's pixels (y down, as clip rectangles
    // are); empty when x0 >= x1 or y0 >= y1.
    struct ScreenBounds {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return !(x0 < x1 && y0 < y1); }
        bool Meets(const ScreenBounds& o) const {
            return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
        void Add(const ScreenBounds& o);
        static ScreenBounds Everything();
    };

    Renderer() = default;
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Once bgfx runs: builds the vertex layouts.
    bool Initialize();
    void Terminate();
    // Drops the open batches and resets the current state.
    void Cleanup();

    // Starts a frame on view 0 of the target (null: the display surface),
    // cleared to the colour (transparent black without one).
    void Begin(Framebuffer* target);
    void Begin(Framebuffer* target, const CIwColour& clearColor);
    // Opens the next view for a target; a null colour clears nothing.
    uint16_t AddView(Framebuffer* target, const CIwColour* clearColor);
    // Flushes; opens a view (without clear) when the target changes.
    void SetRenderTarget(Framebuffer* target);
    // Reserves the next view id for a caller that configures it itself.
    uint16_t AllocView();
    // Flushes and makes an already configured view current.
    void SetExistingView(uint16_t viewId, Framebuffer* target);
    uint16_t GetView() const { return view; }
    Framebuffer* GetRenderTarget() const { return renderTarget; }
    bool IsRenderToTexture() const { return renderTarget != nullptr; }
    // Submits every open batch now.
    void DrawBatch();
    // Finishes the frame: submits, moves the counters to the statistics and
    // resets the current state.
    void End();
    void InjectExternalDrawCalls(unsigned n) {
        BreakRecordings();
        frameDrawCalls += n;
    }

    int GetSurfaceWidth() const;
    int GetSurfaceHeight() const;
    int GetScreenWidth() const;
    int GetScreenHeight() const;
    OskelRendererType getRendererType() const;

    static const CIwFVec2* GetRectUVs(RendererUVRotationType type);
    static uint64_t GetBgfxBlendMode(uint32_t blendMode);
    static uint64_t PTypeToBGFXMask(PrimitiveType type) { return uint64_t(type) << 48; }
    static PrimitiveType PTypeFromBGFXMask(uint64_t mask) { return PrimitiveType((mask >> 48) & 7); }

    // Drawing with the current state. A refused draw (no vertices or
    // indices, no transient space, bad indices, too many vertices, missing
    // texture coordinates) leaves nothing behind.
    void DrawPrimitive(PrimitiveType type, int vertexCount, const CIwFVec3* positions, const CIwFVec2* uvs,
                       const CIwColour* colors, bool singleColor, int indexCount, const unsigned short* indices);
    // Strides count floats. Indices are required, and texture coordinates
    // when a base texture is set.
    void DrawPrimitiveAdvanced(PrimitiveType type, const float* xs, size_t xStride, const float* ys, size_t yStride,
                               const float* zs, size_t zStride, size_t vertexCount, const CIwFVec2* uvs,
                               const CIwColour* colors, bool singleColor, const unsigned short* indices,
                               size_t indexCount);
    void DrawQuad(const CIwFVec3* corners, const CIwFVec2* uvs, const CIwColour* colors, bool singleColor);
    void DrawQuad(const CIwFVec2* corners, const CIwFVec2* uvs, const CIwColour* colors, bool singleColor);
    void DrawTriangles(int count, const CIwFVec3* positions, const CIwFVec2* uvs, const CIwColour* colors,
                       bool singleColor, int indexCount, const unsigned short* indices);
    void DrawLines(int count, const CIwFVec3* positions, const CIwColour* colors, bool singleColor, int indexCount,
                   const unsigned short* indices);
    // A line strip is always submitted alone: two strips never join.
    void DrawLineStrip(int count, const CIwFVec3* positions, const CIwColour* colors, bool singleColor,
                       int indexCount, const unsigned short* indices);

    // Where an accepted draw writes.
    struct DrawTarget {
        uint8_t* vertices = nullptr; // at the batch's current vertex count
        uint16_t* indices = nullptr; // at the batch's current index count
        uint32_t* vertexCount = nullptr;
        uint32_t* indexCount = nullptr;
    };
    // Picks the batch for a draw of `vertexCount` vertices and `indexCount`
    // indices that covers `bounds` of the view, submitting as needed; false
    // when the draw is refused.
    bool PreDraw(PrimitiveType type, unsigned vertexCount, unsigned indexCount, const ScreenBounds& bounds,
                 DrawTarget* target);
    struct VertexSource {
        const float* xs;
        size_t xStride;
        const float* ys;
        size_t yStride;
        const float* zs; // null: z = 0
        size_t zStride;
        size_t count;
        const CIwFVec2* uvs;
        const CIwColour* colors;
        bool singleColor;
        const unsigned short* indices; // null: 0, 1, 2, ...
        size_t indexCount;
    };
    void SetVerticesPCT(const DrawTarget& target, const VertexSource& source);
    void SetVerticesP2CT(const DrawTarget& target, const VertexSource& source);
    // The pixels of the view a draw of `source` with `state` can cover:
    // its vertices through the model transform, offset and projView,
    // widened by a pixel and cut to the clip rectangle; everything when a
    // vertex lies at or behind the eye or is not finite.
    ScreenBounds BoundsOf(const VertexSource& source, const RenderState& state) const;
    void SubmitBGFXBatch(const RenderState& state, unsigned vertexCount, unsigned indexCount,
                         const bgfx::TransientVertexBuffer& vb, const bgfx::TransientIndexBuffer& ib);
    unsigned OpenBatchCount() const { return openCount; }

    // ---- Recorded draws ----
    // The draws a stretch of drawing left in the batches, kept so that the
    // same stretch can be drawn again without recomputing it: each draw's
    // render state, kind, screen bounds, finished vertices and indices.
    class DrawRecord {
    public:
        size_t DrawCount() const { return draws.size(); }

    private:
        friend class Renderer;
        struct Draw {
            uint32_t state; // into states
            PrimitiveType type;
            ScreenBounds bounds;
            uint32_t vertexByte, vertexCount; // into vertices
            uint32_t index, indexCount;       // into indices, from the draw's first vertex
        };
        // What the texture coordinates were mapped through.
        struct TextureUse {
            TextureRef ref;
            uint8_t flags;
            CIwFVec2 uvs[4];
        };
        // A run of draws that joined one batch when last replayed, and that
        // batch's rectangles before and after them: a replay that finds
        // the same rectangles before the same run sets the ones after at
        // once.
        struct RunBounds {
            uint32_t firstDraw = 0, drawCount = 0;
            ScreenBounds boxBefore, boxAfter;
            std::vector<ScreenBounds> before, after;
        };
        void Clear();
        mutable std::vector<RunBounds> runBounds;
        std::vector<RenderState> states;
        std::vector<Draw> draws;
        std::vector<uint8_t> vertices;
        std::vector<uint16_t> indices;
        std::vector<TextureUse> textures;
        bool complete = true;
    };
    // Every draw accepted from now on is also kept in `record` (cleared
    // first), until the matching EndRecording; recordings nest.
    void BeginRecording(DrawRecord* record);
    // Stops the newest recording; false when its record cannot be replayed:
    // a draw was refused, or the batches were submitted or the view changed
    // other than by the draws themselves.
    bool EndRecording();
    // The open recordings cannot be replayed: something is drawn that a
    // record does not repeat.
    void BreakRecordings();
    // Accepts the recorded draws again as they were accepted when recorded
    // (the same batch choices from the same open batches, the same vertices
    // and indices), and into the open recordings. False, drawing nothing,
    // when the record is incomplete or a texture it mapped through changed.
    bool Replay(const DrawRecord& record);

    // 16 floats, column-major, into the current state.
    void SetProjViewTransform(const float* matrix) { currentState.SetProjViewTransform(matrix); }
    unsigned long long GetFramesEnded() const { return framesEnded; }
    static const bgfx::VertexLayout& GetVertexLayout(uint32_t vertexType);

    static const CIwFVec2 rectUVs[4];
    static const CIwFVec2 rectUVsRot90[4];
    static const CIwFVec2 rectUVsRot180[4];
    static const CIwFVec2 rectUVsRot270[4];

    uint32_t lastDrawCalls = 0, maxDrawCalls = 0;
    uint32_t lastVertexCount = 0, maxVertexCount = 0;
    uint32_t lastIndexCount = 0, maxIndexCount = 0;
    // Batches dropped for want of transient space.
    uint32_t lastDroppedBatches = 0;
    // Draws of the last frame that were repeated from records.
    uint32_t lastReplayedDraws = 0;
    ShaderManager shaderManager;
    RenderState currentState;
    uint32_t frameDrawCalls = 0, frameVertexCount = 0, frameIndexCount = 0, frameDroppedBatches = 0;
    uint32_t frameReplayedDraws = 0;
    uint16_t view = 0, viewCount = 0;
    int viewport[4] = {0, 0, 0, 0};
    CIwColour clearColor;
    int scissorCacheRect[4] = {0, 0, 0, 0};
    uint16_t scissorCacheHandle = 0xFFFF;
    Framebuffer* renderTarget = nullptr;

private:
    struct Batch {
        RenderState state;
        std::vector<uint8_t> vertices; // grown on demand, kept between frames
        std::vector<uint16_t> indices;
        uint32_t vertexCount = 0, indexCount = 0;
        ScreenBounds box;                // the union of its draws' bounds
        std::vector<ScreenBounds> rects; // a few rectangles, together covering them
        bool sealed = false;             // a line strip: nothing joins it
    };
    // PreDraw for the renderer's own draws, whose vertices it records.
    bool Accept(PrimitiveType type, unsigned vertexCount, unsigned indexCount, const ScreenBounds& bounds,
                DrawTarget* target);
    // Picks (or opens) the batch of `state` for a draw and reserves room.
    Batch& ChooseBatch(const RenderState& state, PrimitiveType type, unsigned vertexCount, unsigned indexCount,
                       const ScreenBounds& bounds);
    bool TransientRoom(const RenderState& state, unsigned vertexCount, unsigned indexCount) const;
    // Adds an accepted draw to every open recording.
    void Capture(const RenderState& state, PrimitiveType type, const ScreenBounds& bounds, const uint8_t* vertices,
                 uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount, uint32_t base);
    // Adds the bounds of recorded draws [from, to) to the batch they join,
    // by the run's entry when it matches; `memoAt` walks the entries.
    void AddRunBounds(Batch& batch, const DrawRecord& record, size_t from, size_t to, size_t& memoAt);
    // Copies recorded draws [from, to), which have room, into the batch.
    void AppendRecorded(Batch& batch, const DrawRecord& record, size_t from, size_t to);
    std::vector<DrawRecord*> recordings;
    // The k-th open batch, oldest first.
    Batch& OpenBatch(unsigned k) { return batches[(firstOpen + k) % batches.size()]; }
    static bool BatchMeets(const Batch& batch, const ScreenBounds& bounds);
    static void AddBounds(Batch& batch, const ScreenBounds& bounds);
    void SubmitOldestBatch();
    void SubmitAllBatches();
    std::vector<Batch> batches;
    unsigned firstOpen = 0, openCount = 0;
    // Whether the current view orders submissions by depth (the views this
    // renderer opens do; a view configured by a caller may not), so that
    // batches of different sort keys need not keep their order.
    bool viewSortsByDepth = true;
    std::vector<bool> depthSortedViews;
    void SetViewport(Framebuffer* target);
    void DrawChecked(PrimitiveType type, const VertexSource& source);
    unsigned long long framesEnded = 0;
};

} // namespace Brask
