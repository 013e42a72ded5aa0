// The friends panel's frames: the panel's window, open on its left and
// framed on its right where it meets the screen, and its text input.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes common/frames/fancy_window_right.png and
// common/frames/input_3patch.png; false when one cannot be written.
bool WriteFriendPanelPictures(const std::filesystem::path& rom);

} // namespace UiArt
