// The pictures the card menus inline in their cost texts: the food and
// resource marks and the mark of an upgrade into a different building.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes gamescene/food.png, gamescene/resources.png and
// gamescene/icon_tulmer.png under ROM; false when one cannot be written.
bool WriteCardMenuPictures(const std::filesystem::path& rom);

} // namespace UiArt
