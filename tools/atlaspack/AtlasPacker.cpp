/*
 * Turns a catalogue of pages into atlas images with text descriptions, and draws contact sheets of
 * picture folders. ParseCatalogue checks the syntax and keeps member lines as text; BuildPage then
 * resolves them to paths, reads the pictures, places them and writes the result. Nothing reaches
 * the disk until a page's pictures have all been decoded and placed. The picture and region
 * vectors run in parallel from Pack to WritePage, so neither may be reordered on the way. A
 * failing step returns false with a message in the caller's string, and BuildPage stops there.
 */
#include "AtlasPacker.h"

#include "ToolFiles.h"
#include "ToolJpeg.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace AtlasPack {

namespace fs = std::filesystem;

namespace {

// Spare pixels reserved to the right of and below each picture. They count against the page size
// but are not part of the region.
constexpr int kGap = 2;

// Splits at any run of white space, so indentation and the '\r' of a CRLF line end vanish. A blank
// line gives an empty vector.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: with a longer `end` the subtraction would wrap round and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "FOLDER/PREFIX*SUFFIX": every file of the folder that matches, by name.
bool ExpandPattern(const fs::path& rom, const std::string& pattern, std::vector<std::string>& out) {
    const size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : pattern.substr(0, slash);
    const std::string leaf = pattern.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t star = leaf.find('*');
    // "*.png" gives an empty prefix and the suffix ".png"; "a*b.png" gives "a" and "b.png".
    const std::string prefix = leaf.substr(0, star), suffix = leaf.substr(star + 1);
    std::error_code failed;
    bool any = false;
    // With the error code a folder that cannot be opened yields no entries instead of throwing, so
    // it ends up as "nothing matches". The order of entries is unspecified; ResolveMembers sorts
    // later.
    for (const fs::directory_entry& entry : fs::directory_iterator(rom / folder, failed)) {
        const std::string name = entry.path().filename().string();
        // The length test keeps prefix and suffix from sharing characters: "ab*ba" must not match
        // "aba". Subfolders are not entered.
        if (!entry.is_regular_file() || name.size() < prefix.size() + suffix.size() ||
            name.compare(0, prefix.size(), prefix) != 0 || !EndsWith(name, suffix))
            continue;
        out.push_back(folder.empty() ? name : folder + "/" + name);
        any = true;
    }
    return any;
}

// The identifiers of the cards of one age in a card list ("- id: X" items
// with an "age: N" field).
bool CardsOfAge(const fs::path& file, int age, std::vector<std::string>& ids) {
    std::string text;
    if (!ToolFiles::ReadFile(file.string(), text))
        return false;
    std::istringstream in(text);
    std::string id;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.size() == 3 && words[0] == "-" && words[1] == "id:")
            id = words[2];
        else if (words.size() == 2 && words[0] == "age:" && !id.empty()) {
            // Compared as text: an age written "01" in the list does not equal 1.
            if (words[1] == std::to_string(age))
                ids.push_back(id);
            // Forgetting the id makes a second "age:" line count for nothing until the next "-
            // id:" line.
            id.clear();
        }
    }
    return true;
}

// Expects the four words that ParseCatalogue has checked: "cards", the list file, the age and a
// pattern holding "<id>". Without that check `hole` could be npos and the replace below would
// throw.
bool ResolveCards(const std::vector<std::string>& words, const fs::path& rom, const fs::path& cardsDir,
                  std::vector<std::string>& out, std::string& error) {
    const std::string& pattern = words[3];
    const size_t hole = pattern.find("<id>");
    std::vector<std::string> ids;
    if (!IsSafePath(words[1]) || !CardsOfAge(cardsDir / words[1], std::atoi(words[2].c_str()), ids)) {
        error = "cannot read the card list " + words[1];
        return false;
    }
    size_t found = 0;
    for (const std::string& id : ids) {
        std::string path = pattern;
        // Replaces the four characters of "<id>": FARM in "cards/<id>.png" gives "cards/farm.png".
        // Only the id is lowered; the rest of the pattern stays as written.
        path.replace(hole, 4, Lower(id));
        if (fs::is_regular_file(rom / path)) {
            out.push_back(path);
            ++found;
        }
    }
    // Single cards without a picture are skipped quietly, but a line that yields none at all is an
    // error, which also catches an age that no card has.
    if (found == 0) {
        error = "no card picture matches " + pattern + " for age " + words[2];
        return false;
    }
    return true;
}

} // namespace

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    // Looks at one component at a time, so "a/../b" is refused while "a..b/c" passes as an
    // ordinary name. The test is on the text alone and does not touch the disk.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        if (path.substr(0, slash) == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

