// Vector calls turned into draws of the render device.
#include "nanovg_gl.h"

#include "nanovg_tess.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Turns a frame's recorded fills, strokes and texts into draws of the render device, in call
// order. Render first has Ready make the program, uniforms and glyph atlas (once per device
// start), then hands each call to Fill, Stroke or Text. These build triangle meshes and pass them
// to Submit, which uploads the vertices and sets the paint, scissor and stencil state. Strokes and
// fills that are not one convex outline take several passes over the stencil buffer; each shape
// expects it to be zero and must leave it zero for the next. Glyph bitmaps stay in the atlas
// between frames until it fills up.
constexpr float kTolerance = 0.25f;
constexpr int kAtlasSize = 1024;
// Spare texels to the right of and below each glyph, so neighbours in the atlas never touch.
constexpr int kGlyphPadding = 1;
// Six four-float vectors, 24 floats. The count sizes the uniform as well as the array paintValues
// fills, so both change together with the shader's u_paint.
constexpr uint16_t kPaintVectors = 6;
// Solid pass of a stroke: only fragments of (nearly) full coverage.
constexpr float kSolidThreshold = 1.0f - 0.5f / 255.0f;

// The value travels to the shader as a float in out[18], so the numbers are part of the shader's
// interface and cannot be reordered here alone.
enum PaintKind { Colour = 0, Gradient = 1, Image = 2, Glyphs = 3 };

// Blending for premultiplied fragments: result = source + destination * (1 - source alpha). An
// output of 0.5 with alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
const uint64_t kBlend = BGFX_STATE_WRITE_RGB | BGFX_STATE_WRITE_A |
                        BGFX_STATE_BLEND_FUNC(BGFX_STATE_BLEND_ONE, BGFX_STATE_BLEND_INV_SRC_ALPHA);
// No write bits at all, so a pass with this state changes nothing but the stencil.
const uint64_t kNoColour = 0;

// Sets the test and what happens to the stencil when a front or back facing triangle passes; the
// remaining fields keep the defaults of StencilState.
bgfx::StencilState stencil(bgfx::StencilState::Func func, bgfx::StencilState::Op front,
                           bgfx::StencilState::Op back) {
    bgfx::StencilState s;
    s.enabled = true;
    s.func = func;
    s.frontPass = front;
    s.backPass = back;
    return s;
}

bool sameColour(const NVGcolor& a, const NVGcolor& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A valid image handle wins over the colours. UINT16_MAX is excluded because it marks an invalid
// handle. Two equal colours make a gradient pointless, so that paint counts as a plain colour.
PaintKind kindOf(const NVGpaint& paint) {
    if (paint.image >= 0 && paint.image < UINT16_MAX)
        return Image;
    return sameColour(paint.innerColor, paint.outerColor) ? Colour : Gradient;
}

// The paint uniform: the inverse of the paint transform, the colours,
// extent and kind.
void paintValues(const NVGpaint& paint, PaintKind kind, float alphaScale, float threshold, bool straight,
                  float out[4 * kPaintVectors]) {
    std::fill(out, out + 4 * kPaintVectors, 0.0f);
    const float* t = paint.xform;
    float det = t[0] * t[3] - t[1] * t[2];
    // With scale 2 and offset (10, 20) the determinant is 4, the x row becomes 0.5, 0, -5, and
    // surface x 30 maps to paint x 10. A transform that cannot be inverted leaves both rows zero,
    // so every pixel reads the paint origin instead of dividing by zero.
    if (std::fabs(det) > 1e-12f) {
        float inv = 1.0f / det;
        out[0] = t[3] * inv;
        out[1] = -t[2] * inv;
        out[2] = (t[2] * t[5] - t[3] * t[4]) * inv;
        out[4] = -t[1] * inv;
        out[5] = t[0] * inv;
        out[6] = (t[1] * t[4] - t[0] * t[5]) * inv;
    }
    const NVGcolor colours[2] = {paint.innerColor, paint.outerColor};
    for (int i = 0; i < 2; ++i) {
        out[8 + 4 * i] = colours[i].r;
        out[9 + 4 * i] = colours[i].g;
        out[10 + 4 * i] = colours[i].b;
        out[11 + 4 * i] = colours[i].a;
    }
    out[16] = paint.extent[0];
    out[17] = paint.extent[1];
    out[18] = float(kind);
    out[19] = alphaScale;
    out[20] = threshold;
    out[21] = straight ? 1.0f : 0.0f;
}

// The part of the shader file after `marker`, up to the next part.
std::string shaderPart(const std::string& source, const char* marker) {
    size_t begin = source.find(marker);
    if (begin == std::string::npos)
        return {};
    // Skips the rest of the marker line, so the part starts on the line below it.
    begin = source.find('\n', begin);
    if (begin == std::string::npos)
        return {};
    // Any later "//--- " ends the part, so a shader body must not contain that text itself.
    size_t end = source.find("//--- ", begin);
    return source.substr(begin + 1, end == std::string::npos ? std::string::npos : end - begin - 1);
}

bgfx::ShaderHandle makeShader(const std::string& text) {
    // The text is copied because callers pass a temporary string that is gone once the call
    // returns.
    const bgfx::Memory* mem = bgfx::copy(text.data(), uint32_t(text.size()));
    return mem ? bgfx::createShader(mem) : bgfx::ShaderHandle{UINT16_MAX};
}

std::vector<nvgtess::Contour> contoursOf(const NVGrecordedCall& call) {
    return nvgtess::Flatten(call.path, kTolerance);
}

} // namespace

