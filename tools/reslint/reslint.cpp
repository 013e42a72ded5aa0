// reslint: fails when the code, the asset inventory or a layout names a
// resource the program's data lack, so that a player never meets a missing
// picture or a raw text key.
//
//   reslint --rom ROM_DIR --strings STRINGS_DIR [--inventory FILE] [--layouts DIR]
//           [--classes DIR]... [--achievements FILE] [SOURCE_DIR...]
//
// - every resource path literal in the C++ files of the source folders
//   (test folders left out) names a file of the rom tree or a region of one
//   of its atlas pages (paths fold to lower case, as the program's lookups
//   do), or a file the program writes itself (kind "runtime" in the
//   inventory); GetText("key") names a key of an English string table;
// - every inventory entry, families written out, is in the rom tree;
// - every atlas region lies inside its page;
// - every layout under the layouts folder names registered component
//   classes (found in the source and --classes folders), known text keys
//   and pictures of the rom tree;
// - every achievement the code feeds by a literal name is in the
//   achievement definitions, and every picture they name exists (with
//   --achievements);
// - no path leaves the rom tree.
// Missing paths are printed grouped by folder, each with the file and line
// naming it. Exit status 1 when anything is missing.
#include "ReslintAchievements.h"
#include "ReslintChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path rom, strings, inventoryFile, layouts, achievements;
    std::vector<fs::path> sources, classDirs;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--rom") == 0)
            rom = argv[++i];
        else if (hasValue && std::strcmp(argv[i], "--strings") == 0)
            strings = argv[++i];
        else if (hasValue && std::strcmp(argv[i], "--inventory") == 0)
            inventoryFile = argv[++i];
        else if (hasValue && std::strcmp(argv[i], "--layouts") == 0)
            layouts = argv[++i];
        else if (hasValue && std::strcmp(argv[i], "--achievements") == 0)
            achievements = argv[++i];
        else if (hasValue && std::strcmp(argv[i], "--classes") == 0)
            classDirs.push_back(argv[++i]);
        else if (argv[i][0] != '-')
            sources.push_back(argv[i]);
        else
            rom.clear(), i = argc;
    }
    if (rom.empty() || strings.empty()) {
        std::fprintf(stderr, "usage: reslint --rom ROM_DIR --strings STRINGS_DIR [--inventory FILE] [--layouts DIR]\n"
                             "               [--classes DIR]... [--achievements FILE] [SOURCE_DIR...]\n");
        return 2;
    }
    Reslint::Findings findings;
    const Reslint::RomIndex index = Reslint::IndexRom(rom, findings);
    const std::set<std::string> keys = Reslint::EnglishKeys(strings, findings);
    Reslint::Inventory inventory;
    if (!inventoryFile.empty() && Reslint::ReadInventory(inventoryFile, inventory, findings))
        for (const auto& [path, place] : inventory.entries)
            if (!index.Has(path))
                findings.missingPaths[path].push_back(place);

    std::set<std::string> classes;
    classDirs.insert(classDirs.end(), sources.begin(), sources.end());
    for (const fs::path& folder : classDirs)
        for (const fs::path& file : Reslint::SourceFiles(folder))
            Reslint::CollectComponentClasses(file, classes);
    for (const fs::path& folder : sources)
        for (const fs::path& file : Reslint::SourceFiles(folder))
            Reslint::CheckSource(file, index, inventory, keys, findings);
    if (!achievements.empty()) {
        const std::set<std::string> names = Reslint::AchievementNames(achievements, findings);
        Reslint::CheckAchievementImages(achievements, index, findings);
        for (const fs::path& folder : sources)
            for (const fs::path& file : Reslint::SourceFiles(folder))
                Reslint::CheckAchievementNames(file, names, findings);
    }
    if (!layouts.empty()) {
        std::error_code failed;
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(layouts, failed))
            if (entry.path().extension() == ".yaml")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files)
            Reslint::CheckLayout(file, index, classes, keys, findings);
    }
    Reslint::Print(findings);
    if (findings.Count() == 0)
        std::printf("reslint: every resource and text key is present\n");
    return findings.Count() ? 1 : 0;
}
