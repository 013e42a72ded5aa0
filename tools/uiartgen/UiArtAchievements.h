// The achievements screen's own pictures: the background strips of a
// completed and an open achievement and the achievement emblems (one per category, the
// locked one shown until completion and the general one).
#pragma once

#include <filesystem>

namespace UiArt {

// Writes achievements/achiev_bg{,_gray}.png and achievements/images/*.png;
// false when one cannot be written.
bool WriteAchievementPictures(const std::filesystem::path& rom);

} // namespace UiArt
