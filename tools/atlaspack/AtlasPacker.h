// Packs loose pictures of the rom tree into atlas pages: the page image
// and its ".pack" description, one region a line ("name x y w h"), the
// region names being the pictures' full rom paths, so that an atlas lookup
// and a loose lookup find the same picture.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace AtlasPack {

struct Picture {
    std::string name; // rom path, lower case
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

struct Region {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

// One page of the catalogue: the rom path of the page without its file
// type, "png" or "jpg", the largest side, and the member lines.
struct PageEntry {
    std::string name;
    std::string format;
    int maxSide = 2048;
    std::vector<std::string> members;
    int line = 0;
};

// A rom path that stays inside the rom tree: relative, no "..", no
// backslash, no drive prefix.
bool IsSafePath(std::string_view path);

std::string Lower(std::string text);

// Reads the catalogue text. Lines: "page NAME png|jpg MAXSIDE", then the
// page's members, each "PATH", "FOLDER/*.png" (every match, by name) or
// "cards FILE.yaml AGE PATTERN" (PATTERN with "<id>": the picture of each
// card of that age in the card list FILE, read from `cardsDir`; cards
// without a picture of their own share another card's one and are left
// out). '#' starts a comment. False with `error` on a malformed line.
bool ParseCatalogue(const std::string& text, std::vector<PageEntry>& pages, std::string& error);

// The rom paths of a page's members, sorted and without repeats. False with
// `error` when a named picture is missing or a pattern matches nothing.
bool ResolveMembers(const PageEntry& page, const std::filesystem::path& rom, const std::filesystem::path& cardsDir,
                    std::vector<std::string>& paths, std::string& error);

// Reads a PNG or JPEG picture as RGBA.
bool ReadPicture(const std::filesystem::path& file, Picture& picture, std::string& error);

// Places the pictures on the smallest page (powers of two up to maxSide,
// wider first) that holds them all with a gap of two pixels. False with
// `error` when one is larger than the page or they do not fit.
bool Pack(const std::vector<Picture>& pictures, int maxSide, int& width, int& height, std::vector<Region>& regions,
          std::string& error);

std::string PackText(const std::vector<Region>& regions);

// Writes the page image and its description (temporary file, then
// rename) as ROM/NAME.png|jpg and ROM/NAME.pack.
bool WritePage(const std::filesystem::path& rom, const PageEntry& page, const std::vector<Picture>& pictures,
               int width, int height, const std::vector<Region>& regions, std::string& error);

// Reads, packs and writes one page.
bool BuildPage(const std::filesystem::path& rom, const std::filesystem::path& cardsDir, const PageEntry& page,
               std::string& error);

// A contact sheet of every picture directly in `folder`: cells of 160 x 160
// on a checker board, in name order; the names go to `index`.
bool WriteSheet(const std::filesystem::path& folder, const std::filesystem::path& out, std::string& index,
                std::string& error);

} // namespace AtlasPack
