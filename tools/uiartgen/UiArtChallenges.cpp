// The challenges' own pictures, under scenarios/:
//   images/<id>.png, images/d-<id>.png   340 x 284: a landscape per challenge
//                                         of the base list (the expansion and
//                                         mix lists fall back to them), and
//                                         the same dimmed and grey for a
//                                         locked tile
//   ui_imgs/slot1.png ... slot6.png       400 x 388: the tile frame by
//                                         difficulty, a rim in the colour of
//                                         its level around the picture's hole
//                                         (30, 38, 340 x 284) and the round
//                                         window of the state sign
//   ui_imgs/slot.png                      the plain wooden frame for a
//                                         challenge without a difficulty
//   ui_imgs/player0.png ... player3.png   198 wide: the opponents' plate with
//                                         room for that many avatars
//   ui_imgs/tab1_base_game.png, tab2_mix.png, tab3_expansion.png, and
//   ui_imgs/tab_highlight_overlay.png     120 x 560: bookmarks hanging from the
//                                         top edge between the two pages (the
//                                         screen keeps their proportions at
//                                         2/5 of its height and writes the
//                                         set's name down along them), and
//                                         the glow over the front one; these
//                                         replace the wide plates of the
//                                         shared screens' table
//   ui_imgs/right_page_gradient.png       200 x 80: the page's colour fading in
//                                         downwards, laid over the ends of the
//                                         scrolling description (as it is at
//                                         the foot, turned over at the top):
//                                         clear on the text, full at the edge
//   ui_imgs/slot_shadow.png               420 x 408: the soft shadow under a
//                                         tile
//   ui_imgs/play.png, ui_imgs/dominance.png
//                                         600 x 180: the plates of the play
//                                         button (green) and of the total
//                                         (dark red) under white text; the
//                                         screen stretches them as three
//                                         columns cut at 0.33 and 0.66
// The pictures share small atlas pages (the ui_imgs one with the two page
// backgrounds): they are drawn at the sizes above and stored at half of them
// (the shadow at a quarter); the screen sizes every one of them itself.
#include "UiArtChallenges.h"

#include "UiArtDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace UiArt {

