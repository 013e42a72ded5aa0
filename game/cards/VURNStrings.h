#pragma once
// Helpers for the rules texts of the game.
#include "BraskString.h"

namespace VURN {

// Colours a message in place: the part between two "@" marks, from one
// mark to the end, or the whole text when there is no mark.
void InsertColor(Brask::String& text, const char* colour);

} // namespace VURN

namespace VURN {

// An amount followed by the picture of what it counts.
Brask::String GetSimpleScienceCostString(int n);
Brask::String GetSimpleFoodCostString(int n);
Brask::String GetSimpleResourceCostString(int n);

} // namespace VURN
