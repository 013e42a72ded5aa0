#pragma once
// The game's string tables with every key of the shipped English tables
// and the key itself as its text: a test reads which key the code chose,
// whatever the texts say today, and a key the shipped tables lack still
// answers as missing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BraskConfig.h"
#include "QORGame.h"
#include "VURNTestWorldBase.h"
#include "VURNTextTables.h"

namespace VURNTest {

// The keys of one shipped English table, read once per program.
inline const std::vector<std::string>& ShippedKeys(const VURN::TextTable& table) {
    static std::map<std::string, std::vector<std::string>> cache;
    auto [entry, added] = cache.try_emplace(table.name);
    if (!added)
        return entry->second;
    const std::string yaml = ReadFile(std::string(TABLES_DIR) + "/" + VURN::FileStemOf(table) + "EN.yaml");
    Brask::Ptr<Brask::Config> texts = YamlTree(yaml);
    EXPECT_TRUE(texts && texts->IsMap()) << "the shipped table " << table.name;
    if (texts && texts->IsMap())
        for (const auto& item : texts->AsMap())
            entry->second.push_back(item.first.c_str());
    return entry->second;
}

// Each of the thirteen tables, as the game loads it, holds every shipped
// key with the key as its text.
inline void UseKeysAsTexts(QOR::Game& game) {
    for (const VURN::TextTable& table : VURN::kTextTables) {
        Brask::Ptr<QOR::StringManager> texts = game.GetStringManager(table.name);
        ASSERT_TRUE(texts) << table.name;
        for (const std::string& key : ShippedKeys(table))
            texts->SetText(key.c_str(), key.c_str());
    }
}

// Each of the tables holds the shipped texts of a language ("EN", "DE",
// ...), so a drawn frame reads as a person sees it.
inline void UseTexts(QOR::Game& game, const std::string& language) {
    for (const VURN::TextTable& table : VURN::kTextTables) {
        Brask::Ptr<QOR::StringManager> texts = game.GetStringManager(table.name);
        ASSERT_TRUE(texts) << table.name;
        const std::string file = std::string(TABLES_DIR) + "/" + VURN::FileStemOf(table) + language + ".yaml";
        Brask::Ptr<Brask::Config> tree = YamlTree(ReadFile(file));
        ASSERT_TRUE(tree && tree->IsMap()) << file;
        for (const auto& [key, text] : tree->AsMap())
            texts->SetText(key.c_str(), text->AsString().c_str());
    }
}

inline void UseEnglishTexts(QOR::Game& game) { UseTexts(game, "EN"); }

} // namespace VURNTest