NVGglRenderer::~NVGglRenderer() {
    // Handles are tied to the device start they were made in; after a restart the same numbers may
    // name another owner's objects, so they are dropped without being destroyed.
    if (generation != bgfx::deviceGeneration())
        return; // the device that made them has stopped
    bgfx::destroy(program);
    bgfx::destroy(paintUniform);
    bgfx::destroy(textureUniform);
    bgfx::destroy(atlas);
}

bool NVGglRenderer::Ready() {
    if (generation != bgfx::deviceGeneration()) {
        // A new device start: what was made before is gone with the old one.
        program = {UINT16_MAX};
        paintUniform = textureUniform = {UINT16_MAX};
        atlas = {UINT16_MAX};
        // A restart also gives a failed setup another try.
        failed = false;
        glyphs.clear();
        rowX = rowY = rowHeight = 0;
        atlasFullReported = false;
        generation = bgfx::deviceGeneration();
    }
    // Tested before the program, because a setup that failed at the atlas can leave a valid
    // program behind.
    if (failed)
        return false;
    if (bgfx::isValid(program))
        return true;
    // Each early return below leaves this set, so a missing or broken shader is reported once and
    // not retried every frame.
    failed = true; // until everything below is made
    std::string source;
    if (!nvgShaderSource(&source)) {
        BGFX_TRACE("vector: no shader source; nothing is drawn");
        return false;
    }
    bgfx::ShaderHandle vertex = makeShader(shaderPart(source, "//--- vertex"));
    bgfx::ShaderHandle fragment = makeShader(shaderPart(source, "//--- fragment"));
    if (!bgfx::isValid(vertex) || !bgfx::isValid(fragment)) {
        bgfx::destroy(vertex);
        bgfx::destroy(fragment);
        BGFX_TRACE("vector: the shader does not compile; nothing is drawn");
        return false;
    }
    // The last argument hands both shaders to the program, which is why their handles are not
    // kept.
    program = bgfx::createProgram(vertex, fragment, true);
    paintUniform = bgfx::createUniform("u_paint", bgfx::UniformType::Vec4, kPaintVectors);
    textureUniform = bgfx::createUniform("s_texture", bgfx::UniformType::Sampler);
    // One byte per texel. Glyph uploads skip the padding texels, so the atlas has to start out as
    // zeros.
    const bgfx::Memory* zeros = bgfx::alloc(uint32_t(kAtlasSize * kAtlasSize));
    if (zeros)
        std::memset(zeros->data, 0, zeros->size);
    atlas = bgfx::createTexture2D(kAtlasSize, kAtlasSize, false, 1, bgfx::TextureFormat::A8,
                                  BGFX_SAMPLER_U_CLAMP | BGFX_SAMPLER_V_CLAMP | BGFX_SAMPLER_POINT, zeros);
    if (!bgfx::isValid(program) || !bgfx::isValid(paintUniform) || !bgfx::isValid(atlas)) {
        BGFX_TRACE("vector: the program or glyph atlas cannot be made; nothing is drawn");
        return false;
    }
    // Must match the mesh vertex, four floats x, y, u, v, since Submit copies the vertices as raw
    // bytes.
    layout.begin().add(bgfx::Attrib::Position, 2, bgfx::AttribType::Float)
        .add(bgfx::Attrib::TexCoord0, 2, bgfx::AttribType::Float)
        .end();
    failed = false;
    return true;
}

