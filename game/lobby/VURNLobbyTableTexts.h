#pragma once
// The texts of the game's lobby windows: the lobby scene's table
// "lobbyStrings" and the game's table "common", by key. Without a game or
// table the key itself shows, so a missing text is seen, never empty.
#include "VURNGame.h"

namespace VURN {

inline Brask::Ptr<QOR::StringManager> LobbyTable(const char* table) {
    Game* game = GetVURNGame();
    return game ? game->GetStringManager(table) : nullptr;
}

inline Brask::String LobbyStringsText(const Brask::String& key) {
    Brask::Ptr<QOR::StringManager> texts = LobbyTable("lobbyStrings");
    return texts ? texts->GetText(key) : key;
}

inline Brask::String CommonStringsText(const Brask::String& key) {
    Brask::Ptr<QOR::StringManager> texts = LobbyTable("common");
    return texts ? texts->GetText(key) : key;
}

} // namespace VURN
