#pragma once
// What the transaction builders record beyond the shared helpers: items
// that concern another seat, the seat numbers items name, and achievement
// progress behind the session's gates.
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNPlayer.h"
#include "VURNRulesLog.h"
#include "VURNTransaction.h"

namespace VURN::Rules {

// The item concerns `seat` rather than the acting player.
template <typename... Args>
void RecordStatFor(Transaction* transaction, Player* seat, const char* code, Args... args) {
    GameSession* session = GetVURNGameSession();
    if (!transaction || !session || !session->GetStats())
        return;
    session->GetStats()->SetPlayerForNext(seat);
    transaction->AddGameStat(session->GetStats()->Get(code, args...));
}

// The seat's number in the statistics log: its fixed index; -1 for none.
inline int StatNumber(const Player* seat) { return SeatIndexOf(seat); }

// Achieves one objective of the named achievement now, outside any
// transaction, when the session lets the seat send achievements.
inline void AchieveNow(const char* name, const Player* seat, bool skipConfig) {
    GameSession* session = GetVURNGameSession();
    if (session && session->CanSendAchievements(seat, skipConfig))
        AchieveAtOnce(name);
}

// screen wiring (session)
// The feat attempt of `value` now, when the session lets the seat send
// achievements (the game's own settings included).
inline void AttemptNow(const char* name, const Player* seat, int value) {
    GameSession* session = GetVURNGameSession();
    if (session && session->CanSendAchievements(seat, false))
        AttemptAtOnce(name, value);
}

// The achievement atomic (73) when progress may be registered for the seat.
inline void AddAchievementIfRegistered(Transaction* transaction, const Player* seat, const char* name, int amount) {
    GameSession* session = GetVURNGameSession();
    if (session && session->CanRegisterAchievements(seat, true))
        transaction->AddAchievement(name, "", amount);
}

} // namespace VURN::Rules
