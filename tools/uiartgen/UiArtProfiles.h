// The pictures of the profile screen.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteProfilePictures(const std::filesystem::path& rom);

} // namespace UiArt
