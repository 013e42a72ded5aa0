/*
 * Computes the pixels of the card art from signed distances and encodes the finished canvas as PNG
 * or JPEG. The shape methods build a bounding box and a distance function and hand both to Paint,
 * which turns distance into coverage and passes the covered pixels to Blend. They all work on one
 * float buffer, so the order of calls decides what lies on top. Fill and VerticalGradient
 * overwrite that buffer instead of blending, so they belong before the shapes. The writers read it
 * through Bytes, which clamps and rounds to eight bits.
 */
#include "ArtCanvas.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

namespace CardArt {

Colour Hex(uint32_t rgb, float alpha) {
    return Colour{float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
                  alpha};
}

// Interpolates alpha along with the colour. t is not clamped, so a value outside 0 to 1
// extrapolates.
Colour Mix(const Colour& a, const Colour& b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A factor above 1 brightens, with each channel capped at 1; alpha is left alone.
Colour Shade(const Colour& c, float factor) {
    auto f = [factor](float v) { return std::min(1.0f, v * factor); };
    return Colour{f(c.r), f(c.g), f(c.b), c.a};
}

Seeded::Seeded(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char ch : text) {
        hash ^= ch;
        hash *= 16777619u;
    }
    // Xorshift maps 0 to 0, so a zero state would make Next return 0 forever. A non-zero state
    // never becomes zero.
    state = hash ? hash : 0x9e3779b9u;
}

float Seeded::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
    // never reached.
    return float(state >> 8) / 16777216.0f;
}

float SdCircle(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }

// hw and hh are the full half extents; rounding cuts into the box rather than growing it. With hw
// = hh = 10 and round = 4 around the origin, the point (10, 0) has qx = 4 and qy = -6 and gives 0,
// while the corner (10, 10) gives about 1.66 and is outside.
float SdBox(float px, float py, float cx, float cy, float hw, float hh, float round) {
    float qx = std::fabs(px - cx) - hw + round, qy = std::fabs(py - cy) - hh + round;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - round;
}

float SdCapsule(float px, float py, float ax, float ay, float bx, float by, float r) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len = bax * bax + bay * bay;
    // t is the nearest point along the segment, and the clamp is what makes the ends round. A
    // segment of no length avoids the division and becomes a circle around a.
    float t = len > 0 ? std::clamp((pax * bax + pay * bay) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(pax - bax * t, pay - bay * t) - r;
}

float SdTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    // Distance to the nearest edge, negative inside (same sign on all three edge sides).
    float edges[3][4] = {{ax, ay, bx, by}, {bx, by, cx, cy}, {cx, cy, ax, ay}};
    float best = 1e9f;
    int positive = 0, negative = 0;
    for (auto& e : edges) {
        best = std::min(best, SdCapsule(px, py, e[0], e[1], e[2], e[3], 0));
        float cross = (e[2] - e[0]) * (py - e[1]) - (e[3] - e[1]) * (px - e[0]);
        (cross >= 0 ? positive : negative)++;
    }
    // Equal signs on all three sides mean inside for either winding, so callers can give the
    // corners in any order.
    return (positive == 3 || negative == 3) ? -best : best;
}

Canvas::Canvas(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height) * 4, 0.0f) {}

void Canvas::Fill(const Colour& c) {
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
}

void Canvas::VerticalGradient(const Colour& top, const Colour& bottom) {
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly t = 1: five rows use 0, 0.25, 0.5, 0.75 and
        // 1. A single row takes the top colour instead of dividing by zero.
        Colour c = Mix(top, bottom, h > 1 ? float(y) / float(h - 1) : 0.0f);
        for (int x = 0; x < w; ++x) {
            float* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

// Source-over compositing in straight alpha. Red at coverage 0.5 over opaque white gives outA = 1
// and the colour (1, 0.5, 0.5). x and y must lie inside the canvas, as nothing is checked here;
// Paint clamps them beforehand.
void Canvas::Blend(int x, int y, const Colour& c, float coverage) {
    float* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
    float a = c.a * coverage;
    float outA = a + p[3] * (1 - a);
    // With both layers fully transparent the divisions below would be by zero, so the pixel is
    // left as it is.
    if (outA <= 0)
        return;
    p[0] = (c.r * a + p[0] * p[3] * (1 - a)) / outA;
    p[1] = (c.g * a + p[1] * p[3] * (1 - a)) / outA;
    p[2] = (c.b * a + p[2] * p[3] * (1 - a)) / outA;
    p[3] = outA;
}

void Canvas::Circle(const Colour& c, float cx, float cy, float r) {
    // The exact extent is enough, because Paint widens the box by a pixel for the soft edge.
    Paint(c, cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); });
}

