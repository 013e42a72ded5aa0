// keyscan: the key inventory of the string tables and the lint that keeps
// the tables and the code in step.
//
//   keyscan list --list FILE --cards DIR [--out FILE] ROOT...
//       the inventory (keys.txt) from the listed keys, the card catalogue
//       in DIR and the keys named by the sources under the roots
//   keyscan lint --tables DIR --keys FILE [--list FILE --cards DIR] ROOT...
//       checks the tables against the sources and the inventory; with
//       --list and --cards also that the inventory is up to date.
//       Exit status 0 when every check passes, 1 otherwise.
#include "KeyscanInventory.h"
#include "KeyscanLint.h"
#include "KeyscanSources.h"
#include "KeyscanTables.h"
#include "ToolFiles.h"
#include "VURNTextTables.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Option names are stored without their dashes, as "list"; an option given twice keeps its last
// value.
struct Arguments {
    std::string command;
    std::map<std::string, std::string> options;
    std::vector<std::string> roots;
};

// Returns the failure status, so callers can end with `return usage()`.
int usage() {
    std::fprintf(stderr, "usage: keyscan list --list FILE --cards DIR [--out FILE] ROOT...\n"
                         "       keyscan lint --tables DIR --keys FILE [--list FILE --cards DIR] ROOT...\n");
    return 1;
}

// "lint --tables t --keys k src" gives the command "lint", the options tables=t and keys=k and the
// root "src". Fails when the command, the value of an option or the roots are missing. Option
// names are not checked here; list and lint test for the ones they need.
bool parse(int argc, char** argv, Arguments& args) {
    if (argc < 2)
        return false;
    args.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0) {
            if (i + 1 >= argc)
                return false;
            // The next argument is taken as the value whatever it looks like, even when it starts
            // with dashes itself.
            args.options[argv[i] + 2] = argv[i + 1];
            ++i;
        } else {
            args.roots.push_back(argv[i]);
        }
    }
    return !args.roots.empty();
}

// An unreadable file is printed and skipped, so one run names all of them. `ok` is only ever
// cleared here, never set, so the caller must start it as true.
std::vector<Keyscan::KeyUse> scan(const std::vector<std::string>& roots, bool& ok) {
    std::vector<Keyscan::KeyUse> uses;
    for (const std::string& file : Keyscan::SourceFiles(roots)) {
        std::string text;
        if (!ToolFiles::ReadFile(file, text)) {
            std::fprintf(stderr, "keyscan: %s: cannot read the file\n", file.c_str());
            ok = false;
            continue;
        }
        // The loop keeps the returned vector alive until it ends, and the non-const reference lets
        // each use be moved out of it.
        for (Keyscan::KeyUse& use : Keyscan::ScanSource(file, text))
            uses.push_back(std::move(use));
    }
    return uses;
}

// Prints every error found in the text, not just the first. `inventory` is replaced even when the
// result is false, so it may then be incomplete.
bool readInventory(const std::string& path, const char* origin, Keyscan::Inventory& inventory) {
    std::string text;
    if (!ToolFiles::ReadFile(path, text)) {
        std::fprintf(stderr, "keyscan: %s: cannot read the file\n", path.c_str());
        return false;
    }
    std::vector<std::string> errors;
    inventory = Keyscan::ReadInventory(text, origin, errors);
    for (const std::string& error : errors)
        std::fprintf(stderr, "keyscan: %s: %s\n", path.c_str(), error.c_str());
    return errors.empty();
}

// The inventory as `list` builds it, or false when a source is unreadable.
bool buildInventory(const Arguments& args, const std::vector<Keyscan::KeyUse>& uses, std::string& text) {
    Keyscan::Inventory listed;
    // at() throws when the option is absent, so callers must first check that both "list" and
    // "cards" were given, as list and lint do.
    if (!readInventory(args.options.at("list"), "list", listed))
        return false;
    std::string error;
    const std::string cards = args.options.at("cards");
    std::vector<std::string> civil = Keyscan::CatalogueIdentifiers(cards + "/CivilCards.yaml", error);
    std::vector<std::string> military = Keyscan::CatalogueIdentifiers(cards + "/MilitaryCards.yaml", error);
    if (!error.empty()) {
        std::fprintf(stderr, "keyscan: %s\n", error.c_str());
        return false;
    }
    text = Keyscan::FormatInventory(Keyscan::BuildInventory(uses, listed, civil, military));
    return true;
}

