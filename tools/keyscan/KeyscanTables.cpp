/*
 * Loads YAML string tables into Table values and finds which language codes a folder has files
 * for. ReadTable fetches the text of one file and passes it to a FlatMappingReader, which pulls
 * libyaml events one by one and writes straight into the Table it refers to. A fault lands in
 * Table::error, and the pairs stored before it stay in texts, so callers must look at error before
 * they rely on the contents. ReadTables and LanguagesIn both build on kTextTables and FileStemOf,
 * which keeps the file names they expect the same.
 */
#include "KeyscanTables.h"

#include "ToolFiles.h"
#include "VURNTextTables.h"

#include <yaml.h>

#include <filesystem>
#include <set>

namespace Keyscan {

namespace {

// Walks the event stream of a document that must be one flat mapping of
// scalars; anything else is an error naming the line.
class FlatMappingReader {
public:
    explicit FlatMappingReader(Table& table) : table(table) {}

    void Read(const std::string& text) {
        yaml_parser_t parser;
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        bool done = false;
        // Take reports a fault only by setting table.error, so this test is what stops the parse
        // at the first one.
        while (!done && table.error.empty()) {
            yaml_event_t event;
            if (!yaml_parser_parse(&parser, &event)) {
                table.error = "YAML error at line " + std::to_string(parser.problem_mark.line + 1) + ": " +
                              (parser.problem ? parser.problem : "unknown");
                break;
            }
            // The type has to be read before yaml_event_delete below, which clears the event.
            done = event.type == YAML_STREAM_END_EVENT;
            Take(event);
            yaml_event_delete(&event);
        }
        yaml_parser_delete(&parser);
    }

private:
    void Take(const yaml_event_t& event) {
        const int line = (int)event.start_mark.line + 1;
        switch (event.type) {
        case YAML_MAPPING_START_EVENT:
            // The outer mapping brings depth to 1; a mapping inside it, as key or as value, makes
            // it 2 and is refused.
            if (++depth > 1)
                table.error = "line " + std::to_string(line) + ": a text must be a plain value, not a mapping";
            break;
        case YAML_MAPPING_END_EVENT:
            --depth;
            break;
        case YAML_SEQUENCE_START_EVENT:
            table.error = "line " + std::to_string(line) + ": a table holds no lists";
            break;
        case YAML_ALIAS_EVENT:
            table.error = "line " + std::to_string(line) + ": a table holds no aliases";
            break;
        case YAML_SCALAR_EVENT: {
            std::string value(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
            // Only depth 0 gets here, as with a file that is one bare word: depth 2 has already
            // ended the loop.
            if (depth != 1) {
                table.error = "line " + std::to_string(line) + ": the file is not a mapping of keys to texts";
            } else if (!haveKey) {
                key = value;
                haveKey = true;
            } else {
                // emplace leaves an existing entry alone, so texts keeps the first text, and a key
                // found three times is listed twice in duplicates.
                if (!table.texts.emplace(key, value).second)
                    table.duplicates.push_back(key);
                key.clear();
                haveKey = false;
            }
            break;
        }
        default:
            break;
        }
    }

    Table& table;
    int depth = 0;
    std::string key;
    bool haveKey = false;
};

} // namespace

Table ReadTable(const std::string& name, const std::string& path) {
    Table table;
    table.name = name;
    table.path = path;
    std::string text;
    if (!ToolFiles::ReadFile(path, text)) {
        table.error = "cannot read the file";
        // Tells a missing file from one that exists but cannot be read; the latter keeps `present`
        // true.
        table.present = std::filesystem::exists(path);
        return table;
    }
    FlatMappingReader(table).Read(text);
    return table;
}

std::vector<Table> ReadTables(const std::string& folder, const std::string& language) {
    std::vector<Table> tables;
    // Unreadable files get an entry too, so an index means the same table in each language.
    for (const VURN::TextTable& entry : VURN::kTextTables)
        tables.push_back(ReadTable(entry.name, folder + "/" + VURN::FileStemOf(entry) + language + ".yaml"));
    return tables;
}

std::vector<std::string> LanguagesIn(const std::string& folder) {
    std::set<std::string> codes;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty result instead of
    // an exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        for (const VURN::TextTable& entry : VURN::kTextTables) {
            const std::string stem = VURN::FileStemOf(entry);
            // The length test comes first: it guarantees a code of at least one character and
            // keeps the subtraction below from wrapping around.
            if (name.size() <= stem.size() + 5 || name.rfind(stem, 0) != 0 ||
                name.compare(name.size() - 5, 5, ".yaml") != 0)
                continue;
            // A code of capitals, as "DE" or "ZH-HK"; the stems of the
            // expansion tables ("challenges_strings_exp_") are longer
            // than the base one's, so lower case never counts.
            const std::string code = name.substr(stem.size(), name.size() - stem.size() - 5);
            bool capitals = true;
            for (char c : code)
                capitals = capitals && ((c >= 'A' && c <= 'Z') || c == '-');
            if (capitals && code != "EN")
                codes.insert(code);
        }
    }
    return {codes.begin(), codes.end()};
}

} // namespace Keyscan
