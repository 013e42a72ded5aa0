/*
 * Checks that resource paths, text keys and component classes named in sources and layouts exist.
 * IndexRom lists the rom's files and the regions of its packs, while ReadInventory, EnglishKeys
 * and CollectComponentClasses gather the other known names. These must be complete before
 * CheckSource and CheckLayout run, since whatever they lack is reported. Paths are compared in
 * lower case throughout. Problems pile up in one shared Findings, which Print writes out at the
 * end.
 */
#include "ReslintChecks.h"

#include "BraskConfig.h"
#include "ToolFiles.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>
#include <sstream>

namespace Reslint {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::string text;
    ToolFiles::ReadFile(path.string(), text);
    return text;
}

std::string Place(const fs::path& file, int line) { return file.string() + ":" + std::to_string(line); }

// Lines count from 1: in "a\nb\nc", offset 4 has two breaks before it and gives 3. An offset past
// the end counts as the end.
int LineOf(const std::string& text, size_t offset) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(offset, text.size())), '\n'));
}

// The source text with comments blanked out (line breaks kept, so line
// numbers stay), string literals untouched.
std::string WithoutComments(const std::string& code) {
    std::string out = code;
    enum { Code, Line, Block, String, Char } state = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/')
                state = Line;
            else if (c == '/' && next == '*')
                state = Block;
            else if (c == '"')
                state = String;
            else if (c == '\'')
                state = Char;
            // Blanks the opening slash in the same step that finds it; the second character is
            // blanked by the new state on the next turn.
            if (state == Line || state == Block)
                out[i] = ' ';
            break;
        case Line:
            if (c == '\n')
                state = Code;
            else
                out[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                // Steps over the closing slash, which would otherwise be read as code and could
                // open a new comment with the character after it.
                ++i;
                state = Code;
            } else if (c != '\n')
                out[i] = ' ';
            break;
        case String:
        case Char:
            // An escaped character is skipped, so \" and \' do not close the literal. A bare line
            // break does close it, so a lone apostrophe, as in 1'000, affects no more than its own
            // line.
            if (c == '\\')
                ++i;
            else if ((state == String && c == '"') || (state == Char && c == '\'') || c == '\n')
                state = Code;
            break;
        }
    }
    return out;
}

// The lowered path is the key, so spellings that differ only in case share one entry and their
// places add up.
void Missing(Findings& findings, const std::string& path, const std::string& place) {
    findings.missingPaths[Lower(path)].push_back(place);
}

// The size of a PNG or JPEG picture from its header.
bool PictureSize(const fs::path& file, int& width, int& height) {
    int channels = 0;
    return stbi_info(file.string().c_str(), &width, &height, &channels) != 0;
}

// Checks the regions of one pack against the size of its page picture and adds their names to the
// index. Without a readable page none of its regions are indexed, so references to them will be
// reported as missing too.
void CheckPack(const fs::path& rom, const fs::path& pack, RomIndex& index, Findings& findings) {
    fs::path page = pack;
    int width = 0, height = 0;
    bool sized = false;
    // replace_extension changes page itself, so the .png is tried first and the .jpg only if that
    // is absent or unreadable. On success page names the picture that was measured.
    for (const char* type : {".png", ".jpg"})
        if (fs::exists(page.replace_extension(type)) && PictureSize(page, width, height)) {
            sized = true;
            break;
        }
    const std::string name = fs::relative(pack, rom).string();
    if (!sized) {
        findings.problems.push_back(name + ": no readable page picture beside it");
        return;
    }
    std::istringstream lines(ReadText(pack));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // "name x y w h [rot]"; the name may hold spaces.
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string word; in >> word;)
            words.push_back(word);
        // The fields are counted from the end because the name may take several words. "big tree
        // 10 20 30 40 rot" has 7 words, so numbers is 6, x is words[2] and the name is the first
        // two words.
        const bool rotated = !words.empty() && words.back() == "rot";
        const size_t numbers = words.size() - (rotated ? 1 : 0);
        // At least one word of name and four numbers are needed. Blank lines are skipped without a
        // report.
        if (numbers < 5) {
            if (!words.empty())
                findings.problems.push_back(Place(name, number) + ": malformed region line");
            continue;
        }
        const int x = std::atoi(words[numbers - 4].c_str()), y = std::atoi(words[numbers - 3].c_str());
        int w = std::atoi(words[numbers - 2].c_str()), h = std::atoi(words[numbers - 1].c_str());
        // A rotated region lies on its side in the page, so 30 x 40 takes up 40 x 30 there; the
        // bounds check needs the size as it lies.
        if (rotated)
            std::swap(w, h);
        std::string region = words[0];
        for (size_t i = 1; i + 4 < numbers; ++i)
            region += " " + words[i];
        // atoi gives 0 for text that is no number, so a bad width or height is caught here as
        // well.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height)
            findings.problems.push_back(Place(name, number) + ": region " + region + " lies outside its page (" +
                                        std::to_string(width) + " x " + std::to_string(height) + ")");
        // A region outside its page is still indexed, so it is reported once here and not again at
        // each use.
        index.regions.insert(Lower(region));
    }
}

