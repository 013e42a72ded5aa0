// The military displays' pictures:
//   cards/img/military/pact_{red,blue,green,yellow}_switch.png   a switch mark (80 x 80):
//                          a disc in the player's colour with a dark rim
//   cards/img/military/switch{ab,ba}.png   the switch's face (286 x 86): a dark
//                          frame with two windows over the marks and the letters between
//   cards/icons/{tactics_common,tactics_common_<c>,tactics_<c>,aggression_bg_<c>,
//                event_current,event_future,event_past,unknown,dev_of_planning}.png
//                          position icons (140 x 140): a framed tile with a sign; the
//                          coloured table icons keep their middle clear so that several
//                          of them can lie over the common tactics icon
//   common/frames/beige.png   the frame of a chosen partner row (120 x 120, stretched by its
//                          corners): a light parchment panel with a golden rim
//   gamescene/pie/{r,b,g,y}_1-1.png   a full pie (140 x 140) in the player's colour,
//                          laid over gamescene/pie/bg.png
#include "UiArtMilitary.h"

#include "UiArtDraw.h"

#include <cmath>
#include <string>

namespace UiArt {

namespace {

const Colour kDark{0.16f, 0.11f, 0.07f, 1};
const Colour kParchment{0.93f, 0.87f, 0.72f, 1};
const Colour kGold{0.86f, 0.68f, 0.26f, 1};
constexpr int kIcon = 140;

Image SwitchMark(const Colour& colour) {
    return Draw(80, 80, [&](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - 38;
        Over(c, kDark, Cover(d));
        Over(c, colour, Cover(d + 5));
    });
}

// Distance to a letter A (left) or B (right) of height h centred at (0, 0).
float Letter(char letter, float x, float y, float h) {
    const float t = h * 0.12f;
    if (letter == 'A') {
        const float leg = std::fabs(std::fabs(x) - (y + h / 2) * 0.32f) - t / 2;
        const float legs = std::max(leg, std::fabs(y) - h / 2);
        const float bar = std::max(std::fabs(y - h * 0.1f) - t / 2, std::fabs(x) - h * 0.2f);
        return std::min(legs, bar);
    }
    const float stem = std::max(std::fabs(x + h * 0.22f) - t / 2, std::fabs(y) - h / 2);
    const float upper = std::fabs(std::hypot(std::max(x + h * 0.05f, 0.0f) / 1.1f, y + h / 4) - h / 4) - t / 2;
    const float lower = std::fabs(std::hypot(std::max(x + h * 0.05f, 0.0f) / 1.1f, y - h / 4) - h / 4) - t / 2;
    const float bows = std::max(std::min(upper, lower), -(x + h * 0.22f));
    return std::min(stem, bows);
}

Image SwitchFace(const char* letters) {
    return Draw(286, 86, [&](float x, float y, Colour& c) {
        const float frame = RoundedBox(x, y, 142, 42, 38);
        const float windows = std::min(std::hypot(x + 103, y), std::hypot(x - 106, y)) - 31;
        const float cut = std::max(frame, -windows);
        Over(c, kGold, Cover(cut));
        Over(c, kDark, Cover(std::max(frame + 3, -(windows - 3))));
        const float first = Letter(letters[0], x + 36, y, 44);
        const float second = Letter(letters[1], x - 36, y, 44);
        Over(c, kParchment, Cover(std::min(first, second)));
    });
}

// A framed tile with a sign drawn by `sign` (distance, negative inside).
Image Tile(const Colour& fill, const std::function<float(float, float)>& sign, const Colour& ink) {
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        const float box = RoundedBox(x, y, 66, 66, 18);
        Over(c, kDark, Cover(box));
        Over(c, fill, Cover(box + 5));
        Over(c, ink, Cover(sign(x, y)));
    });
}

