// The in-game dialogs' pictures: the end-of-age numerals and the word
// "age" per shipped language.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under ROM/gamescene/dialogs/; false when one cannot be written.
bool WriteDialogPictures(const std::filesystem::path& rom);

} // namespace UiArt
