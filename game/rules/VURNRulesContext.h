#pragma once
// What the rating, economy and cost counts ask of the running session and
// the card data, answered with neutral values while no game runs.
#include "VURNCivil.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"

namespace VURN::Rules {

inline int Version() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetVersion() : 0;
}

inline int CurrentAge() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetCurrentAge() : 0;
}

inline bool SessionFlag(const char* name) {
    GameSession* session = GetVURNGameSession();
    return session && session->HasFlag(name);
}

inline int SessionFlagInt(const char* name) {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetFlagIntValue(name) : 0;
}

inline Civil* CivilCard(const char* identifier) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainCivil(Brask::String(identifier)) : nullptr;
}

inline Military* MilitaryCard(const char* identifier) {
    DataLoader* loader = DataLoader::GetInstance();
    return loader ? loader->TouchCertainMilitary(Brask::String(identifier)) : nullptr;
}

// The generic effect that holds an amount listed per table size (two,
// three and four players): index = playing players - 2, kept within the
// list. Every reader of such an amount goes through here, so the rules and
// the computer opponent agree.
inline int TableSizeIndex() {
    GameSession* session = GetVURNGameSession();
    const int players = session ? session->GetPlayersCount() : 2;
    return players < 2 ? 0 : players > 4 ? 2 : players - 2;
}

inline int TableSizeEffect(const Civil* card) { return card ? card->GetGenericEffect(TableSizeIndex()) : 0; }

inline bool Is(const Civil* card, const char* identifier) { return card && card->GetIdentifier() == identifier; }

} // namespace VURN::Rules
