#include "KeyscanSources.h"

#include "ToolFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace Keyscan {

const char* const kAnyTable = "*";

namespace {

// Calls whose first literal argument is a key, with the table they read;
// kAnyTable where the table comes from the object the call is made on.
struct CallTable {
    const char* name;
    const char* table;
};

const CallTable kCalls[] = {
    {"GameText", "gameStrings"}, {"gameText", "gameStrings"},   {"GetGText", "gameStrings"},
    {"BuildText", "gameStrings"}, {"commonText", "common"},     {"Msg", kAnyTable},
    {"GetText", kAnyTable},       {"Text", kAnyTable},          {"SetTextIdentifier", kAnyTable},
    {"AddLine", kAnyTable},       {"AddHint", kAnyTable},       {"SetInfo", kAnyTable},
    {"ReplaceLine", kAnyTable},   {"LastItemWaitsWithHint", kAnyTable},
    {"LobbyStringsText", "lobbyStrings"}, {"CommonStringsText", "common"},
};

// Receivers that tell the table of a Msg or GetText call made on them.
const CallTable kReceivers[] = {
    {"GetGTexts()", "gameStrings"}, {"GetCommonTexts()", "common"}, {"GetTTexts()", "tutorialStrings"},
    {"GetChTexts()", "challengeStrings"}, {"tips", "tooltips"},
};

const char* const kTables[] = {
    "common",      "gameStrings", "tutorialStrings", "challengeStrings", "challengeStringsExp",
    "challengeStringsMix", "achievementsStrings", "civNames", "milNames", "civTexts", "milTexts",
    "lobbyStrings", "tooltips",
};

bool isIdentifierChar(char c) {
    return std::isalnum((unsigned char)c) || c == '_';
}

bool isTableName(const std::string& text) {
    for (const char* table : kTables)
        if (text == table)
            return true;
    return false;
}

// A key is one word of letters, digits and "-_+."; a text ending in "-" or
// "_" is the prefix of a computed key, not a key.
bool looksLikeKey(const std::string& text) {
    if (text.empty() || text.back() == '-' || text.back() == '_')
        return false;
    for (char c : text)
        if (!std::isalnum((unsigned char)c) && !std::strchr("-_+.", c))
            return false;
    return true;
}

// The index just past the string literal that starts at `at` (a quote).
size_t skipLiteral(const std::string& s, size_t at) {
    char quote = s[at];
    size_t i = at + 1;
    while (i < s.size() && s[i] != quote) {
        if (s[i] == '\\')
            ++i;
        ++i;
    }
    return std::min(i + 1, s.size());
}

// The top-level arguments of the call whose "(" is at `open`, each trimmed.
std::vector<std::string> callArguments(const std::string& s, size_t open) {
    std::vector<std::string> args;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            i = skipLiteral(s, i) - 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                args.push_back(s.substr(start, i - start));
                break;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    for (std::string& arg : args) {
        size_t first = arg.find_first_not_of(" \t\r\n");
        size_t last = arg.find_last_not_of(" \t\r\n");
        arg = first == std::string::npos ? std::string() : arg.substr(first, last - first + 1);
    }
    return args;
}

// The text of an argument that is one plain string literal, possibly
// wrapped in String(...) or Brask::String(...).
bool literalArgument(std::string arg, std::string& text) {
    for (const char* wrapper : {"Brask::String(", "String("})
        if (arg.rfind(wrapper, 0) == 0 && arg.back() == ')')
            arg = arg.substr(std::strlen(wrapper), arg.size() - std::strlen(wrapper) - 1);
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"')
        return false;
    text = arg.substr(1, arg.size() - 2);
    return text.find('"') == std::string::npos && text.find('\\') == std::string::npos;
}

// The table of a Msg/GetText call from the expression it is made on.
std::string receiverTable(const std::string& s, size_t nameStart) {
    size_t lineStart = s.rfind('\n', nameStart);
    std::string before = s.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                  nameStart - (lineStart == std::string::npos ? 0 : lineStart + 1));
    for (const char* op : {"->", "."})
        if (before.size() >= std::strlen(op) && before.compare(before.size() - std::strlen(op), std::strlen(op), op) == 0) {
            before.resize(before.size() - std::strlen(op));
            break;
        }
    for (const CallTable& r : kReceivers) {
        size_t n = std::strlen(r.name);
        if (before.size() >= n && before.compare(before.size() - n, n, r.name) == 0 &&
            (before.size() == n || !isIdentifierChar(before[before.size() - n - 1]) || r.name[n - 1] == ')'))
            return r.table;
    }
    static const char kByName[] = "GetStringManager(\"";
    size_t at = before.rfind(kByName);
    if (at != std::string::npos && before.size() >= 2 && before.compare(before.size() - 2, 2, "\")") == 0) {
        std::string name = before.substr(at + std::strlen(kByName), before.size() - 2 - at - std::strlen(kByName));
        if (isTableName(name))
            return name;
    }
    return kAnyTable;
}

} // namespace

std::string StripComments(const std::string& source) {
    std::string out(source);
    size_t i = 0;
    while (i < out.size()) {
        char c = out[i];
        if (c == '"' || c == '\'') {
            i = skipLiteral(out, i);
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            size_t end = out.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
            for (; i < end; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<KeyUse> ScanSource(const std::string& file, const std::string& source) {
    const std::string s = StripComments(source);
    std::vector<KeyUse> uses;
    auto lineOf = [&](size_t at) { return 1 + (int)std::count(s.begin(), s.begin() + (long)at, '\n'); };
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            i = skipLiteral(s, i) - 1;
            continue;
        }
        if (!isIdentifierChar(s[i]) || (i > 0 && isIdentifierChar(s[i - 1])))
            continue;
        size_t end = i;
        while (end < s.size() && isIdentifierChar(s[end]))
            ++end;
        const std::string name = s.substr(i, end - i);
        size_t open = end;
        while (open < s.size() && (s[open] == ' ' || s[open] == '\t'))
            ++open;
        const CallTable* call = nullptr;
        for (const CallTable& c : kCalls)
            if (name == c.name)
                call = &c;
        if (!call || open >= s.size() || s[open] != '(') {
            i = end - 1;
            continue;
        }
        std::vector<std::string> args = callArguments(s, open);
        std::string first, second;
        std::string table = call->table;
        std::string key;
        if (args.size() >= 2 && literalArgument(args[0], first) && isTableName(first) &&
            literalArgument(args[1], second)) {
            table = first;
            key = second;
        } else if (!args.empty() && literalArgument(args[0], first)) {
            key = first;
            if (table == kAnyTable && (name == "Msg" || name == "GetText"))
                table = receiverTable(s, i);
        }
        if (looksLikeKey(key) && !isTableName(key))
            uses.push_back({table, key, file, lineOf(i)});
        i = end - 1;
    }
    return uses;
}

std::vector<std::string> SourceFiles(const std::vector<std::string>& roots) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    auto isSource = [](const fs::path& p) {
        const std::string ext = p.extension().string();
        return ext == ".cpp" || ext == ".h" || ext == ".inc";
    };
    for (const std::string& root : roots) {
        std::error_code error;
        if (fs::is_regular_file(root, error)) {
            files.push_back(root);
            continue;
        }
        fs::recursive_directory_iterator it(root, error), last;
        for (; !error && it != last; it.increment(error)) {
            if (it->is_directory() && it->path().filename() == "tests") {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && isSource(it->path()))
                files.push_back(it->path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Keyscan
