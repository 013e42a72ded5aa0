// Draws the framework's shared interface pictures, smoothed at the edges:
//   common/dark_layer.png     the half-dark veil behind web pages
//   common/close_win.png      a round close button with a cross (90 x 90)
//   common/close_default.png  the full-screen pages' close button (100 x 100)
//   common/button.png         the wide button below a page (800 x 180)
//
//   uiartgen <rom folder>
#include "ToolImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using ToolImage::Image;

struct Colour {
    float r, g, b, a;
};

// Coverage of a shape by its signed distance (negative inside), one pixel
// of smoothing.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x) - halfW + radius, qy = std::fabs(y) - halfH + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the two bars of a cross of half length `reach`.
float Cross(float x, float y, float reach, float thickness) {
    auto bar = [&](float u, float v) {
        const float along = std::clamp(u, -reach, reach);
        return std::hypot(u - along, v) - thickness / 2;
    };
    const float s = std::sqrt(0.5f);
    return std::min(bar((x + y) * s, (x - y) * s), bar((x - y) * s, (x + y) * s));
}

// Layers from the bottom up: each gives its colour and coverage at a point
// (relative to the centre).
Image Draw(int width, int height, const std::function<void(float, float, Colour&)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Colour c{0, 0, 0, 0};
            shade(float(x) + 0.5f - width / 2.0f, float(y) + 0.5f - height / 2.0f, c);
            image.set(x, y, c.r, c.g, c.b, c.a);
        }
    return image;
}

// `top` over `c` with coverage `cover`.
void Over(Colour& c, const Colour& top, float cover) {
    const float a = top.a * cover;
    const float out = a + c.a * (1 - a);
    if (out <= 0)
        return;
    c.r = (top.r * a + c.r * c.a * (1 - a)) / out;
    c.g = (top.g * a + c.g * c.a * (1 - a)) / out;
    c.b = (top.b * a + c.b * c.a * (1 - a)) / out;
    c.a = out;
}

Image CloseButton(int size, const Colour& disc, const Colour& ring, const Colour& cross) {
    const float radius = size / 2.0f - 1;
    return Draw(size, size, [&](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - radius;
        Over(c, ring, Cover(d));
        Over(c, disc, Cover(d + size * 0.06f));
        Over(c, cross, Cover(Cross(x, y, size * 0.2f, size * 0.09f)));
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uiartgen <rom folder>\n");
        return 2;
    }
    const std::filesystem::path common = std::filesystem::path(argv[1]) / "common";
    const Colour ink{0.12f, 0.10f, 0.08f, 0.92f}, parchment{0.93f, 0.87f, 0.75f, 1.0f};
    struct Picture {
        const char* name;
        Image image;
    } pictures[] = {
        {"dark_layer.png", Draw(16, 16, [](float, float, Colour& c) { c = Colour{0, 0, 0, 0.7f}; })},
        {"close_win.png", CloseButton(90, ink, parchment, parchment)},
        {"close_default.png", CloseButton(100, Colour{0.2f, 0.2f, 0.2f, 0.9f}, Colour{1, 1, 1, 1}, Colour{1, 1, 1, 1})},
        {"button.png", Draw(800, 180, [&](float x, float y, Colour& c) {
             const float outer = RoundedBox(x, y, 399, 89, 40);
             Over(c, Colour{0.0f, 0.8f, 1.0f, 1.0f}, Cover(outer));
             Over(c, Colour{0.05f, 0.09f, 0.16f, 0.95f}, Cover(outer + 6));
         })},
    };
    for (const Picture& picture : pictures)
        if (!ToolImage::writePng(common / picture.name, picture.image)) {
            std::fprintf(stderr, "uiartgen: cannot write %s\n", (common / picture.name).string().c_str());
            return 1;
        }
    return 0;
}
