// The overview's pictures:
//   gamescene/stripe_{red,blue,green,yellow}.png   the ratings strip (750 x 75): a dark
//                          band tinted with the player's colour, lighter along its top
//                          edge and with a coloured rim, so the light figures read on it
//   avatars/turn_pl.png    the turn marker (33 x 64): a golden wedge pointing left at the
//                          avatar of the player on turn
//   gamescene/blank_action.png  a clear square (64 x 64) that keeps the place of an
//                          action not yet paid in a log line's row of action icons
#include "UiArtOverview.h"

#include "UiArtDraw.h"

#include <cmath>
#include <string>

namespace UiArt {

namespace {

struct Tint {
    const char* name;
    Colour colour;
};

constexpr int kStripeWidth = 750;
constexpr int kStripeHeight = 75;

Image Stripe(const Colour& tint) {
    const float halfW = kStripeWidth / 2.0f, halfH = kStripeHeight / 2.0f;
    return Draw(kStripeWidth, kStripeHeight, [&](float x, float y, Colour& c) {
        const float box = RoundedBox(x, y, halfW - 1, halfH - 1, 12);
        // Darker towards the bottom: 0 at the top edge, 1 at the bottom.
        const float t = std::clamp((y + halfH) / kStripeHeight, 0.0f, 1.0f);
        const float shade = 0.42f - 0.18f * t;
        const Colour body{tint.r * shade + 0.04f, tint.g * shade + 0.04f, tint.b * shade + 0.04f, 0.92f};
        Over(c, tint, Cover(box));
        Over(c, body, Cover(box + 3));
    });
}

Image TurnMarker() {
    constexpr int kW = 33, kH = 64;
    const Colour gold{0.98f, 0.78f, 0.22f, 1.0f};
    const Colour rim{0.45f, 0.28f, 0.05f, 1.0f};
    return Draw(kW, kH, [&](float x, float y, Colour& c) {
        // A wedge whose tip is at the left edge's middle.
        const float px = x + kW / 2.0f;
        const float wedge = std::max(std::fabs(y) - px * (kH / 2.0f - 2) / (kW - 2), px - (kW - 2.0f));
        const float d = std::max(wedge, -px + 1.0f);
        Over(c, rim, Cover(d));
        Over(c, gold, Cover(d + 2.5f));
    });
}

} // namespace

bool WriteOverviewPictures(const std::filesystem::path& rom) {
    const Tint tints[] = {{"red", {0.86f, 0.20f, 0.16f, 1}},
                          {"blue", {0.22f, 0.46f, 0.90f, 1}},
                          {"green", {0.24f, 0.70f, 0.28f, 1}},
                          {"yellow", {0.95f, 0.80f, 0.18f, 1}}};
    for (const Tint& tint : tints)
        if (!WriteLowerCase(rom, std::string("gamescene/stripe_") + tint.name + ".png", Stripe(tint.colour)))
            return false;
    const Image blank = Draw(64, 64, [](float, float, Colour&) {});
    return WriteLowerCase(rom, "avatars/turn_pl.png", TurnMarker()) &&
           WriteLowerCase(rom, "gamescene/blank_action.png", blank);
}

} // namespace UiArt
