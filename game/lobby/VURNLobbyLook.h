#pragma once
// The look the game's lobby windows share: the wide wooden frame button in
// its three states and the window's fancy frame.
#include "QORUITextButton.h"

namespace VURN {

// Frame button pictures on a white background colour, cut in three at a
// third, padding 20 at the top and 30 elsewhere, captions in `text`.
void StyleLobbyFrameButton(QOR::UITextButton& button, const CIwColour& text);
// The window frame, white, as a nine-patch cut at thirds.
void StyleLobbyFancyPanel(QOR::Area& panel);

} // namespace VURN
