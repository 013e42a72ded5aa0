// The action menu's picture of its own: the empty inline picture that
// spaces the pieces of a cost.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes gamescene/empty.png under ROM; false when it cannot be written.
bool WriteActionMenuPictures(const std::filesystem::path& rom);

} // namespace UiArt
