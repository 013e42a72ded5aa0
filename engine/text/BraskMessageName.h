#pragma once
// How a player's message name enters a formatted text. The engine's own
// player gives its plain name, which is escaped so it cannot carry markup;
// a player that decorates its name (the game's colour markup) answers with
// message-ready text and escapes the name inside it itself.
#include "BraskString.h"

namespace Brask {

class BraskPlayerI;

// True when the player's message name is its own markup, to be inserted as
// it is: the player overrides the plain name with a decorated form.
bool MessageNameIsMarkup(const BraskPlayerI& player);

} // namespace Brask
