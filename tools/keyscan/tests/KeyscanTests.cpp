// The key scanner, the text checks and the table reader of keyscan.
#include "KeyscanLint.h"
#include "KeyscanSources.h"
#include "KeyscanTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ScanCase {
    const char* source;
    const char* table; // nullptr: no key is found
    const char* key;
};

const ScanCase kScanCases[] = {
    {"x = Text(\"gameStrings\", \"no-such-key\");", "gameStrings", "no-such-key"},
    {"Log(GameText(\"log-a-build\", Who(), name));", "gameStrings", "log-a-build"},
    {"b = commonText(\"ok\");", "common", "ok"},
    {"t = tips->Msg(\"tooltip_effect\");", "tooltips", "tooltip_effect"},
    {"t = game->GetCommonTexts()->Msg(\"finish_btn\");", "common", "finish_btn"},
    {"t = game->GetStringManager(\"lobbyStrings\")->GetText(\"lobby_chat\");", "lobbyStrings", "lobby_chat"},
    {"t = texts->Msg(Brask::String(\"log-round-n\"), round);", "*", "log-round-n"},
    {"t = texts->Msg(\n    \"log-split\",\n    player);", "*", "log-split"},
    // Not keys: comments, texts inside other literals, computed keys and prefixes.
    {"// GameText(\"commented-out\")", nullptr, nullptr},
    {"/* Msg(\"in-a-block\") */", nullptr, nullptr},
    {"s = \"GameText(\\\"quoted\\\")\";", nullptr, nullptr},
    {"t = GameText(key, n);", nullptr, nullptr},
    {"t = GameText(\"desc-play-pact-\");", nullptr, nullptr},
    {"t = Msg(\"two words\");", nullptr, nullptr},
};

TEST(KeyscanSources, FindsLiteralKeysWithTheTableTheCallNames) {
    for (const ScanCase& c : kScanCases) {
        std::vector<Keyscan::KeyUse> uses = Keyscan::ScanSource("f.cpp", c.source);
        if (!c.table) {
            EXPECT_TRUE(uses.empty()) << c.source << " gave " << (uses.empty() ? "" : uses[0].key);
            continue;
        }
        ASSERT_EQ(uses.size(), 1u) << c.source;
        EXPECT_EQ(uses[0].table, c.table) << c.source;
        EXPECT_EQ(uses[0].key, c.key) << c.source;
    }
}

TEST(KeyscanSources, ReportsTheLineOfTheCall) {
    const std::string source = "// line 1\n/* line 2\n line 3 */\nvoid f() {\n    Text(\"gameStrings\", \"k-one\");\n"
                               "    GameText(\"k-two\");\n}\n";
    std::vector<Keyscan::KeyUse> uses = Keyscan::ScanSource("fixture.cpp", source);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].line, 5);
    EXPECT_EQ(uses[1].line, 6);
    EXPECT_EQ(uses[1].file, "fixture.cpp");
}

struct TextCase {
    const char* text;
    const char* slots;
    bool clean;
};

const TextCase kTextCases[] = {
    {"[P] builds [s] for [s1].", "p,s", true},
    {"[P] builds [s].", "s", false},              // a player slot the caller never fills
    {"Round [n]", "-", false},                    // "converts with empty slots" fails on a slot
    {"[n] food and [n1] resource[n1s]", "n", true},
    {"[g(his|her|their)] turn", "p", true},
    {"[vecP(, | and )] share place [n]", "n,lp", true},
    {"[vecP(, | and )] share place [n]", "n", false}, // no list given
    {"<div color='ff0000'>Red", "-", false},      // markup opened and not closed
    {"<div color='ff0000'>Red</div>", "-", true},
    {"<img src='a.png' height='f'>", "-", false},
    {"<img src='a.png' height='f' />", "-", true},
    {"[n(0:farm|1:mine)", "n", false},            // a bracket left open
    {"Science & culture", "plain", false},       // page texts hold no markup
    {"Science and culture", "plain", true},
    {"[s(a:one|b:two)]", "s", false},             // a keyed branch without the key given
    {"Anything [p]", "*", true},
};

TEST(KeyscanLint, TextProblemsFollowTheSlotsOfTheEntry) {
    for (const TextCase& c : kTextCases) {
        std::vector<std::string> problems = Keyscan::TextProblems(c.text, c.slots);
        EXPECT_EQ(problems.empty(), c.clean) << "\"" << c.text << "\" with " << c.slots
                                             << (problems.empty() ? "" : ": " + problems[0]);
    }
}

TEST(KeyscanTables, ATableWithAKeyTwiceNamesTheKey) {
    Keyscan::Table table = Keyscan::ReadTable("gameStrings", std::string(FIXTURE_DIR) + "/duplicate_key.yaml");
    EXPECT_TRUE(table.error.empty()) << table.error;
    ASSERT_EQ(table.duplicates.size(), 1u);
    EXPECT_EQ(table.duplicates[0], "twice-key");
    EXPECT_EQ(table.texts.size(), 3u);
}

TEST(KeyscanTables, RefusesFilesThatAreNotFlatMappings) {
    const char* const kBroken[] = {"nested.yaml", "list.yaml", "unterminated.yaml", "missing.yaml"};
    for (const char* name : kBroken) {
        Keyscan::Table table = Keyscan::ReadTable("common", std::string(FIXTURE_DIR) + "/" + name);
        EXPECT_FALSE(table.error.empty()) << name;
    }
}

TEST(KeyscanLint, ReportsMissingKeysWithFileAndLineAndUnusedKeysAsWarnings) {
    std::vector<Keyscan::Table> tables = Keyscan::ReadTables(std::string(FIXTURE_DIR) + "/no_such_folder");
    for (Keyscan::Table& table : tables)
        table.error.clear();
    tables[1].texts["used-key"] = "Used";
    tables[1].texts["unused-key"] = "Unused";
    std::vector<Keyscan::KeyUse> uses = {{"gameStrings", "used-key", "a.cpp", 3},
                                         {"gameStrings", "no-such-key", "b.cpp", 7},
                                         {"*", "nowhere-key", "c.cpp", 9}};
    Keyscan::LintReport report = Keyscan::Lint(tables, uses, {});
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_NE(report.errors[0].find("b.cpp:7: the key \"no-such-key\""), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[1].find("c.cpp:9: the key \"nowhere-key\""), std::string::npos) << report.errors[1];
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("unused-key"), std::string::npos);
}

} // namespace