// The inventory goes to stdout and all messages to stderr, so redirected output holds nothing but
// the inventory.
int list(const Arguments& args) {
    if (!args.options.count("list") || !args.options.count("cards"))
        return usage();
    bool ok = true;
    std::vector<Keyscan::KeyUse> uses = scan(args.roots, ok);
    std::string text;
    // Nothing is written after a failed scan: the keys of the unreadable source would be absent
    // from the inventory.
    if (!ok || !buildInventory(args, uses, text))
        return 1;
    auto out = args.options.find("out");
    if (out == args.options.end()) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (!ToolFiles::WriteFileAtomically(out->second, text.data(), text.size())) {
        std::fprintf(stderr, "keyscan: %s: cannot write the file\n", out->second.c_str());
        return 1;
    }
    return 0;
}

// Carries on after most failures so that one run shows as much as possible. Findings about the
// tables gather in `report`; files that could not be read have already been printed on stderr and
// only clear `ok`.
int lint(const Arguments& args) {
    if (!args.options.count("tables") || !args.options.count("keys"))
        return usage();
    bool ok = true;
    std::vector<Keyscan::KeyUse> uses = scan(args.roots, ok);
    Keyscan::Inventory inventory;
    // The call stands left of && so that it runs even when the scan has already failed.
    ok = readInventory(args.options.at("keys"), "", inventory) && ok;
    std::vector<Keyscan::Table> tables = Keyscan::ReadTables(args.options.at("tables"));
    Keyscan::LintReport report = Keyscan::Lint(tables, uses, inventory);
    // The rebuild uses the sources scanned above, so the roots given to lint should be those given
    // to list; other roots can yield another inventory.
    if (args.options.count("list") && args.options.count("cards")) {
        std::string expected, written;
        if (!buildInventory(args, uses, expected) || !ToolFiles::ReadFile(args.options.at("keys"), written))
            ok = false;
        else if (expected != written)
            report.errors.push_back(args.options.at("keys") + " is out of date: rebuild it with keyscan list");
    }
    // The other languages: each table that exists must hold every English
    // key with the same slots; a language without any table is not shipped.
    std::set<std::string> languages;
    // The union of both sources: a built-in language without files still gets its "not shipped"
    // line, and a language found only as files in the folder is checked as well.
    for (const VURN::BuiltInLanguage& language : VURN::kBuiltInLanguages)
        languages.insert(language.code);
    for (const std::string& code : Keyscan::LanguagesIn(args.options.at("tables")))
        languages.insert(code);
    // English is the reference the others are compared with, so it must not be checked as a
    // translation, even if the built-in languages include it.
    languages.erase("EN");
    std::vector<std::string> shipped;
    for (const std::string& language : languages) {
        std::vector<Keyscan::Table> translated = Keyscan::ReadTables(args.options.at("tables"), language);
        size_t present = 0;
        for (const Keyscan::Table& table : translated)
            present += table.present ? 1 : 0;
        // Skips the check altogether, since LintTranslation would otherwise warn about each
        // missing table. A language with even one file goes through it.
        if (present == 0) {
            shipped.push_back(language + ": not shipped");
            continue;
        }
        Keyscan::LintReport own = Keyscan::LintTranslation(tables, translated, language, inventory);
        report.errors.insert(report.errors.end(), own.errors.begin(), own.errors.end());
        report.warnings.insert(report.warnings.end(), own.warnings.begin(), own.warnings.end());
        // With 3 of 13 files present and two faults this reads "DE: 3 of 13 tables, 2 errors". The
        // errors are those of this language alone, while the last line printed counts all of them.
        shipped.push_back(language + ": " + std::to_string(present) + " of " + std::to_string(translated.size()) +
                          " tables, " + std::to_string(own.errors.size()) + " errors");
    }
    for (const std::string& warning : report.warnings)
        std::printf("warning: %s\n", warning.c_str());
    for (const std::string& error : report.errors)
        std::printf("error: %s\n", error.c_str());
    for (const Keyscan::Table& table : tables)
        std::printf("%-20s %5zu keys\n", table.name.c_str(), table.texts.size());
    for (const std::string& line : shipped)
        std::printf("language %s\n", line.c_str());
    std::printf("%zu code uses, %zu inventory keys, %zu errors, %zu warnings\n", uses.size(), inventory.size(),
                report.errors.size(), report.warnings.size());
    // Both are needed: unreadable files are not among report.errors, yet must still give status 1.
    return ok && report.Passed() ? 0 : 1;
}

} // namespace

// The command is matched only after parsing, so an unknown command and a missing root both end in
// the usage text.
int main(int argc, char** argv) {
    Arguments args;
    if (!parse(argc, argv, args))
        return usage();
    if (args.command == "list")
        return list(args);
    if (args.command == "lint")
        return lint(args);
    return usage();
}
