/*
 * Finds a name's text in one of three string tables of the running game. Each look-up fetches its
 * table anew, so nothing is cached here, and falls back to the key when that table is missing.
 */
#include "VURNSessionTexts.h"

#include "QORGame.h"
#include "s3eDebug.h"

namespace VURN::SessionTexts {

namespace {

// Null covers both cases, no game and no such table, so callers test only the pointer.
Brask::Ptr<Brask::StringManager> table(const char* name) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> texts = game ? game->GetStringManager(name) : nullptr;
    if (!texts)
        IwTrace(GAME, ("Text table %s is not loaded; names keep their keys", name));
    return texts;
}

} // namespace

Brask::String Common(const Brask::String& key, Brask::Gender gender) {
    Brask::Ptr<Brask::StringManager> texts = table("common");
    return texts ? texts->Msg(key, gender) : key;
}

Brask::String Game(const Brask::String& key) {
    Brask::Ptr<Brask::StringManager> texts = table("gameStrings");
    return texts ? texts->Msg(key) : key;
}

Brask::String Challenge(const Brask::String& key) {
    Brask::Ptr<Brask::StringManager> texts = table("challengeStrings");
    return texts ? texts->Msg(key) : key;
}

} // namespace VURN::SessionTexts
