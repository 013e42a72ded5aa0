#include "VURNRulesContext.h"

// The event session first: the game object's header needs it complete.
#include "QOREventSession.h"
#include "QORAchievements.h"
#include "QORGame.h"

namespace VURN::Rules {

bool AchievementsKept() {
    GameSession* session = GetVURNGameSession();
    auto* game = session ? dynamic_cast<QOR::Game*>(session->GetGame()) : nullptr;
    return game && game->GetAchievements();
}

} // namespace VURN::Rules