// The whole value must match, in either case. CheckSource repeats this list of extensions in its
// own pattern, so a new type has to be added in both places.
bool IsResourcePath(const std::string& path) {
    static const std::regex type(".*\\.(png|jpg|pack|fnt|ttf|mp3|ogg|psd|yaml|json|html|xml)$", std::regex::icase);
    return std::regex_match(path, type);
}

// Declared ahead because CheckLayoutValue and CheckLayoutNode call each other to walk nested
// values.
void CheckLayoutNode(const Brask::Config& node, const std::string& text, const fs::path& file, const RomIndex& rom,
                     const std::set<std::string>& classes, const std::set<std::string>& keys, Findings& findings);

// Where a value first appears in the layout text, for the report.
std::string PlaceOfValue(const fs::path& file, const std::string& text, const std::string& value) {
    const size_t at = text.find(value);
    return Place(file, at == std::string::npos ? 0 : LineOf(text, at));
}

// Checks a scalar by its key, or by its extension when the key has no meaning here; maps and lists
// go back to CheckLayoutNode.
void CheckLayoutValue(const std::string& key, const Brask::Config& value, const std::string& text,
                      const fs::path& file, const RomIndex& rom, const std::set<std::string>& classes,
                      const std::set<std::string>& keys, Findings& findings) {
    if (!value.IsScalar()) {
        CheckLayoutNode(value, text, file, rom, classes, keys, findings);
        return;
    }
    const std::string s = value.AsString().c_str();
    if (key == "class_name" && !classes.count(s))
        findings.problems.push_back(PlaceOfValue(file, text, s) + ": unknown component class " + s);
    else if (key == "ltext" && !keys.count(s))
        findings.problems.push_back(PlaceOfValue(file, text, s) + ": missing text key " + s);
    else if (IsResourcePath(s)) {
        if (!IsSafePath(s))
            findings.problems.push_back(PlaceOfValue(file, text, s) + ": path leaves the rom tree: " + s);
        else if (!rom.Has(s))
            Missing(findings, s, PlaceOfValue(file, text, s));
    }
}

void CheckLayoutNode(const Brask::Config& node, const std::string& text, const fs::path& file, const RomIndex& rom,
                     const std::set<std::string>& classes, const std::set<std::string>& keys, Findings& findings) {
    if (node.IsMap()) {
        for (const auto& item : node.AsMap())
            CheckLayoutValue(item.first.c_str(), *item.second, text, file, rom, classes, keys, findings);
    } else if (node.IsSeq()) {
        // List items have no key, so the empty one leaves only the resource path check for them.
        for (const auto& item : node.AsSeq())
            CheckLayoutValue("", *item, text, file, rom, classes, keys, findings);
    }
}

} // namespace

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Accepts only relative paths with forward slashes. The colon test turns away drive letters and
// URLs. Only a whole ".." part counts: "a/../b.png" fails, "a..b/c.png" passes.
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos)
        return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "..")
            return false;
    return true;
}

// A pack region counts just like a file, so a path that names a picture inside a pack is found.
// The argument may be in any case; both sets hold lower case.
bool RomIndex::Has(const std::string& path) const {
    const std::string lower = Lower(path);
    return files.count(lower) || regions.count(lower);
}

