// The statistics graphs' pictures: stat icons, graph-type buttons, war,
// aggression and colonisation markers per seat colour, wonder icons and
// their outlines per seat colour.
#pragma once

#include <filesystem>

namespace UiArt {

// Writes them under the rom folder; the wonder icons are drawn for every
// wonder of CARDS_DIR/CivilCards.yaml. False when one cannot be written or
// the card list cannot be read.
bool WriteGraphPictures(const std::filesystem::path& rom, const std::filesystem::path& cardsDir);

} // namespace UiArt
