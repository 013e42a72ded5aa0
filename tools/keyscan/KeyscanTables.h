// The English string tables as the lint sees them: every key with its
// text, and the keys a file holds more than once (the program's loader
// silently keeps the last one).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Keyscan {

struct Table {
    std::string name;
    std::string path;
    std::map<std::string, std::string> texts;
    std::vector<std::string> duplicates;
    // Empty when the file was read as a flat mapping of texts.
    std::string error;
    // False when the file is not there at all.
    bool present = true;
};

// Reads one table file: a YAML mapping from key to text.
Table ReadTable(const std::string& name, const std::string& path);

// Reads the game's thirteen tables in one language ("EN", "DE") from a
// folder in the order the game looks the names up; a missing file is an
// error that also clears `present`.
std::vector<Table> ReadTables(const std::string& folder, const std::string& language = "EN");

// The codes of the languages other than English that the folder holds at
// least one table file of, sorted.
std::vector<std::string> LanguagesIn(const std::string& folder);

} // namespace Keyscan
