// The pictures of other players' profile windows.
#pragma once

#include <filesystem>

namespace UiArt {

// The badge pictures the test servers' profiles name, the players-count
// icon and the divider between speed pictures; false when one cannot be
// written.
bool WriteProfileWindowPictures(const std::filesystem::path& rom);

} // namespace UiArt