// A coloured corner band, clear in the middle, for the table icons.
Image Corner(const Colour& colour, bool war) {
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        const float ring = std::fabs(RoundedBox(x, y, 62, 62, 16)) - 6;
        Over(c, colour, Cover(ring));
        if (war)
            Over(c, colour, Cover(Cross(x - 40, y - 40, 14, 7)));
    });
}

float Sword(float x, float y) {
    const float blade = RoundedBox(x, y + 4, 6, 32, 3);
    const float guard = RoundedBox(x, y - 28, 22, 4, 2);
    const float grip = RoundedBox(x, y - 38, 4, 8, 2);
    return std::min({blade, guard, grip});
}

float Hourglass(float x, float y, int fill) {
    const float outline = std::max(std::fabs(x) - (8 + std::fabs(y) * 0.55f), std::fabs(y) - 36);
    const float sand = fill < 0 ? 1e9f : std::max(outline + 5, fill == 0 ? -y : y);
    return std::min(std::fabs(outline) - 3, sand);
}

float Question(float x, float y) {
    const float ring = std::fabs(std::hypot(x, y + 14) - 18) - 6;
    const float hook = (y + 14 < 0 || x > 0) ? ring : 1e9f;
    const float stem = RoundedBox(x, y + 16, 6, 10, 3);
    const float dot = std::hypot(x, y - 32) - 7;
    return std::min({hook, stem, dot});
}

float Scroll(float x, float y) {
    const float sheet = std::fabs(RoundedBox(x, y, 30, 38, 6)) - 4;
    const float lines = std::max(std::fabs(std::fmod(y + 60, 16.0f) - 8) - 2.5f, std::fabs(x) - 18);
    return std::min(sheet, std::max(lines, std::fabs(y) - 26));
}

Image Pie(const Colour& colour) {
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - 50;
        Over(c, colour, Cover(d));
    });
}

} // namespace

bool WriteMilitaryPictures(const std::filesystem::path& rom) {
    bool ok = true;
    auto write = [&](const std::string& name, const Image& image) { ok = WriteLowerCase(rom, name, image) && ok; };
    for (const SeatTint& tint : kSeatTints) {
        const std::string colour = tint.name;
        // Blue too: it replaces the screens' round placeholder of that name.
        write("cards/img/military/pact_" + colour + "_switch.png", SwitchMark(tint.colour));
        write("cards/icons/tactics_common_" + colour + ".png", Corner(tint.colour, false));
        write("cards/icons/tactics_" + colour + ".png", Corner(tint.colour, false));
        write("cards/icons/aggression_bg_" + colour + ".png", Corner(tint.colour, true));
        write("gamescene/pie/" + std::string(1, colour[0]) + "_1-1.png", Pie(tint.colour));
    }
    // The "AB" face replaces the screens' round placeholder of that name
    // (this topic is written last): the switch needs its two windows.
    write("cards/img/military/switchab.png", SwitchFace("AB"));
    write("cards/img/military/switchba.png", SwitchFace("BA"));
    write("common/frames/beige.png", Draw(120, 120, [](float x, float y, Colour& c) {
              const float box = RoundedBox(x, y, 59, 59, 20);
              Over(c, kGold, Cover(box));
              Over(c, Colour{0.96f, 0.91f, 0.78f, 0.85f}, Cover(box + 4));
          }));
    write("cards/icons/tactics_common.png", Tile(kParchment, Sword, kDark));
    write("cards/icons/event_current.png", Tile(kParchment, [](float x, float y) { return Hourglass(x, y, 0); }, kDark));
    write("cards/icons/event_future.png", Tile(kParchment, [](float x, float y) { return Hourglass(x, y, 1); }, kDark));
    write("cards/icons/event_past.png", Tile(kParchment, [](float x, float y) { return Hourglass(x, y, -1); }, kDark));
    write("cards/icons/unknown.png", Tile(kParchment, Question, kDark));
    write("cards/icons/dev_of_planning.png", Tile(kParchment, Scroll, kDark));
    return ok;
}

} // namespace UiArt
