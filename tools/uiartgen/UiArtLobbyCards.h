// The lobby's session cards: seat squares and their strip, the open card's
// selected and reserved frames, the locked running card, the manual-start
// icon and the own, reserved and resigned status badges.
#pragma once

#include <filesystem>

namespace UiArt {

// False when one cannot be written.
bool WriteLobbyCardPictures(const std::filesystem::path& rom);

} // namespace UiArt
