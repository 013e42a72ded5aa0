// The friends panel's window frame, drawn as a nine-patch whose left
// border is 1 % and whose stretched middle ends at 10 % of the picture:
// almost all of the picture is its right border, a parchment band ending
// in a wood and gold edge with a soft shadow. (Its text input uses the
// lobby's field, common/frames/input_3patch.png.)
#include "UiArtFriendPanel.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

namespace UiArt {

namespace {

const Colour kPanelParchment{239 / 255.0f, 220 / 255.0f, 193 / 255.0f, 1};
const Colour kPanelDarkWood{0.22f, 0.13f, 0.06f, 1};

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

} // namespace

bool WriteFriendPanelPictures(const std::filesystem::path& rom) {
    return WriteLowerCase(rom, "common/frames/fancy_window_right.png", PanelWindow());
}

} // namespace UiArt
