/*
 * Loads a texture atlas, a page image with a text description, and registers the page and its
 * regions with the resource manager. LoadAtlas puts the manager's prefixes on the paths and names
 * and hands over to LoadAtlasPage, which checks both paths before it opens anything. The page is
 * registered first, then each line that parses becomes a region cut from it; other lines are
 * skipped.
 */
#include "BraskTextureAtlasHelper.h"

#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace Brask {

namespace {

// Descriptions are short lists; a bigger file is not one.
constexpr int32 kMaxDescriptionBytes = 8 << 20;

bool ReadWholeFile(const char* path, std::string* out) {
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file)
        return false;
    int32 size = s3eFileGetSize(file);
    // The size is checked before the buffer is resized to it. A read that returns fewer bytes
    // counts as failure, and the file is closed either way.
    bool ok = size >= 0 && size <= kMaxDescriptionBytes;
    if (ok) {
        out->resize(size_t(size));
        ok = s3eFileRead(out->data(), 1, uint32(size), file) == uint32(size);
    }
    s3eFileClose(file);
    return ok;
}

std::string_view Trim(std::string_view s) {
    // The cast matters because isspace is undefined for negative values, which bytes above 127 are
    // where char is signed.
    while (!s.empty() && std::isspace((unsigned char)s.front()))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits off the last space-separated word; the rest keeps no trailing space.
std::string_view ChopLastWord(std::string_view& line) {
    // When no separator is left, the whole line is the word and the line becomes empty, so a
    // further number asked of it fails in ParseInt.
    size_t space = line.find_last_of(" \t");
    std::string_view word = space == std::string_view::npos ? line : line.substr(space + 1);
    line = space == std::string_view::npos ? std::string_view() : Trim(line.substr(0, space));
    return word;
}

bool ParseInt(std::string_view word, int* value) {
    if (word.empty() || word.size() > 10)
        return false;
    std::string text(word);
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // strtol skips leading white space, hence the test of the first character. A lone sign fails
    // too, because strtol then stops at the start of the text.
    if (*end != '\0' || !(std::isdigit((unsigned char)text[0]) || text[0] == '-' || text[0] == '+'))
        return false;
    *value = int(v);
    return true;
}

struct Region {
    std::string name;
    int x, y, width, height;
    bool rotated;
};

bool ParseLine(std::string_view line, Region* region) {
    line = Trim(line);
    if (line.empty())
        return false;
    region->rotated = line.size() >= 3 && line.substr(line.size() - 3) == "rot";
    if (region->rotated)
        line = Trim(line.substr(0, line.size() - 3));
    // The numbers are taken from the right, so a name may contain spaces: "big button 10 20 30 40
    // rot" gives height 40, width 30, y 20, x 10 and the name "big button", rotated.
    int* fields[4] = {&region->height, &region->width, &region->y, &region->x};
    for (int* field : fields)
        if (!ParseInt(ChopLastWord(line), field))
            return false;
    region->name = std::string(line);
    return !region->name.empty();
}

} // namespace

bool TextureAtlasHelper::IsAllowedPath(const char* path) {
    if (!path)
        return false;
    std::string_view p(path);
    // Only one scheme is removed; any colon that remains makes the path fail below.
    if (p.rfind("rom://", 0) == 0 || p.rfind("ram://", 0) == 0)
        p.remove_prefix(6);
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos || p.find(':') != std::string_view::npos)
        return false;
    while (!p.empty()) {
        size_t slash = p.find('/');
        // Whole path components are compared, so "a/../b" is refused while "a/..b" passes.
        if (p.substr(0, slash) == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        p.remove_prefix(slash + 1);
    }
    return true;
}

bool TextureAtlasHelper::LoadAtlas(const char* atlasPath, const char* imagePath, bool premultiply,
                                   const char* namePrefix) {
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!manager || !atlasPath || !imagePath)
        return false;
    return LoadAtlasPage(manager->GetPrefix(atlasPath), manager->GetPrefix(imagePath), premultiply,
                         manager->GetPrefix(namePrefix ? namePrefix : ""));
}

bool TextureAtlasHelper::LoadAtlasPage(const String& atlasPath, const String& imagePath, bool premultiply,
                                       const String& namePrefix) {
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!manager)
        return false;
    if (!IsAllowedPath(atlasPath.c_str()) || !IsAllowedPath(imagePath.c_str())) {
        IwTraceChannel("RESOURCES", "atlas path refused: %s, %s", atlasPath.c_str(), imagePath.c_str());
        return false;
    }
    // An image already registered under this path ends the call with success, before the
    // description is read.
    if (manager->Get(ResourceManager::Hash(imagePath.c_str()), imagePath.c_str()))
        return true;
    ResTexture* page = ResTexture::Create(imagePath.c_str(), premultiply);
    manager->Add(page);
    if (!page->GetTexture())
        return false;
    std::string description;
    if (!ReadWholeFile(atlasPath.c_str(), &description))
        return false;
    Ptr<Texture> pageTexture(page->GetTexture());
    std::string_view rest(description);
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line feed is still handled, and the emptied rest then ends the
        // loop. The carriage return of a Windows line ending is trimmed in ParseLine.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        Region region;
        if (!ParseLine(line, &region))
            continue;
        String name = namePrefix + String(region.name.c_str());
        Ptr<Texture> texture = Texture::CreateTextureRegion(pageTexture, region.x, region.y, region.width,
                                                           region.height, region.rotated, name.c_str());
        manager->Add(ResTexture::CreateFromTexture(texture.get(), name.c_str()));
    }
    return true;
}

} // namespace Brask
