#pragma once
// What the pause scene's files share: the running session and the texts of
// the game's tables by name.
#include "VURNGame.h"
#include "VURNGameSession.h"

namespace VURN::PauseTexts {

inline Brask::Ptr<GameSession> Session() {
    Game* game = GetVURNGame();
    return game ? game->GetVURNGameSession() : nullptr;
}

// The text of a key of a table; the key itself without a game or table.
inline Brask::String Text(const char* table, const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager(table) : nullptr;
    return texts ? texts->GetText(key) : Brask::String(key);
}

// The text of a key with its "[s]" filled in by outside text (a player's
// or a game's name), safe inside the markup the texts are drawn as.
inline Brask::String Text(const char* table, const char* key, const Brask::String& argument) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager(table) : nullptr;
    Brask::String escaped(argument);
    escaped.escapeHTML();
    return texts ? texts->Msg(key, escaped) : Brask::String(key);
}

// Whether a table holds the key (in its own language or its fallback): a
// missing key answers with the string table's own notice.
inline bool HasText(const char* table, const Brask::String& key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager(table) : nullptr;
    return texts && !texts->GetText(key).StartsWith("There is no string with key: ");
}

// "sc-<scenario>-<suffix>": the keys of a challenge's texts.
inline Brask::String ChallengeKey(const Brask::String& scenario, const char* suffix) {
    return Brask::String("sc-") + scenario + "-" + suffix;
}

} // namespace VURN::PauseTexts
