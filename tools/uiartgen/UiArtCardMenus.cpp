// The card menus' inline pictures, 64 x 64, drawn for the text's height:
//   gamescene/food.png          a round yellow-green grain mark
//   gamescene/resources.png     a brown block with a lighter top face
//   gamescene/icon_tulmer.png   a curved arrow turning one building into
//                               another (the leader Tulmer's upgrade)
#include "UiArtCardMenus.h"

#include "UiArtDraw.h"

#include <cmath>

namespace UiArt {

namespace {

constexpr int kSize = 64;
const Colour kOutline{0.14f, 0.10f, 0.06f, 1.0f};

Image Food() {
    const Colour grain{0.86f, 0.74f, 0.22f, 1.0f};
    const Colour stalk{0.36f, 0.56f, 0.18f, 1.0f};
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        const float disc = std::hypot(x, y) - 27;
        Over(c, kOutline, Cover(disc));
        Over(c, stalk, Cover(disc + 3));
        // Three grains in a column over the stalk.
        for (int i = -1; i <= 1; ++i) {
            const float gy = y - float(i) * 13;
            Over(c, grain, Cover(std::hypot(x / 0.6f, gy) - 9));
        }
    });
}

Image Resources() {
    const Colour side{0.45f, 0.30f, 0.17f, 1.0f};
    const Colour top{0.68f, 0.50f, 0.30f, 1.0f};
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        const float block = RoundedBox(x, y + 2, 26, 22, 4);
        Over(c, kOutline, Cover(block));
        Over(c, side, Cover(block + 3));
        Over(c, top, Cover(RoundedBox(x, y + 12, 23, 9, 3)));
    });
}

Image TulmerMark() {
    const Colour arrow{0.95f, 0.82f, 0.40f, 1.0f};
    return Draw(kSize, kSize, [&](float x, float y, Colour& c) {
        // A ring open at the top right, ending in an arrow head.
        const float ring = std::fabs(std::hypot(x, y) - 20) - 5;
        const bool gap = x > 0 && y < 0;
        float shape = gap ? 1e3f : ring;
        const float hx = x - 14, hy = y + 12;
        const float head = std::max({-hx, hy - hx * 0.9f - 2, -hy - hx * 0.9f - 12}) - 0.5f;
        shape = std::min(shape, std::max(head, std::hypot(hx, hy) - 16));
        Over(c, kOutline, Cover(shape - 2.5f));
        Over(c, arrow, Cover(shape));
    });
}

} // namespace

bool WriteCardMenuPictures(const std::filesystem::path& rom) {
    return WriteLowerCase(rom, "gamescene/food.png", Food()) &&
           WriteLowerCase(rom, "gamescene/resources.png", Resources()) &&
           WriteLowerCase(rom, "gamescene/icon_tulmer.png", TulmerMark());
}

} // namespace UiArt