namespace {

constexpr int kPictureW = 340;
constexpr int kPictureH = 284;
constexpr int kTileW = 400;
constexpr int kTileH = 388;

struct Landscape {
    const char* id;
    Colour sky, far, near;
    float sunX, ridge;
};

const Landscape kLandscapes[] = {
    {"raiders", {0.55f, 0.72f, 0.88f, 1}, {0.36f, 0.48f, 0.58f, 1}, {0.78f, 0.70f, 0.48f, 1}, -0.25f, 0.8f},
    {"sailors", {0.62f, 0.80f, 0.92f, 1}, {0.20f, 0.42f, 0.62f, 1}, {0.14f, 0.32f, 0.52f, 1}, 0.30f, 0.3f},
    {"maize_harvest", {0.93f, 0.80f, 0.52f, 1}, {0.62f, 0.66f, 0.34f, 1}, {0.86f, 0.70f, 0.22f, 1}, 0.10f, 1.1f},
    {"rainy_years", {0.56f, 0.60f, 0.66f, 1}, {0.34f, 0.44f, 0.40f, 1}, {0.26f, 0.42f, 0.26f, 1}, -0.40f, 1.6f},
    {"gaius_legacy", {0.90f, 0.66f, 0.46f, 1}, {0.60f, 0.42f, 0.36f, 1}, {0.70f, 0.58f, 0.42f, 1}, 0.35f, 2.1f},
    {"kaiser_ambition", {0.40f, 0.36f, 0.54f, 1}, {0.30f, 0.26f, 0.36f, 1}, {0.44f, 0.30f, 0.26f, 1}, -0.10f, 2.6f},
};

// Sky, sun, a far ridge and a near hill; x and y from the centre.
void Scene(const Landscape& land, float x, float y, Colour& c) {
    const float v = (y + kPictureH / 2.0f) / kPictureH; // 0 top, 1 bottom
    Colour sky = land.sky;
    sky.r *= 1.0f - 0.25f * v;
    sky.g *= 1.0f - 0.15f * v;
    Over(c, sky, 1);
    Over(c, Colour{1.0f, 0.93f, 0.70f, 1}, Cover(std::hypot(x - land.sunX * kPictureW, y + 70) - 26));
    const float far = 10 + 22 * std::sin(x / 37.0f + land.ridge) + 12 * std::sin(x / 13.0f + 2 * land.ridge);
    Over(c, land.far, Cover(far - y));
    const float near = 70 + 18 * std::sin(x / 61.0f - land.ridge);
    Over(c, land.near, Cover(near - y));
}

Image Picture(const Landscape& land, bool dimmed) {
    return Draw(kPictureW, kPictureH, [&](float x, float y, Colour& c) {
        Scene(land, x, y, c);
        if (!dimmed)
            return;
        const float grey = (0.30f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.55f;
        c = Colour{grey, grey, grey, c.a};
    });
}

// The rim of a tile with its picture's hole; `gem` marks the level.
Image Frame(const Colour& rim, const Colour& gem) {
    const float holeX = 30 + kPictureW / 2.0f - kTileW / 2.0f;
    const float holeY = 38 + kPictureH / 2.0f - kTileH / 2.0f;
    return Draw(kTileW, kTileH, [&](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, kTileW / 2.0f - 4, kTileH / 2.0f - 4, 26);
        // The picture's hole with a round window below it for the state sign
        // (centred at 200, 325 of the tile).
        const float hole = std::min(RoundedBox(x - holeX, y - holeY, kPictureW / 2.0f, kPictureH / 2.0f, 10),
                                    std::hypot(x, y - (325 - kTileH / 2.0f)) - 58);
        const float body = std::max(outer, -hole);
        Over(c, Colour{0.20f, 0.12f, 0.05f, 1}, Cover(body));
        Over(c, rim, Cover(std::max(outer + 5, -(hole - 5))));
        Over(c, Colour{1, 1, 1, 0.18f}, Cover(std::max(outer + 5, -(hole - 5))) * (y < 0 ? 1.0f : 0.0f));
        Over(c, gem, Cover(std::hypot(x, y + kTileH / 2.0f - 22) - 13));
    });
}

// A dark wooden plate with one light socket per avatar.
Image OpponentPlate(int count) {
    const int height = count == 0 ? 120 : count == 1 ? 387 : count == 2 ? 605 : 864;
    const float ys[] = {266, 426, 586};
    return Draw(198, height, [&](float x, float y, Colour& c) {
        const float plate = RoundedBox(x, y, 99 - 3, height / 2.0f - 3, 24);
        Over(c, Colour{0.30f, 0.18f, 0.08f, 0.95f}, Cover(plate));
        Over(c, Colour{0.48f, 0.31f, 0.15f, 1}, Cover(plate + 6));
        for (int i = 0; i < count; ++i) {
            const float socket = std::hypot(x + 99 - 92, y + height / 2.0f - ys[i]) - 74;
            Over(c, Colour{0.22f, 0.13f, 0.06f, 1}, Cover(socket));
            Over(c, Colour{0.90f, 0.84f, 0.70f, 1}, Cover(socket + 5));
        }
    });
}

constexpr int kTabW = 120;
constexpr int kTabH = 560;

Image Tab(const Colour& cloth) {
    return Draw(kTabW, kTabH, [&](float x, float y, Colour& c) {
        const float shape = std::min(RoundedBox(x, y - 20, kTabW / 2.0f - 6, kTabH / 2.0f - 26, 8),
                                     std::max(RoundedBox(x, y, kTabW / 2.0f - 6, kTabH / 2.0f - 6, 8),
                                              (kTabH / 2.0f - 6 - y) - (kTabW / 2.0f - std::fabs(x)) * 0.6f));
        Over(c, Colour{0, 0, 0, 0.35f}, Cover(shape - 3));
        Over(c, Colour{0.20f, 0.10f, 0.04f, 1}, Cover(shape));
        Over(c, cloth, Cover(shape + 5));
        // Stitched seams along both long edges.
        const float seam = std::fabs(std::fabs(x) - (kTabW / 2.0f - 18)) - 1.2f;
        const bool dash = std::fmod(y + kTabH, 14.0f) < 8.0f;
        Over(c, Colour{0.95f, 0.82f, 0.45f, 0.8f}, dash ? Cover(std::max(seam, shape + 12)) : 0.0f);
    });
}

Image TabGlow() {
    return Draw(kTabW, kTabH, [&](float x, float y, Colour& c) {
        const float shape = RoundedBox(x, y, kTabW / 2.0f - 6, kTabH / 2.0f - 6, 8);
        Over(c, Colour{1.0f, 0.86f, 0.30f, 0.9f}, Cover(std::max(shape, -(shape + 6))));
    });
}

// Half the size, each pixel the alpha-weighted mean of a 2 x 2 block: the
// pictures of the shared atlas page are stored at half resolution.
Image Half(const Image& full) {
    Image half(full.width / 2, full.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const unsigned char* p = &full.rgba[(size_t(2 * y + dy) * full.width + 2 * x + dx) * 4];
                    const float alpha = p[3] / 255.0f;
                    r += p[0] / 255.0f * alpha;
                    g += p[1] / 255.0f * alpha;
                    b += p[2] / 255.0f * alpha;
                    a += alpha;
                }
            if (a > 0)
                half.set(x, y, r / a, g / a, b / a, a / 4);
        }
    return half;
}

