#pragma once

// Resource names of the outline fonts the interface draws with. The files
// behind them are DejaVu faces copied into rom://fonts/ under our own names.
namespace VURN::FontKeys {

// Button texts, titles, banners and card titles.
inline constexpr const char* kTitle = "#merri";
// Costs, the game log's style of text and the tutorial's lines.
inline constexpr const char* kCost = "#roboto";
// The end-of-game culture scores (English only; other languages use kTitle).
inline constexpr const char* kScore = "#benguiat";

}  // namespace VURN::FontKeys
