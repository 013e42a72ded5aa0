#pragma once
// The records a transaction builder leaves besides its rule changes:
// statistics items and achievements. Both are kept only where a running
// game keeps them.
#include "VURNGameSession.h"
#include "VURNTransaction.h"

namespace QOR {
class Achievements;
}

namespace VURN::Rules {

// Appends the statistics item of the code and arguments (atomic 77) when
// the running session keeps statistics.
template <typename... Args> void AddStat(Transaction* transaction, const char* code, Args... args) {
    GameSession* session = GetVURNGameSession();
    if (session && session->GetStats())
        transaction->AddGameStat(session->GetStats()->Get(code, args...));
}

// Appends the statistics item to the running session's statistics at once,
// outside any transaction: it stays whatever becomes of the transaction.
template <typename... Args> void StatAtOnce(const char* code, Args... args) {
    GameSession* session = GetVURNGameSession();
    if (GameStats* stats = session ? session->GetStats() : nullptr)
        stats->AddItem(stats->Get(code, args...));
}

// The running game's achievements; null when it keeps none.
Brask::Ptr<QOR::Achievements> GameAchievements();

// Raises the progress of the named achievement by one at once, outside
// any transaction; nothing when the game keeps no such achievement.
void AchieveAtOnce(const char* name);

// screen wiring (session)
// Offers `value` as an attempt of the named feat at once (a feat of one
// game completes when an attempt reaches its objectives).
void AttemptAtOnce(const char* name, int value);

} // namespace VURN::Rules
