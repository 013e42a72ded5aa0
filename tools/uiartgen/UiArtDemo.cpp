// The picture above the trade-fair demonstration's notes (1000 x 560, shown
// 800 high in a dialog on the light paper): a wooden table seen from above
// with the card row on it, thirteen card backs left to right, and a gold
// banner across the top. The text under it is the dialog's own, so the
// picture holds no words.
#include "UiArtDemo.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

#include <algorithm>
#include <cmath>

namespace UiArt {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 560;
constexpr int kCards = 13;

Image DemoPicture() {
    const Colour felt{0.20f, 0.34f, 0.26f, 1};
    const Colour cardBack{0.62f, 0.44f, 0.24f, 1};
    const Colour cardEdge{0.93f, 0.86f, 0.71f, 1};
    const Colour shadow{0.05f, 0.03f, 0.01f, 0.45f};
    return Draw(kWidth, kHeight, [&](float x, float y, Colour& c) {
        // The table: wood with rings, framed by a darker rim.
        const float rings = 0.05f * std::sin(y * 0.21f + std::sin(x * 0.013f) * 5);
        c = Colour{Palette::kWood.r + rings, Palette::kWood.g + rings * 0.6f, Palette::kWood.b, 1};
        Over(c, Palette::kDark, Cover(-RoundedBox(x, y, kWidth / 2.0f - 10, kHeight / 2.0f - 10, 24)) * 0.6f);
        // The board's felt, and on it the card row.
        Over(c, felt, Cover(RoundedBox(x, y + 20, 440, 170, 18)));
        constexpr float cardW = 56, cardH = 84, gap = 10;
        const float rowW = kCards * cardW + (kCards - 1) * gap;
        for (int i = 0; i < kCards; ++i) {
            const float cx = -rowW / 2 + cardW / 2 + i * (cardW + gap);
            const float cy = 40;
            Over(c, shadow, Cover(RoundedBox(x - cx - 4, y - cy - 5, cardW / 2, cardH / 2, 6)));
            Over(c, cardEdge, Cover(RoundedBox(x - cx, y - cy, cardW / 2, cardH / 2, 6)));
            Over(c, cardBack, Cover(RoundedBox(x - cx, y - cy, cardW / 2 - 5, cardH / 2 - 5, 4)));
            // A diamond on each back; the first cards, the cheapest, in gold.
            const float diamond = std::fabs(x - cx) + std::fabs(y - cy) - 14;
            Over(c, i < 5 ? Palette::kGold : cardEdge, Cover(diamond));
        }
        // The banner across the top, with its two folded ends.
        Over(c, shadow, Cover(RoundedBox(x, y + 190, 330, 44, 8)));
        Over(c, Palette::kGold, Cover(RoundedBox(x, y + 196, 330, 40, 8)));
        Over(c, Palette::kWood, Cover(RoundedBox(x, y + 196, 318, 28, 6)) * 0.25f);
        for (float side : {-1.0f, 1.0f}) {
            const float fx = x - side * 360;
            Over(c, Palette::kDark, Cover(RoundedBox(fx, y + 186, 34, 32, 6)) * 0.8f);
        }
    });
}

} // namespace

bool WriteDemoPictures(const std::filesystem::path& rom) {
    return WriteLowerCase(rom, "exp_data/img/essen_dialog.png", DemoPicture());
}

} // namespace UiArt
