#include "VURNRulesLog.h"

#include "QORAchievements.h"
#include "QORGame.h"

namespace VURN::Rules {

namespace {

Brask::Ptr<QOR::Achievements> achievements() {
    GameSession* session = GetVURNGameSession();
    auto* game = session ? dynamic_cast<QOR::Game*>(session->GetGame()) : nullptr;
    return game ? game->GetAchievements() : Brask::Ptr<QOR::Achievements>();
}

} // namespace

bool AchievementsKept() { return achievements() != nullptr; }

void AchieveAtOnce(const char* name) {
    Brask::Ptr<QOR::Achievements> all = achievements();
    if (QOR::Achievement* achievement = all ? all->GetAchievement(name) : nullptr)
        achievement->AchieveObjective();
}

} // namespace VURN::Rules
