// Draws the particle sprites the game's particle libraries name: soft
// puffs of smoke, glows, glitter stars, glass shards and a flapping bird
// (four frames), as premultiplication-ready RGBA PNG files.
//
//   particlegen <rom folder>
#include "ToolImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using ToolImage::Image;
using ToolImage::writePng;

// A round blob fading from the centre: `hardness` 0 is all soft.
Image blob(int size, float r, float g, float b, float hardness) {
    Image image(size, size);
    const float c = float(size - 1) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(float(x) - c, float(y) - c) / c;
            if (d >= 1)
                continue;
            const float a = d < hardness ? 1.0f : std::pow(1 - (d - hardness) / (1 - hardness), 2.0f);
            image.set(x, y, r, g, b, a);
        }
    return image;
}

// Smoke: three overlapping blobs for a lumpy puff.
Image puff(int size, float shade) {
    Image image(size, size);
    const float offsets[3][3] = {{0.40f, 0.55f, 0.30f}, {0.60f, 0.50f, 0.28f}, {0.50f, 0.38f, 0.30f}};
    for (const auto& o : offsets)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(float(x) / size - o[0], float(y) / size - o[1]) / o[2];
                if (d < 1)
                    image.set(x, y, shade, shade, shade, 0.8f * (1 - d) * (1 - d));
            }
    return image;
}

// A four-pointed glitter star.
Image star(int size) {
    Image image(size, size);
    const float c = float(size - 1) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = std::fabs(float(x) - c) / c, dy = std::fabs(float(y) - c) / c;
            const float a = std::max(0.0f, 1 - dx * 6 - dy) + std::max(0.0f, 1 - dy * 6 - dx);
            image.set(x, y, 1, 1, 1, std::min(1.0f, a));
        }
    return image;
}

// A glass shard: a pale triangle with a bright edge.
Image shard(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = float(x) / size, v = float(y) / size;
            if (v > 0.1f + u * 0.3f && v < 1.0f - u * 0.9f && u > 0.05f)
                image.set(x, y, 0.8f, 0.9f, 1.0f, u < 0.15f ? 1.0f : 0.6f);
        }
    return image;
}

// A bird seen from afar, four wing positions in a 2 x 2 sheet of 32 x 32.
Image fliers() {
    Image image(64, 64);
    const float lift[4] = {-0.6f, -0.2f, 0.3f, -0.2f};
    for (int f = 0; f < 4; ++f) {
        const int ox = (f % 2) * 32, oy = (f / 2) * 32;
        for (int i = -12; i <= 12; ++i) {
            const float t = std::fabs(float(i)) / 12;
            const int y = 16 + int(std::round(lift[f] * 10 * t));
            for (int w = 0; w < 2; ++w)
                image.set(ox + 16 + i, oy + y + w, 0.15f, 0.15f, 0.18f, 1);
        }
    }
    return image;
}

// A broad shaft of light, bright at the centre line.
Image ray(int size) {
    Image image(size, size);
    const float c = float(size - 1) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float across = std::fabs(float(x) - c) / c, along = std::fabs(float(y) - c) / c;
            const float a = std::max(0.0f, 1 - across * 3) * std::max(0.0f, 1 - along);
            image.set(x, y, 1, 0.95f, 0.75f, a);
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: particlegen <rom folder>\n");
        return 2;
    }
    const std::filesystem::path rom = argv[1];
    const struct {
        const char* path;
        std::function<Image()> draw;
    } sprites[] = {
        {"gamescene/particles/flare.png", [] { return blob(64, 1, 0.9f, 0.6f, 0.1f); }},
        {"gamescene/particles/smoke.png", [] { return puff(64, 0.85f); }},
        {"gamescene/particles/dust.png", [] { return puff(64, 0.6f); }},
        {"gamescene/particles/splinter.png", [] { return shard(24); }},
        {"gamescene/particles/shard.png", [] { return shard(24); }},
        {"menuscene/particles/smoke.png", [] { return puff(64, 0.9f); }},
        {"menuscene/particles/glitter.png", [] { return star(16); }},
        {"menuscene/particles/fliers.png", fliers},
        {"scenarios/ui_imgs/light.png", [] { return ray(128); }},
        {"scenarios/ui_imgs/spark.png", [] { return blob(32, 1, 1, 0.9f, 0.3f); }},
        {"scenarios/ui_imgs/shard.png", [] { return shard(24); }},
    };
    for (const auto& sprite : sprites) {
        if (!writePng(rom / sprite.path, sprite.draw())) {
            fprintf(stderr, "particlegen: cannot write %s\n", sprite.path);
            return 1;
        }
    }
    return 0;
}