RomIndex IndexRom(const fs::path& rom, Findings& findings) {
    RomIndex index;
    index.root = rom;
    std::vector<fs::path> packs;
    std::error_code failed;
    // With the error code, a root that cannot be opened gives an empty walk and one problem below,
    // not an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(rom, failed)) {
        if (!entry.is_regular_file())
            continue;
        // generic_string puts forward slashes in on every platform, which is how sources and
        // layouts write paths.
        index.files.insert(Lower(fs::relative(entry.path(), rom).generic_string()));
        if (entry.path().extension() == ".pack")
            packs.push_back(entry.path());
    }
    if (failed)
        findings.problems.push_back("cannot read the rom tree " + rom.string());
    // Directory order is unspecified; sorting keeps the order of the pack problems the same from
    // run to run.
    std::sort(packs.begin(), packs.end());
    for (const fs::path& pack : packs)
        CheckPack(rom, pack, index, findings);
    return index;
}

// Writes out the first brace group and calls itself for the text after it, so several groups
// multiply: "{a,b}_{1..2}.png" gives a_1, a_2, b_1 and b_2, each with .png. A pattern without a
// complete group comes back as it is.
std::vector<std::string> ExpandFamily(const std::string& pattern) {
    const size_t open = pattern.find('{');
    const size_t close = pattern.find('}', open);
    if (open == std::string::npos || close == std::string::npos)
        return {pattern};
    const std::string inside = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> choices;
    const size_t dots = inside.find("..");
    if (dots != std::string::npos) {
        const int first = std::atoi(inside.substr(0, dots).c_str()), last = std::atoi(inside.substr(dots + 2).c_str());
        // At most 1000 numbers come from one range, and none if the last is below the first, in
        // which case the whole pattern yields no path. Numbers carry no leading zeros.
        for (int i = first; i <= last && i - first < 1000; ++i)
            choices.push_back(std::to_string(i));
    } else {
        std::istringstream in(inside);
        for (std::string choice; std::getline(in, choice, ',');)
            choices.push_back(choice);
    }
    std::vector<std::string> out;
    for (const std::string& choice : choices)
        for (const std::string& rest : ExpandFamily(pattern.substr(close + 1)))
            out.push_back(pattern.substr(0, open) + choice + rest);
    return out;
}

// Returns false only if the file cannot be read. Bad lines are reported and skipped, and the rest
// is still taken.
bool ReadInventory(const fs::path& file, Inventory& inventory, Findings& findings) {
    std::string text;
    if (!ToolFiles::ReadFile(file.string(), text)) {
        findings.problems.push_back("cannot read the inventory " + file.string());
        return false;
    }
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // With no # in the line, find gives npos and substr keeps all of it.
        line = line.substr(0, line.find('#'));
        std::vector<std::string> words;
        // A path holding spaces is written in double quotes.
        const size_t start = line.find_first_not_of(" \t");
        size_t rest = 0;
        if (start != std::string::npos && line[start] == '"') {
            // An unclosed quote takes the rest of the line as the path, leaving one word, which
            // the count of four below then reports.
            rest = line.find('"', start + 1);
            words.push_back(line.substr(start + 1, rest == std::string::npos ? std::string::npos : rest - start - 1));
            rest = rest == std::string::npos ? line.size() : rest + 1;
        }
        // For an unquoted path rest is still 0, so the whole line is split here.
        std::istringstream in(line.substr(rest));
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        const std::string place = Place(file, number);
        if (words.size() != 4) {
            findings.problems.push_back(place + ": expected \"PATH KIND OWNER GENERATOR\"");
            continue;
        }
        for (const std::string& path : ExpandFamily(words[0])) {
            if (!IsSafePath(path))
                findings.problems.push_back(place + ": path leaves the rom tree: " + path);
            else if (words[1] == "runtime")
                inventory.runtime.insert(Lower(path));
            else
                inventory.entries.emplace_back(Lower(path), place);
        }
    }
    return true;
}

std::set<std::string> EnglishKeys(const fs::path& folder, Findings& findings) {
    std::set<std::string> keys;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        const std::string name = entry.path().filename().string();
        // The length test comes first because name.size() - 7 would wrap around for a shorter
        // name.
        if (name.size() < 7 || name.compare(name.size() - 7, 7, "EN.yaml") != 0)
            continue;
        // The credits page is a list of categories and people, not a table of keys.
        if (name.rfind("credits_", 0) == 0)
            continue;
        const std::string yaml = ReadText(entry.path());
        Brask::Ptr<Brask::Config> table = Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
        if (!table || !table->IsMap()) {
            findings.problems.push_back("unreadable string table " + name);
            continue;
        }
        // The keys of all tables go into one set, so a key counts as known whichever table holds
        // it.
        for (const auto& item : table->AsMap())
            keys.insert(item.first.c_str());
    }
    if (failed)
        findings.problems.push_back("cannot read the string tables in " + folder.string());
    return keys;
}