void NVGglRenderer::Render(NVGcontext* ctx, const std::vector<NVGrecordedCall>& calls, uint8_t viewId, float width,
                           float height) {
    // Ready comes last, so an empty frame does not create any device objects.
    if (calls.empty() || width <= 0 || height <= 0 || !Ready())
        return;
    context = ctx;
    view = viewId;
    // Surface pixels (y down) to clip space.
    std::fill(std::begin(transform), std::end(transform), 0.0f);
    // For an 800 x 600 frame, x 400 gives 400 * 2 / 800 - 1 = 0, and y 600 gives -600 * 2 / 600 +
    // 1 = -1, the bottom edge. The offsets sit in elements 12 and 13.
    transform[0] = 2.0f / width;
    transform[5] = -2.0f / height;
    transform[10] = 1.0f;
    transform[12] = -1.0f;
    transform[13] = 1.0f;
    transform[15] = 1.0f;
    // Done before the first call and never between calls: quads already submitted point at atlas
    // texels that a restart would let new glyphs overwrite.
    if (atlasFullReported) {
        // The atlas filled up last frame: start it again.
        glyphs.clear();
        rowX = rowY = rowHeight = 0;
        atlasFullReported = false;
    }
    for (const NVGrecordedCall& call : calls) {
        switch (call.kind) {
        case NVGrecordedCall::Fill:
            Fill(call);
            break;
        case NVGrecordedCall::Stroke:
            Stroke(call);
            break;
        case NVGrecordedCall::Text:
            Text(ctx, call);
            break;
        }
    }
}

