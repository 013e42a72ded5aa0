#pragma once
// Who may send an event for a seat: the seat itself, or the device that
// drives it (its pass-and-play seats and computer opponents), never a
// device that drives it from elsewhere.
#include "VURNGameEvent.h"
#include "VURNGameSession.h"

namespace VURN {

bool SenderDrivesSeat(const GameSession* session, const BaseGameEvent& event, const Player* seat);

} // namespace VURN
