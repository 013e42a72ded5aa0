#pragma once
// A small RGBA canvas for the card art: anti-aliased shapes from signed
// distance functions, gradients, and PNG, JPEG and PSD-layer output. Every
// operation is plain arithmetic in one order, so the same calls give the
// same bytes on every machine.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace CardArt {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB with an alpha of 0 to 1.
Colour Hex(uint32_t rgb, float alpha = 1.0f);
Colour Mix(const Colour& a, const Colour& b, float t);
Colour Shade(const Colour& c, float factor);

// Deterministic generator seeded from a text (FNV-1a, then xorshift).
class Seeded {
public:
    explicit Seeded(const std::string& text);
    float Next(); // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state;
};

// Signed distances (negative inside), in pixels.
float SdCircle(float px, float py, float cx, float cy, float r);
float SdBox(float px, float py, float cx, float cy, float hw, float hh, float round);
float SdCapsule(float px, float py, float ax, float ay, float bx, float by, float r);
float SdTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return w; }
    int Height() const { return h; }

    void Fill(const Colour& c);
    void VerticalGradient(const Colour& top, const Colour& bottom);
    // Paints `c` where the distance function is below 0, anti-aliased over
    // one pixel, within the box [x0, x1) x [y0, y1).
    template <typename F>
    void Paint(const Colour& c, float x0, float y0, float x1, float y1, F distance) {
        int ix0 = clampX(int(std::floor(x0)) - 1), ix1 = clampX(int(std::ceil(x1)) + 1);
        int iy0 = clampY(int(std::floor(y0)) - 1), iy1 = clampY(int(std::ceil(y1)) + 1);
        for (int y = iy0; y < iy1; ++y) {
            for (int x = ix0; x < ix1; ++x) {
                float d = distance(float(x) + 0.5f, float(y) + 0.5f);
                float cover = 0.5f - d;
                if (cover <= 0)
                    continue;
                Blend(x, y, c, cover > 1 ? 1 : cover);
            }
        }
    }
    void Circle(const Colour& c, float cx, float cy, float r);
    void Ring(const Colour& c, float cx, float cy, float r, float thickness);
    void Box(const Colour& c, float cx, float cy, float hw, float hh, float round);
    void Line(const Colour& c, float ax, float ay, float bx, float by, float r);
    void Triangle(const Colour& c, float ax, float ay, float bx, float by, float cx, float cy);
    // A frame of `thickness` pixels just inside the edges.
    void Border(const Colour& c, float thickness, float round);
    // Scales every pixel's alpha (0 to 1).
    void FadeAlpha(float factor);

    void Blend(int x, int y, const Colour& c, float coverage);
    // Straight-alpha RGBA bytes, row by row.
    std::vector<uint8_t> Bytes() const;

private:
    int clampX(int x) const { return x < 0 ? 0 : x > w ? w : x; }
    int clampY(int y) const { return y < 0 ? 0 : y > h ? h : y; }

    int w, h;
    std::vector<float> px; // r, g, b, a per pixel, straight alpha
};

// Writers on host paths; false with a message on standard error.
bool WritePng(const std::string& path, const Canvas& canvas);
bool WriteJpeg(const std::string& path, const Canvas& canvas, int quality);

} // namespace CardArt
