// The pause menu's resume icons: the green one's token and play mark in
// the other player colours.
#include "UiArtPause.h"

#include "UiArtBoard.h"

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kPictures[] = {
    {"settings/resume_red.png", 120, 120, Style::Token, kRed, Mark::Play},
    {"settings/resume_blue.png", 120, 120, Style::Token, kBlue, Mark::Play},
    {"settings/resume_yellow.png", 120, 120, Style::Token, kYellow, Mark::Play},
};

} // namespace

bool WritePausePictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return true;
}

} // namespace UiArt
