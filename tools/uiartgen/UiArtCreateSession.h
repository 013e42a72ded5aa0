// The create dialog's own pictures: the automatic-start icon, the number
// selectors' plus and minus buttons and their number field.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteCreateSessionPictures(const std::filesystem::path& rom);

} // namespace UiArt
