// The create dialog's pictures, one table line each (rom path, size, style,
// colour, symbol): the start-mode icon for automatic start (the manual one
// is the session cards'), the range dialog's plus and minus buttons in
// their three looks, and the parchment field between them (three-patch,
// cut at an eighth from each end).
#include "UiArtCreateSession.h"

#include "ToolImage.h"
#include "UiArtBoard.h"

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kCreateSessionPictures[] = {
    {"settings/start_auto.png", 120, 120, Style::Token, kGreen, Mark::Forward},
    {"common/button_plus.png", 120, 120, Style::Button, kWood, Mark::Plus},
    {"common/button_plus_pressed.png", 120, 120, Style::Pushed, kWood, Mark::Plus},
    {"common/button_plus_disabled.png", 120, 120, Style::Disabled, kGrey, Mark::None},
    {"common/button_minus.png", 120, 120, Style::Button, kWood, Mark::Minus},
    {"common/button_minus_pressed.png", 120, 120, Style::Pushed, kWood, Mark::Minus},
    {"common/input_area.png", 256, 96, Style::Slot, kLight, Mark::None},
};

} // namespace

bool WriteCreateSessionPictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kCreateSessionPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return true;
}

} // namespace UiArt
