/*
 * Checks text tables against the keys the code uses and the key inventory, and checks translated
 * tables against the English ones. Lint handles the first job and LintTranslation the second; both
 * collect their findings in a LintReport and carry on after a problem. Both pass texts to
 * TextProblems, which fills the slots with sample values, converts the text and looks for error
 * marks and broken markup. The slot kinds come from the inventory entry, or are "*" for a text
 * without one.
 */
#include "KeyscanLint.h"

#include "BraskPlayer.h"
#include "BraskStringManager.h"
#include "KeyscanSlots.h"

#include <set>
#include <sstream>

namespace Keyscan {

namespace {

// Either of these in a converted text counts as a failed conversion.
const char* const kErrorMarks[] = {"???", "--wrong Key in code--"};

// Compares whole items of the comma list, so "p" is not found in "lp" or "plain". A "*" grants
// each kind that can be filled but not "plain", which is a restriction on the text and must be
// named outright. A "-" matches no kind.
bool hasKind(const std::string& slots, const char* kind) {
    if (slots == "*")
        return std::string(kind) != "plain";
    std::istringstream in(slots);
    std::string item;
    while (std::getline(in, item, ','))
        if (item == kind)
            return true;
    return false;
}

// One sample value of each kind the entry's slots name.
struct SampleArgs {
    // The argument set points at the strings and lists of this same object, so the object has to
    // outlive each conversion that uses the arguments.
    Brask::Ptr<Brask::Player> ana, ben;
    Brask::StringManager::PlayerList players;
    Brask::StringManager::StringList strings;
    Brask::String text;
    Brask::String empty;
    Brask::StringManager::Args args;