// A page line opens an entry and the lines after it belong to that entry until the next page line.
// On failure `pages` keeps what was read before the bad line.
bool ParseCatalogue(const std::string& text, std::vector<PageEntry>& pages, std::string& error) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Without a '#', find gives npos and the whole line stays. Blank and comment lines are
        // still counted, so the numbers in messages match the file.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = Words(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.empty())
            continue;
        if (words[0] == "page") {
            // A wrong word count gives side 0, as does text that is no number; both fall to the
            // range test of 16 to 8192.
            const int side = words.size() == 4 ? std::atoi(words[3].c_str()) : 0;
            if (words.size() != 4 || (words[2] != "png" && words[2] != "jpg") || side < 16 || side > 8192 ||
                !IsSafePath(words[1])) {
                error = where + "expected \"page NAME png|jpg MAXSIDE\"";
                return false;
            }
            pages.push_back(PageEntry{words[1], words[2], side, {}, number});
            continue;
        }
        const bool cards = words[0] == "cards";
        // A cards line needs four words and an "<id>"; any other member is one word with at most
        // one '*'. A member before the first page line has no owner and is refused.
        if (pages.empty() || (cards ? words.size() != 4 || words[3].find("<id>") == std::string::npos
                                    : words.size() != 1 || std::count(line.begin(), line.end(), '*') > 1)) {
            error = where + "expected a page, a picture path, a pattern or \"cards FILE AGE PATTERN\"";
            return false;
        }
        // The last word is the picture path or pattern in both kinds of line; a cards line also
        // names its list file in the second word.
        if (!IsSafePath(words.back()) || (cards && !IsSafePath(words[1]))) {
            error = where + "path leaves the rom tree: " + words.back();
            return false;
        }
        // Kept as raw text and split again in ResolveMembers, which can rely on at least one word
        // being there.
        pages.back().members.push_back(line);
    }
    return true;
}

bool ResolveMembers(const PageEntry& page, const fs::path& rom, const fs::path& cardsDir,
                    std::vector<std::string>& paths, std::string& error) {
    for (const std::string& member : page.members) {
        const std::vector<std::string> words = Words(member);
        if (words[0] == "cards") {
            if (!ResolveCards(words, rom, cardsDir, paths, error))
                return false;
        } else if (words[0].find('*') != std::string::npos) {
            // Pattern and plain path are lowered before the lookup, so the catalogue may use any
            // case but the files must have lower-case names.
            if (!ExpandPattern(rom, Lower(words[0]), paths)) {
                error = "nothing matches " + words[0];
                return false;
            }
        } else if (fs::is_regular_file(rom / Lower(words[0]))) {
            paths.push_back(Lower(words[0]));
        } else {
            error = "missing picture " + words[0];
            return false;
        }
    }
    // Sorting makes the page independent of directory order, and unique needs it because it drops
    // only neighbouring repeats. A picture named both by a pattern and by its own line appears
    // once.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return true;
}

