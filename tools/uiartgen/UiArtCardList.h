// The pictures of the deck overview: the pie slices of prepared events,
// the back of the events board's slot and the blue token buttons of the
// card editor.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes the overview's and the card editor's pictures under ROM; false
// when one cannot be written.
bool WriteCardListPictures(const std::filesystem::path& rom);

} // namespace UiArt
