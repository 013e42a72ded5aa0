// The phase captions that the board shows as a new phase begins, one
// picture per caption name under captions_en/ (other languages fall back
// to these), and the main menu's title banner in the same lettering.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them with the face at `fontPath`; false when the face cannot be
// read or a picture cannot be written.
bool WriteCaptionPictures(const std::filesystem::path& rom, const std::filesystem::path& fontPath);

} // namespace UiArt
