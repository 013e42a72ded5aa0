// The pause menu's pictures: the resume icons (the green one's token and
// play mark in the other player colours) and the separator, a dark ribbon
// with gold edges across the top of the menu's band that carries the name
// of the running game.
#include "UiArtPause.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

#include <algorithm>

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kPictures[] = {
    {"settings/resume_red.png", 120, 120, Style::Token, kRed, Mark::Play},
    {"settings/resume_blue.png", 120, 120, Style::Token, kBlue, Mark::Play},
    {"settings/resume_yellow.png", 120, 120, Style::Token, kYellow, Mark::Play},
};

// 600 x 370, stretched across the screen between 48 % and 52 % of its
// width: transparent above and below the ribbon, so that the buttons under
// its lower half stay seen; the ribbon's ends fade out.
Image Separator() {
    constexpr float kWidth = 600, kHeight = 370, kTop = 0.23f * kHeight, kBottom = 0.59f * kHeight, kEdge = 5;
    constexpr float kFade = 60;
    const Colour ribbon{0.16f, 0.10f, 0.05f, 0.92f};
    return Draw(int(kWidth), int(kHeight), [&](float cx, float cy, Colour& c) {
        const float x = cx + kWidth / 2, y = cy + kHeight / 2;
        if (y < kTop || y >= kBottom)
            return;
        c = (y < kTop + kEdge || y >= kBottom - kEdge) ? Palette::kGold : ribbon;
        c.a *= std::clamp(std::min(x, kWidth - x) / kFade, 0.0f, 1.0f);
    });
}

} // namespace

bool WritePausePictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return ToolImage::writePng(rom / "gamescene/pausemenu/separator.png", Separator());
}

} // namespace UiArt
