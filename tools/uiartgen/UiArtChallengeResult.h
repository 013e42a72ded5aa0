// The pictures of a challenge's result screen.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under ROM; false when one cannot be written.
bool WriteChallengeResultPictures(const std::filesystem::path& rom);

} // namespace UiArt
