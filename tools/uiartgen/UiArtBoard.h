// The game board's own pictures: action and turn slots, undo/redo and
// spectator buttons, tokens, reminders, skies and small icons; and the
// table-drawn picture that other screens' tables use too: a style, a colour
// and a symbol at a size.
#pragma once

#include "UiArtDraw.h"

#include <filesystem>

namespace UiArt {

// The table pictures' colours.
namespace Palette {
inline const Colour kDark{0.12f, 0.09f, 0.06f, 1.0f};
inline const Colour kWood{0.36f, 0.22f, 0.11f, 1.0f};
inline const Colour kGold{0.86f, 0.70f, 0.38f, 1.0f};
inline const Colour kLight{0.97f, 0.93f, 0.84f, 1.0f};
inline const Colour kRed{0.78f, 0.16f, 0.13f, 1};
inline const Colour kBlue{0.16f, 0.36f, 0.78f, 1};
inline const Colour kGreen{0.20f, 0.58f, 0.24f, 1};
inline const Colour kYellow{0.93f, 0.76f, 0.16f, 1};
inline const Colour kGrey{0.50f, 0.48f, 0.45f, 1};
inline const Colour kPurple{0.55f, 0.25f, 0.62f, 1};
} // namespace Palette

enum class Style { Button, Pushed, Disabled, Slot, Token, Reminder, Bar, Symbol, Plate, Frame, Shade, Panel };
// TallUp: an up arrow whose shaft runs the height of a picture about 2.3
// times as tall as it is wide. Scroll: a written scroll rolled at both ends,
// the same when turned half round (the game log's button turns while open).
enum class Mark { None, Left, Right, Up, Pause, Play, Forward, Cross, Star, Clock, Lines, Minus, Dot, Ring, Check, Question, Plus, TallUp, Scroll };

struct TablePicture {
    const char* path;
    int width, height;
    Style style;
    Colour colour;
    Mark mark;
};

// A symbol's signed distance at (x, y) from its centre, `r` its reach.
float MarkDistance(Mark mark, float x, float y, float r);

// Draws one table line's picture.
Image RenderTablePicture(const TablePicture& p);

// Writes them under the rom folder; false when one cannot be written.
bool WriteBoardPictures(const std::filesystem::path& rom);

} // namespace UiArt
