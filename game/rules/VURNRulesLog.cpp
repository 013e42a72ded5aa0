/*
 * Reaches the achievements through the running session and changes them directly, with no
 * transaction involved. Both writers look them up through GameAchievements on each call and do
 * nothing when the name is not found.
 */
#include "VURNRulesLog.h"

#include "QORAchievements.h"
#include "QORGame.h"

namespace VURN::Rules {

Brask::Ptr<QOR::Achievements> GameAchievements() {
    GameSession* session = GetVURNGameSession();
    // The cast gives null for a game of another type, which then counts as keeping no
    // achievements.
    auto* game = session ? dynamic_cast<QOR::Game*>(session->GetGame()) : nullptr;
    return game ? game->GetAchievements() : Brask::Ptr<QOR::Achievements>();
}

void AchieveAtOnce(const char* name) {
    Brask::Ptr<QOR::Achievements> all = GameAchievements();
    if (QOR::Achievement* achievement = all ? all->GetAchievement(name) : nullptr)
        achievement->AchieveObjective();
}

void AttemptAtOnce(const char* name, int value) {
    Brask::Ptr<QOR::Achievements> all = GameAchievements();
    if (QOR::Achievement* achievement = all ? all->GetAchievement(name) : nullptr)
        achievement->SetObjectivesAttempt(value);
}

} // namespace VURN::Rules
