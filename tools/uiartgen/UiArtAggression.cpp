// The aggression and war dialogs' pictures:
//   remainders/war/war_<c>.png   two crossed swords on a disc in the attacker's colour (240 x 240)
//   remainders/aggression/shield_broken_<c>.png   a split shield in the defender's colour (240 x 240)
//   remainders/aggression/sword_broken_<c>.png    a broken sword on the attacker's disc (240 x 240)
//   common/cross.png   a red cross over a lost building (200 x 200)
//   gamescene/dialogs/agression/civ_details_<c>.png   the preview panel of a target slot
//                          (283 x 103): parchment with a rim in the target's colour
//   gamescene/arrow_short.png   a short light arrow to the right (64 x 40)
// <c> is one of red, blue, green, yellow.
#include "UiArtAggression.h"

#include "UiArtDraw.h"

#include <cmath>
#include <string>

namespace UiArt {

namespace {

const Colour kDark{0.16f, 0.11f, 0.07f, 1};
const Colour kSteel{0.82f, 0.84f, 0.88f, 1};
const Colour kParchment{0.93f, 0.87f, 0.72f, 1};
constexpr int kIcon = 240;

// Distance to a blade along the direction (dx, dy) through the centre.
float Blade(float x, float y, float dx, float dy, float from, float to, float width) {
    const float u = x * dx + y * dy, v = -x * dy + y * dx;
    const float along = std::clamp(u, from, to);
    return std::hypot(u - along, v) - width / 2;
}

float Disc(float x, float y) { return std::hypot(x, y) - kIcon * 0.46f; }

Image Swords(const Colour& colour) {
    const float s = std::sqrt(0.5f);
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        Over(c, kDark, Cover(Disc(x, y)));
        Over(c, colour, Cover(Disc(x, y) + 8));
        const float blades = std::min(Blade(x, y, s, s, -80, 80, 14), Blade(x, y, s, -s, -80, 80, 14));
        Over(c, kDark, Cover(blades - 3));
        Over(c, kSteel, Cover(blades));
    });
}

Image BrokenSword(const Colour& colour) {
    const float s = std::sqrt(0.5f);
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        Over(c, kDark, Cover(Disc(x, y)));
        Over(c, colour, Cover(Disc(x, y) + 8));
        // The blade breaks in the middle; the tip lies apart.
        const float hilt = Blade(x, y, s, s, -80, -5, 16);
        const float tip = Blade(x - 14, y + 4, s, s, 12, 80, 16);
        const float sword = std::min(hilt, tip);
        Over(c, kDark, Cover(sword - 3));
        Over(c, kSteel, Cover(sword));
    });
}

float Shield(float x, float y) {
    const float top = std::max(std::fabs(x) - 70, -(y + 80));
    const float round = std::hypot(x, y - 5) - 75;
    return y < 5 ? std::max(top, y - 5) : std::max(round, std::fabs(x) - 70);
}

Image BrokenShield(const Colour& colour) {
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        // A zigzag crack splits the shield in two halves drawn apart.
        const float crack = 8 * std::sin(y * 0.12f);
        const float side = x < crack ? -10.0f : 10.0f;
        const float shield = Shield(x - side, y);
        const float gap = std::fabs(x - crack) - 4;
        const float d = std::max(shield, -gap);
        Over(c, kDark, Cover(d));
        Over(c, colour, Cover(d + 8));
    });
}

Image RedCross() {
    const Colour red{0.85f, 0.08f, 0.06f, 1};
    return Draw(200, 200, [&](float x, float y, Colour& c) {
        Over(c, kDark, Cover(Cross(x, y, 80, 30)));
        Over(c, red, Cover(Cross(x, y, 80, 22)));
    });
}

Image Panel(const Colour& colour) {
    return Draw(283, 103, [&](float x, float y, Colour& c) {
        const float d = RoundedBox(x, y, 140, 50, 12);
        Over(c, colour, Cover(d));
        Over(c, kParchment, Cover(d + 5));
    });
}

Image ShortArrow() {
    return Draw(64, 40, [&](float x, float y, Colour& c) {
        const float shaft = std::max(std::fabs(y) - 5, std::max(-(x + 28), x - 8));
        const float head = std::max(std::fabs(y) + (x - 28) * 1.1f, -(x - 4));
        Over(c, kParchment, Cover(std::min(shaft, head)));
    });
}

} // namespace

bool WriteAggressionPictures(const std::filesystem::path& rom) {
    bool ok = true;
    auto write = [&](const std::string& name, const Image& image) { ok = WriteLowerCase(rom, name, image) && ok; };
    for (const SeatTint& tint : kSeatTints) {
        const std::string c = tint.name;
        write("remainders/war/war_" + c + ".png", Swords(tint.colour));
        write("remainders/aggression/shield_broken_" + c + ".png", BrokenShield(tint.colour));
        write("remainders/aggression/sword_broken_" + c + ".png", BrokenSword(tint.colour));
        write("gamescene/dialogs/agression/civ_details_" + c + ".png", Panel(tint.colour));
    }
    write("common/cross.png", RedCross());
    write("gamescene/arrow_short.png", ShortArrow());
    return ok;
}

} // namespace UiArt
