// The result screen of a challenge:
//   scenarios/ui_imgs/challenge_bg_<group>.jpg   1024 x 480: the landscape of a
//       challenge group behind a won result (river, sea, their expansion and
//       mixed lists, and the classic one); it fades into the dialog's paper
//       towards its lower edge, where the result lines are written over it
//   common/challenge_dominance_rounded_box.png   600 x 130: the dark red plate
//       of the dominance line, stretched as three columns cut at its middle
//   common/challenge_trophy_golden_cup.png       128 x 128: the golden cup on
//       either side of that line
#include "UiArtChallengeResult.h"

#include "ToolJpeg.h"
#include "UiArtDraw.h"

#include <cmath>
#include <string>

namespace UiArt {

namespace {

constexpr int kBackgroundW = 1024;
constexpr int kBackgroundH = 480;
constexpr Colour kPaper{0.91f, 0.85f, 0.71f, 1};
constexpr Colour kGold{0.93f, 0.76f, 0.30f, 1};

struct GroupLook {
    const char* group;
    bool sea;       // open water to the horizon instead of a river in fields
    Colour sky;     // at the top
    Colour horizon; // at the horizon
    Colour land;
    Colour water;
};

const GroupLook kGroups[] = {
    {"river", false, {0.42f, 0.64f, 0.86f, 1}, {0.90f, 0.88f, 0.74f, 1}, {0.40f, 0.58f, 0.28f, 1}, {0.30f, 0.52f, 0.74f, 1}},
    {"sea", true, {0.36f, 0.58f, 0.84f, 1}, {0.86f, 0.90f, 0.88f, 1}, {0.80f, 0.72f, 0.50f, 1}, {0.16f, 0.40f, 0.62f, 1}},
    {"river_exp", false, {0.70f, 0.50f, 0.52f, 1}, {0.96f, 0.78f, 0.52f, 1}, {0.52f, 0.52f, 0.26f, 1}, {0.56f, 0.52f, 0.62f, 1}},
    {"sea_exp", true, {0.58f, 0.44f, 0.60f, 1}, {0.98f, 0.74f, 0.46f, 1}, {0.74f, 0.58f, 0.40f, 1}, {0.34f, 0.34f, 0.54f, 1}},
    {"river_mix", false, {0.50f, 0.70f, 0.74f, 1}, {0.92f, 0.92f, 0.78f, 1}, {0.60f, 0.62f, 0.30f, 1}, {0.28f, 0.58f, 0.62f, 1}},
    {"sea_mix", true, {0.44f, 0.66f, 0.76f, 1}, {0.90f, 0.92f, 0.82f, 1}, {0.70f, 0.66f, 0.46f, 1}, {0.14f, 0.48f, 0.56f, 1}},
    {"classic", false, {0.78f, 0.62f, 0.40f, 1}, {0.98f, 0.88f, 0.62f, 1}, {0.66f, 0.54f, 0.34f, 1}, {0.72f, 0.60f, 0.40f, 1}},
};

Colour Mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Sky, a sun low over the horizon, far hills, and either the sea with a
// shore or fields with a river winding towards the viewer; the lower third
// fades into the paper.
Image Background(const GroupLook& look) {
    constexpr float horizon = -20;
    return Draw(kBackgroundW, kBackgroundH, [&](float x, float y, Colour& c) {
        const float v = (y + kBackgroundH / 2.0f) / kBackgroundH; // 0 top, 1 bottom
        Over(c, Mix(look.sky, look.horizon, std::clamp(v * 1.9f, 0.0f, 1.0f)), 1);
        Over(c, Colour{1.0f, 0.95f, 0.78f, 0.9f}, Cover(std::hypot(x - 260, y - horizon + 40) - 34));
        const float hills = horizon - 26 - 22 * std::sin(x / 90.0f) - 10 * std::sin(x / 31.0f + 1.3f);
        Over(c, Mix(look.land, look.sky, 0.45f), Cover(hills - y));
        if (look.sea) {
            const float shore = horizon + 6 + 40 * std::exp(-std::pow((x + 330) / 160.0f, 2.0f));
            Over(c, look.water, Cover(horizon - y));
            const float wave = std::sin(x / 23.0f + y / 3.0f) * std::sin(y / 5.0f);
            Over(c, Colour{1, 1, 1, 0.18f}, y > horizon ? Cover(0.6f - wave * 2) * 0.5f : 0.0f);
            Over(c, look.land, Cover(shore - y) * Cover(x + 120));
        } else {
            Over(c, look.land, Cover(horizon - y));
            // Furrows across the fields.
            Over(c, Colour{0, 0, 0, 0.08f}, y > horizon ? Cover(std::fabs(std::fmod(y - horizon, 18.0f) - 9) - 2) : 0.0f);
            const float depth = std::max(y - horizon, 0.0f);
            const float centre = 60 * std::sin(depth / 45.0f) + depth * 0.4f;
            const float half = 4 + depth * 0.35f;
            Over(c, look.water, y > horizon ? Cover(std::fabs(x - centre) - half) : 0.0f);
        }
        Over(c, kPaper, std::clamp((v - 0.62f) / 0.38f, 0.0f, 1.0f));
    });
}

Image DominanceBox() {
    return Draw(600, 130, [](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, 296, 62, 60);
        Over(c, Colour{0, 0, 0, 0.35f}, Cover(RoundedBox(x, y - 3, 296, 62, 60)));
        Over(c, kGold, Cover(outer));
        Over(c, Colour{0.46f, 0.10f, 0.08f, 1}, Cover(outer + 7));
        Over(c, Colour{1, 1, 1, 0.10f}, Cover(std::max(outer + 12, y + 2)));
    });
}

// A cup on a stem and a stepped foot, with two handles and a light rim.
Image GoldenCup() {
    return Draw(128, 128, [](float x, float y, Colour& c) {
        const float bowl = std::max(std::hypot(x, y + 22) - 40, y + 22 - 30);
        const float cut = std::max(bowl, -(y + 60));
        const float handles = std::min(std::fabs(std::hypot(x - 40, y + 20) - 14) - 4,
                                       std::fabs(std::hypot(x + 40, y + 20) - 14) - 4);
        const float stem = RoundedBox(x, y - 22, 6, 16, 3);
        const float foot = std::min(RoundedBox(x, y - 42, 22, 5, 3), RoundedBox(x, y - 52, 30, 6, 3));
        const float cup = std::min(std::min(std::max(cut, -(y + 60)), handles), std::min(stem, foot));
        Over(c, Colour{0.35f, 0.22f, 0.04f, 1}, Cover(cup - 2));
        const float shade = std::clamp(0.65f + x / 90.0f, 0.4f, 1.0f);
        Over(c, Colour{kGold.r * shade + 0.05f, kGold.g * shade, kGold.b * shade, 1}, Cover(cup));
        Over(c, Colour{1, 0.96f, 0.75f, 0.7f}, Cover(std::max(cup, std::fabs(x + 16) - 4 + (y + 30) * 0.02f)) *
                                                     (y < -2 && y > -50 ? 1.0f : 0.0f));
    });
}

} // namespace

bool WriteChallengeResultPictures(const std::filesystem::path& rom) {
    bool ok = WriteLowerCase(rom, "common/challenge_dominance_rounded_box.png", DominanceBox()) &&
              WriteLowerCase(rom, "common/challenge_trophy_golden_cup.png", GoldenCup());
    for (const GroupLook& look : kGroups) {
        const std::string name = std::string("scenarios/ui_imgs/challenge_bg_") + look.group + ".jpg";
        ok = ok && ToolImage::writeJpeg(rom / name, Background(look), 88);
    }
    return ok;
}

} // namespace UiArt
