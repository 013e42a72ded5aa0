// The key scanner, the text checks and the table reader of keyscan.
#include "KeyscanLint.h"
#include "KeyscanSlots.h"
#include "KeyscanSources.h"
#include "KeyscanTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <vector>

namespace {

// One source text and the single use it must yield, or none when `table` is null.
struct ScanCase {
    const char* source;
    const char* table; // nullptr: no key is found
    const char* key;
};

// "*" in the table column stands for a lookup whose table cannot be told. The split call shows
// that the key may stand on a later line than the call's name. The last rows look like calls but
// must yield nothing: a key ending in "-" is taken as a prefix and one with a space as ordinary
// text.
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
        // `key` is null as well in these rows, so the loop must move on before the comparisons
        // below.
        if (!c.table) {
            EXPECT_TRUE(uses.empty()) << c.source << " gave " << (uses.empty() ? "" : uses[0].key);
            continue;
        }
        // ASSERT rather than EXPECT, because uses[0] is read next. A failure leaves the whole
        // test, so the rows after it are not tried.
        ASSERT_EQ(uses.size(), 1u) << c.source;
        EXPECT_EQ(uses[0].table, c.table) << c.source;
        EXPECT_EQ(uses[0].key, c.key) << c.source;
    }
}

// The table of a lookup that does not name one: what its holder is set
// from, the helper as this file defines it, or the helper tables by path.
struct TableCase {
    // The path matters here, not just for the record: the rows with "framework/" and "game/" paths
    // take their table from it.
    const char* file;
    const char* source;
    const char* table;
};

// The holder may be set by a declaration, an assignment, a constructor's initialiser or through a
// second variable, as `strings` from `table.get()`. In the Scene row the helper Text reads
// `texts`, which Load sets from GetGTexts, so Text("k") resolves to gameStrings in two steps. The
// last two rows have neither a holder set in the source nor a helper known for "f.cpp", hence "*".
const TableCase kTableCases[] = {
    {"f.cpp", "auto texts = game->GetCommonTexts();\nt = texts->Msg(\"k\");", "common"},
    {"f.cpp", "if (Brask::StringManager* texts = GS())\n    t = texts->Msg(\"k\");", "gameStrings"},
    {"f.cpp", "Ptr<T> table = game->GetStringManager(\"lobbyStrings\");\nT* strings = table.get();\n"
              "t = strings->Msg(\"k\");", "lobbyStrings"},
    {"f.cpp", "A::A() : strings(game->GetStringManager(\"tooltips\")) {}\nvoid A::f() { strings->GetText(\"k\"); }",
     "tooltips"},
    {"f.cpp", "String Scene::Text(const char* key) const { return texts->Msg(key); }\n"
              "void Scene::Load() { texts = game->GetGTexts(); }\nvoid Scene::Show() { label->SetText(Text(\"k\")); }",
     "gameStrings"},
    {"framework/social/QORFriendItemUI.cpp", "status->SetText(settings->Text(\"k\"));", "common"},
    {"game/tutorial/VURNTutorialChapter1.cpp", "AddLine(\"k\");", "tutorialStrings"},
    // A holder set nowhere in sight tells nothing.
    {"f.cpp", "t = given->GetText(\"k\");", "*"},
    {"f.cpp", "label->SetText(Text(\"k\"));", "*"},
};

TEST(KeyscanSources, ALookupTakesTheTableOfItsHolderOrHelper) {
    for (const TableCase& c : kTableCases) {
        std::vector<Keyscan::KeyUse> uses = Keyscan::ScanSource(c.file, c.source);
        ASSERT_EQ(uses.size(), 1u) << c.source;
        EXPECT_EQ(uses[0].table, c.table) << c.file << ": " << c.source;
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

// `slots` lists what the caller fills, separated by commas; `clean` says whether the text must
// pass without any problem.
struct TextCase {
    const char* text;
    const char* slots;
    bool clean;
};

// A numbered slot is covered by its letter: "[s1]" passes with "p,s" and "[n1s]" with "n". A
// gender choice counts as use of the player, so "[g(...)]" needs "p", and a list of players needs
// "lp". "-" means that no slot is filled, "plain" also forbids markup characters such as "&", and
// "*" accepts any slot. Several texts appear twice with one thing changed, which ties the failure
// to that change.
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
        // Compares in both directions, so a problem reported for a clean text fails as well as a
        // fault that goes unnoticed. The message reads problems[0] only if there is one.
        EXPECT_EQ(problems.empty(), c.clean) << "\"" << c.text << "\" with " << c.slots
                                             << (problems.empty() ? "" : ": " + problems[0]);
    }
}