// Fills the size and the pixels but not the name, which BuildPage sets itself.
bool ReadPicture(const fs::path& file, Picture& picture, std::string& error) {
    std::string bytes;
    if (!ToolFiles::ReadFile(file.string(), bytes)) {
        error = "cannot read " + file.string();
        return false;
    }
    int channels = 0;
    // The last argument forces four channels whatever the file holds; `channels` receives the
    // file's own count and is not used.
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                  int(bytes.size()), &picture.width, &picture.height, &channels, 4);
    if (!pixels) {
        error = "cannot decode " + file.string() + ": " + stbi_failure_reason();
        return false;
    }
    // The size_t cast makes the whole product wide, so it is not computed in int. The pixels are
    // copied because stb's buffer must go back through stbi_image_free.
    picture.rgba.assign(pixels, pixels + size_t(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return true;
}

bool Pack(const std::vector<Picture>& pictures, int maxSide, int& width, int& height, std::vector<Region>& regions,
          std::string& error) {
    // Checked up front so that the message can name the picture. On a page of 64 a width of 62
    // passes, as 62 + 2 = 64, and 63 is refused.
    for (const Picture& p : pictures)
        if (p.width + kGap > maxSide || p.height + kGap > maxSide) {
            error = p.name + " (" + std::to_string(p.width) + " x " + std::to_string(p.height) +
                    ") is larger than its page (" + std::to_string(maxSide) + ")";
            return false;
        }
    // With maxSide 64 the sizes tried are 16 x 16, 32 x 16, 32 x 32, 64 x 32 and 64 x 64; 128 x 64
    // is skipped as too wide.
    for (int side = 16; side <= maxSide; side *= 2)
        for (int w : {side, side * 2}) {
            if (w > maxSide)
                continue;
            const int h = side;
            std::vector<stbrp_rect> rects(pictures.size());
            for (size_t i = 0; i < pictures.size(); ++i)
                rects[i] = stbrp_rect{int(i), pictures[i].width + kGap, pictures[i].height + kGap, 0, 0, 0};
            // One node for each pixel of width lets stb_rect_pack place widths exactly instead of
            // rounding them. The nodes must outlive the packing call.
            std::vector<stbrp_node> nodes(static_cast<size_t>(w));
            stbrp_context context;
            stbrp_init_target(&context, w, h, nodes.data(), int(nodes.size()));
            // An empty list counts as fitting, so a page without members becomes 16 x 16 with an
            // empty description.
            if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), int(rects.size())))
                continue;
            width = w;
            height = h;
            regions.clear();
            // stb_rect_pack restores the input order after packing, so region i belongs to picture
            // i, as WritePage requires. The size comes from the picture, leaving out the gap.
            for (const stbrp_rect& r : rects) {
                const Picture& p = pictures[size_t(r.id)];
                regions.push_back(Region{p.name, r.x, r.y, p.width, p.height});
            }
            return true;
        }
    error = "the pictures do not fit a page of " + std::to_string(maxSide) + " x " + std::to_string(maxSide);
    return false;
}

// One line a region, such as "ui/a.png 0 0 100 40", in the order of the vector.
std::string PackText(const std::vector<Region>& regions) {
    std::string text;
    for (const Region& r : regions)
        text += r.name + ' ' + std::to_string(r.x) + ' ' + std::to_string(r.y) + ' ' + std::to_string(r.width) + ' ' +
                std::to_string(r.height) + '\n';
    return text;
}

bool WritePage(const fs::path& rom, const PageEntry& page, const std::vector<Picture>& pictures, int width, int height,
               const std::vector<Region>& regions, std::string& error) {
    ToolImage::Image image(width, height);
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        const Picture& p = pictures[i];
        // Copies row by row, four bytes a pixel. For a region at x 10, y 3 on a page 256 wide, row
        // 2 starts at byte (5 * 256 + 10) * 4 = 5160.
        for (int y = 0; y < r.height; ++y)
            std::copy_n(&p.rgba[size_t(y) * p.width * 4], size_t(p.width) * 4,
                        &image.rgba[(size_t(r.y + y) * width + r.x) * 4]);
    }
    const fs::path base = rom / Lower(page.name);
    const fs::path picture = base.string() + "." + page.format;
    // Lies beside the final file, so the rename stays within one folder and replaces an earlier
    // page in one step.
    const fs::path temporary = picture.string() + ".tmp";
    const bool written = page.format == "jpg" ? ToolImage::writeJpeg(temporary, image, 90)
                                              : ToolImage::writePng(temporary, image);
    std::error_code failed;
    if (written)
        fs::rename(temporary, picture, failed);
    const std::string text = PackText(regions);
    // `failed` stays clear when the image was not written, hence the separate test of `written`.
    // The description is tried only after the image is in place.
    if (!written || failed ||
        !ToolFiles::WriteFileAtomically(base.string() + ".pack", text.data(), text.size())) {
        fs::remove(temporary, failed);
        error = "cannot write " + picture.string();
        return false;
    }
    return true;
}

