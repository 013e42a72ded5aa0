// The achievements screen's own pictures: the grey background strip of an
// open achievement and the achievement emblems (one per category, the
// locked one shown until completion and the general one).
#pragma once

#include <filesystem>

namespace UiArt {

// Writes achievements/achiev_bg_gray.png and achievements/images/*.png;
// false when one cannot be written.
bool WriteAchievementPictures(const std::filesystem::path& rom);

} // namespace UiArt
