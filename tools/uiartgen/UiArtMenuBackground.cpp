// The main menu's background, under menuscene/:
//   m0.png (2467 x 937)  the far mountains under an evening sky
//   m1.png (2940 x 376)  the hills in front of them
//   m2.png (42 x 49), m3.png (68 x 83)   a hut and a tower on the hills
//   m4-0.png (655 x 304) the castle hill, sloping down at both ends
//   m5-mask.png (2940 x 903)  the lake: opaque where the water is (the
//                        water glitter shows only there), clear elsewhere
// and the skeletons in our JSON skeleton form (engine/render/
// README.skeleton.md), each with its images in its folder:
//   menubg_4_balloon.json (menubg_4/)   a balloon drifting up and down ("menubg_4_balloon")
//   menubg_4.json (menubg_4/)           a windmill turning its sails ("animation")
//   m5.json (menubg_5/)                 the valley with the lake, a boat crossing it ("animation")
//   menubg_6_catapults.json (menubg_6/) the near meadow, a catapult swinging its arm ("animation")
//   menubg_6.json, menubg_6-right.json (menubg_6/)   trees in the wind
//                                       ("animation2", "menubg_6-right_cop")
#include "UiArtMenuBackground.h"

#include "ToolFiles.h"
#include "UiArtBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace UiArt {

