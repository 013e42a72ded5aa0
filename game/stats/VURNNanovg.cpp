/*
 * Turns a component's local coordinates into surface pixels and issues vector paths, image fills,
 * scissors and texts there. A point is flipped if y counts from the bottom, then taken through the
 * model matrix and the camera; a size is only multiplied by the scale factors of both. The
 * constructor installs the picture and shader loaders and then creates the context that the
 * drawing methods share. Font bytes live in a map outside the instances, so they outlast each
 * context.
 */
#include "VURNNanovg.h"

#include "BraskCamera.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "BraskTexture.h"
#include "IwGeomFMat.h"
#include "nanovg_backend.h"
#include "s3eDebug.h"
#include "s3eFile.h"
#include "s3eSurface.h"

#include <bgfx/bgfx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace VURN {

namespace {

// Pictures come through the engine's resource manager; the image id is the
// texture's render handle.
bool LoadImage(const char* path, int, NVGimageInfo* out) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::Texture* texture = resources ? resources->GetTexture(path, false) : nullptr;
    Brask::TextureData* data = texture ? texture->ref.resolvePtr() : nullptr;
    if (!data || !bgfx::isValid(data->handle))
        return false;
    // This is the same id that CreateAtlasImagePaint hands to nvgImagePattern, so loader and
    // patterns agree on what an image number means.
    out->handle = data->handle.idx;
    out->width = data->info.width;
    out->height = data->info.height;
    // Loaded with premultiply false, the pixels are straight, as an image
    // made with flags 0 is. The record cannot tell: every file texture is
    // marked premultiplied.
    out->premultiplied = false;
    return true;
}

// The vector shader is one file of the rom tree.
bool LoadVectorShader(std::string* source) {
    unsigned size = 0;
    std::unique_ptr<unsigned char[]> data(Nanovg::LoadFile("shaders/vector.glsl", &size));
    if (!data) {
        IwTrace(GAME, ("Nanovg: shaders/vector.glsl cannot be read"));
        return false;
    }
    // The length is passed along because LoadFile puts no terminating zero after the bytes.
    source->assign(reinterpret_cast<const char*>(data.get()), size);
    return true;
}

// Font files read so far, by path; kept for the rest of the run since every
// context that registered them reads from these buffers.
std::map<std::string, std::vector<unsigned char>>& FontFiles() {
    // A map never moves its nodes, so a buffer already registered with a context keeps its address
    // when more fonts are added.
    static std::map<std::string, std::vector<unsigned char>> files;
    return files;
}

} // namespace

Nanovg::Nanovg() {
    // Neither setter takes a context, and both run before nvgCreate so that the loaders are in
    // place when the context is made.
    nvgSetImageLoader(LoadImage);
    nvgSetShaderSource(LoadVectorShader);
    vectorContext = nvgCreate(NVG_ANTIALIAS, 1);
}

Nanovg::~Nanovg() { nvgDelete(vectorContext); }

void Nanovg::NanovgDrawBegin(DrawParams params) {
    // Without a renderer the frame goes to view 1.
    uint16_t view = params.renderer ? params.renderer->AllocView() : 1;
    bgfx::setViewName(view, "NanoVG View");
    // Paths cover one another in the order they are drawn; sequential mode keeps that order
    // instead of letting bgfx sort the draws.
    bgfx::setViewMode(view, bgfx::ViewMode::Sequential);
    nvgSetViewId(vectorContext, uint8_t(view), false);
    // The frame has the surface's size and a pixel ratio of 1, so one unit of the context is one
    // surface pixel, the unit ToSurface yields.
    nvgBeginFrame(vectorContext, float(s3eSurfaceGetWidth()), float(s3eSurfaceGetHeight()), 1.0f);
}

void Nanovg::NanovgDrawEnd(DrawParams) { nvgEndFrame(vectorContext); }

void Nanovg::ToSurface(float* x, float* y) {
    const CIwFMat& m = GetAnimModelTransformCenter();
    // The matrix rows are the images of the local axes. With translation (100, 50) and a plain
    // scale of 2, the point (10, 5) becomes (120, 60) before the camera is applied. Without a
    // camera that is the result.
    CIwFVec2 world(m.t.x + *x * m.m[0][0] + *y * m.m[1][0], m.t.y + *x * m.m[0][1] + *y * m.m[1][1]);
    if (Brask::Camera* camera = GetCamera())
        world = camera->WorldToSurfaceCoords2(world, true);
    *x = world.x;
    *y = world.y;
}

