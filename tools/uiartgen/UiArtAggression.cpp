// The aggression and war dialogs' pictures:
//   remainders/war/war_<c>.png   two crossed swords on a disc in the attacker's colour (240 x 240)
//   remainders/aggression/shield_broken_<c>.png   a split shield in the defender's colour (240 x 240)
//   remainders/aggression/sword_broken_<c>.png    a broken sword on the attacker's disc (240 x 240)
//   common/cross.png   a red cross over a lost building (200 x 200)
//   gamescene/dialogs/agression/civ_details_<c>.png   the preview panel of a target slot
//                          (283 x 103): parchment with a rim in the target's colour
//   gamescene/arrow_short.png   a short light arrow to the right (64 x 40)
//   gamescene/dialogs/agression/shield.png   the defender's shield beside the card slots (237 x 256):
//                          a wooden heater shield with a steel rim, a gold cross band and a boss
//   gamescene/dialogs/agression/player_slot.png            one opponent's row of the target dialog
//   gamescene/dialogs/agression/player_slot_selected.png   (600 x 150, drawn 1200 x 300): a tan
//                          board with a wooden rim; the selected one amber with a gold rim and a
//                          soft glow, so that its white advantage number reads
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

// Distance to a heater shield of half width `hw` whose flat top lies at
// `top` and whose point lies at `bottom` (y grows downwards).
float HeaterShield(float x, float y, float hw, float top, float bottom) {
    // The sides run straight down to the middle and then curve to the point.
    const float middle = top + (bottom - top) * 0.42f;
    if (y <= middle)
        return std::max(std::fabs(x) - hw, top - y);
    const float h = bottom - middle;
    // Each side is an arc of a disc centred at (cx, middle), touching the
    // straight side at (hw, middle) and passing through the point (0, bottom).
    const float cx = (hw * hw - h * h) / (2 * hw);
    const float curve = std::hypot(std::fabs(x) - cx, y - middle) - (hw - cx);
    return std::max(curve, std::fabs(x) - hw);
}

Image DefenceShield() {
    const Colour wood{0.45f, 0.27f, 0.13f, 1};
    const Colour woodLight{0.58f, 0.37f, 0.18f, 1};
    const Colour gold{0.93f, 0.74f, 0.30f, 1};
    return Draw(237, 256, [&](float x, float y, Colour& c) {
        const float outer = HeaterShield(x, y, 110, -118, 122);
        Over(c, Colour{0, 0, 0, 0.35f}, Cover(HeaterShield(x - 4, y - 5, 110, -118, 122)));
        Over(c, kDark, Cover(outer));
        Over(c, kSteel, Cover(outer + 3));
        const float inner = outer + 13;
        Over(c, kDark, Cover(inner + 1));
        // Planks of the face, lighter towards the upper left.
        const float light = std::clamp(0.5f - (x + y) / 400.0f, 0.0f, 1.0f);
        Colour face{wood.r + (woodLight.r - wood.r) * light, wood.g + (woodLight.g - wood.g) * light,
                    wood.b + (woodLight.b - wood.b) * light, 1};
        Over(c, face, Cover(inner + 3));
        const float seam = std::fabs(std::fmod(x + 110.0f, 44.0f) - 22.0f) - 21.2f;
        Over(c, Colour{0.25f, 0.14f, 0.06f, 0.55f}, Cover(std::max(-seam, inner + 3)));
        // The gold cross band and the steel boss in its middle.
        const float band = std::min(std::fabs(x) - 15, std::fabs(y + 20) - 15);
        Over(c, kDark, Cover(std::max(band - 2, inner + 3)));
        Over(c, gold, Cover(std::max(band, inner + 3)));
        const float boss = std::hypot(x, y + 20) - 30;
        Over(c, kDark, Cover(boss));
        Over(c, kSteel, Cover(boss + 3));
        Over(c, Colour{1, 1, 1, 0.7f}, Cover(std::hypot(x + 9, y + 29) - 8));
    });
}

// One opponent's row of the target dialog; the selected one glows gold.
Image PlayerSlot(bool selected) {
    const Colour tan{0.80f, 0.68f, 0.50f, 1};
    const Colour amber{0.66f, 0.42f, 0.13f, 1};
    const Colour woodRim{0.36f, 0.22f, 0.11f, 1};
    const Colour goldRim{0.98f, 0.80f, 0.32f, 1};
    return Draw(600, 150, [&](float x, float y, Colour& c) {
        const float d = RoundedBox(x, y, 290, 66, 18);
        if (selected)
            Over(c, Colour{1.0f, 0.86f, 0.40f, 0.45f}, std::clamp(1 - std::max(d, 0.0f) / 9, 0.0f, 1.0f) * (d < 9 ? 1.0f : 0.0f));
        Over(c, kDark, Cover(d));
        Over(c, selected ? goldRim : woodRim, Cover(d + 2));
        // The face darkens a little towards the bottom.
        const Colour base = selected ? amber : tan;
        const float shade = 1 - 0.12f * std::clamp((y + 66) / 132, 0.0f, 1.0f);
        Over(c, Colour{base.r * shade, base.g * shade, base.b * shade, 1}, Cover(d + 7));
        // A thin inner line along the rim.
        Over(c, Colour{1, 1, 1, selected ? 0.35f : 0.25f}, Cover(std::fabs(d + 10) - 0.8f));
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
    write("gamescene/dialogs/agression/shield.png", DefenceShield());
    write("gamescene/dialogs/agression/player_slot.png", PlayerSlot(false));
    write("gamescene/dialogs/agression/player_slot_selected.png", PlayerSlot(true));
    write("gamescene/arrow_short.png", ShortArrow());
    return ok;
}

} // namespace UiArt
