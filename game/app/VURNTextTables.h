#pragma once
// The game's thirteen string tables: each name with the prefix of its files,
// in the order the loader tests the names. A table's file for a language is
// the prefix, the language code and the extension .yaml.
// Plain data with no includes, so build tools that check the tables share
// this one list.
namespace VURN {

struct TextTable {
    const char* name;
    const char* prefix;
};

inline constexpr TextTable kTextTables[] = {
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

// The languages the game ships, each with the name the settings show, in
// the order they are listed there. Tables of a language other than English
// may be missing: the game then shows that table in English.
struct BuiltInLanguage {
    const char* code;
    const char* name;
};

inline constexpr BuiltInLanguage kBuiltInLanguages[] = {
    {"EN", "English"}, {"CS", "Čeština"}, {"DE", "Deutsch"}, {"ZH", "中文"}, {"ES", "Español"}, {"KO", "한국어"},
};

// A table's file prefix without its folder ("game_strings_"); the English
// file is that stem with EN.yaml appended, in the folder of the tables.
constexpr const char* FileStemOf(const TextTable& table) {
    const char* stem = table.prefix;
    for (const char* c = table.prefix; *c; ++c)
        if (*c == '/')
            stem = c + 1;
    return stem;
}

} // namespace VURN
