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

// Calls that answer one table: what a variable holding a table is set from.
const CallTable kTableGetters[] = {
    {"GetGTexts()", "gameStrings"}, {"GetCommonTexts()", "common"}, {"GetTTexts()", "tutorialStrings"},
    {"GetChTexts()", "challengeStrings"}, {"GS()", "gameStrings"}, {"CommonTexts()", "common"},
    {"GameTexts()", "gameStrings"},
};
// Getters that take the table's name as their one literal argument.
const char* const kNamedGetters[] = {"GetStringManager(\"", "LobbyTable(\"", "Texts(\""};

// Helpers and table holders whose table the call site does not show,
// because the table is chosen where the helper is defined or where its
// holder is set up: a path part, the call, its receiver ("" none, "*"
// any) and the table the running game gives it.
struct HelperTable {
    const char* path;
    const char* call;
    const char* receiver;
    const char* table;
};

const HelperTable kHelperTables[] = {
    // The friend panel, its chat window and the user statuses it shows read
    // the panel's table, which the game sets to "common".
    {"framework/social/", "*", "*", "common"},
    // The bug report window is given the game's common table.
    {"framework/views/QORBugReportWindow", "Msg", "strings", "common"},
    // A count-down reads the lobby table it fetched into `table`.
    {"framework/widgets/QORCountDownTimer", "Msg", "strings", "lobbyStrings"},
    // The tutorial's lines and hints (TutorialTools::FormatText).
    {"game/tutorial/", "*", "*", "tutorialStrings"},
    // MenuParts::Text and EventEffects::Text read the game texts.
    {"game/ui/VURNActionMenu", "Text", "*", "gameStrings"},
    {"game/session/VURNEvent", "Text", "*", "gameStrings"},
    // VURN::BaseScene sets `strings` to the common table; the settings
    // scene its `texts`, which its Text reads in every file of the scene;
    // LangPopup::Text reads the common table.
    {"game/menus/", "*", "strings", "common"},
    {"game/menus/VURNProfileScene", "Text", "", "common"},
    {"game/menus/VURNSettingsScene", "*", "texts", "common"},
    {"game/menus/VURNSettingsScene", "Text", "", "common"},
    {"game/menus/VURNLang", "Text", "LangPopup", "common"},
    // The profile window's settings carry the common table.
    {"", "Msg", "commonTexts", "common"},
    // VURN::ConfirmDialog shows a text of the common table.
    {"", "SetTextIdentifier", "*", "common"},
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

// The table a text names through one of the getters, or "" when it names
// none.
std::string tableInExpression(const std::string& text) {
    size_t best = std::string::npos;
    std::string table;
    for (const CallTable& getter : kTableGetters) {
        size_t at = text.find(getter.name);
        while (at != std::string::npos && at > 0 && isIdentifierChar(text[at - 1]))
            at = text.find(getter.name, at + 1);
        if (at < best) {
            best = at;
            table = getter.table;
        }
    }
    for (const char* getter : kNamedGetters) {
        size_t at = text.find(getter);
        if (at == std::string::npos || at >= best)
            continue;
        size_t from = at + std::strlen(getter);
        size_t to = text.find('"', from);
        if (to != std::string::npos && isTableName(text.substr(from, to - from))) {
            best = at;
            table = text.substr(from, to - from);
        }
    }
    return table;
}

bool isWholeIdentifierAt(const std::string& s, size_t at, size_t length) {
    return (at == 0 || !isIdentifierChar(s[at - 1])) && (at + length >= s.size() || !isIdentifierChar(s[at + length]));
}

// The table a variable or member named `name` is set from in this source:
// `name = <getter>`, `name(<getter>)` or `name{<getter>}`, the setting
// nearest before `before` first, else any later one; one step through
// another variable (`strings = table.get()`). "" when none is found.
std::string variableTable(const std::string& s, const std::string& name, size_t before, int depth = 0) {
    if (name.empty() || depth > 2)
        return "";
    std::string found, later;
    for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + 1)) {
        if (!isWholeIdentifierAt(s, at, name.size()))
            continue;
        size_t i = at + name.size();
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        if (i >= s.size())
            break;
        std::string rhs;
        if (s[i] == '=' && (i + 1 >= s.size() || s[i + 1] != '=')) {
            size_t end = s.find_first_of(";\n", i);
            rhs = s.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        } else if (s[i] == '(' || s[i] == '{') {
            std::vector<std::string> args = callArguments(s, i);
            if (args.size() == 1)
                rhs = args[0];
        } else {
            continue;
        }
        std::string table = tableInExpression(rhs);
        if (table.empty()) {
            // Another holder: `table.get()`, `table` or `*table`.
            std::string other = rhs;
            size_t first = other.find_first_not_of(" \t*&");
            other = first == std::string::npos ? "" : other.substr(first);
            size_t stop = 0;
            while (stop < other.size() && isIdentifierChar(other[stop]))
                ++stop;
            const std::string rest = other.substr(stop);
            if (stop > 0 && other.substr(0, stop) != name &&
                (rest.find_first_not_of(" \t") == std::string::npos || rest.rfind(".get()", 0) == 0))
                table = variableTable(s, other.substr(0, stop), at, depth + 1);
        }
        if (table.empty())
            continue;
        if (at < before)
            found = table;
        else if (later.empty())
            later = table;
    }
    return found.empty() ? later : found;
}

