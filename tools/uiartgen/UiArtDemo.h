// The trade-fair demonstration's note picture.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes exp_data/img/essen_dialog.png; false when it cannot be written.
bool WriteDemoPictures(const std::filesystem::path& rom);

} // namespace UiArt