// The right page's colour, opaque at the top and clear at the bottom.
Image PageFade() {
    return Draw(200, 80, [&](float, float y, Colour& c) {
        const float v = (y + 40.0f) / 80.0f;
        Over(c, Colour{0.90f, 0.84f, 0.70f, v}, 1);
    });
}

// A blurred rounded rectangle the size of a tile.
Image TileShadow() {
    return Draw(420, 408, [&](float x, float y, Colour& c) {
        const float d = RoundedBox(x, y, 190, 184, 30);
        Over(c, Colour{0.10f, 0.06f, 0.02f, 0.45f}, std::clamp(0.5f - d / 16.0f, 0.0f, 1.0f));
    });
}

// A rounded plate with a light rim and a lighter upper half, plain in the
// middle so that it stretches.
Image TextPlate(const Colour& fill) {
    return Draw(600, 180, [&](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, 296, 86, 80);
        Over(c, Colour{0, 0, 0, 0.35f}, Cover(RoundedBox(x, y - 4, 296, 86, 80)));
        Over(c, Colour{0.93f, 0.80f, 0.42f, 1}, Cover(outer));
        Over(c, fill, Cover(outer + 8));
        Over(c, Colour{1, 1, 1, 0.12f}, Cover(std::max(outer + 14, y + 4)));
    });
}

} // namespace

bool WriteChallengePictures(const std::filesystem::path& rom) {
    for (const Landscape& land : kLandscapes) {
        const std::string id = land.id;
        if (!WriteLowerCase(rom, "scenarios/images/" + id + ".png", Half(Picture(land, false))) ||
            !WriteLowerCase(rom, "scenarios/images/d-" + id + ".png", Half(Picture(land, true))))
            return false;
    }
    // Green, yellow, orange, red, purple, black: the levels of difficulty.
    const Colour rims[6] = {{0.36f, 0.66f, 0.30f, 1}, {0.58f, 0.72f, 0.26f, 1}, {0.88f, 0.70f, 0.20f, 1},
                            {0.90f, 0.48f, 0.16f, 1}, {0.70f, 0.20f, 0.18f, 1}, {0.42f, 0.20f, 0.52f, 1}};
    for (int level = 1; level <= 6; ++level)
        if (!WriteLowerCase(rom, "scenarios/ui_imgs/slot" + std::to_string(level) + ".png",
                            Half(Frame(rims[level - 1], Colour{0.98f, 0.94f, 0.80f, 1}))))
            return false;
    if (!WriteLowerCase(rom, "scenarios/ui_imgs/slot.png",
                        Half(Frame(Colour{0.56f, 0.38f, 0.20f, 1}, Colour{0.56f, 0.38f, 0.20f, 1}))))
        return false;
    const struct {
        const char* file;
        Colour cloth;
    } tabs[] = {{"scenarios/ui_imgs/tab1_base_game.png", {0.55f, 0.16f, 0.12f, 1}},
                {"scenarios/ui_imgs/tab2_mix.png", {0.20f, 0.36f, 0.22f, 1}},
                {"scenarios/ui_imgs/tab3_expansion.png", {0.16f, 0.26f, 0.50f, 1}}};
    for (const auto& tab : tabs)
        if (!WriteLowerCase(rom, tab.file, Half(Tab(tab.cloth))))
            return false;
    if (!WriteLowerCase(rom, "scenarios/ui_imgs/tab_highlight_overlay.png", Half(TabGlow())) ||
        !WriteLowerCase(rom, "scenarios/ui_imgs/right_page_gradient.png", PageFade()) ||
        !WriteLowerCase(rom, "scenarios/ui_imgs/slot_shadow.png", Half(Half(TileShadow()))) ||
        !WriteLowerCase(rom, "scenarios/ui_imgs/play.png", Half(TextPlate(Colour{0.22f, 0.50f, 0.20f, 1}))) ||
        !WriteLowerCase(rom, "scenarios/ui_imgs/dominance.png", Half(TextPlate(Colour{0.50f, 0.14f, 0.10f, 1}))))
        return false;
    for (int count = 0; count <= 3; ++count)
        if (!WriteLowerCase(rom, "scenarios/ui_imgs/player" + std::to_string(count) + ".png",
                            Half(OpponentPlate(count))))
            return false;
    return true;
}

} // namespace UiArt
