// The new-game set-up's pictures: the seat-type buttons and their glows,
// the hand-over type icons, the choice lists' cards and the level panel's
// paper.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteSetupPictures(const std::filesystem::path& rom);

} // namespace UiArt
