#include "BraskGameIds.h"

#include "BraskAppLanguages.h"

namespace {

// Index i holds the language of game id GAMEID_CS + i.
const char* const* omLanguages() {
    static const char* const languages[] = {
        Brask::BRASK_LANGUAGE_CS, Brask::BRASK_LANGUAGE_EN, Brask::BRASK_LANGUAGE_DE,
        Brask::BRASK_LANGUAGE_FR, Brask::BRASK_LANGUAGE_AR, Brask::BRASK_LANGUAGE_ES,
        Brask::BRASK_LANGUAGE_PT, Brask::BRASK_LANGUAGE_PL, Brask::BRASK_LANGUAGE_IT,
    };
    return languages;
}
constexpr int kOMGames = OM::GAMEID_IT - OM::GAMEID_CS + 1;

} // namespace

namespace Brask {

QORApp GetAppId(const GameId& gameId) { return OM::IsOMGameId(gameId) ? QOR_APP_3 : (QORApp)gameId.id; }

String GetGameAbbrev(const GameId& gameId, bool upperCase) {
    switch (GetAppId(gameId)) {
    case QOR_APP_1: return upperCase ? "FM" : "fm";
    case QOR_APP_2: return upperCase ? "VURN" : "vurn";
    case QOR_APP_3: return upperCase ? "OM" : "om";
    default: return String();
    }
}

std::vector<QORApp> GetAllAppIds() { return {QOR_APP_1, QOR_APP_2, QOR_APP_3}; }

std::vector<GameId> GetAllGameIds(QORApp app) {
    if (app == QOR_APP_3)
        return OM::GetAllOMGameIds();
    return {GameId((int32_t)app)};
}

std::vector<GameId> GetAllGameIds() {
    std::vector<GameId> all;
    for (QORApp app : GetAllAppIds())
        for (const GameId& id : GetAllGameIds(app))
            all.push_back(id);
    return all;
}

bool IsOldGameId(const GameId& gameId) { return gameId.id == 1 || gameId.id == 2; }

bool IsFullLobbyGameId(const GameId& gameId) { return !OM::IsOMGameId(gameId); }

} // namespace Brask

namespace OM {

bool IsOMGameId(const Brask::GameId& gameId) { return gameId.id >= GAMEID_CS && gameId.id <= GAMEID_IT; }

std::vector<Brask::GameId> GetAllOMGameIds() {
    std::vector<Brask::GameId> ids;
    for (int32_t id = GAMEID_CS; id <= GAMEID_IT; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<Brask::String> GetAllOMGameLangs() {
    return std::vector<Brask::String>(omLanguages(), omLanguages() + kOMGames);
}

bool IsOMGameLang(const Brask::String& code) {
    for (int i = 0; i < kOMGames; ++i)
        if (code == omLanguages()[i])
            return true;
    return false;
}

Brask::GameId GetOMGameIdFromLang(const Brask::String& code) {
    for (int i = 0; i < kOMGames; ++i)
        if (code == omLanguages()[i])
            return GAMEID_CS + i;
    return GAMEID_CS;
}

Brask::String GetLangFromOMGameId(const Brask::GameId& gameId) {
    return IsOMGameId(gameId) ? omLanguages()[gameId.id - GAMEID_CS] : Brask::BRASK_LANGUAGE_EN;
}

} // namespace OM
