// The drawing helpers of the interface pictures: shapes by signed
// distance, smoothed over one pixel, layered from the bottom up.
#pragma once

#include "ToolImage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace UiArt {

using ToolImage::Image;

struct Colour {
    float r, g, b, a;
};

// The four seat colours by the names the picture paths use.
struct SeatTint {
    const char* name;
    Colour colour;
};

inline constexpr SeatTint kSeatTints[4] = {{"red", {0.86f, 0.16f, 0.14f, 1}},
                                           {"blue", {0.16f, 0.34f, 0.86f, 1}},
                                           {"green", {0.18f, 0.66f, 0.22f, 1}},
                                           {"yellow", {0.95f, 0.80f, 0.12f, 1}}};

// Coverage of a shape by its signed distance (negative inside), one pixel
// of smoothing.
inline float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

inline float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x) - halfW + radius, qy = std::fabs(y) - halfH + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the two bars of a cross of half length `reach`.
inline float Cross(float x, float y, float reach, float thickness) {
    auto bar = [&](float u, float v) {
        const float along = std::clamp(u, -reach, reach);
        return std::hypot(u - along, v) - thickness / 2;
    };
    const float s = std::sqrt(0.5f);
    return std::min(bar((x + y) * s, (x - y) * s), bar((x - y) * s, (x + y) * s));
}

// Layers from the bottom up: each gives its colour and coverage at a point
// (relative to the centre).
inline Image Draw(int width, int height, const std::function<void(float, float, Colour&)>& shade) {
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
inline void Over(Colour& c, const Colour& top, float cover) {
    const float a = top.a * cover;
    const float out = a + c.a * (1 - a);
    if (out <= 0)
        return;
    c.r = (top.r * a + c.r * c.a * (1 - a)) / out;
    c.g = (top.g * a + c.g * c.a * (1 - a)) / out;
    c.b = (top.b * a + c.b * c.a * (1 - a)) / out;
    c.a = out;
}

// A round button with a ring and a cross.
inline Image CloseButton(int size, const Colour& disc, const Colour& ring, const Colour& cross) {
    const float radius = size / 2.0f - 1;
    return Draw(size, size, [&](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - radius;
        Over(c, ring, Cover(d));
        Over(c, disc, Cover(d + size * 0.06f));
        Over(c, cross, Cover(Cross(x, y, size * 0.2f, size * 0.09f)));
    });
}

// Writes a picture under the rom folder with its path in lower case: the
// rom tree keeps every path so, as the lookups fold them.
inline bool WriteLowerCase(const std::filesystem::path& rom, std::string name, const Image& image) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return ToolImage::writePng(rom / name, image);
}

} // namespace UiArt
