// The end-of-game dialog's pictures: the replay button, a round wooden
// button with a play mark, of the graph button's size (100 x 100).
#include "UiArtEndOfGame.h"

#include "UiArtBoard.h"
#include "UiArtDraw.h"

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kPictures[] = {
    {"gamescene/button_replay.png", 100, 100, Style::Button, kWood, Mark::Play},
    {"gamescene/button_replay_pushed.png", 100, 100, Style::Pushed, kWood, Mark::Play},
};

} // namespace

bool WriteEndOfGamePictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return true;
}

} // namespace UiArt
