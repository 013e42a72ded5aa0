// The achievements screen's own pictures: the background strips of a
// completed and an open achievement, the locked and the general emblem, an
// emblem per category and one picture per achievement of the definitions.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes achievements/achiev_bg{,_gray}.png and achievements/images/*.png,
// one "NAME.png" for every achievement named in `definitions` (the
// achievements' YAML list); false when one cannot be written, the list
// names none or an achievement has a category without a look.
bool WriteAchievementPictures(const std::filesystem::path& rom, const std::filesystem::path& definitions);

} // namespace UiArt
