// The main menu's background landscape: its picture layers, the water mask
// of the glitter, and the animated skeletons with their images.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under ROM/menuscene/; false when one cannot be written.
bool WriteMenuBackground(const std::filesystem::path& rom);

} // namespace UiArt