void Canvas::Ring(const Colour& c, float cx, float cy, float r, float thickness) {
    // The band is centred on r: with r = 36 and thickness = 10 it runs from 31 to 41. The box
    // reaches out to r + thickness, which more than covers it.
    float o = r + thickness;
    Paint(c, cx - o, cy - o, cx + o, cy + o,
          [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, r)) - thickness * 0.5f; });
}

void Canvas::Box(const Colour& c, float cx, float cy, float hw, float hh, float round) {
    Paint(c, cx - hw, cy - hh, cx + hw, cy + hh,
          [=](float x, float y) { return SdBox(x, y, cx, cy, hw, hh, round); });
}

void Canvas::Line(const Colour& c, float ax, float ay, float bx, float by, float r) {
    Paint(c, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
          [=](float x, float y) { return SdCapsule(x, y, ax, ay, bx, by, r); });
}

void Canvas::Triangle(const Colour& c, float ax, float ay, float bx, float by, float cx, float cy) {
    Paint(c, std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}),
          [=](float x, float y) { return SdTriangle(x, y, ax, ay, bx, by, cx, cy); });
}

void Canvas::Border(const Colour& c, float thickness, float round) {
    float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    Paint(c, 0, 0, float(w), float(h), [=](float x, float y) {
        float d = SdBox(x, y, hw, hh, hw, hh, round);
        // Intersects the canvas box with the outside of the same box shrunk by thickness. For a
        // thickness of 4, d = -1 gives -1 and is painted, while d = -6 gives 2 and is not.
        return std::max(d, -(d + thickness));
    });
}

void Canvas::FadeAlpha(float factor) {
    for (size_t i = 3; i < px.size(); i += 4)
        px[i] *= factor;
}

std::vector<uint8_t> Canvas::Bytes() const {
    std::vector<uint8_t> out(px.size());
    // Blend does not limit colours, so the clamp keeps the conversion in range; adding 0.5 rounds
    // to nearest, so 0.5 becomes 128.
    for (size_t i = 0; i < px.size(); ++i)
        out[i] = uint8_t(std::clamp(px[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    return out;
}

bool WritePng(const std::string& path, const Canvas& canvas) {
    std::vector<uint8_t> bytes = canvas.Bytes();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(canvas.Width());
    image.height = png_uint_32(canvas.Height());
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
        std::fprintf(stderr, "cardart: cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

bool WriteJpeg(const std::string& path, const Canvas& canvas, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cardart: cannot write %s\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> rgba = canvas.Bytes();
    std::vector<uint8_t> row(size_t(canvas.Width()) * 3);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(canvas.Width());
    info.image_height = JDIMENSION(canvas.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set before this call, and the quality
    // after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint8_t* src = &rgba[size_t(info.next_scanline) * size_t(canvas.Width()) * 4];
        for (int x = 0; x < canvas.Width(); ++x) {
            // Composited over white: a JPEG has no transparency.
            float a = float(src[x * 4 + 3]) / 255.0f;
            for (int k = 0; k < 3; ++k)
                row[size_t(x) * 3 + size_t(k)] = uint8_t(float(src[x * 4 + k]) * a + 255.0f * (1 - a) + 0.5f);
        }
        JSAMPROW rows[1] = {row.data()};
        // This call advances next_scanline, which ends the loop and selects the next source row.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered data may reach the disk only at the close, so its result counts as part of the
    // write.
    return std::fclose(file) == 0;
}

} // namespace CardArt
