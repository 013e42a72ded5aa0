#pragma once
// The notice that the round now played is the last of the game: an
// information dialog with its title and one paragraph. OK closes it; the
// turn goes on underneath while it is open.
#include "VURNBasicInfoDialog.h"

namespace VURN {

constexpr float kLastRoundDialogWidth = 1200;
constexpr float kLastRoundDialogHeight = 500;

Brask::Ptr<BasicInfoDialog> MakeLastRoundDialog();

} // namespace VURN
