// Finds the text keys that source files name literally: the first string
// argument of the string-table calls, with the table the call reads from:
// the one it names, the one its holder or helper is set from in the same
// source, or the one kHelperTables gives; kAnyTable when none tells.
#pragma once

#include <string>
#include <vector>

namespace Keyscan {

// The table name of a lookup whose table the scanner cannot tell.
extern const char* const kAnyTable;

struct KeyUse {
    std::string table;
    std::string key;
    std::string file;
    int line = 0;
};

// The source with its comments blanked out (line breaks and string
// literals kept), so examples in comments are not taken for calls.
std::string StripComments(const std::string& source);

// Every literal key named in one source text; `file` is only recorded.
std::vector<KeyUse> ScanSource(const std::string& file, const std::string& source);

// Every .cpp, .h and .inc file under the roots (a root may be one file),
// skipping folders named "tests"; files in a fixed order.
std::vector<std::string> SourceFiles(const std::vector<std::string>& roots);

} // namespace Keyscan
