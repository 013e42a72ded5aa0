// The widget kit's pictures: round and action buttons, banners and their
// ornaments, the input field's frame.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteKitPictures(const std::filesystem::path& rom);

} // namespace UiArt
