// The friends panel's window frame: open on its left, framed on its right
// where it meets the screen.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes common/frames/fancy_window_right.png; false when it cannot be
// written.
bool WriteFriendPanelPictures(const std::filesystem::path& rom);

} // namespace UiArt