    explicit SampleArgs(const std::string& slots) : text("x") {
        ana = new Brask::Player();
        ana->SetName("Ana");
        ana->SetGender(Brask::GENDER_FEMALE);
        ben = new Brask::Player();
        ben->SetName("Ben");
        // The five places alternate between the two players: Ana at 0, 2 and 4, Ben at 1 and 3.
        if (hasKind(slots, "p"))
            for (int i = 0; i < 5; ++i)
                args.players[i] = i % 2 ? ben.get() : ana.get();
        // Kinds the slots do not name get the manager's null markers for numbers and floats, the
        // empty string for strings and false for flags. This way a text that uses an undeclared
        // kind is not given a normal sample value for it.
        for (int i = 0; i < 5; ++i)
            args.ints[i] = hasKind(slots, "n") ? 2 : Brask::StringManager::FAKE_NULL_INT;
        for (int i = 0; i < 4; ++i) {
            args.floats[i] = hasKind(slots, "f") ? 1.5f : Brask::StringManager::FAKE_NULL_FLOAT;
            args.strings[i] = hasKind(slots, "s") ? &text : &empty;
            args.flags[i] = hasKind(slots, "b");
        }
        if (hasKind(slots, "lp"))
            players = {Brask::Ptr<Brask::BraskPlayerI>(ana.get()), Brask::Ptr<Brask::BraskPlayerI>(ben.get())};
        if (hasKind(slots, "ls"))
            strings = {"x", "y"};
        // Both lists are set even when they are empty, so the pointers are never null.
        args.playerList = &players;
        args.stringList = &strings;
    }
};

// Brackets of the template language and the two markup tags must close.
void markupProblems(const std::string& text, std::vector<std::string>& problems) {
    int depth = 0;
    for (char c : text) {
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        // Stopping at the first surplus "]" keeps the depth at -1, so "a]b[" is reported although
        // its counts balance.
        if (depth < 0)
            break;
    }
    if (depth != 0)
        problems.push_back("unbalanced [ ]");
    size_t opened = 0, closed = 0;
    for (size_t at = text.find("<div"); at != std::string::npos; at = text.find("<div", at + 1))
        ++opened;
    for (size_t at = text.find("</div>"); at != std::string::npos; at = text.find("</div>", at + 1))
        ++closed;
    if (opened != closed)
        problems.push_back("a <div> is not closed");
    // A tag must reach its "/>" before another "<" begins. In "<img src='a'><br/>" the next "<" is
    // at 13 and the first "/>" at 16, so that "/>" belongs to the other tag and the image is
    // reported.
    for (size_t at = text.find("<img"); at != std::string::npos; at = text.find("<img", at + 1)) {
        size_t end = text.find("/>", at);
        size_t next = text.find('<', at + 1);
        if (end == std::string::npos || (next != std::string::npos && next < end)) {
            problems.push_back("an <img is not closed with />");
            break;
        }
    }
}

// The result points into the given vector and is valid only while that vector stays unchanged. It
// is null when no table has the name.
const Table* findTable(const std::vector<Table>& tables, const std::string& name) {
    for (const Table& table : tables)
        if (table.name == name)
            return &table;
    return nullptr;
}

bool anyTableHolds(const std::vector<Table>& tables, const std::string& key) {
    for (const Table& table : tables)
        if (table.texts.count(key))
            return true;
    return false;
}

// A language without number words of its own gets the English ones, so a
// "[num...]" slot in its texts would show an English word ("first").
bool borrowsEnglishNumberWords(const std::string& language) {
    // English would match itself in the comparison below, so it is answered first.
    if (language == "EN")
        return false;
    return Brask::StringManager(Brask::String(language.c_str())).GetOrdinals() ==
           Brask::StringManager(Brask::String("EN")).GetOrdinals();
}

// The prefixes are case-sensitive, and a plain "[n]" slot matches none of them.
bool namesNumberWord(const std::string& text) {
    return text.find("[num") != std::string::npos || text.find("[rnum") != std::string::npos ||
           text.find("[Num") != std::string::npos || text.find("[Rnum") != std::string::npos;
}

} // namespace

// Returns one message per problem, or an empty list. The converted text is searched for error
// marks, while the markup checks run on the text as authored, before any slot is filled.
std::vector<std::string> TextProblems(const std::string& text, const std::string& slots) {
    // One English manager is built on the first call and kept for later ones, so translated texts
    // are converted with it too.
    static Brask::Ptr<Brask::StringManager> manager;
    if (!manager) {
        manager = new Brask::StringManager("EN");
        manager->Init();
    }
    std::vector<std::string> problems;
    SampleArgs sample(slots);
    const std::string converted = manager->ConvertArgs(Brask::String(text.c_str()), sample.args).c_str();
    for (const char* mark : kErrorMarks)
        if (converted.find(mark) != std::string::npos)
            problems.push_back(std::string("converts to \"") + mark + "\" with the slots " + slots);
    markupProblems(text, problems);
    if (hasKind(slots, "plain") && text.find_first_of("<&") != std::string::npos)
        problems.push_back("a plain text holds \"<\" or \"&\"");
    return problems;
}

// Works in three passes: the keys the code uses, the inventory entries, then the texts the
// inventory does not list. Missing keys and faulty texts are errors; an unused key is only a
// warning.
LintReport Lint(const std::vector<Table>& tables, const std::vector<KeyUse>& uses, const Inventory& inventory) {
    LintReport report;
    for (const Table& table : tables) {
        if (!table.error.empty())
            report.errors.push_back(table.path + ": " + table.error);
        for (const std::string& key : table.duplicates)
            report.errors.push_back(table.path + ": the key \"" + key + "\" is there twice");
    }
    for (const KeyUse& use : uses) {
        // A key found in some other table is still a key the screen misses.
        if (use.table == kAnyTable) {
            report.errors.push_back(use.file + ":" + std::to_string(use.line) + ": the key \"" + use.key +
                                    "\" is looked up in a table the lint cannot tell (" +
                                    (anyTableHolds(tables, use.key) ? "a table holds it" : "no table holds it") +
                                    "): name the table at the call or add its helper to kHelperTables");
            continue;
        }
        const Table* table = findTable(tables, use.table);
        if (!table || !table->texts.count(use.key))
            report.errors.push_back(use.file + ":" + std::to_string(use.line) + ": the key \"" + use.key +
                                    "\" is missing from the table " + use.table);
    }
    // Collected by key alone, so a use in one table, or in a table that could not be told, also
    // keeps the same key in other tables from being called unused.
    std::set<std::string> named;
    for (const KeyUse& use : uses)
        named.insert(use.key);
    for (const auto& [id, entry] : inventory) {
        const Table* table = findTable(tables, entry.table);
        // This test also guards the at() call below, which would throw for a key the table does
        // not hold.
        if (!table || !table->texts.count(entry.key)) {
            report.errors.push_back("keys.txt: the key \"" + entry.key + "\" is missing from the table " +
                                    entry.table);
            continue;
        }
        for (const std::string& problem : TextProblems(table->texts.at(entry.key), entry.slots))
            report.errors.push_back(table->path + ": \"" + entry.key + "\": " + problem);
    }
    for (const Table& table : tables)
        for (const auto& [key, text] : table.texts) {
            // Listed texts were already checked with their own slots in the pass above; skipping
            // them avoids a second report and the unused warning.
            if (inventory.count({table.name, key}))
                continue;
            for (const std::string& problem : TextProblems(text, "*"))
                report.errors.push_back(table.path + ": \"" + key + "\": " + problem);
            if (!named.count(key))
                report.warnings.push_back(table.path + ": the key \"" + key + "\" is not used");
        }
    return report;
}

// Tables are paired by position, so both lists must be in the same order; the loop ends with the
// shorter one.
LintReport LintTranslation(const std::vector<Table>& english, const std::vector<Table>& translated,
                           const std::string& language, const Inventory& inventory) {
    LintReport report;
    const std::string in = " (" + language + ")";
    const bool englishNumberWords = borrowsEnglishNumberWords(language);
    for (size_t i = 0; i < english.size() && i < translated.size(); ++i) {
        const Table& from = english[i];
        const Table& to = translated[i];
        // An absent table is only a warning, as its texts fall back to English. Skipping it here
        // avoids one missing-key error for each of its keys.
        if (!to.present) {
            report.warnings.push_back(to.path + " is not there: the table " + to.name + " shows in English" + in);
            continue;
        }
        if (!to.error.empty()) {
            report.errors.push_back(to.path + ": " + to.error);
            continue;
        }
        for (const std::string& key : to.duplicates)
            report.errors.push_back(to.path + ": the key \"" + key + "\" is there twice" + in);
        for (const auto& [key, text] : from.texts) {
            auto found = to.texts.find(key);
            if (found == to.texts.end()) {
                report.errors.push_back(to.path + ": the key \"" + key + "\" of the English table is missing" + in);
                continue;
            }
            for (const std::string& mismatch : SlotMismatches(text, found->second))
                report.errors.push_back(to.path + ": \"" + key + "\"" + in + ": " + mismatch);
            // The inventory is looked up under the translated table's name, so that name must be
            // the one the inventory uses for its slots to apply.
            auto entry = inventory.find({to.name, key});
            for (const std::string& problem :
                 TextProblems(found->second, entry == inventory.end() ? "*" : entry->second.slots))
                report.errors.push_back(to.path + ": \"" + key + "\"" + in + ": " + problem);
            if (englishNumberWords && namesNumberWord(found->second))
                report.errors.push_back(to.path + ": \"" + key + "\"" + in +
                                        ": a number word would show in English; write the number ([n].)");
        }
        // The loop above starts from the English keys, so keys found only in the translation need
        // this pass in the other direction.
        for (const auto& [key, text] : to.texts)
            if (!from.texts.count(key))
                report.errors.push_back(to.path + ": the key \"" + key + "\" is not in the English table" + in);
    }
    return report;
}

} // namespace Keyscan
