#pragma once
// The online services serve a family of products: every game id the
// servers send maps to an application number and a short abbreviation,
// and the OM product runs one game id per language.
#include "BraskBaseEvent.h"
#include "BraskId.h"
#include "BraskString.h"

#include <vector>

namespace Brask {

// 3 for an OM game id, otherwise the id's own value.
QORApp GetAppId(const GameId& gameId);
// "fm", "vurn", "om" (upper case when asked) by application; else empty.
String GetGameAbbrev(const GameId& gameId, bool upperCase = false);
std::vector<QORApp> GetAllAppIds();
// The OM application's nine game ids; any other application its own number.
std::vector<GameId> GetAllGameIds(QORApp app);
// Every application's game ids, in application order.
std::vector<GameId> GetAllGameIds();
bool IsOldGameId(const GameId& gameId);
bool IsFullLobbyGameId(const GameId& gameId);

} // namespace Brask

namespace OM {

constexpr int32_t GAMEID_CS = 301;
constexpr int32_t GAMEID_EN = 302;
constexpr int32_t GAMEID_DE = 303;
constexpr int32_t GAMEID_FR = 304;
constexpr int32_t GAMEID_AR = 305;
constexpr int32_t GAMEID_ES = 306;
constexpr int32_t GAMEID_PT = 307;
constexpr int32_t GAMEID_PL = 308;
constexpr int32_t GAMEID_IT = 309;

bool IsOMGameId(const Brask::GameId& gameId);
std::vector<Brask::GameId> GetAllOMGameIds();
// In game id order: "CS", "EN", "DE", "FR", "AR", "ES", "PT", "PL", "IT".
std::vector<Brask::String> GetAllOMGameLangs();
// Exact, case-sensitive.
bool IsOMGameLang(const Brask::String& code);
// An unknown code (lower case included) gives the Czech game, 301.
Brask::GameId GetOMGameIdFromLang(const Brask::String& code);
// An unknown id gives "EN".
Brask::String GetLangFromOMGameId(const Brask::GameId& gameId);

} // namespace OM
