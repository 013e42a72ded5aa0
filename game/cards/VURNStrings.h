#pragma once
// Helpers for the rules texts of the game.
#include "BraskString.h"

#include <vector>

namespace Brask {
class StringManager;
}

namespace VURN {

// The game texts table "gameStrings" of the running game object, or null
// while no game object offers it. The rules, the cards and the screens
// format their messages with it.
Brask::StringManager* GS();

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
// The same in colour: green when positive, red when negative, neutral for 0.
Brask::String GetBonusNumber(int n);
// Swaps the light inks messages write with (those of GetBonusNumber and the
// kinds of civil and military cards) for dark ones of the same hue, for a
// text shown on a light plate.
void DarkenMessageInks(Brask::String& text);
// The same inks made lighter where they would not read on the dark brown
// of the action buttons (an event's options): each at 5 : 1 or more there.
void LightenMessageInks(Brask::String& text);
// The localised name of an age (key "age0" to "age3" of the game texts).
Brask::String GetAgeString(int age);
// The names of the ages in order as one message; empty for no age.
Brask::String GetAgeListString(std::vector<int> ages);

} // namespace VURN

namespace VURN {

class Civil;
class PlayerImage;

// A row of overlapping action pictures: civil, military, then the missing
// ones marked; `withUskavel` puts the leader's free action first in the
// place of one missing civil action (or of one civil action).
Brask::String GetGenericActionsString(int civil, int military, int missingCivil, int missingMilitary,
                                      bool withUskavel);
// The price of n civil actions for the player, with what it lacks marked.
Brask::String GetCivilActionCostString(PlayerImage* image, int n);
// What the player lacks of n civil actions; a marker text when nothing is missing.
Brask::String GetCivilActionShortageString(PlayerImage* image, int n);
Brask::String GetMilitaryActionCostString(PlayerImage* image, int n);
// As the military price, but empty for 0.
Brask::String PoliticsCostString(PlayerImage* image, int n);
Brask::String GetRevolutionActionCostString(PlayerImage* image);
// Costs in red when the player cannot pay them.
Brask::String GetScienceCostString(PlayerImage* image, Civil* tech, bool revolution);
Brask::String GetScienceShortageString(PlayerImage* image, Civil* tech, bool revolution);
Brask::String GetResourceCostString(PlayerImage* image, int n, Civil* card);
Brask::String GetResourceShortageString(PlayerImage* image, int n);
Brask::String GetFoodCostString(PlayerImage* image, int n);
Brask::String GetFoodShortageString(PlayerImage* image, int n);
// The free-worker picture, crossed out when the player has none.
Brask::String GetFreeWorkerCostString(PlayerImage* image);

} // namespace VURN