// The receiver of the call whose name starts at `nameStart`: the
// identifier before "->", "." or "::", or a receiver of kReceivers
// (kept whole, e.g. "GetGTexts()"); "" for a call without one.
std::string receiverOf(const std::string& s, size_t nameStart) {
    size_t lineStart = s.rfind('\n', nameStart);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::string before = s.substr(lineStart, nameStart - lineStart);
    bool qualified = false;
    for (const char* op : {"->", ".", "::"})
        if (before.size() >= std::strlen(op) &&
            before.compare(before.size() - std::strlen(op), std::strlen(op), op) == 0) {
            before.resize(before.size() - std::strlen(op));
            qualified = true;
            break;
        }
    if (!qualified)
        return "";
    for (const CallTable& r : kReceivers) {
        size_t n = std::strlen(r.name);
        if (before.size() >= n && before.compare(before.size() - n, n, r.name) == 0 &&
            (before.size() == n || !isIdentifierChar(before[before.size() - n - 1]) || r.name[n - 1] == ')'))
            return r.name;
    }
    static const char kByName[] = "GetStringManager(\"";
    size_t at = before.rfind(kByName);
    if (at != std::string::npos && before.size() >= 2 && before.compare(before.size() - 2, 2, "\")") == 0)
        return before.substr(at);
    size_t end = before.size();
    size_t begin = end;
    while (begin > 0 && isIdentifierChar(before[begin - 1]))
        --begin;
    return before.substr(begin, end - begin);
}

// The table of the helper `name` defined in this source (`Class::name(...)
// ... {` or a free `name(...) {`), from the first table lookup in its body;
// when its receiver is set elsewhere, that receiver goes to `inner`.
std::string helperTable(const std::string& s, const std::string& name, std::string& inner) {
    for (size_t at = s.find(name + "("); at != std::string::npos; at = s.find(name + "(", at + 1)) {
        if (!isWholeIdentifierAt(s, at, name.size()))
            continue;
        size_t open = at + name.size();
        int depth = 0;
        size_t close = open;
        for (; close < s.size(); ++close) {
            if (s[close] == '(')
                ++depth;
            else if (s[close] == ')' && --depth == 0)
                break;
        }
        size_t body = s.find_first_not_of(" \t\n", close + 1);
        if (body != std::string::npos && s.compare(body, 5, "const") == 0)
            body = s.find_first_not_of(" \t\n", body + 5);
        if (body == std::string::npos || s[body] != '{')
            continue;
        size_t end = body;
        depth = 0;
        for (; end < s.size(); ++end) {
            if (s[end] == '{')
                ++depth;
            else if (s[end] == '}' && --depth == 0)
                break;
        }
        const std::string text = s.substr(body, end - body);
        std::string table = tableInExpression(text);
        for (const char* call : {"->Msg(", "->GetText(", ".Msg(", ".GetText("}) {
            size_t c = text.find(call);
            if (c == std::string::npos || !table.empty())
                continue;
            std::string receiver = receiverOf(text, c + (call[0] == '-' ? 2 : 1));
            table = variableTable(s, receiver, body + c);
            if (table.empty() && inner.empty())
                inner = receiver;
        }
        if (!table.empty())
            return table;
    }
    return "";
}

// The table of a call that does not name one: what its receiver is set
// from, the helper it calls as defined in this source, or the helper
// tables; kAnyTable when none tells.
std::string lookupTable(const std::string& file, const std::string& s, const std::string& call, size_t nameStart) {
    std::string receiver = receiverOf(s, nameStart);
    for (const CallTable& r : kReceivers)
        if (receiver == r.name)
            return r.table;
    std::string table = tableInExpression(receiver);
    const bool lookup = call == "Msg" || call == "GetText";
    if (table.empty() && lookup && !receiver.empty())
        table = variableTable(s, receiver, nameStart);
    std::string inner;
    if (table.empty() && !lookup && receiver.empty())
        table = helperTable(s, call, inner);
    if (!table.empty())
        return table;
    if (!inner.empty())
        receiver = inner; // the helper's own holder decides
    std::string path = file;
    std::replace(path.begin(), path.end(), '\\', '/');
    for (const HelperTable& helper : kHelperTables) {
        if (path.find(helper.path) == std::string::npos)
            continue;
        if (std::strcmp(helper.call, "*") != 0 && call != helper.call)
            continue;
        if (std::strcmp(helper.receiver, "*") != 0 && receiver != helper.receiver)
            continue;
        return helper.table;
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
            if (table == kAnyTable)
                table = lookupTable(file, s, name, i);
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
