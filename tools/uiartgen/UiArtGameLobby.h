// The game lobby's own pictures: its landscape, the corner plate with its
// button strip, the spectate button, the chat panel's frames and overlays,
// the unread-chat badge and the input field.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; false when one cannot be written.
bool WriteGameLobbyPictures(const std::filesystem::path& rom);

} // namespace UiArt