void NVGglRenderer::Fill(const NVGrecordedCall& call) {
    std::vector<nvgtess::Contour> contours = contoursOf(call);
    // Fewer than three points enclose no area. Dropping them also guarantees that the bounds below
    // have a first point to start from.
    contours.erase(std::remove_if(contours.begin(), contours.end(),
                                  [](const nvgtess::Contour& c) { return c.points.size() < 3; }),
                   contours.end());
    if (contours.empty())
        return;
    float fringe = antialias ? 1.0f : 0.0f;
    const bgfx::StencilState none;
    // A single convex outline cannot overlap itself, so one blended draw is enough and the stencil
    // is not needed.
    if (contours.size() == 1 && nvgtess::IsConvex(contours[0].points)) {
        nvgtess::Mesh mesh;
        nvgtess::AddConvex(mesh, contours[0].points, fringe * 0.5f, fringe);
        Submit(mesh, call, kBlend, none, -1, 1, -1);
        return;
    }
    // Count windings, smooth the outline outside the shape, then cover
    // what has a non-zero count (clearing it on the way).
    nvgtess::Mesh fan, edges, cover;
    float x0 = contours[0].points[0].x, y0 = contours[0].points[0].y, x1 = x0, y1 = y0;
    for (const nvgtess::Contour& contour : contours) {
        nvgtess::AddFan(fan, contour.points);
        if (antialias)
            nvgtess::AddFringe(edges, contour.points, 0.5f, 1.0f);
        for (const nvgtess::Point& p : contour.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    // The extra pixel on each side makes sure that all pixels counted by the fan are also cleared;
    // a count left behind would show up in the next shape.
    nvgtess::AddRect(cover, x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    using S = bgfx::StencilState;
    // Front faces add and back faces subtract, so what remains is the winding number. Wrapping
    // matters because a subtraction may come first: 0 goes to 255 and a later addition brings it
    // back to 0, where clamping would leave 1. If the fan is not drawn, the other passes are
    // dropped, as the fringe would otherwise appear without its shape.
    if (!Submit(fan, call, kNoColour, stencil(S::Always, S::IncrWrap, S::DecrWrap), -1, 1, -1))
        return;
    // Blends where the count is still zero, that is outside the shape. It has to run before the
    // cover pass, which resets the counts and would let the fringe blend over the inside.
    if (antialias)
        Submit(edges, call, kBlend, stencil(S::Equal, S::Keep, S::Keep), -1, 1, -1);
    Submit(cover, call, kBlend, stencil(S::NotEqual, S::Zero, S::Zero), -1, 1, -1);
}

void NVGglRenderer::Stroke(const NVGrecordedCall& call) {
    nvgtess::StrokeStyle style;
    style.width = std::max(call.strokeWidth, 0.0f);
    style.cap = call.lineCap;
    style.join = call.lineJoin;
    style.antialias = antialias;
    style.tolerance = kTolerance;
    // Lines thinner than a pixel are drawn a pixel wide and fainter.
    float alphaScale = 1;
    // A width of 0.25 is drawn one pixel wide at a quarter of the alpha. Width 0 ends up with
    // alpha 0 and is dropped just below.
    if (antialias && style.width < 1) {
        alphaScale = style.width;
        style.width = 1;
    }
    if (alphaScale <= 0)
        return;
    nvgtess::Mesh mesh;
    for (const nvgtess::Contour& contour : contoursOf(call))
        nvgtess::AddStroke(mesh, contour, style);
    if (mesh.indices.empty())
        return;
    using S = bgfx::StencilState;
    // Solid pixels first, marking them; the fringe only where nothing was
    // drawn; then the marks are cleared.
    const S once = stencil(S::Equal, S::Incr, S::Incr);
    // The first fragment to pass raises the stencil, so later ones from overlapping segments or
    // joins fail the test and a translucent stroke does not darken where it crosses itself.
    if (!Submit(mesh, call, kBlend, once, antialias ? kSolidThreshold : -1, alphaScale, -1))
        return;
    if (antialias)
        Submit(mesh, call, kBlend, stencil(S::Equal, S::Keep, S::Keep), -1, alphaScale, -1);
    // Draws the same mesh again, which reaches all pixels the first pass marked.
    Submit(mesh, call, kNoColour, stencil(S::Always, S::Zero, S::Zero), -1, 1, -1);
}

const NVGglRenderer::Glyph* NVGglRenderer::GlyphFor(NVGcontext* ctx, const NVGplacedGlyph& placed, float size) {
    // Sizes are keyed in quarter pixels: 12.1 gives 48 and shares the bitmaps of 12.0, while 12.2
    // gives 49 and gets its own.
    GlyphKey key{placed.fontData, placed.glyph, int(std::lround(size * 4))};
    auto found = glyphs.find(key);
    if (found != glyphs.end())
        return found->second.placed ? &found->second : nullptr;
    NVGglyphImage image;
    // The entry is made before rendering and starts out not placed, so a blank glyph is remembered
    // and not rendered again for each text.
    Glyph& glyph = glyphs[key];
    if (!nvgRenderGlyph(ctx, placed.font, placed.glyph, size, &image) || image.width <= 0 || image.height <= 0)
        return nullptr; // blank glyph (space): nothing to draw
    int w = image.width + kGlyphPadding, h = image.height + kGlyphPadding;
    // Glyphs fill rows from left to right. At rowX 1000 a glyph 30 wide needs 31 texels and passes
    // 1024, so it opens a new row below the tallest glyph of the current one.
    if (rowX + w > kAtlasSize) {
        rowX = 0;
        rowY += rowHeight;
        rowHeight = 0;
    }
    if (w > kAtlasSize || rowY + h > kAtlasSize) {
        if (!atlasFullReported)
            BGFX_TRACE("vector: the glyph atlas is full; glyphs are skipped this frame");
        atlasFullReported = true;
        // Removing the entry keeps the glyph from being taken for a blank one; it is rendered
        // again after the next Render restarts the atlas.
        glyphs.erase(key);
        return nullptr;
    }
    glyph = Glyph{rowX, rowY, image.width, image.height, image.left, image.top, true};
    const bgfx::Memory* mem = bgfx::copy(image.pixels.data(), uint32_t(image.pixels.size()));
    bgfx::updateTexture2D(atlas, 0, 0, uint16_t(rowX), uint16_t(rowY), uint16_t(image.width),
                          uint16_t(image.height), mem);
    rowX += w;
    rowHeight = std::max(rowHeight, h);
    return &glyph;
}

void NVGglRenderer::Text(NVGcontext* ctx, const NVGrecordedCall& call) {
    std::vector<NVGplacedGlyph> placed;
    float baseline = 0;
    if (call.fontSize <= 0 || !nvgPlaceGlyphs(ctx, call, &placed, &baseline))
        return;
    nvgtess::Mesh mesh;
    const float texel = 1.0f / float(kAtlasSize);
    for (const NVGplacedGlyph& p : placed) {
        const Glyph* glyph = GlyphFor(ctx, p, call.fontSize);
        // Indices are 16 bits wide, so at four vertices per glyph a text stops growing after 16383
        // visible glyphs.
        if (!glyph || mesh.vertices.size() + 4 > UINT16_MAX)
            continue;
        // Whole pixels keep the glyph's texels sharp.
        float x0 = std::round(p.x) + float(glyph->left), y0 = std::round(baseline) + float(glyph->top);
        float x1 = x0 + float(glyph->width), y1 = y0 + float(glyph->height);
        float u0 = float(glyph->x) * texel, v0 = float(glyph->y) * texel;
        float u1 = float(glyph->x + glyph->width) * texel, v1 = float(glyph->y + glyph->height) * texel;
        uint16_t base = uint16_t(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                                   {x0, y1, u0, v1}});
        mesh.indices.insert(mesh.indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base,
                                                 uint16_t(base + 2), uint16_t(base + 3)});
    }
    if (!mesh.indices.empty())
        Submit(mesh, call, kBlend, bgfx::StencilState{}, -1, 1, atlas.idx);
}

// Answers true when the draw was handed to the device. Fill and Stroke use this to drop passes
// that depend on an earlier one.
bool NVGglRenderer::Submit(const nvgtess::Mesh& mesh, const NVGrecordedCall& call, uint64_t state,
                           const bgfx::StencilState& stencilState, float threshold, float alphaScale,
                           int texture) {
    uint32_t vertices = uint32_t(mesh.vertices.size()), indices = uint32_t(mesh.indices.size());
    if (indices == 0)
        return false;
    const float* s = call.scissor;
    if (s[2] >= 0 && (s[2] < 0.5f || s[3] < 0.5f))
        return false; // an empty scissor lets nothing through
    // Checked before allocating, because the copies below need buffers that hold the whole mesh.
    if (vertices > UINT16_MAX || bgfx::getAvailTransientVertexBuffer(vertices, layout) < vertices ||
        bgfx::getAvailTransientIndexBuffer(indices) < indices) {
        BGFX_TRACE("vector: no room for %u vertices this frame; a shape is skipped", vertices);
        return false;
    }
    bgfx::TransientVertexBuffer tvb;
    bgfx::TransientIndexBuffer tib;
    bgfx::allocTransientVertexBuffer(&tvb, vertices, layout);
    bgfx::allocTransientIndexBuffer(&tib, indices);
    std::memcpy(tvb.data, mesh.vertices.data(), tvb.size);
    std::memcpy(tib.data, mesh.indices.data(), tib.size);

    // Text samples the atlas passed in by the caller, whatever its paint holds; for an image paint
    // the paint's own handle replaces the argument.
    PaintKind kind = call.kind == NVGrecordedCall::Text ? Glyphs : kindOf(call.paint);
    if (kind == Image)
        texture = call.paint.image;
    float paint[4 * kPaintVectors];
    paintValues(call.paint, kind, alphaScale, threshold,
                kind == Image && !nvgImagePremultiplied(context, call.paint.image), paint);

    bgfx::setTransform(transform);
    bgfx::setVertexBuffer(0, &tvb, 0, vertices);
    bgfx::setIndexBuffer(&tib, 0, indices);
    bgfx::setState(state);
    bgfx::setStencilState(stencilState);
    if (s[2] >= 0) {
        // Both edges are rounded and the size is their difference, so scissors that share an edge
        // meet without a gap. With x -5 and width 20 the edges clamp to 0 and 15, which keeps the
        // right edge in place.
        auto pixel = [](float v) { return uint16_t(std::clamp(std::lround(v), 0L, 65535L)); };
        uint16_t x = pixel(s[0]), y = pixel(s[1]);
        bgfx::setScissor(x, y, uint16_t(std::max(0, pixel(s[0] + s[2]) - x)),
                         uint16_t(std::max(0, pixel(s[1] + s[3]) - y)));
    }
    bgfx::setUniform(paintUniform, paint, kPaintVectors);
    if (texture >= 0)
        bgfx::setTexture(0, textureUniform, bgfx::TextureHandle{uint16_t(texture)});
    bgfx::submit(view, program);
    return true;
}
