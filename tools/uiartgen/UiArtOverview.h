// The pictures of the board's overview: the ratings strip in each player
// colour and the turn marker beside the avatars.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes gamescene/stripe_<colour>.png and avatars/turn_pl.png under ROM;
// false when one cannot be written.
bool WriteOverviewPictures(const std::filesystem::path& rom);

} // namespace UiArt