namespace {

using namespace Palette;

Colour Mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A ridge line across a picture, smooth and deterministic.
float Ridge(float x, float base, float amplitude, float phase) {
    return base - amplitude * (0.6f * std::sin(x * 0.0031f + phase) + 0.4f * std::sin(x * 0.0087f + phase * 1.7f));
}

// Rows below a ridge filled with a colour darkening downwards; above it the
// picture stays clear (or, with a sky, a gradient). A hill standing alone
// (`slopedEnds`) falls to the picture's foot over a quarter of its width at
// each end, so where the picture ends no upright edge of it shows.
Image Hills(int width, int height, float base, float amplitude, float phase, const Colour& top, const Colour& foot,
            bool sky, bool slopedEnds = false) {
    Image image(width, height);
    for (int x = 0; x < width; ++x) {
        float ridge = Ridge(float(x), base, amplitude, phase);
        if (slopedEnds) {
            const float t = std::clamp(float(std::min(x, width - 1 - x)) / (0.25f * float(width)), 0.0f, 1.0f);
            const float rise = t * t * (3 - 2 * t);
            ridge = float(height) + 1 - (float(height) + 1 - ridge) * rise;
        }
        for (int y = 0; y < height; ++y) {
            const float cover = std::clamp(float(y) - ridge + 0.5f, 0.0f, 1.0f);
            Colour c = Mix(top, foot, float(y) / float(height));
            if (sky && cover < 1) {
                const Colour air = Mix(Colour{0.35f, 0.45f, 0.70f, 1}, Colour{0.98f, 0.80f, 0.60f, 1}, float(y) / base);
                c = Mix(air, c, cover);
                image.set(x, y, c.r, c.g, c.b, 1);
            } else if (cover > 0) {
                image.set(x, y, c.r, c.g, c.b, cover);
            }
        }
    }
    return image;
}

Image Lake() {
    constexpr int kW = 2940, kH = 903;
    Image image(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // An ellipse of water, wider than high, lower half of the picture.
            const float dx = (float(x) - kW / 2.0f) / (kW * 0.45f), dy = (float(y) - kH * 0.62f) / (kH * 0.30f);
            const float d = (std::sqrt(dx * dx + dy * dy) - 1) * kH * 0.30f;
            image.set(x, y, 0.25f, 0.45f, 0.65f, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    return image;
}

// The valley under the hills: meadow below a gentle shore line, and the
// lake where the mask above is opaque, so the glitter lies on the water.
Image Valley() {
    const Image lake = Lake();
    constexpr int kW = 2940, kH = 903;
    Image image(kW, kH);
    const Colour grass{0.36f, 0.50f, 0.27f, 1}, deep{0.22f, 0.34f, 0.17f, 1};
    const Colour shallow{0.33f, 0.55f, 0.72f, 1}, water{0.18f, 0.36f, 0.56f, 1};
    for (int x = 0; x < kW; ++x) {
        const float shore = Ridge(float(x), 260, 30, 0.7f);
        for (int y = 0; y < kH; ++y) {
            const float land = std::clamp(float(y) - shore + 0.5f, 0.0f, 1.0f);
            if (land <= 0)
                continue;
            const float t = float(y) / float(kH);
            const Colour ground = Mix(grass, deep, t);
            const float wet = float(lake.rgba[(size_t(y) * kW + size_t(x)) * 4 + 3]) / 255.0f;
            const Colour c = Mix(ground, Mix(shallow, water, t), wet);
            image.set(x, y, c.r, c.g, c.b, land);
        }
    }
    return image;
}

// A dark meadow band with a soft upper edge, the nearest ground.
Image Meadow(int width, int height) {
    Image image(width, height);
    const Colour top{0.25f, 0.40f, 0.18f, 1}, foot{0.14f, 0.24f, 0.10f, 1};
    for (int x = 0; x < width; ++x) {
        const float edge = Ridge(float(x) * 3, 30, 14, 2.3f);
        for (int y = 0; y < height; ++y) {
            const float cover = std::clamp(float(y) - edge + 0.5f, 0.0f, 1.0f);
            if (cover <= 0)
                continue;
            const Colour c = Mix(top, foot, float(y) / float(height));
            image.set(x, y, c.r, c.g, c.b, cover);
        }
    }
    return image;
}

Image Shape(int width, int height, const std::function<void(float, float, Colour&)>& shade) {
    return Draw(width, height, shade);
}

// A skeleton file: one bone per part under "root", one slot and region per
// part, and one looping animation of `timelines` (JSON of the bones'
// timelines).
struct Part {
    const char* name;
    float x, y, width, height;
};

std::string Skeleton(const std::vector<Part>& parts, const char* animation, const std::string& timelines,
                     float duration) {
    std::string bones = "    {\"name\": \"root\"}", slots, attachments;
    for (const Part& p : parts) {
        const std::string name = p.name;
        bones += ",\n    {\"name\": \"" + name + "\", \"parent\": \"root\", \"x\": " + std::to_string(int(p.x)) +
                 ", \"y\": " + std::to_string(int(p.y)) + "}";
        slots += std::string(slots.empty() ? "" : ",\n") + "    {\"name\": \"" + name + "\", \"bone\": \"" + name +
                 "\", \"attachment\": \"" + name + "\"}";
        attachments += std::string(attachments.empty() ? "" : ",\n") + "      \"" + name + "\": {\"" + name +
                       "\": {\"type\": \"region\", \"path\": \"" + name + "\", \"width\": " +
                       std::to_string(int(p.width)) + ", \"height\": " + std::to_string(int(p.height)) + "}}";
    }
    return "{\n  \"skeleton\": {\"width\": 400, \"height\": 400},\n  \"bones\": [\n" + bones + "\n  ],\n  \"slots\": [\n" +
           slots + "\n  ],\n  \"skins\": [{\"name\": \"default\", \"attachments\": {\n" + attachments +
           "\n  }}],\n  \"animations\": {\n    \"" + animation + "\": {\"duration\": " + std::to_string(duration) +
           ", \"bones\": {" + timelines + "}}\n  }\n}\n";
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    return ToolFiles::WriteFileAtomically(file.string(), text.data(), text.size());
}

const Colour kSail{0.95f, 0.92f, 0.85f, 1};
const Colour kTree{0.22f, 0.42f, 0.20f, 1};

} // namespace

bool WriteMenuBackground(const std::filesystem::path& rom) {
    const std::filesystem::path menu = rom / "menuscene";
    bool ok = ToolImage::writePng(menu / "m0.png", Hills(2467, 937, 520, 160, 0.3f, {0.45f, 0.45f, 0.60f, 1},
                                                         {0.30f, 0.32f, 0.40f, 1}, true)) &&
              ToolImage::writePng(menu / "m1.png", Hills(2940, 376, 90, 40, 1.1f, {0.40f, 0.55f, 0.30f, 1},
                                                         {0.25f, 0.38f, 0.20f, 1}, false)) &&
              ToolImage::writePng(menu / "m4-0.png", Hills(655, 304, 120, 50, 2.0f, {0.45f, 0.52f, 0.32f, 1},
                                                           {0.30f, 0.36f, 0.22f, 1}, false, true)) &&
              ToolImage::writePng(menu / "m5-mask.png", Lake()) &&
              // A hut (walls under a pointed roof) and a tower (a shaft under
              // battlements), far away on the hills: shapes, not button-like icons.
              ToolImage::writePng(menu / "m2.png", Shape(42, 49, [](float x, float y, Colour& c) {
                  const float roof = std::max(std::fabs(x) * 0.9f - (y + 22), y + 2);
                  Over(c, Colour{0.42f, 0.28f, 0.16f, 1}, Cover(RoundedBox(x, y - 10, 14, 13, 1)));
                  Over(c, Colour{0.55f, 0.22f, 0.14f, 1}, Cover(roof));
                  Over(c, Colour{0.22f, 0.14f, 0.08f, 1}, Cover(RoundedBox(x, y - 16, 4, 7, 1)));
              })) &&
              ToolImage::writePng(menu / "m3.png", Shape(68, 83, [](float x, float y, Colour& c) {
                  const Colour stone{0.58f, 0.56f, 0.52f, 1};
                  Over(c, stone, Cover(RoundedBox(x, y - 8, 18, 33, 1)));
                  for (float bx : {-14.0f, -4.7f, 4.7f, 14.0f})
                      Over(c, stone, Cover(RoundedBox(x - bx, y + 30, 3.5f, 6, 0.5f)));
                  Over(c, Colour{0.25f, 0.22f, 0.20f, 1}, Cover(RoundedBox(x, y + 5, 3, 6, 1)));
              }));

    // Skeleton images.
    ok = ok &&
         ToolImage::writePng(menu / "menubg_4/balloon.png", Shape(120, 160, [](float x, float y, Colour& c) {
             Over(c, kRed, Cover(std::hypot(x, (y + 20) * 0.9f) - 55));
             Over(c, kYellow, Cover(std::max(std::fabs(x) - 6, std::hypot(x, (y + 20) * 0.9f) - 55)));
             Over(c, kWood, Cover(RoundedBox(x, y - 62, 16, 12, 3)));
         })) &&
         ToolImage::writePng(menu / "menubg_4/mill.png", Shape(100, 160, [](float x, float y, Colour& c) {
             Over(c, kDark, Cover(std::max(std::fabs(x) - 20 - (y + 80) * 0.12f, std::fabs(y) - 78)));
             Over(c, kLight, Cover(std::max(std::fabs(x) - 16 - (y + 80) * 0.12f, std::fabs(y) - 74)));
         })) &&
         ToolImage::writePng(menu / "menubg_4/sails.png", Shape(180, 180, [](float x, float y, Colour& c) {
             Over(c, kDark, Cover(Cross(x, y, 80, 22)));
             Over(c, kSail, Cover(Cross(x, y, 78, 16)));
         })) &&
         ToolImage::writePng(menu / "menubg_5/boat.png", Shape(200, 120, [](float x, float down, Colour& c) {
             const float y = -down; // drawn mast up, hull at the waterline
             Over(c, kSail, Cover(std::max({-x - 2, x - 50 + (y + 50) * 0.5f, y - 20, -y - 55})));
             Over(c, kWood, Cover(RoundedBox(x, y + 35, 90, 14, 12)));
         })) &&
         ToolImage::writePng(menu / "menubg_5/lake.png", Valley()) &&
         ToolImage::writePng(menu / "menubg_6/ground.png", Meadow(2500, 140)) &&
         ToolImage::writePng(menu / "menubg_6/catapult_base.png",
                             RenderTablePicture({"", 200, 100, Style::Plate, kWood, Mark::None})) &&
         ToolImage::writePng(menu / "menubg_6/catapult_arm.png",
                             RenderTablePicture({"", 40, 160, Style::Bar, kWood, Mark::None})) &&
         ToolImage::writePng(menu / "menubg_6/tree.png", Shape(160, 260, [](float x, float y, Colour& c) {
             Over(c, kWood, Cover(RoundedBox(x, y - 90, 12, 40, 6)));
             Over(c, kTree, Cover(std::hypot(x, (y + 30) * 0.7f) - 70));
         }));

    // The skeletons (y grows upwards in the file). The menu places them
    // left of the screen and draws them at twice their size, so each part's
    // bone carries it into view: scene point (sx, sy) of a skeleton placed at
    // (ox, oy) is file point ((sx - ox) / 2, (oy - sy) / 2).
    ok = ok &&
         WriteText(menu / "menubg_4_balloon.json",
                   Skeleton({{"balloon", 0, 0, 60, 80}}, "menubg_4_balloon",
                            "\"balloon\": {\"translate\": [{\"time\": 0, \"x\": 0, \"y\": 0}, {\"time\": 3, \"x\": 20, "
                            "\"y\": 40}, {\"time\": 6, \"x\": 0, \"y\": 0}]}",
                            6)) &&
         // The mill stands on the left hills, near (250, 880).
         WriteText(menu / "menubg_4.json",
                   Skeleton({{"mill", 1150, 335, 60, 96}, {"sails", 1150, 378, 108, 108}}, "animation",
                            "\"sails\": {\"rotate\": [{\"time\": 0, \"angle\": 0}, {\"time\": 4, \"angle\": -180}, "
                            "{\"time\": 8, \"angle\": -360}]}",
                            8)) &&
         // The valley lies exactly over the glitter's mask (scene 2940 x 903
         // from (-673, 675)); the boat crosses its water.
         WriteText(menu / "m5.json",
                   Skeleton({{"lake", 748, 212, 1470, 452}, {"boat", 650, 170, 100, 60}}, "animation",
                            "\"boat\": {\"translate\": [{\"time\": 0, \"x\": 0, \"y\": 0}, {\"time\": 10, \"x\": 300, "
                            "\"y\": 0}, {\"time\": 20, \"x\": 0, \"y\": 0}]}",
                            20)) &&
         // The foreground meadow along the bottom edge, a catapult on it.
         WriteText(menu / "menubg_6_catapults.json",
                   Skeleton({{"ground", 1550, 23, 1250, 70},
                             {"catapult_base", 1250, 58, 100, 50},
                             {"catapult_arm", 1250, 100, 20, 80}},
                            "animation",
                            "\"catapult_arm\": {\"rotate\": [{\"time\": 0, \"angle\": 30}, {\"time\": 0.4, \"angle\": "
                            "-60}, {\"time\": 3, \"angle\": 30}]}",
                            3)) &&
         WriteText(menu / "menubg_6.json",
                   Skeleton({{"tree", 2375, 118, 80, 130}}, "animation2",
                            "\"tree\": {\"rotate\": [{\"time\": 0, \"angle\": -3}, {\"time\": 2, \"angle\": 3}, "
                            "{\"time\": 4, \"angle\": -3}]}",
                            4)) &&
         WriteText(menu / "menubg_6-right.json",
                   Skeleton({{"tree", 2050, 143, 90, 146}}, "menubg_6-right_cop",
                            "\"tree\": {\"rotate\": [{\"time\": 0, \"angle\": 2}, {\"time\": 2.5, \"angle\": -4}, "
                            "{\"time\": 5, \"angle\": 2}]}",
                            5));
    return ok;
}

} // namespace UiArt
