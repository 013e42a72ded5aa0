#pragma once
// The running game's text tables that the session configuration names its
// players from. Without a running game (or without the table) a look-up
// answers the key itself, so a name is never lost.
#include "BraskString.h"
#include "BraskUtils.h"

namespace VURN::SessionTexts {

// The "common" table's text for the key, formatted with the gender.
Brask::String Common(const Brask::String& key, Brask::Gender gender);
// The "gameStrings" table's text for the key.
Brask::String Game(const Brask::String& key);
// The "challengeStrings" table's text for the key.
Brask::String Challenge(const Brask::String& key);

} // namespace VURN::SessionTexts
