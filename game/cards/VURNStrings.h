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

namespace VURN {

// The signed number as plain text: "+3", "+0", "-2".
Brask::String GetBonusUncolored(int n);
// The localised name of an age (key "age0" to "age3" of the game texts).
Brask::String GetAgeString(int age);

} // namespace VURN
