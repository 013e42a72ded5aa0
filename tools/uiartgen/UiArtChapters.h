// The plates of the tutorial's chapter list in the continue dialog.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under ROM/lobby/; false when one cannot be written.
bool WriteChapterPictures(const std::filesystem::path& rom);

} // namespace UiArt
