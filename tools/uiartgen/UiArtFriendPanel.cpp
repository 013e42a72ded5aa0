// The friends panel's frames. The panel's window is drawn as a nine-patch
// whose left border is 1 % and whose stretched middle ends at 10 % of the
// picture: almost all of the picture is its right border, a parchment band
// ending in a wood and gold edge with a soft shadow. The input is a
// three-patch: round ends, a light field in a dark wood rim.
#include "UiArtFriendPanel.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

namespace UiArt {

namespace {

const Colour kPanelParchment{239 / 255.0f, 220 / 255.0f, 193 / 255.0f, 1};
const Colour kPanelDarkWood{0.22f, 0.13f, 0.06f, 1};
const Colour kInputField{0.98f, 0.95f, 0.89f, 1};

// 100 x 96: parchment up to x 64, then a wood edge with a gold line and a
// shadow fading out at the right end; the same on every row.
Image PanelWindow() {
    constexpr int kWidth = 100, kHeight = 96;
    return Draw(kWidth, kHeight, [](float cx, float, Colour& c) {
        const float x = cx + kWidth / 2.0f;
        if (x < 64) {
            c = kPanelParchment;
        } else if (x < 70) {
            c = Palette::kWood;
        } else if (x < 74) {
            c = Palette::kGold;
        } else if (x < 84) {
            c = kPanelDarkWood;
        } else {
            c = Colour{0, 0, 0, 0.45f * (100 - x) / 16};
        }
    });
}

// 240 x 90, ends rounded by 40: a three-patch at the thirds.
Image Input() {
    return Draw(240, 90, [](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, 119, 44, 40);
        Over(c, kPanelDarkWood, Cover(outer));
        Over(c, Palette::kGold, Cover(outer + 3));
        Over(c, kInputField, Cover(outer + 6));
    });
}

} // namespace

bool WriteFriendPanelPictures(const std::filesystem::path& rom) {
    return WriteLowerCase(rom, "common/frames/fancy_window_right.png", PanelWindow()) &&
           WriteLowerCase(rom, "common/frames/input_3patch.png", Input());
}

} // namespace UiArt
