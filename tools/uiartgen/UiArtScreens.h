// The pictures of the menus, settings, lobby, friends list, achievements,
// challenges, card list and the game scene's dialogs.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteScreenPictures(const std::filesystem::path& rom);

} // namespace UiArt
