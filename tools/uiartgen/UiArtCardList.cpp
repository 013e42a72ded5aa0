// The deck overview's pictures:
//   gamescene/pie/{r,b,g,y}_{d}-{s}.png   a slice (140 x 140) of the event pie covering
//                          d of s parts, clockwise from the top, laid over the full pies
//                          of the players before: 1-2, 1-3, 2-3, 1-4, 3-4, 1-5 to 4-5, 1-6, 5-6
//   cards/images/events_board_small.png   the back of the events board's slot (120 x 138):
//                          a dark card with two stacked event cards
//   common/blue_{plus,minus}.png   the editor's blue token buttons (100 x 100): a blue
//                          disc with a white sign
#include "UiArtCardList.h"

#include "UiArtDraw.h"

#include <cmath>
#include <string>

namespace UiArt {

namespace {

struct Tint {
    char letter;
    Colour colour;
};

// The same colours and radius as the full pies.
const Tint kTints[4] = {{'r', {0.86f, 0.16f, 0.14f, 1}},
                        {'b', {0.16f, 0.34f, 0.86f, 1}},
                        {'g', {0.18f, 0.66f, 0.22f, 1}},
                        {'y', {0.95f, 0.80f, 0.12f, 1}}};
constexpr int kIcon = 140;
constexpr float kRadius = 50;
constexpr float kPi = 3.14159265f;
const int kShares[][2] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}, {1, 5},
                          {2, 5}, {3, 5}, {4, 5}, {1, 6}, {5, 6}};

// d of s parts of the disc, clockwise from twelve o'clock.
Image Slice(const Colour& colour, int d, int s) {
    const float sweep = 2 * kPi * float(d) / float(s);
    return Draw(kIcon, kIcon, [&](float x, float y, Colour& c) {
        float angle = std::atan2(x, -y); // 0 at the top, growing clockwise
        if (angle < 0)
            angle += 2 * kPi;
        if (angle > sweep)
            return;
        // Soften the straight edges by their distance in pixels.
        const float r = std::hypot(x, y);
        const float edge = std::min(angle, sweep - angle) * r;
        Over(c, colour, Cover(r - kRadius) * std::clamp(edge + 0.5f, 0.0f, 1.0f));
    });
}

Image EventsBack() {
    const Colour frame{0.16f, 0.11f, 0.07f, 1}, face{0.42f, 0.12f, 0.10f, 1}, card{0.93f, 0.87f, 0.72f, 1};
    return Draw(120, 138, [&](float x, float y, Colour& c) {
        Over(c, frame, Cover(RoundedBox(x, y, 59, 68, 10)));
        Over(c, face, Cover(RoundedBox(x, y, 53, 62, 7)));
        Over(c, card, Cover(RoundedBox(x + 10, y + 8, 22, 30, 4)));
        Over(c, frame, Cover(std::fabs(RoundedBox(x - 10, y - 8, 22, 30, 4)) - 1.5f));
        Over(c, card, Cover(RoundedBox(x - 10, y - 8, 21, 29, 4)));
    });
}

Image TokenButton(bool plus) {
    const Colour blue{0.16f, 0.34f, 0.86f, 1}, rim{0.08f, 0.14f, 0.40f, 1}, white{1, 1, 1, 1};
    return Draw(100, 100, [&](float x, float y, Colour& c) {
        const float d = std::hypot(x, y);
        Over(c, rim, Cover(d - 46));
        Over(c, blue, Cover(d - 41));
        const float bar = RoundedBox(x, y, 26, 6, 3);
        const float sign = plus ? std::min(bar, RoundedBox(x, y, 6, 26, 3)) : bar;
        Over(c, white, Cover(sign));
    });
}

} // namespace

bool WriteCardListPictures(const std::filesystem::path& rom) {
    bool ok = true;
    auto write = [&](const std::string& name, const Image& image) { ok = WriteLowerCase(rom, name, image) && ok; };
    for (const Tint& tint : kTints)
        for (const auto& share : kShares)
            write("gamescene/pie/" + std::string(1, tint.letter) + "_" + std::to_string(share[0]) + "-" +
                      std::to_string(share[1]) + ".png",
                  Slice(tint.colour, share[0], share[1]));
    write("cards/images/events_board_small.png", EventsBack());
    write("common/blue_plus.png", TokenButton(true));
    write("common/blue_minus.png", TokenButton(false));
    return ok;
}

} // namespace UiArt
