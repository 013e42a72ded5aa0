// The game's thirteen string tables, each loaded from its file on first use
// in the language of the option "language" (else the English file), and
// what a change of language does: it only drops the loaded tables.
#include "BraskOptions.h"
#include "VURNGame.h"
#include "VURNTextTables.h"

namespace VURN {

Brask::Ptr<QOR::StringManager> Game::TryToLoadStringsForStringManager(const Brask::String& name) {
    for (const TextTable& table : kTextTables) {
        if (name != table.name)
            continue;
        const Brask::String language = GetCurrentLanguage();
        AddStringManager(name, table.prefix, language, language);
        return stringManagers[name];
    }
    return nullptr;
}

void Game::ChangeLanguage(Brask::String lang) {
    if (lang == GetCurrentLanguage() && !stringManagers.empty())
        return;
    stringManagers.clear();
}

void Game::SetAndSaveLanguage(Brask::String lang) {
    ChangeLanguage(lang);
    if (Brask::Options* options = GetOptions())
        options->SetLanguage(lang, true);
    // The server sends notifications in the token's language.
    SendFirebaseTokenToServer();
}

} // namespace VURN
