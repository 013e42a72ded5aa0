#pragma once
// The OpenGL back end of the vector context: each recorded call becomes
// draws of the render device into the context's view, in call order.
// Convex fills are drawn directly; other fills count their windings in the
// stencil and then cover what they enclose (non-zero rule); strokes draw
// each pixel once through the stencil. Edges fade out over one pixel when
// the context was made with NVG_ANTIALIAS. Text comes from a glyph atlas
// filled on demand.
#include "nanovg_internal.h"

#include "bgfx_p.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace nvgtess {
struct Mesh;
}

class NVGglRenderer {
public:
    explicit NVGglRenderer(bool antialias) : antialias(antialias) {}
    ~NVGglRenderer();
    NVGglRenderer(const NVGglRenderer&) = delete;
    NVGglRenderer& operator=(const NVGglRenderer&) = delete;

    // Submits the calls of one frame of `width` x `height` surface pixels.
    void Render(NVGcontext* ctx, const std::vector<NVGrecordedCall>& calls, uint8_t view, float width,
                float height);

private:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0;
        bool placed = false;
    };
    using GlyphKey = std::tuple<const void*, int, int>; // font data, glyph, size in quarter pixels

    bool Ready();
    void Fill(const NVGrecordedCall& call);
    void Stroke(const NVGrecordedCall& call);
    void Text(NVGcontext* ctx, const NVGrecordedCall& call);
    const Glyph* GlyphFor(NVGcontext* ctx, const NVGplacedGlyph& placed, float size);
    // Draws a mesh with the call's paint and scissor; false when it was
    // not drawn (no room, or scissored away).
    bool Submit(const nvgtess::Mesh& mesh, const NVGrecordedCall& call, uint64_t state,
                const bgfx::StencilState& stencil, float threshold, float alphaScale, int texture);

    bool antialias;
    bool failed = false;
    uint32_t generation = 0; // device start the objects below were made under
    bgfx::ProgramHandle program = {UINT16_MAX};
    bgfx::UniformHandle paintUniform = {UINT16_MAX};
    bgfx::UniformHandle textureUniform = {UINT16_MAX};
    bgfx::TextureHandle atlas = {UINT16_MAX};
    bgfx::VertexLayout layout;
    NVGcontext* context = nullptr;
    uint8_t view = 0;
    float transform[16] = {};
    // Glyph atlas: rows filled left to right, a new row below when full.
    std::map<GlyphKey, Glyph> glyphs;
    int rowX = 0, rowY = 0, rowHeight = 0;
    bool atlasFullReported = false;
};
