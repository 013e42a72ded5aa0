// The turn dialogs' pictures: the outline of a happy-face place that the
// token-bank detail shows where no face is needed.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes gamescene/smile_outline.png; false when it cannot be written.
bool WriteTurnDialogPictures(const std::filesystem::path& rom);

} // namespace UiArt
