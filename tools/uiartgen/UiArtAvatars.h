// The pictures of the player avatar, its badges and reminders, the avatar
// chooser's buttons and the graph avatars' frames.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteAvatarPictures(const std::filesystem::path& rom);

} // namespace UiArt
