// The pictures of the military displays: the colour marks and the "BA"
// face of the pact switch, the position icons of military cards and the
// pies of prepared events.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes the pact switch marks, the position icons and the event pies
// under ROM; false when one cannot be written.
bool WriteMilitaryPictures(const std::filesystem::path& rom);

} // namespace UiArt
