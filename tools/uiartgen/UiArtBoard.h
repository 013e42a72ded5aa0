// The game board's own pictures: action and turn slots, undo/redo and
// spectator buttons, tokens, reminders, skies and small icons.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteBoardPictures(const std::filesystem::path& rom);

} // namespace UiArt
