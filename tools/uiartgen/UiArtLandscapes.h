// The players' landscapes (layered, one per seat colour), the bottom panels
// beneath them and the final scoring panel.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteLandscapePictures(const std::filesystem::path& rom);

} // namespace UiArt
