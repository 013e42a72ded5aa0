// The game board's own pictures, most one table line each: its rom path,
// size, style (round button in its normal, pushed and disabled states, slot
// plate, token, reminder, bar, plain symbol, sky, glow), colour and symbol;
// the turn controls' wooden console is drawn by its own functions.
// The skies: "gamescene/landscapes/war_sky.jpg" (a red evening) and
// "night_sky.png" (a starry night, half transparent at the horizon).
#include "UiArtBoard.h"

#include "ToolJpeg.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace UiArt {

using namespace Palette;

namespace {


float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float ex = bx - ax, ey = by - ay;
    const float t = std::clamp(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    return std::hypot(x - ax - t * ex, y - ay - t * ey);
}

} // namespace

float MarkDistance(Mark mark, float x, float y, float r) {
    const float w = r * 0.16f;
    switch (mark) {
    case Mark::None:
        return 1e9f;
    case Mark::Left:
    case Mark::Right: {
        const float s = mark == Mark::Left ? -1.0f : 1.0f;
        return std::min({Segment(x, y, -r * 0.7f * s, 0, r * 0.7f * s, 0), Segment(x, y, r * 0.7f * s, 0, r * 0.2f * s, -r * 0.5f),
                         Segment(x, y, r * 0.7f * s, 0, r * 0.2f * s, r * 0.5f)}) - w;
    }
    case Mark::Up:
        return std::min({Segment(x, y, 0, r * 0.7f, 0, -r * 0.7f), Segment(x, y, 0, -r * 0.7f, -r * 0.5f, -r * 0.2f),
                         Segment(x, y, 0, -r * 0.7f, r * 0.5f, -r * 0.2f)}) - w;
    case Mark::TallUp: {
        const float top = -r * 3.3f, head = r * 0.9f;
        return std::min({Segment(x, y, 0, r * 3.3f, 0, top), Segment(x, y, 0, top, -head, top + head),
                         Segment(x, y, 0, top, head, top + head)}) - r * 0.3f;
    }
    case Mark::Pause:
        return std::min(RoundedBox(x - r * 0.3f, y, r * 0.15f, r * 0.6f, 2), RoundedBox(x + r * 0.3f, y, r * 0.15f, r * 0.6f, 2));
    case Mark::Play:
        return std::max(-x - r * 0.45f, x * 0.5f + std::fabs(y) * 0.87f - r * 0.45f);
    case Mark::Forward: {
        auto wedge = [&](float cx) { return std::max(-(x - cx) - r * 0.35f, (x - cx) * 0.5f + std::fabs(y) * 0.87f - r * 0.3f); };
        return std::min(wedge(-r * 0.3f), wedge(r * 0.35f));
    }
    case Mark::Cross:
        return Cross(x, y, r * 0.6f, r * 0.25f);
    case Mark::Star: {
        const float angle = std::atan2(x, -y), d = std::hypot(x, y);
        const float spike = std::fabs(std::fmod(angle + 6.2831853f + 0.6283185f, 1.2566371f) - 0.6283185f);
        return d - r * 0.8f * (0.45f + 0.55f * (1 - spike / 0.6283185f));
    }
    case Mark::Clock:
        return std::min({std::fabs(std::hypot(x, y) - r * 0.7f) - w * 0.7f, Segment(x, y, 0, 0, 0, -r * 0.5f) - w * 0.7f,
                         Segment(x, y, 0, 0, r * 0.35f, 0) - w * 0.7f});
    case Mark::Lines:
        return std::min({RoundedBox(x, y - r * 0.45f, r * 0.65f, w, w), RoundedBox(x, y, r * 0.65f, w, w),
                         RoundedBox(x, y + r * 0.45f, r * 0.65f, w, w)});
    case Mark::Scroll: {
        // A parchment sheet with its written lines cut out, of unequal
        // lengths so that it reads as text rather than as the menu's bars,
        // between two rolls that stand out past the sheet's sides.
        const float sheet = RoundedBox(x, y, r * 0.52f, r * 0.6f, w * 0.5f);
        const float text = std::min({RoundedBox(x, y + r * 0.3f, r * 0.32f, w * 0.42f, w * 0.42f),
                                     RoundedBox(x, y, r * 0.32f, w * 0.42f, w * 0.42f),
                                     RoundedBox(x + r * 0.12f, y - r * 0.3f, r * 0.2f, w * 0.42f, w * 0.42f)});
        const float rolls = std::min(RoundedBox(x, y - r * 0.72f, r * 0.72f, r * 0.16f, r * 0.16f),
                                     RoundedBox(x, y + r * 0.72f, r * 0.72f, r * 0.16f, r * 0.16f));
        // A thin gap between each roll and the sheet shows the roll's edge.
        const float gap = std::fabs(std::fabs(y) - r * 0.56f) - w * 0.28f;
        return std::min(std::max({sheet, -text, -gap}), rolls);
    }
    case Mark::Minus:
        return RoundedBox(x, y, r * 0.6f, w, w);
    case Mark::Plus:
        return std::min(RoundedBox(x, y, r * 0.6f, w, w), RoundedBox(x, y, w, r * 0.6f, w));
    case Mark::Dot:
        return std::hypot(x, y) - r * 0.45f;
    case Mark::Ring:
        return std::fabs(std::hypot(x, y) - r * 0.55f) - w;
    case Mark::Check:
        return std::min(Segment(x, y, -r * 0.6f, 0, -r * 0.15f, r * 0.45f), Segment(x, y, -r * 0.15f, r * 0.45f, r * 0.65f, -r * 0.5f)) - w;
    case Mark::Question:
        return std::min({std::fabs(std::hypot(x, y + r * 0.3f) - r * 0.35f) - w + (y > -r * 0.3f && x < 0 ? 1e9f : 0),
                         Segment(x, y, 0, r * 0.05f, 0, r * 0.3f) - w, std::hypot(x, y - r * 0.62f) - w * 1.2f});
    }
    return 1e9f;
}