CIwFVec2 Nanovg::SizeFactors() {
    const CIwFMat& m = GetAnimModelTransformCenter();
    // Only the diagonal terms enter, so a rotation adds nothing to a size. A factor is negative
    // where an axis is mirrored, which is why circles and scissors take absolute values.
    CIwFVec2 factors(m.m[0][0], m.m[1][1]);
    if (Brask::Camera* camera = GetCamera()) {
        // The matrix is read directly below, so it has to be brought up to date first.
        camera->RecalcIfDirty();
        factors.x *= camera->worldToSurface[0][0];
        factors.y *= camera->worldToSurface[1][1];
    }
    return factors;
}

void Nanovg::ConvertPos(float* x, float* y) {
    // The flip uses the local height and so must come before the transform: in a component 200
    // high, y = 30 becomes 170.
    if (beginLeftBottom)
        *y = GetHeight() - *y;
    ToSurface(x, y);
}

void Nanovg::ConvertSize(float* width, float* height) {
    CIwFVec2 factors = SizeFactors();
    *width *= factors.x;
    *height *= factors.y;
}

void Nanovg::ConvertFontSize(float* size) { *size *= SizeFactors().x; }

void Nanovg::DrawRect(float x, float y, float width, float height, bool) {
    ConvertPos(&x, &y);
    ConvertSize(&width, &height);
    nvgBeginPath(vectorContext);
    // After the flip y is the lower edge, and the negative height builds the rectangle upwards. At
    // scale 1 and height 200, y = 30 with height 50 spans 170 up to 120.
    nvgRect(vectorContext, x, y, width, beginLeftBottom ? -height : height);
}

void Nanovg::DrawRoundRect(float x, float y, float width, float height, float radius, bool) {
    ConvertPos(&x, &y);
    ConvertSize(&width, &height);
    nvgBeginPath(vectorContext);
    // The radius is passed on as given, so it counts in surface pixels while the sides are scaled.
    nvgRoundedRect(vectorContext, x, y, width, beginLeftBottom ? -height : height, radius);
}

void Nanovg::DrawLine(float x1, float y1, float x2, float y2) {
    ConvertPos(&x1, &y1);
    ConvertPos(&x2, &y2);
    nvgBeginPath(vectorContext);
    nvgMoveTo(vectorContext, x1, y1);
    nvgLineTo(vectorContext, x2, y2);
}

void Nanovg::DrawCircle(float x, float y, float radius) {
    ConvertPos(&x, &y);
    float rx = radius, ry = radius;
    ConvertSize(&rx, &ry);
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // A rounded rectangle whose corners meet is the circle (or ellipse).
    nvgBeginPath(vectorContext);
    // Nanovg limits a corner to half of each side, so the larger radius is enough for both: rx =
    // 10 and ry = 6 give corners of 10 by 6, a full ellipse.
    nvgRoundedRect(vectorContext, x - rx, y - ry, 2 * rx, 2 * ry, std::max(rx, ry));
}

void Nanovg::DrawPolyLine(const std::vector<CIwFVec2>& points, float, float) {
    nvgBeginPath(vectorContext);
    for (size_t i = 0; i < points.size(); ++i) {
        float x = points[i].x, y = points[i].y;
        ConvertPos(&x, &y);
        // The first point only starts the path, so a single point yields no segment and an empty
        // list leaves an empty path.
        if (i == 0)
            nvgMoveTo(vectorContext, x, y);
        else
            nvgLineTo(vectorContext, x, y);
    }
}

void Nanovg::DrawRectFilledTexture(float x, float y, float width, float height, Brask::Texture* texture,
                                   float alpha) {
    // Saving and restoring keeps the picture from remaining the fill paint of whatever the caller
    // draws next.
    nvgSave(vectorContext);
    DrawRect(x, y, width, height, false);
    // DrawRect converted its own copies; x, y, width and height are still local here, as
    // CreateAtlasImagePaint expects.
    nvgFillPaint(vectorContext, CreateAtlasImagePaint(x, y, width, height, texture, alpha));
    nvgFill(vectorContext);
    nvgRestore(vectorContext);
}

void Nanovg::DrawRoundRectFilledTexture(float x, float y, float width, float height, float radius,
                                        Brask::Texture* texture, float alpha) {
    nvgSave(vectorContext);
    DrawRoundRect(x, y, width, height, radius, false);
    nvgFillPaint(vectorContext, CreateAtlasImagePaint(x, y, width, height, texture, alpha));
    nvgFill(vectorContext);
    nvgRestore(vectorContext);
}

