// The game's thirteen string tables, each loaded from its file on first use
// in the language of the option "language" (else the English file), and
// what a change of language does: it only drops the loaded tables.
#include "BraskOptions.h"
#include "VURNGame.h"

namespace VURN {

namespace {

struct TextTable {
    const char* name;
    const char* prefix;
};

const TextTable kTextTables[] = {
    {"common", "Localization_strings/common_strings_"},
    {"gameStrings", "Localization_strings/game_strings_"},
    {"tutorialStrings", "Localization_strings/tutorial_strings_"},
    {"challengeStrings", "Localization_strings/challenges_strings_"},
    {"challengeStringsExp", "Localization_strings/challenges_strings_exp_"},
    {"challengeStringsMix", "Localization_strings/challenges_strings_mix_"},
    {"achievementsStrings", "Localization_strings/achievements_strings_"},
    {"civNames", "Localization_strings/CivilCards_card_names_"},
    {"milNames", "Localization_strings/MilitaryCards_card_names_"},
    {"civTexts", "Localization_strings/CivilCards_card_texts_"},
    {"milTexts", "Localization_strings/MilitaryCards_card_texts_"},
    {"lobbyStrings", "Localization_strings/lobby_strings_"},
    {"tooltips", "Localization_strings/tooltips_"},
};

} // namespace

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
}

} // namespace VURN
