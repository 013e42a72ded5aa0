#pragma once
// Small pieces that the transaction builders of several actions share.
#include "BraskString.h"

namespace VURN {
class Civil;
class PlayerImage;
class Transaction;
} // namespace VURN

namespace VURN::Rules {

// The name of the card with that identifier as a message argument; the
// identifier itself when the catalogue lacks it.
Brask::String CardName(const char* identifier);

// The name of the image's leader as a message argument; empty without one.
Brask::String LeaderName(const PlayerImage& image);

// USKAVEL's culture for the action his ability paid, from 273 on: appended
// when his ability is used; answers the amount (0 otherwise).
int AddUskavelCulture(const PlayerImage& image, Transaction* transaction, bool useUskavel);

// The log lines of USKAVEL's ability after the main line: the use itself
// when `useLine` is set, then the culture when there is some.
void LogUskavel(const PlayerImage& image, Transaction* transaction, int culture, bool useLine);

// Plays the action card that came with an action and, with the log and
// where achievements are kept, counts it for the action-card achievement.
void PlayActionCardOfAction(PlayerImage& image, Transaction* transaction, Civil* actionCard, int index, bool log);

} // namespace VURN::Rules
