#pragma once
// The one 2-D renderer through which the program draws. Every draw becomes
// vertices of one of two batches: the primary one, written straight into
// bgfx transient memory, and a small deferred one kept on the CPU. Draws
// of one render state in a row share a submission; a draw of another sort
// key goes to the other batch instead of flushing, so draws of two layers
// can interleave without flushing each other. Each submission's depth is
// (sortKey << 24) | submission counter, and the renderer's views sort by
// depth, so lower layers draw first and, within a layer, what was drawn
// later stays on top whichever batch was submitted first.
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
    // The deferred batch's storage: 1024 vertices of type 0 or 1228 of
    // type 1, and 1536 indices.
    static constexpr unsigned kDeferredVertexBytes = 24576;
    static constexpr unsigned kDeferredIndexCapacity = 1536;
    // 16-bit indices address at most this many vertices of one batch.
    static constexpr unsigned kMaxBatchVertices = 65535;

    Renderer() = default;
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Once bgfx runs: builds the vertex layouts.
    bool Initialize();
    void Terminate();
    // All three render states back to their defaults; pending draws are
    // dropped with them.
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
    // Submits both pending batches now.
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
    // indices with the current state, submitting as needed; false when the
    // draw is refused.
    bool PreDraw(PrimitiveType type, unsigned vertexCount, unsigned indexCount, DrawTarget* target);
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
    void SubmitBGFXBatch(const RenderState& state, unsigned vertexCount, unsigned indexCount,
                         const bgfx::TransientVertexBuffer& vb, const bgfx::TransientIndexBuffer& ib);
    void SubmitPrimaryBatch();
    void SubmitDeferredBatch();

    // ---- Recorded draws ----
    // The draws a stretch of drawing accepted, kept so that the same
    // stretch can be drawn again without recomputing it: each draw's
    // render state, kind, finished vertices and indices.
    class DrawRecord {
    public:
        size_t DrawCount() const { return draws.size(); }

    private:
        friend class Renderer;
        struct Draw {
            uint32_t state; // into states
            PrimitiveType type;
            uint32_t vertexByte, vertexCount; // into vertices
            uint32_t index, indexCount;       // into indices, from the draw's first vertex
        };
        // What the texture coordinates were mapped through.
        struct TextureUse {
            TextureRef ref;
            uint8_t flags;
            CIwFVec2 uvs[4];
        };
        void Clear();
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
    // Accepts the recorded draws again, each as a draw of its state would
    // be accepted now (the same batch choices and submissions), with the
    // recorded vertices and indices, and into the open recordings. False,
    // drawing nothing, when the record is incomplete or a texture it
    // mapped through changed.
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
    ShaderManager shaderManager;
    RenderState primaryState;
    RenderState deferredState;
    RenderState currentState;
    alignas(16) uint8_t deferredVertices[kDeferredVertexBytes];
    uint16_t deferredIndices[kDeferredIndexCapacity];
    uint32_t deferredVertexCount = 0, deferredIndexCount = 0;
    uint32_t primaryVertexCount = 0, primaryIndexCount = 0;
    bgfx::TransientVertexBuffer primaryVertexBuffer;
    bgfx::TransientIndexBuffer primaryIndexBuffer;
    uint32_t frameDrawCalls = 0, frameVertexCount = 0, frameIndexCount = 0;
    bool lastBatchDeferred = false;
    uint16_t view = 0, viewCount = 0;
    int viewport[4] = {0, 0, 0, 0};
    CIwColour clearColor;
    int scissorCacheRect[4] = {0, 0, 0, 0};
    uint16_t scissorCacheHandle = 0xFFFF;
    Framebuffer* renderTarget = nullptr;

    // Deferred batches dropped for want of transient space, in the last
    // frame and the running one.
    uint32_t lastDroppedBatches = 0, frameDroppedBatches = 0;
    // Draws repeated from records, in the last frame and the running one.
    uint32_t lastReplayedDraws = 0, frameReplayedDraws = 0;

private:
    // PreDraw with the current state, for the renderer's own draws, whose
    // vertices it records.
    bool Accept(PrimitiveType type, unsigned vertexCount, unsigned indexCount, DrawTarget* target);
    void SubmitBoth();
    // Adds an accepted draw to every open recording.
    void Capture(const RenderState& state, PrimitiveType type, const uint8_t* vertices, uint32_t vertexCount,
                 const uint16_t* indices, uint32_t indexCount, uint32_t base);
    std::vector<DrawRecord*> recordings;
    void SetViewport(Framebuffer* target);
    void DrawChecked(PrimitiveType type, const VertexSource& source);
    unsigned long long framesEnded = 0;
};

} // namespace Brask