// A repeated key is not an error: the table still loads, and texts counts the key once among its
// three.
TEST(KeyscanTables, ATableWithAKeyTwiceNamesTheKey) {
    Keyscan::Table table = Keyscan::ReadTable("gameStrings", std::string(FIXTURE_DIR) + "/duplicate_key.yaml");
    EXPECT_TRUE(table.error.empty()) << table.error;
    ASSERT_EQ(table.duplicates.size(), 1u);
    EXPECT_EQ(table.duplicates[0], "twice-key");
    EXPECT_EQ(table.texts.size(), 3u);
}

// Covers both ways to fail: a file ReadFile cannot load and content the reader refuses. Only the
// presence of a message is checked, not its wording.
TEST(KeyscanTables, RefusesFilesThatAreNotFlatMappings) {
    const char* const kBroken[] = {"nested.yaml", "list.yaml", "unterminated.yaml", "missing.yaml"};
    for (const char* name : kBroken) {
        Keyscan::Table table = Keyscan::ReadTable("common", std::string(FIXTURE_DIR) + "/" + name);
        EXPECT_FALSE(table.error.empty()) << name;
    }
}

// Three uses against a table with two keys: "used-key" is found, "no-such-key" is not in its
// table, and "nowhere-key", whose table is unknown, is in none of them. That makes two errors, in
// the order of the uses, and one warning for the key nobody names.
TEST(KeyscanLint, ReportsMissingKeysWithFileAndLineAndUnusedKeysAsWarnings) {
    // A folder that does not exist is a quick way to get all tables with names and paths but no
    // texts. Each comes with a read error, which has to be cleared before the tables can pass as
    // empty ones.
    std::vector<Keyscan::Table> tables = Keyscan::ReadTables(std::string(FIXTURE_DIR) + "/no_such_folder");
    for (Keyscan::Table& table : tables)
        table.error.clear();
    // Index 1 must be gameStrings, the table the uses below name; a new order in kTextTables would
    // break this.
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

// A translation keeps the values shown and the choices the caller's data
// makes; the grammar constructs are its own.
struct SlotCase {
    // `mismatch` is a part of the expected message, not all of it.
    const char* english;
    const char* translated;
    const char* mismatch; // nullptr: the translation keeps the slots
};

// The rows up to the first expected message must pass. They show what a translation may change:
// plural endings, gender choices, the order of fields and branches, and capitals, so "[b(...)]"
// matches "[B(...)]". In the failing rows the message uses a normal form: "[P1]" is reported as
// "[p1]", and the branch keys win and lose come out sorted as "[s(lose|win)]". Numbers tell slots
// apart here, so "[n1]" is not covered by "[n]".
const SlotCase kSlotCases[] = {
    {"[P] builds [n] farm[ns].", "[P] baut [n] Farm[nen].", nullptr},
    {"[n] card[ns]", "[n(1:[n] karta|2:[n] karty|5:[n] karet)]", nullptr}, // a field inside the count branch
    {"[n] card[ns]", "[n]张牌", nullptr},                                    // no plural at all
    {"[His] turn", "[g(Sein|Ihr|Sein)] Zug", nullptr},
    {"[p] won", "[g(Der|Die|Das)] [g(neue|neue|neue)] Spieler [p] hat gewonnen", nullptr},
    {"Round [NUM]", "Runde [n]", nullptr},                                   // a word or a figure: one field
    {"[h] points", "[h] 点", nullptr},
    {"Take [i(food.png)*n].", "Nimm [n] [i(food.png)].", nullptr},
    {"[vecP(, | and )] tie", "[vecP(, | und )] [vecPn(1:ist|2:sind)] gleich", nullptr},
    {"[b(Won|Lost)]", "[B(Gewonnen|Verloren)]", nullptr},
    {"[s(win:Won|lose:Lost)]", "[s(lose:Verloren|win:Gewonnen)]", nullptr},
    {"[p] gains [n] food", "[p] erhält Nahrung", "drops the field [n]"},
    {"[p] gains [n] food", "[n] Nahrung", "drops the field [p]"},
    {"[p] builds", "[p] baut [s]", "reads the slot s"},
    {"[P] and [P1]", "[P] und [P2]", "drops the field [p1]"},
    {"[n] card[ns]", "[n(1:[n] karta|2:[n] karty|5:karet)] [n1]", "reads the slot n1"},
    {"Take [i(food.png)]", "Nimm [i(gold.png)]", "drops the field [i(food.png)]"},
    {"[b(Won|Lost)]", "Gewonnen", "drops the branch [b]"},
    {"[s(win:Won|lose:Lost)]", "[s(win:Gewonnen)]", "drops the branch [s(lose|win)]"},
    {"[p] won", "[p] hat [g1(sein|ihr|sein)] Spiel gewonnen", "reads the slot p1"},
    {"[n] food", "[n] Nahrung[n1s]", "reads the slot n1"},
};

TEST(KeyscanSlots, ATranslationKeepsItsFieldsAndChoicesButNotTheGrammar) {
    for (const SlotCase& c : kSlotCases) {
        std::vector<std::string> found = Keyscan::SlotMismatches(c.english, c.translated);
        if (!c.mismatch) {
            // The streamed part is evaluated only when the check fails, so found[0] is never read
            // from an empty list.
            EXPECT_TRUE(found.empty()) << c.english << " -> " << c.translated << ": " << found[0];
            continue;
        }
        // One text can have several mismatches: "[P2]" in place of "[P1]" both loses a slot and
        // brings in another. The expected message may therefore be any of those found.
        bool named = false;
        for (const std::string& each : found)
            named = named || each.find(c.mismatch) != std::string::npos;
        EXPECT_TRUE(named) << c.english << " -> " << c.translated << " should say \"" << c.mismatch << "\""
                           << (found.empty() ? "" : ", said: " + found[0]);
    }
}

// Only table 1 of the German set is made to look present; the others stay missing. Its texts carry
// one fault of each kind: a dropped field, a missing key and an extra key. "log-win" is correct,
// with a gender choice the English text lacks, and must not add a fourth error.
TEST(KeyscanLint, ATranslatedTableNamesFileKeyAndLanguageOfEachFault) {
    std::vector<Keyscan::Table> english = Keyscan::ReadTables(std::string(FIXTURE_DIR) + "/no_such_folder");
    std::vector<Keyscan::Table> german = Keyscan::ReadTables(std::string(FIXTURE_DIR) + "/no_such_folder", "DE");
    for (Keyscan::Table& table : english)
        table.error.clear();
    // The rest depends on this: tables from a missing folder must have `present` cleared, or the
    // warnings counted at the end would not appear.
    EXPECT_FALSE(german[0].present);
    german[1].error.clear();
    german[1].present = true;
    english[1].texts = {{"log-gain", "[P] gains [n] food."}, {"log-win", "[p] wins."}, {"log-round", "Round [n]"}};
    german[1].texts = {{"log-gain", "[P] erhält Nahrung."},     // the number dropped
                       {"log-win", "[g(Der|Die|Das)] [p] gewinnt."},
                       {"log-extra", "Nie benutzt"}};          // a key no English text has, "log-round" missing
    Keyscan::LintReport report = Keyscan::LintTranslation(english, german, "DE", {});
    // ReadTable sets the path even if the file does not exist, so the messages can still name it.
    const std::string file = german[1].path;
    const std::string expected[] = {
        file + ": \"log-gain\" (DE): drops the field [n]",
        file + ": the key \"log-round\" of the English table is missing (DE)",
        file + ": the key \"log-extra\" is not in the English table (DE)",
    };
    // The exact count together with the search for each line proves that these three errors and no
    // others were reported, whatever their order.
    ASSERT_EQ(report.errors.size(), std::size(expected)) << (report.errors.empty() ? "" : report.errors[0]);
    for (const std::string& line : expected)
        EXPECT_NE(std::find(report.errors.begin(), report.errors.end(), line), report.errors.end()) << line;
    // The other twelve files are not there: each shows in English.
    EXPECT_EQ(report.warnings.size(), english.size() - 1);
}

// English and translated text both hold "[numth]", so no field is dropped and the outcome depends
// on the language code alone.
TEST(KeyscanLint, ANumberWordInALanguageWithoutItsOwnWordsIsAFault) {
    // Czech, Spanish and Korean have no number words of their own: "[numth]"
    // would read "first" in their texts.
    const struct {
        const char* language;
        bool fault;
    } cases[] = {{"CS", true}, {"ES", true}, {"KO", true}, {"DE", false}, {"FR", false}, {"ZH", false}};
    for (const auto& c : cases) {
        std::vector<Keyscan::Table> english = Keyscan::ReadTables(std::string(FIXTURE_DIR) + "/no_such_folder");
        std::vector<Keyscan::Table> translated =
            Keyscan::ReadTables(std::string(FIXTURE_DIR) + "/no_such_folder", c.language);
        // The errors of the other tables are left in place and may add messages of their own,
        // which is why the loop below looks for the wording instead of counting errors.
        english[1].error.clear();
        translated[1].error.clear();
        translated[1].present = true;
        english[1].texts = {{"label-final-place", "[numth] place"}};
        translated[1].texts = {{"label-final-place", "[numth] x"}};
        Keyscan::LintReport report = Keyscan::LintTranslation(english, translated, c.language, {});
        bool named = false;
        for (const std::string& line : report.errors)
            named = named || line.find("number word would show in English") != std::string::npos;
        // Comparing with `fault` also catches a false alarm for DE, FR and ZH, where the same text
        // must be accepted.
        EXPECT_EQ(named, c.fault) << c.language;
    }
}

} // namespace
