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

inline bool Is(const Civil* card, const char* identifier) { return card && card->GetIdentifier() == identifier; }

} // namespace VURN::Rules
