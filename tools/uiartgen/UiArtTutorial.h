// The tutorial's pictures: the speaking bubble, its arrows, the emphasis
// frames and the demonstrating hand cursor.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under ROM/gamescene/tutorial/; false when one cannot be written.
bool WriteTutorialPictures(const std::filesystem::path& rom);

} // namespace UiArt