bool BuildPage(const fs::path& rom, const fs::path& cardsDir, const PageEntry& page, std::string& error) {
    std::vector<std::string> paths;
    if (!ResolveMembers(page, rom, cardsDir, paths, error))
        return false;
    std::vector<Picture> pictures(paths.size());
    // Follows the sorted paths, and that order carries through to the lines of the description.
    for (size_t i = 0; i < paths.size(); ++i) {
        pictures[i].name = paths[i];
        if (!ReadPicture(rom / paths[i], pictures[i], error))
            return false;
    }
    int width = 0, height = 0;
    std::vector<Region> regions;
    return Pack(pictures, page.maxSide, width, height, regions, error) &&
           WritePage(rom, page, pictures, width, height, regions, error);
}

bool WriteSheet(const fs::path& folder, const fs::path& out, std::string& index, std::string& error) {
    constexpr int kCell = 160, kColumns = 8;
    std::vector<fs::path> files;
    std::error_code failed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failed)) {
        const std::string type = Lower(entry.path().extension().string());
        if (entry.is_regular_file() && (type == ".png" || type == ".jpg"))
            files.push_back(entry.path());
    }
    if (files.empty()) {
        error = "no picture in " + folder.string();
        return false;
    }
    std::sort(files.begin(), files.end());
    // Rounds up: 9 files give (9 + 7) / 8 = 2 rows.
    const int rows = int(files.size() + kColumns - 1) / kColumns;
    ToolImage::Image sheet(kColumns * kCell, rows * kCell);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            // Squares of 8 pixels in two greys, so that transparent parts of a picture can be told
            // from its own colours.
            const float shade = ((x / 8 + y / 8) % 2) ? 0.75f : 0.6f;
            sheet.set(x, y, shade, shade, shade, 1);
        }
    for (size_t i = 0; i < files.size(); ++i) {
        Picture p;
        if (!ReadPicture(files[i], p, error))
            return false;
        // The number is the cell, counted from the top left along the rows. Lines are appended, so
        // after a failure `index` holds the pictures read so far.
        index += std::to_string(i) + " " + files[i].filename().string() + " " + std::to_string(p.width) + "x" +
                 std::to_string(p.height) + "\n";
        const int inner = kCell - 8;
        // Leaves a margin of at least 4 pixels and never enlarges. A 304 x 152 picture gets scale
        // 0.5 and becomes 152 x 76.
        const float scale = std::min(1.0f, float(inner) / float(std::max(p.width, p.height)));
        // A very thin picture would shrink to nothing: 1000 x 3 scales to a height of 0.456, which
        // is raised to 1.
        const int w = std::max(1, int(p.width * scale)), h = std::max(1, int(p.height * scale));
        // Picture 10 goes to column 2, row 1, so its cell starts at 320, 160 and the picture is
        // centred inside it.
        const int left = int(i % kColumns) * kCell + (kCell - w) / 2, top = int(i / kColumns) * kCell + (kCell - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* s = &p.rgba[(size_t(int(y / scale)) * p.width + size_t(int(x / scale))) * 4];
                unsigned char* d = &sheet.rgba[(size_t(top + y) * sheet.width + size_t(left + x)) * 4];
                // Blends over the board by the source alpha: source 200, alpha 128 on 100 gives
                // (25600 + 12700) / 255 = 150. The sheet's own alpha is left as the board set it.
                for (int k = 0; k < 3; ++k)
                    d[k] = (unsigned char)((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
            }
    }
    if (!ToolImage::writePng(out, sheet)) {
        error = "cannot write " + out.string();
        return false;
    }
    return true;
}

} // namespace AtlasPack
