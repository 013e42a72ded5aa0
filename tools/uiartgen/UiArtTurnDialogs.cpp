// The turn dialogs' pictures: the empty face place, a thin ring of the
// faces' size in the board's wood colour.
#include "UiArtTurnDialogs.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kPictures[] = {
    {"gamescene/smile_outline.png", 64, 64, Style::Symbol, kWood, Mark::Ring},
};

} // namespace

bool WriteTurnDialogPictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return true;
}

} // namespace UiArt
