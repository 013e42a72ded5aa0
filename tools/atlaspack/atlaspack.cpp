// atlaspack: packs the loose pictures of the rom tree into the atlas pages
// that the game loads, and draws contact sheets of picture folders.
//
//   atlaspack pack ROM_DIR CATALOGUE CARDS_DIR [PAGE...]
//       every page of the catalogue (or only the named ones): ROM_DIR/<page>.png|jpg
//       and ROM_DIR/<page>.pack
//   atlaspack sheet ROM_DIR FOLDER OUT.png
//       one contact sheet of the pictures in ROM_DIR/FOLDER; their order is printed
//
// Bad input (a missing picture, an unreadable catalogue, a picture larger
// than its page) gives a message and exit status 1; no half-written file
// is left behind.
#include "AtlasPacker.h"

#include "ToolFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int PackPages(int argc, char** argv) {
    std::string text, error;
    std::vector<AtlasPack::PageEntry> pages;
    if (!ToolFiles::ReadFile(argv[3], text)) {
        std::fprintf(stderr, "atlaspack: cannot read the catalogue %s\n", argv[3]);
        return 1;
    }
    if (!AtlasPack::ParseCatalogue(text, pages, error)) {
        std::fprintf(stderr, "atlaspack: %s: %s\n", argv[3], error.c_str());
        return 1;
    }
    const std::vector<std::string> only(argv + 5, argv + argc);
    for (const AtlasPack::PageEntry& page : pages) {
        if (!only.empty() && std::find(only.begin(), only.end(), page.name) == only.end())
            continue;
        if (!AtlasPack::BuildPage(argv[2], argv[4], page, error)) {
            std::fprintf(stderr, "atlaspack: page %s (%s line %d): %s\n", page.name.c_str(), argv[3], page.line,
                         error.c_str());
            return 1;
        }
    }
    return 0;
}

int Sheet(char** argv) {
    std::string index, error;
    if (!AtlasPack::IsSafePath(argv[3]) ||
        !AtlasPack::WriteSheet(std::filesystem::path(argv[2]) / AtlasPack::Lower(argv[3]), argv[4], index, error)) {
        std::fprintf(stderr, "atlaspack: %s\n", error.empty() ? "folder leaves the rom tree" : error.c_str());
        return 1;
    }
    std::fputs(index.c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "pack") == 0)
        return PackPages(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "sheet") == 0)
        return Sheet(argv);
    std::fprintf(stderr, "usage: atlaspack pack ROM_DIR CATALOGUE CARDS_DIR [PAGE...]\n"
                         "       atlaspack sheet ROM_DIR FOLDER OUT.png\n");
    return 2;
}
