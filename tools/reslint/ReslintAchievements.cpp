/*
 * Compares achievement names and pictures across source code, definitions and the rom tree by
 * matching text, without parsing C++ or YAML. AchievementNames collects the defined names, which
 * CheckAchievementNames then needs to judge the literals in each source file.
 * CheckAchievementImages reads the definitions again and looks the pictures up in an index built
 * beforehand. Results are added to the caller's Findings.
 */
#include "ReslintAchievements.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace Reslint {

namespace {

// The text with comments blanked out, newlines kept so lines still count.
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    bool inString = false;
    for (size_t i = 0; i < out.size(); ++i) {
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (out[i] == '\\')
                ++i;
            else if (out[i] == '"')
                inString = false;
            continue;
        }
        if (out[i] == '"') {
            inString = true;
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            // Characters are overwritten, not removed, so offsets stay those of the file.
            for (; i < out.size() && out.compare(i, 2, "*/") != 0; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
            if (i + 1 < out.size())
                out[i] = out[i + 1] = ' ';
            ++i;
        }
    }
    return out;
}

} // namespace

std::set<std::string> AchievementNames(const fs::path& definitions, Findings& findings) {
    std::set<std::string> names;
    std::ifstream in(definitions);
    if (!in) {
        findings.problems.push_back("cannot read the achievement definitions " + definitions.string());
        return names;
    }
    // Matches only list items at the start of a line with name as their first key: "- {name:
    // first_win}" gives first_win.
    static const std::regex entry(R"(^-\s*\{?\s*name:\s*([A-Za-z0-9_]+))");
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, entry))
            names.insert(match[1].str());
    if (names.empty())
        findings.problems.push_back("no achievement is defined in " + definitions.string());
    return names;
}

void CheckAchievementNames(const fs::path& file, const std::set<std::string>& names, Findings& findings) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = WithoutComments(buffer.str());
    // The part before the literal excludes quotes, semicolons and braces, so the match cannot run
    // past the first string or into another statement. It may span lines.
    static const std::regex call(R"re(\b(\w*chiev\w*|attempt)\s*\(([^;"{}]*)"([a-z0-9_]*)")re");
    static const std::regex shape(R"([a-z0-9]+(_[a-z0-9]+)+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        const bool triplet = (*it)[1].str().find("Triplet") != std::string::npos;
        const std::string name = (triplet ? "triplet_" : "") + (*it)[3].str();
        // "gold" has no underscore and is passed over, but from a Triplet function it becomes
        // "triplet_gold" and is looked up.
        if (!std::regex_match(name, shape) || names.count(name))
            continue;
        // Counts up to the literal itself, which may stand lines below the function name.
        const long line = 1 + long(std::count(text.begin(), text.begin() + it->position(3), '\n'));
        findings.problems.push_back("achievement " + name + " is not defined (" + file.string() + ":" +
                                    std::to_string(line) + ")");
    }
}

void CheckAchievementImages(const fs::path& definitions, const RomIndex& index, Findings& findings) {
    std::ifstream in(definitions);
    static const std::regex image(R"(\b(pre|post)Image:\s*([^\s,}]+))");
    std::string line;
    std::smatch match;
    for (long number = 1; std::getline(in, line); ++number)
        if (std::regex_search(line, match, image)) {
            // Lowered here because the path is also the key in missingPaths, not just the lookup
            // text.
            const std::string path = Lower("achievements/images/" + match[2].str());
            if (!index.Has(path))
                findings.missingPaths[path].push_back(definitions.string() + ":" + std::to_string(number));
        }
}

} // namespace Reslint
