#include "VURNAI.h"

#include "QOREventSession.h"
#include "VURNAITimer.h"
#include "VURNPlayer.h"

namespace VURN {

// The profiling tables live while at least one opponent does.
AI::AI(Player* player, int difficulty) : player(player), difficulty(difficulty) { Timer::Init(); }

AI::~AI() { Timer::Destroy(); }

float AI::GetValueBasedOnDifficulty(float easy, float hard) const {
    switch (difficulty) {
    case 0: return easy;
    case 1: return easy + (hard - easy) * 0.2f;
    default: return hard;
    }
}

void AI::SendEvent(Brask::BaseEvent* event) {
    Brask::Ptr<Brask::BaseEvent> held(event);
    Brask::Ptr<QOR::EventSession> session = QOR::GetEventSession();
    if (!session || !player || !event)
        return;
    session->SendEvent(held, player->GetID());
}

} // namespace VURN
