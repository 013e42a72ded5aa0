#pragma once
// What the transaction builders record besides atomic changes: statistics
// items (through the transaction, or straight into the game's log), the
// seat numbers the items name, and achievement progress reported at once.
#include "QORAchievements.h"
#include "QORGame.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

namespace VURN::Rules {

// Appends the item as an atomic change, so undo takes it back.
template <typename... Args>
void RecordStat(Transaction* transaction, const char* code, Args... args) {
    GameSession* session = GetVURNGameSession();
    if (transaction && session && session->GetStats())
        transaction->AddGameStat(session->GetStats()->Get(code, args...));
}

// The item concerns `seat` rather than the acting player.
template <typename... Args>
void RecordStatFor(Transaction* transaction, Player* seat, const char* code, Args... args) {
    GameSession* session = GetVURNGameSession();
    if (!transaction || !session || !session->GetStats())
        return;
    session->GetStats()->SetPlayerForNext(seat);
    transaction->AddGameStat(session->GetStats()->Get(code, args...));
}

// The seat's number in the statistics log (its place at the table); -1 for none.
inline int StatNumber(const Player* seat) {
    GameSession* session = GetVURNGameSession();
    return session && seat ? session->GetPlayerIndex(seat) : -1;
}

// Achieves one objective of the named achievement now, outside any
// transaction, when the session lets the seat send achievements.
inline void AchieveNow(const char* name, const Player* seat, bool skipConfig) {
    GameSession* session = GetVURNGameSession();
    if (!session || !session->CanSendAchievements(seat, skipConfig))
        return;
    auto* game = dynamic_cast<QOR::Game*>(session->GetGame());
    Brask::Ptr<QOR::Achievements> achievements = game ? game->GetAchievements() : nullptr;
    if (QOR::Achievement* achievement = achievements ? achievements->GetAchievement(name) : nullptr)
        achievement->AchieveObjective();
}

// The achievement atomic (73) when progress may be registered for the seat.
inline void AddAchievementIfRegistered(Transaction* transaction, const Player* seat, const char* name, int amount) {
    GameSession* session = GetVURNGameSession();
    if (session && session->CanRegisterAchievements(seat, true))
        transaction->AddAchievement(name, "", amount);
}

} // namespace VURN::Rules
