// reslint: fails when source code names a resource the program's data
// lacks, so that a player never meets a missing picture or a raw text key.
//
//   reslint ROM_DIR STRINGS_DIR SOURCE_DIR...
//
// Every string literal in the C++ files of the source folders that ends in
// a resource file type (.png .jpg .pack .fnt .ttf .mp3 .ogg .psd .yaml)
// must name a file of the rom tree (paths fold to lower case, as the
// program's lookups do); every key in GetText("key") must be a key of one
// of the English string tables (*EN.yaml) in STRINGS_DIR. Prints one line
// per missing item and exits with 1 when there is any.
#include "BraskConfig.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return text;
}

// The keys of every English table.
std::set<std::string> EnglishKeys(const fs::path& folder, int& problems) {
    std::set<std::string> keys;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 7 || name.compare(name.size() - 7, 7, "EN.yaml") != 0)
            continue;
        const std::string yaml = ReadText(entry.path());
        Brask::Ptr<Brask::Config> table = Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
        if (!table || !table->IsMap()) {
            std::printf("unreadable string table %s\n", name.c_str());
            ++problems;
            continue;
        }
        for (const auto& item : table->AsMap())
            keys.insert(item.first.c_str());
    }
    return keys;
}

void CheckSource(const fs::path& file, const fs::path& rom, const std::set<std::string>& keys, int& problems) {
    static const std::regex literal("\"([^\"\\\\\\n]+\\.(png|jpg|pack|fnt|ttf|mp3|ogg|psd|yaml))\"");
    static const std::regex textKey("GetText\\(\\s*\"([^\"\\\\\\n]+)\"\\s*\\)");
    const std::string code = ReadText(file);
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
        const std::string path = (*it)[1];
        if (path.find("://") != std::string::npos || path.front() == '.')
            continue; // another drive, or a bare file type
        if (!fs::exists(rom / Lower(path))) {
            std::printf("%s: missing file %s\n", file.string().c_str(), path.c_str());
            ++problems;
        }
    }
    for (std::sregex_iterator it(code.begin(), code.end(), textKey), end; it != end; ++it)
        if (!keys.count((*it)[1])) {
            std::printf("%s: missing text key %s\n", file.string().c_str(), std::string((*it)[1]).c_str());
            ++problems;
        }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: reslint ROM_DIR STRINGS_DIR SOURCE_DIR...\n");
        return 2;
    }
    int problems = 0;
    const std::set<std::string> keys = EnglishKeys(argv[2], problems);
    for (int i = 3; i < argc; ++i)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argv[i])) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cpp" || ext == ".h")
                CheckSource(entry.path(), argv[1], keys, problems);
        }
    if (problems == 0)
        std::printf("reslint: every resource and text key is present\n");
    return problems ? 1 : 0;
}
