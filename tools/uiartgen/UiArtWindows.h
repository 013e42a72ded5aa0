// The pictures of the framed windows, sliders, tabs and popups.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteWindowPictures(const std::filesystem::path& rom);

} // namespace UiArt
