// The credits page's backdrop.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes credits/credits_bg_nahore.png; false when it cannot be written.
bool WriteCreditsPictures(const std::filesystem::path& rom);

} // namespace UiArt