NVGpaint Nanovg::CreateAtlasImagePaint(float x, float y, float width, float height, Brask::Texture* texture,
                                       float alpha) {
    NVGpaint none{};
    Brask::TextureData* data = texture ? texture->ref.resolvePtr() : nullptr;
    // A picture of no width or height would divide the pattern's scale by
    // zero and fill with infinite coordinates: it fills with nothing.
    if (!data || data->info.width == 0 || data->info.height == 0)
        return none;
    float W = data->info.width, H = data->info.height;
    bool rotated = (data->flags & Brask::TextureData::ROTATED) != 0;
    float tu = data->uvs[0].x, tv = data->uvs[0].y;
    float sx = width / W, sy = height / H;
    if (rotated)
        std::swap(sx, sy);
    float ex = sx * W, ey = sy * H;
    float yy = beginLeftBottom ? GetWorldScaleY() * GetHeight() - y : y;
    // The origin is set back so that the picture's first uv falls on the rectangle's corner:
    // unrotated, with width 100 and u = 0.25, the pattern starts 25 left of x. Turned by 90
    // degrees, u runs down and v runs left, so the v share is added to x and the u share taken
    // from y.
    float ox = rotated ? x + ey * tv : x - ex * tu;
    float oy = rotated ? yy - ex * tu : yy - ey * tv;
    ToSurface(&ox, &oy);
    CIwFVec2 factors = SizeFactors();
    ex *= factors.x;
    ey *= factors.y;
    // A pattern extends downwards from its origin, while the flipped y is the lower edge, so the
    // origin is lifted by the rectangle's height in surface pixels.
    if (beginLeftBottom)
        oy -= height * factors.y;
    float angle = (rotated ? 90.0f : 0.0f) / 180.0f * 3.1415927f;
    return nvgImagePattern(vectorContext, ox, oy, ex, ey, angle, data->handle.idx, alpha);
}

void Nanovg::LinearGradientFill(float x1, float y1, float x2, float y2, NVGcolor start, NVGcolor end) {
    ConvertPos(&x1, &y1);
    ConvertPos(&x2, &y2);
    NVGpaint paint = nvgLinearGradient(vectorContext, x1, y1, x2, y2, start, end);
    nvgSave(vectorContext);
    nvgFillPaint(vectorContext, paint);
    nvgFill(vectorContext);
    nvgRestore(vectorContext);
}

void Nanovg::EnableScissorRect(float x, float y, float width, float height) {
    if (beginLeftBottom)
        y = GetHeight() - (y + height);
    ToSurface(&x, &y);
    ConvertSize(&width, &height);
    // Nanovg treats a negative scissor size as zero, so under a mirrored axis the signed values
    // would clip everything away.
    nvgScissor(vectorContext, x, y, std::fabs(width), std::fabs(height));
}

void Nanovg::DisableScissorRect() { nvgResetScissor(vectorContext); }

void Nanovg::DrawTextString(float x, float y, const char* text, float size) {
    ConvertFontSize(&size);
    nvgFontSize(vectorContext, size);
    ConvertPos(&x, &y);
    nvgText(vectorContext, x, y, text, nullptr);
}

void Nanovg::DrawTextStringNoScaleX(float x, float y, const char* text, float size) {
    float s = GetWorldScaleY();
    // The world scale is applied before the flip: with scale 2 and height 200, y = 10 ends at 180.
    y *= s;
    ConvertPos(&x, &y);
    ConvertFontSize(&size);
    nvgFontSize(vectorContext, size);
    nvgTextLineHeight(vectorContext, s * 0.5f);
    nvgText(vectorContext, x, y, text, nullptr);
}

void Nanovg::DrawTextStringNoScaleY(float x, float y, const char* text, float size) {
    // The counterpart for x: only x takes the world scale, y is converted as given.
    x *= GetWorldScaleX();
    ConvertPos(&x, &y);
    ConvertFontSize(&size);
    nvgFontSize(vectorContext, size);
    nvgText(vectorContext, x, y, text, nullptr);
}

float Nanovg::GetTextHalfWidth(float x, float y, const char* text, float size) {
    ConvertFontSize(&size);
    nvgFontSize(vectorContext, size);
    ConvertPos(&x, &y);
    // Both values are surface positions, so the difference is in pixels. The font size set above
    // stays in the context afterwards.
    return nvgTextEndX(vectorContext, x, y, text, nullptr) - x;
}

