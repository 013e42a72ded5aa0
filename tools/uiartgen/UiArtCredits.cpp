// The credits page's backdrop, stretched over the whole screen (4:3 at
// 1024 x 768): warm parchment that darkens towards its edges, under a wooden
// band across the top (the first 17 % of the height, where the close button
// sits and above which the scrolling names disappear) with a gold edge and
// a faint shadow below it.
#include "UiArtCredits.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

#include <algorithm>
#include <cmath>

namespace UiArt {

namespace {

Image Backdrop() {
    constexpr int kWidth = 1024, kHeight = 768;
    constexpr float kBand = 0.17f * kHeight, kEdge = 6, kShadow = 18;
    const Colour paper{0.93f, 0.86f, 0.71f, 1};
    const Colour rim{0.74f, 0.60f, 0.42f, 1};
    const Colour shadow{0.20f, 0.12f, 0.05f, 0.35f};
    return Draw(kWidth, kHeight, [&](float cx, float cy, Colour& c) {
        const float x = cx + kWidth / 2.0f, y = cy + kHeight / 2.0f;
        // Parchment: darker towards the edges, a gentle grain across.
        const float edge = std::min({x, kWidth - x, y, kHeight - y});
        const float toRim = std::clamp(1 - edge / 160.0f, 0.0f, 1.0f);
        const float grain = 0.02f * std::sin(x * 0.05f + std::sin(y * 0.03f) * 3);
        c = Colour{paper.r + (rim.r - paper.r) * toRim + grain, paper.g + (rim.g - paper.g) * toRim + grain,
                   paper.b + (rim.b - paper.b) * toRim + grain, 1};
        if (y >= kBand && y < kBand + kShadow)
            Over(c, shadow, 1 - (y - kBand) / kShadow);
        if (y < kBand) {
            const float rings = 0.04f * std::sin(y * 0.45f + std::sin(x * 0.011f) * 4);
            c = Colour{Palette::kWood.r + rings, Palette::kWood.g + rings * 0.6f, Palette::kWood.b, 1};
            if (y >= kBand - kEdge)
                c = Palette::kGold;
        }
    });
}

} // namespace

bool WriteCreditsPictures(const std::filesystem::path& rom) {
    return WriteLowerCase(rom, "credits/credits_bg_nahore.png", Backdrop());
}

} // namespace UiArt
