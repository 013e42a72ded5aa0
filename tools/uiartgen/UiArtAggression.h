// The pictures of the aggression and war dialogs: the conflict icons in the
// seat colours, the cross laid over a lost building and the preview panels
// of the target dialog.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes the aggression pictures under ROM; false when one cannot be written.
bool WriteAggressionPictures(const std::filesystem::path& rom);

} // namespace UiArt