Image RenderTablePicture(const TablePicture& p) {
    const float hw = p.width / 2.0f, hh = p.height / 2.0f, r = std::min(hw, hh) - 2;
    return Draw(p.width, p.height, [&](float x, float y, Colour& c) {
        const float mark = MarkDistance(p.mark, x, y, r * 0.62f);
        switch (p.style) {
        case Style::Button:
        case Style::Pushed:
        case Style::Disabled: {
            const float shade = p.style == Style::Pushed ? 0.72f : 1.0f;
            const Colour face = p.style == Style::Disabled ? kGrey
                                                            : Colour{p.colour.r * shade, p.colour.g * shade, p.colour.b * shade, 1};
            const float d = std::hypot(x, y) - r;
            Over(c, kDark, Cover(d));
            Over(c, p.style == Style::Disabled ? Colour{0.65f, 0.63f, 0.6f, 1} : kGold, Cover(d + 3));
            Over(c, face, Cover(d + 7));
            Over(c, p.style == Style::Disabled ? Colour{0.8f, 0.8f, 0.8f, 1} : kLight, Cover(mark));
            break;
        }
        case Style::Slot: {
            const float d = RoundedBox(x, y, hw - 1, hh - 1, std::min(hw, hh) * 0.35f);
            Over(c, Colour{0, 0, 0, 0.55f}, Cover(d));
            Over(c, Colour{p.colour.r, p.colour.g, p.colour.b, 0.85f}, Cover(std::fabs(d + 3) - 2));
            Over(c, Colour{p.colour.r, p.colour.g, p.colour.b, 0.7f}, Cover(mark));
            break;
        }
        case Style::Token:
        case Style::Reminder: {
            const float d = p.style == Style::Token ? std::hypot(x, y) - r : RoundedBox(x, y, r, r, r * 0.25f);
            Over(c, kDark, Cover(d));
            Over(c, p.colour, Cover(d + std::max(3.0f, r * 0.08f)));
            Over(c, kLight, Cover(mark));
            break;
        }
        case Style::Bar:
        case Style::Plate: {
            const float d = RoundedBox(x, y, hw - 1, hh - 1, std::min(hw, hh) * (p.style == Style::Bar ? 0.5f : 0.2f));
            Over(c, kDark, Cover(d));
            Over(c, p.colour, Cover(d + 3));
            Over(c, kLight, Cover(mark));
            break;
        }
        case Style::Symbol:
            Over(c, kDark, Cover(mark - 3));
            Over(c, p.colour, Cover(mark));
            break;
        case Style::Frame: {
            const float d = std::fabs(RoundedBox(x, y, hw - 6, hh - 6, std::min(hw, hh) * 0.2f)) - 4;
            Over(c, kDark, Cover(d - 2));
            Over(c, p.colour, Cover(d));
            break;
        }
        case Style::Panel: {
            // A frame's gold line round a filled inside: a panel that hides
            // whatever lies under it.
            const float box = RoundedBox(x, y, hw - 6, hh - 6, std::min(hw, hh) * 0.2f);
            Over(c, p.colour, Cover(box));
            Over(c, kDark, Cover(std::fabs(box) - 6));
            Over(c, kGold, Cover(std::fabs(box) - 4));
            break;
        }
        case Style::Shade: {
            // Dark fading to clear across the width (a shadow or a page's edge).
            const float t = std::clamp((x + hw) / (2 * hw), 0.0f, 1.0f);
            c = Colour{p.colour.r, p.colour.g, p.colour.b, p.colour.a * (1 - t)};
            break;
        }
        }
    });
}

