// The achievements screen's own pictures. The list shows an open
// achievement on a grey strip with the locked emblem and a completed one on
// a dark brown strip with its category's emblem: a coloured token with the
// category's mark. Written after the other screens' pictures, so the dark
// strip replaces the light one drawn there.
#include "UiArtAchievements.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kPictures[] = {
    // Dark strips, so that the white titles and the light descriptions read.
    {"achievements/achiev_bg.png", 1745, 112, Style::Plate, Colour{0.36f, 0.22f, 0.12f, 1}, Mark::None},
    {"achievements/achiev_bg_gray.png", 1745, 112, Style::Plate, Colour{0.30f, 0.29f, 0.28f, 1}, Mark::None},
    {"achievements/images/pach.png", 256, 256, Style::Token, kGrey, Mark::Question},
    {"achievements/images/ach.png", 256, 256, Style::Token, kGold, Mark::Star},
    {"achievements/images/firsts.png", 256, 256, Style::Token, kBlue, Mark::Up},
    {"achievements/images/feats.png", 256, 256, Style::Token, kRed, Mark::Star},
    {"achievements/images/devotion.png", 256, 256, Style::Token, kGreen, Mark::Check},
    {"achievements/images/history.png", 256, 256, Style::Token, kPurple, Mark::Clock},
    {"achievements/images/challenges.png", 256, 256, Style::Token, kYellow, Mark::Plus},
};

} // namespace

bool WriteAchievementPictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return true;
}

} // namespace UiArt
