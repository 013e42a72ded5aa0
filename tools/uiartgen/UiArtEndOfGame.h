// The end-of-game dialog's pictures: the replay button beside the graph
// button, plain and pushed.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes gamescene/button_replay[_pushed].png; false when one cannot be written.
bool WriteEndOfGamePictures(const std::filesystem::path& rom);

} // namespace UiArt
