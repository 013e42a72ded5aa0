// The lobby's session cards, one table line each (rom path, size, style,
// colour, symbol). The seat squares share one frame in the seat kind's
// colour: gold for the player's own seat, blue for an open one, yellow for a
// reserved one; the turn highlight is a bright column behind a seat.
#include "UiArtLobbyCards.h"

#include "UiArtBoard.h"

namespace UiArt {

namespace {

using namespace Palette;

const TablePicture kPictures[] = {
    {"lobby/player_slots_bg.png", 270, 90, Style::Slot, kWood, Mark::None},
    {"lobby/player_slot.png", 104, 104, Style::Frame, kGold, Mark::None},
    {"lobby/player_slot_this.png", 104, 104, Style::Frame, kYellow, Mark::None},
    {"lobby/player_slot_this_bottom.png", 104, 104, Style::Frame, kYellow, Mark::None},
    {"lobby/player_slot_opt.png", 104, 104, Style::Frame, kBlue, Mark::None},
    {"lobby/player_slot_res.png", 104, 104, Style::Frame, kYellow, Mark::Clock},
    {"lobby/player_slot_wait.png", 104, 104, Style::Frame, kRed, Mark::None},
    {"lobby/player_slot_onturn.png", 104, 200, Style::Shade, Colour{1.0f, 0.92f, 0.55f, 0.55f}, Mark::None},
    {"lobby/basic_frame_selected.png", 300, 300, Style::Frame, kYellow, Mark::None},
    {"lobby/basic_frame_res.png", 300, 300, Style::Frame, kGreen, Mark::None},
    // A light plate like the other running cards: their titles are black.
    {"lobby/running_session_locked.png", 600, 120, Style::Plate, Colour{0.72f, 0.70f, 0.67f, 1}, Mark::None},
    {"settings/start_manual.png", 120, 120, Style::Token, kWood, Mark::Play},
    {"avatars/status_me.png", 94, 94, Style::Token, kBlue, Mark::Star},
    {"avatars/status_reserved.png", 94, 94, Style::Token, kYellow, Mark::Clock},
    {"avatars/status_resigned.png", 94, 94, Style::Token, kGrey, Mark::Cross},
};

} // namespace

bool WriteLobbyCardPictures(const std::filesystem::path& rom) {
    for (const TablePicture& p : kPictures)
        if (!ToolImage::writePng(rom / p.path, RenderTablePicture(p)))
            return false;
    return true;
}

} // namespace UiArt