namespace {

const TablePicture kPictures[] = {
    // Action and turn slots.
    {"gamescene/action_slot_civil_left.png", 160, 120, Style::Slot, kLight, Mark::None},
    {"gamescene/action_slot_civil_right.png", 160, 120, Style::Slot, kLight, Mark::None},
    {"gamescene/action_slot_civil_right_iphonex.png", 200, 120, Style::Slot, kLight, Mark::None},
    {"gamescene/action_slot_military_left.png", 160, 120, Style::Slot, kRed, Mark::None},
    {"gamescene/action_slot_military_right.png", 160, 120, Style::Slot, kRed, Mark::None},
    {"gamescene/workerpool.png", 220, 120, Style::Slot, kYellow, Mark::None},
    // The log's panel lies over the card row: opaque, so that no card's
    // name shows through between its lines.
    {"gamescene/logbg.png", 256, 256, Style::Panel, Colour{0.14f, 0.11f, 0.08f, 1}, Mark::None},
    {"gamescene/cardrow.png", 256, 128, Style::Slot, kGold, Mark::None},
    {"gamescene/timer.png", 240, 80, Style::Plate, kWood, Mark::None},
    {"gamescene/dialogs/title.png", 600, 110, Style::Plate, kWood, Mark::None},
    {"gamescene/dialogs/end_of_age/eoa-header.png", 800, 140, Style::Plate, kWood, Mark::None},
    {"multiplayermenu/detail_without_border.png", 256, 256, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    // Round buttons and their states.
    {"gamescene/undo.png", 110, 110, Style::Button, kWood, Mark::Left},
    {"gamescene/undo_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Left},
    {"gamescene/undo_disabled.png", 110, 110, Style::Disabled, kWood, Mark::Left},
    {"gamescene/redo.png", 110, 110, Style::Button, kWood, Mark::Right},
    {"gamescene/redo_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Right},
    {"gamescene/redo_disabled.png", 110, 110, Style::Disabled, kWood, Mark::Right},
    {"gamescene/spectate_pause.png", 110, 110, Style::Button, kWood, Mark::Pause},
    {"gamescene/spectate_pause_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Pause},
    {"gamescene/spectate_pause_disabled.png", 110, 110, Style::Disabled, kWood, Mark::Pause},
    {"gamescene/spectate_resume.png", 110, 110, Style::Button, kWood, Mark::Play},
    {"gamescene/spectate_resume_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Play},
    {"gamescene/spectate_resume_disabled.png", 110, 110, Style::Disabled, kWood, Mark::Play},
    {"gamescene/spectate_forward.png", 110, 110, Style::Button, kWood, Mark::Forward},
    {"gamescene/spectate_forward_pushed.png", 110, 110, Style::Pushed, kWood, Mark::Forward},
    {"gamescene/spectate_forward_disabled.png", 110, 110, Style::Disabled, kWood, Mark::Forward},
    {"gamescene/minimize.png", 90, 90, Style::Button, kWood, Mark::Minus},
    {"gamescene/minimize_pushed.png", 90, 90, Style::Pushed, kWood, Mark::Minus},
    {"gamescene/menu_button.png", 110, 110, Style::Button, kWood, Mark::Lines},
    {"gamescene/log_button.png", 110, 110, Style::Button, kWood, Mark::Scroll},
    {"common/radio_checked.png", 64, 64, Style::Button, kWood, Mark::Dot},
    {"common/radio_unchecked.png", 64, 64, Style::Button, kWood, Mark::None},
    // Tokens, markers and icons.
    {"gamescene/tokenbankblue.png", 120, 120, Style::Token, kBlue, Mark::Ring},
    {"gamescene/tokenbankyellow.png", 120, 120, Style::Token, kYellow, Mark::Ring},
    {"gamescene/sack_yellow_bank.png", 120, 120, Style::Token, kYellow, Mark::Dot},
    {"gamescene/olympic_games_token.png", 80, 80, Style::Token, kGold, Mark::Ring},
    {"gamescene/uskavel.png", 80, 80, Style::Token, kGreen, Mark::Up},
    {"gamescene/caduceus.png", 80, 80, Style::Token, kGold, Mark::Up},
    {"gamescene/corruption.png", 80, 80, Style::Token, kRed, Mark::Cross},
    {"gamescene/raise_population.png", 80, 80, Style::Token, kYellow, Mark::Up},
    {"gamescene/smile_suppressed.png", 64, 64, Style::Token, kGrey, Mark::Minus},
    {"gamescene/avatar_thinking.png", 80, 80, Style::Token, kWood, Mark::Clock},
    {"gamescene/vornesk-medal-shine.png", 110, 119, Style::Symbol, Colour{1, 0.95f, 0.7f, 0.8f}, Mark::Star},
    {"gamescene/arrow.png", 80, 80, Style::Symbol, kGold, Mark::Up},
    {"gamescene/arrowx.png", 80, 80, Style::Symbol, kRed, Mark::Cross},
    {"gamescene/white_arrow.png", 80, 80, Style::Symbol, kLight, Mark::Right},
    {"gamescene/liner.png", 80, 80, Style::Token, kBlue, Mark::Right},
    {"gamescene/liner_used.png", 80, 80, Style::Token, kGrey, Mark::Right},
    {"gamescene/empty_deck.png", 130, 192, Style::Slot, kLight, Mark::Cross},
    {"gamescene/empty_sign.png", 64, 64, Style::Symbol, kGrey, Mark::Cross},
    {"gamescene/reminder_himeji.png", 180, 180, Style::Reminder, kRed, Mark::Star},
    {"gamescene/reminder_ulmarid.png", 180, 180, Style::Reminder, kPurple, Mark::Star},
    {"cards/img/card_general_leader.png", 64, 64, Style::Token, kPurple, Mark::Star},
    {"cards/img/card_general_wonder.png", 64, 64, Style::Token, kGold, Mark::Up},
    {"cards/img/no_civ_action.png", 64, 64, Style::Token, kGrey, Mark::Cross},
    {"cards/img/no_mil_action.png", 64, 64, Style::Token, kRed, Mark::Cross},
    {"cards/img/resource_cost_denied.png", 64, 64, Style::Token, kWood, Mark::Cross},
    {"cards/img/yellow_card_reminder_icon.png", 64, 64, Style::Token, kYellow, Mark::Question},
    // Reminders.
    {"remainders/blue_shortage.png", 180, 180, Style::Reminder, kBlue, Mark::Minus},
    {"remainders/colonization.png", 180, 180, Style::Reminder, kGreen, Mark::Up},
    {"remainders/event.png", 180, 180, Style::Reminder, kPurple, Mark::Question},
    {"remainders/game_over.png", 180, 180, Style::Reminder, kDark, Mark::Star},
    {"remainders/pop_loss.png", 180, 180, Style::Reminder, kYellow, Mark::Minus},
    {"remainders/pact/question_mark.png", 180, 180, Style::Reminder, kWood, Mark::Question},
    // Frames and bars.
    {"common/actionframe.png", 256, 256, Style::Plate, Colour{0.90f, 0.84f, 0.70f, 1}, Mark::None},
    {"common/actionframe_top.png", 256, 64, Style::Plate, kWood, Mark::None},
    {"common/progressbar/green_bar.png", 64, 32, Style::Bar, kGreen, Mark::None},
    // The crash report's text field: a dark inside under white writing on
    // the black panel, framed in gold; about the field's shape.
    {"common/input_border.png", 512, 180, Style::Panel, Colour{0.18f, 0.18f, 0.18f, 1}, Mark::None},
};

// The turn controls' wooden console in the bottom right corner: the planks
// and the sunken sockets the round undo and redo buttons and the big turn
// button sit in. The buttons are hidden while another player is on turn, so
// the empty console must read as a piece of the board, not as a frame
// waiting for a picture: solid grained wood, and in the turn button's socket
// a carved hourglass for the wait.
Colour BoardWood(float x, float y, float shade) {
    const float grain =
        0.9f + 0.06f * std::sin(y * 0.21f + std::sin(x * 0.013f) * 3) + 0.04f * std::sin(y * 0.05f + x * 0.004f);
    return Colour{kWood.r * grain * shade, kWood.g * grain * shade, kWood.b * grain * shade, 1};
}

void BoardPlank(Colour& c, float x, float y, float hw, float hh) {
    const float d = RoundedBox(x, y, hw - 1, hh - 1, 22);
    Over(c, kDark, Cover(d));
    Over(c, BoardWood(x, y, 1.0f), Cover(d + 4));
    Over(c, Colour{kGold.r, kGold.g, kGold.b, 0.55f}, Cover(std::fabs(d + 9) - 1));
}

// A socket sunk into the plank: a gold lip, a shadow cast by its upper edge
// and a darker floor. `d` is the socket's signed distance.
void BoardSocket(Colour& c, float x, float y, float d) {
    Over(c, kGold, Cover(d - 3));
    Over(c, kDark, Cover(d));
    Over(c, BoardWood(x, y, 0.55f), Cover(d + 3));
    Over(c, Colour{0, 0, 0, 0.35f}, Cover(d + 3) * std::clamp(1 + (d + 3) / 10, 0.0f, 1.0f));
}

// An hourglass cut into the wood: two glass bulbs between a top and a
// bottom board, sand in the lower one.
float BoardHourglass(float x, float y, float s) {
    const float boards = std::min(RoundedBox(x, y - s, s * 0.62f, s * 0.1f, s * 0.05f),
                                  RoundedBox(x, y + s, s * 0.62f, s * 0.1f, s * 0.05f));
    const float ay = std::fabs(y);
    const float halfWidth = s * (0.07f + 0.45f * std::clamp(ay / (s * 0.85f), 0.0f, 1.0f));
    const float glass = std::max(std::fabs(std::fabs(x) - halfWidth) - s * 0.05f, ay - s * 0.9f);
    const float sand = std::max({std::fabs(x) - halfWidth, s * 0.45f - y, y - s * 0.9f});
    return std::min({boards, glass, sand});
}

Image ControlPlank(int width, int height) {
    return Draw(width, height, [&](float x, float y, Colour& c) { BoardPlank(c, x, y, width / 2.0f, height / 2.0f); });
}

// A round socket at (cx, cy) from the picture's centre.
Image ControlRoundSocket(int width, int height, float cx, float cy, float radius) {
    return Draw(width, height, [&](float x, float y, Colour& c) {
        BoardSocket(c, x - cx, y - cy, std::hypot(x - cx, y - cy) - radius);
    });
}

// The turn button's plank with its socket at (cx, cy) and the hourglass.
Image ControlTurnPlank(int width, int height, float cx, float cy) {
    return Draw(width, height, [&](float x, float y, Colour& c) {
        BoardPlank(c, x, y, width / 2.0f, height / 2.0f);
        const float px = x - cx, py = y - cy;
        BoardSocket(c, px, py, RoundedBox(px, py, 153, 68, 34));
        const float glass = BoardHourglass(px, py, 40);
        Over(c, Colour{0, 0, 0, 0.45f}, Cover(glass - 1.5f));
        Over(c, Colour{kGold.r, kGold.g, kGold.b, 0.6f}, Cover(glass));
    });
}

Image Sky(bool war) {
    constexpr int kWidth = 2000, kHeight = 750;
    return Draw(kWidth, kHeight, [war](float x, float y, Colour& c) {
        const float t = (y + kHeight / 2.0f) / kHeight; // 0 at the top
        if (war) {
            c = Colour{0.35f + 0.45f * t, 0.08f + 0.18f * t, 0.06f + 0.05f * t, 1};
            const float cloud = std::sin(x * 0.004f + std::sin(y * 0.01f) * 2) * std::sin(y * 0.012f + x * 0.001f);
            Over(c, Colour{0.15f, 0.05f, 0.04f, 1}, std::clamp(cloud * 0.6f, 0.0f, 0.5f));
            return;
        }
        c = Colour{0.02f + 0.08f * t, 0.03f + 0.10f * t, 0.12f + 0.18f * t, 1.0f - 0.5f * t * t};
        // Stars at fixed places of a grid, each a small soft dot.
        const float cell = 64;
        const float gx = std::floor((x + kWidth) / cell), gy = std::floor((y + kHeight) / cell);
        const unsigned h = unsigned(gx) * 73856093u ^ unsigned(gy) * 19349663u;
        const float sx = (gx + float(h % 97) / 97.0f) * cell - kWidth, sy = (gy + float((h / 97) % 89) / 89.0f) * cell - kHeight;
        Over(c, Colour{1, 1, 0.9f, 1}, Cover(std::hypot(x - sx, y - sy) - 1.5f) * (1 - t));
    });
}

Image Glow() {
    return Draw(128, 128, [](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) / 64.0f;
        c = Colour{1, 1, 1, std::clamp(1 - d, 0.0f, 1.0f) * std::clamp(1 - d, 0.0f, 1.0f)};
    });
}

} // namespace

bool WriteBoardPictures(const std::filesystem::path& rom) {
    bool ok = true;
    for (const TablePicture& p : kPictures)
        ok = ok && ToolImage::writePng(rom / p.path, RenderTablePicture(p));
    return ok && ToolImage::writeJpeg(rom / "gamescene/landscapes/war_sky.jpg", Sky(true), 85) &&
           ToolImage::writePng(rom / "gamescene/landscapes/night_sky.png", Sky(false)) &&
           ToolImage::writePng(rom / "parts/glow.png", Glow()) &&
           // Drawn at the sizes the control area shows them, each socket
           // centred under its button: a socket's offset from the picture's
           // centre is the button's centre less the plate's, in the control
           // area's units.
           ToolImage::writePng(rom / "gamescene/undoredo_slot2.png", ControlPlank(306, 159)) &&
           ToolImage::writePng(rom / "gamescene/undoredo_slot2_wide.png", ControlPlank(320, 159)) &&
           ToolImage::writePng(rom / "gamescene/undo_slot.png", ControlRoundSocket(160, 132, 94 - 80, 66 - 66, 56)) &&
           ToolImage::writePng(rom / "gamescene/redo_slot.png", ControlRoundSocket(150, 147, 67 - 75, 80 - 73.5f, 56)) &&
           ToolImage::writePng(rom / "gamescene/endturn_slot.png", ControlTurnPlank(350, 147, 166.5f - 175, 75 - 73.5f)) &&
           ToolImage::writePng(rom / "gamescene/endturn_slot_iphonex.png", ControlTurnPlank(350, 147, 166.5f - 175, 75 - 73.5f));
}

} // namespace UiArt
