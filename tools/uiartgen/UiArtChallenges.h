// The pictures of the challenges screen that are the challenges' own.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under ROM/scenarios/; false when one cannot be written.
bool WriteChallengePictures(const std::filesystem::path& rom);

} // namespace UiArt