// Takes the first string of each registration call, with or without an opening brace before it.
// Names are added to the caller's set, so it can be filled from one file after another.
void CollectComponentClasses(const fs::path& file, std::set<std::string>& classes) {
    static const std::regex registration("Register\\w*Component\\w*\\(\\s*\\{?\\s*\"(\\w+)\"");
    const std::string code = ReadText(file);
    for (std::sregex_iterator it(code.begin(), code.end(), registration), end; it != end; ++it)
        classes.insert((*it)[1]);
}

std::vector<fs::path> SourceFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code failed;
    // Both the opening and each step report through the error code. The first failure ends the
    // walk, and the files found until then are returned without a report.
    for (auto it = fs::recursive_directory_iterator(folder, failed); !failed && it != fs::recursive_directory_iterator();
         it.increment(failed)) {
        if (it->is_directory() && it->path().filename() == "tests") {
            // Must be called before the iterator advances, or the walk would enter the tests
            // folder.
            it.disable_recursion_pending();
            continue;
        }
        const std::string type = it->path().extension().string();
        if (type == ".cpp" || type == ".h")
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void CheckSource(const fs::path& file, const RomIndex& rom, const Inventory& inventory,
                 const std::set<std::string>& keys, Findings& findings) {
    // Quotes, backslashes and line breaks are excluded, so a match stays within one plain literal.
    static const std::regex literal("\"([^\"\\\\\\n]+\\.(png|jpg|pack|fnt|ttf|mp3|ogg|psd|yaml|json|html|xml))\"",
                                    std::regex::icase);
    static const std::regex textKey("GetText\\(\\s*\"([^\"\\\\\\n]+)\"\\s*\\)");
    // Both iterators below refer to this string, so it must be a named variable that outlives
    // them. Blanking keeps its length, so match offsets still give the right line.
    const std::string code = WithoutComments(ReadText(file));
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
        std::string path = (*it)[1];
        if (path.rfind("rom://", 0) == 0)
            path = path.substr(6);
        // Another drive, a URL's path, a name without a folder (a piece the
        // code joins to a folder or a prefix), or a name made at run time:
        // the inventory writes those families out.
        if (path.find("://") != std::string::npos || path.front() == '/' ||
            path.find('/') == std::string::npos || path.find_first_of("%<>*") != std::string::npos)
            continue;
        if (!IsSafePath(path))
            findings.problems.push_back(Place(file, LineOf(code, size_t(it->position()))) +
                                        ": path leaves the rom tree: " + path);
        else if (!rom.Has(path) && !inventory.runtime.count(Lower(path)))
            Missing(findings, path, Place(file, LineOf(code, size_t(it->position()))));
    }
    // Only calls whose sole argument is one literal match; a key built from pieces is passed over.
    for (std::sregex_iterator it(code.begin(), code.end(), textKey), end; it != end; ++it)
        if (!keys.count((*it)[1]))
            findings.problems.push_back(Place(file, LineOf(code, size_t(it->position()))) + ": missing text key " +
                                        std::string((*it)[1]));
}

void CheckLayout(const fs::path& file, const RomIndex& rom, const std::set<std::string>& classes,
                 const std::set<std::string>& keys, Findings& findings) {
    // The raw text goes along with the parsed tree because PlaceOfValue finds line numbers by
    // searching it.
    const std::string text = ReadText(file);
    Brask::Ptr<Brask::Config> layout = Brask::Config::LoadFromYamlString(text.c_str(), (int)text.size());
    if (!layout) {
        findings.problems.push_back(file.string() + ": unreadable layout");
        return;
    }
    CheckLayoutNode(*layout, text, file, rom, classes, keys, findings);
}

void Print(const Findings& findings) {
    std::string group;
    for (const auto& [path, places] : findings.missingPaths) {
        // The heading is printed when the top folder changes, so paths of one folder must follow
        // one another in missingPaths. A path without a slash serves as its own heading.
        const std::string top = path.substr(0, path.find('/'));
        if (top != group) {
            group = top;
            std::printf("missing under %s/:\n", group.c_str());
        }
        std::printf("  missing file %s\n", path.c_str());
        for (const std::string& place : places)
            std::printf("    named at %s\n", place.c_str());
    }
    for (const std::string& problem : findings.problems)
        std::printf("%s\n", problem.c_str());
}

} // namespace Reslint