unsigned char* Nanovg::LoadFile(const char* path, unsigned* size) {
    s3eFile* file = path ? s3eFileOpen(path, "rb") : nullptr;
    if (!file)
        return nullptr;
    int32 length = s3eFileGetSize(file);
    s3eFileSeek(file, 0, S3E_FILESEEK_SET);
    // An empty file still gets a one-byte buffer, so it returns non-null with size 0 and differs
    // from a file that cannot be opened.
    auto* buffer = new unsigned char[length > 0 ? size_t(length) : 1];
    uint32 got = length > 0 ? s3eFileRead(buffer, 1, uint32(length), file) : 0;
    s3eFileClose(file);
    // The size reports the bytes actually read, which may be fewer than the file's length; a
    // caller may pass null for it.
    if (size)
        *size = got;
    return buffer;
}

int Nanovg::CreateFont(NVGcontext* context, const char* name, unsigned char* data, unsigned size) {
    if (!data || size == 0)
        return -1;
    // The final 0 tells nanovg not to free the data, so the buffer must outlive the context.
    return nvgCreateFontMem(context, name, data, int(size), 0);
}

int Nanovg::CreateFont(NVGcontext* context, const char* name, const char* path) {
    if (!path)
        return -1;
    auto& files = FontFiles();
    auto found = files.find(path);
    if (found == files.end()) {
        unsigned size = 0;
        std::unique_ptr<unsigned char[]> data(LoadFile(path, &size));
        // A failed read is not stored, so a later call for the same path tries the file again.
        if (!data)
            return -1;
        // The bytes are copied into the map and the loaded buffer is freed at the end of this
        // block.
        found = files.emplace(path, std::vector<unsigned char>(data.get(), data.get() + size)).first;
    }
    std::vector<unsigned char>& buffer = found->second;
    return CreateFont(context, name, buffer.data(), unsigned(buffer.size()));
}

void Nanovg::DrawLines(float x, float y, float width, float, float t) {
    float px = x, py = y;
    ConvertPos(&px, &py);
    float W = width * SizeFactors().x;
    // Nine cells share the width with a gap of 10 between them: W = 900 gives cells 100 apart and
    // s = 90.
    float s = W / 9.0f - 10.0f;
    const int caps[3] = {NVG_BUTT, NVG_ROUND, NVG_SQUARE};
    const int joins[3] = {NVG_MITER, NVG_ROUND, NVG_BEVEL};
    // Four points as x, y pairs: the middle two stay fixed a quarter of s either side of the
    // centre, the outer two circle them with t.
    const float pts[8] = {-s * 0.25f + std::cos(t * 0.3f) * s * 0.5f, std::sin(t * 0.3f) * s * 0.5f, -s * 0.25f, 0,
                          s * 0.25f, 0, s * 0.25f + std::cos(-t * 0.3f) * s * 0.5f, std::sin(-t * 0.3f) * s * 0.5f};
    nvgSave(vectorContext);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The row picks the cap and the column the join; at W = 900, i = 1 and j = 2 give cell
            // 5, centred 550 right of px.
            float fx = px + s * 0.5f + float(i * 3 + j) / 9.0f * W + 5.0f;
            float fy = py - s * 0.5f + 5.0f;
            auto path = [&] {
                nvgBeginPath(vectorContext);
                nvgMoveTo(vectorContext, fx + pts[0], fy + pts[1]);
                for (int k = 1; k < 4; ++k)
                    nvgLineTo(vectorContext, fx + pts[2 * k], fy + pts[2 * k + 1]);
            };
            nvgLineCap(vectorContext, caps[i]);
            nvgLineJoin(vectorContext, joins[j]);
            nvgStrokeWidth(vectorContext, s * 0.3f);
            nvgStrokeColor(vectorContext, nvgRGBA(0, 0, 0, 160));
            // The path is stroked twice: wide and translucent to show the cap and join, then one
            // pixel wide to show the line itself.
            path();
            nvgStroke(vectorContext);
            nvgLineCap(vectorContext, NVG_BUTT);
            nvgLineJoin(vectorContext, NVG_BEVEL);
            nvgStrokeWidth(vectorContext, 1.0f);
            nvgStrokeColor(vectorContext, nvgRGBA(0, 192, 255, 255));
            path();
            nvgStroke(vectorContext);
        }
    }
    nvgRestore(vectorContext);
}

Brask::Texture* Nanovg::CreateImage(const char* path) {
    // The image id serves only as a check; the caller receives the texture from the resource
    // manager, or null if there is no manager.
    if (nvgCreateImageRGBA(vectorContext, 0, path) < 0)
        return nullptr;
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    return resources ? resources->GetTexture(path, false) : nullptr;
}

} // namespace VURN
