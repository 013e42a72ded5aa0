// The pause menu's pictures: the resume icon in each player colour and the
// separator across the top of the menu's band.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes settings/resume_<colour>.png for the colours the resume icon
// takes besides green and gamescene/pausemenu/separator.png; false when one
// cannot be written.
bool WritePausePictures(const std::filesystem::path& rom);

} // namespace UiArt
