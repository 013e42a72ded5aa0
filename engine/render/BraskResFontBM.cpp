#include "BraskResFontBM.h"

#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskResourceManager.h"
#include "BraskTexture.h"
#include "s3eDebug.h"

#include <cstdint>

namespace Brask {

namespace {

int intAttribute(const Config& element, const char* key) {
    return element.IsMap() && element.HasScalar(key) ? element[key].AsInt() : 0;
}

// A glyph's width, height, offsets and advance are 16-bit fields: a number
// that does not fit one would be stored as another number.
bool fitsGlyphField(long long value) { return value >= INT16_MIN && value <= INT16_MAX; }

// Size, line height and base are kept within this bound, so that the font's
// line height, size + lineHeight - base, and the layout's differences of
// these metrics (a picture aligned to the bottom of a line moves by that
// line height minus lineHeight) cannot overflow an int.
constexpr long long kLargestFontMetric = 1 << 28;

bool fitsFontMetric(long long value) { return value >= -kLargestFontMetric && value <= kLargestFontMetric; }

// A glyph's numbers, read and checked; false when one cannot be kept.
bool readGlyph(const Config& c, int base, Glyph& glyph, int& x, int& y) {
    x = intAttribute(c, "x");
    y = intAttribute(c, "y");
    const int width = intAttribute(c, "width"), height = intAttribute(c, "height");
    const int xOffset = intAttribute(c, "xoffset"), xAdvance = intAttribute(c, "xadvance");
    const long long yOffset = (long long)intAttribute(c, "yoffset") - base;
    if (!fitsGlyphField(width) || !fitsGlyphField(height) || !fitsGlyphField(xOffset) ||
        !fitsGlyphField(xAdvance) || !fitsGlyphField(yOffset))
        return false;
    // A negative width or height would give a negative texture rectangle:
    // the glyph would show, mirrored, the page's pixels left of or above
    // its own image.
    if (width < 0 || height < 0)
        return false;
    glyph.codePoint = intAttribute(c, "id");
    glyph.width = (int16_t)width;
    glyph.height = (int16_t)height;
    glyph.xOffset = (int16_t)xOffset;
    glyph.yOffset = (int16_t)yOffset;
    glyph.xAdvance = (int16_t)xAdvance;
    return true;
}

// One child element reads as a mapping, several as a sequence. Pages take
// both as a list; glyphs and kerning pairs are read only from a sequence, so
// a description with a single `char` or `kerning` element has none of them.
enum class OneChild { List, Skip };

std::vector<const Config*> elements(const Config& parent, const char* key, OneChild single) {
    std::vector<const Config*> out;
    if (!parent.IsMap() || !parent.HasKey(key))
        return out;
    const Config& node = parent[key];
    if (node.IsSeq()) {
        for (const Ptr<Config>& child : node.AsSeq())
            if (child && child->IsMap())
                out.push_back(child.get());
    } else if (node.IsMap() && single == OneChild::List) {
        out.push_back(&node);
    }
    return out;
}

} // namespace

ResFontBM* ResFontBM::Create(const char* path) {
    ResFontBM* resource = new ResFontBM(path);
    // Filed without a font, a missing description is reported once and
    // hands out a null font on every later ask.
    if (!File::fileExists(path)) {
        ResourceManager::ReportMissing("font", path);
        return resource;
    }
    resource->_CreateFont(path, false, false);
    return resource;
}

void ResFontBM::Init(const char* folder, const char* file, bool, bool value) {
    option = value;
    String path = String(folder ? folder : "") + "/" + (file ? file : "");
    _CreateFont(path.c_str(), false, false);
}

void ResFontBM::Cleanup() {
    font = nullptr;
    pages.clear();
}

void ResFontBM::_Load() {
    for (auto& page : pages)
        page->Load();
}

void ResFontBM::_Unload() {
    for (auto& page : pages)
        page->Unload();
}

void ResFontBM::_CreateFont(const char* path, bool, bool) {
    Ptr<Config> description = Config::LoadFromXML(path);
    if (!description || !description->IsMap()) {
        IwTraceChannel("RESOURCES", "bitmap font description unreadable: %s", path);
        return;
    }
    name = path;
    const Config& root = *description;
    const Config& fontNode = root.HasMap("font") ? root["font"] : root;
    String folder = path;
    const int slash = folder.rfind('/');
    folder = slash >= 0 ? folder.getSubString(0, slash) : String(".");

    const Config& info = fontNode["info"];
    const Config& common = fontNode["common"];
    const int size = intAttribute(info, "size");
    const int lineHeight = intAttribute(common, "lineHeight");
    const int base = intAttribute(common, "base");
    if (!fitsFontMetric(size) || !fitsFontMetric(lineHeight) || !fitsFontMetric(base)) {
        IwTraceChannel("RESOURCES", "bitmap font %s refused: size %d, line height %d or base %d out of range", path,
                       size, lineHeight, base);
        font = nullptr;
        pages.clear();
        return;
    }

    ResourceManager* manager = ResourceManager::GetInstance();
    pages.clear();
    for (const Config* page : elements(fontNode["pages"], "page", OneChild::List)) {
        String file = page->HasScalar("file") ? (*page)["file"].AsString() : String();
        String texturePath = (manager ? manager->GetPrefix() : String()) + folder + "/" + file;
        Resource* existing = manager ? manager->Get(ResourceManager::Hash(texturePath.c_str()), texturePath.c_str())
                                     : nullptr;
        ResTexture* texture = existing ? dynamic_cast<ResTexture*>(existing) : nullptr;
        pages.push_back(texture ? Ptr<ResTexture>(texture) : Ptr<ResTexture>(ResTexture::Create(texturePath.c_str(), true)));
    }

    font = new FontSimple();
    font->Init(path, size, lineHeight, size + lineHeight - base);
    if (info.IsMap() && info.HasScalar("sdf") && info["sdf"].AsInt() == 1)
        font->SetSDF(true);

    int refused = 0;
    for (const Config* c : elements(fontNode["chars"], "char", OneChild::Skip)) {
        const int pageIndex = intAttribute(*c, "page");
        // A glyph on a page the description does not list has no image to show.
        if (pageIndex < 0 || pageIndex >= (int)pages.size() || !pages[pageIndex])
            continue;
        Glyph glyph;
        int x = 0, y = 0;
        if (!readGlyph(*c, base, glyph, x, y)) {
            ++refused;
            continue;
        }
        Texture* texture = pages[pageIndex]->GetTexture();
        const float w = texture ? (float)std::max(1, texture->getVirtualWidth()) : 1.0f;
        const float h = texture ? (float)std::max(1, texture->getVirtualHeight()) : 1.0f;
        glyph.texture = texture;
        glyph.texRect[0] = (float)x / w;
        glyph.texRect[1] = (float)y / h;
        glyph.texRect[2] = (float)glyph.width / w;
        glyph.texRect[3] = (float)glyph.height / h;
        font->AddGlyph(glyph);
    }

    for (const Config* k : elements(fontNode["kernings"], "kerning", OneChild::Skip)) {
        // A pair whose second character the font lacks has nothing to kern.
        // The layout adds an amount to its int pen like an advance, so it is
        // kept within an advance's 16-bit range: a line of larger amounts
        // could overflow the pen.
        const int amount = intAttribute(*k, "amount");
        if (!fitsGlyphField(amount)) {
            ++refused;
            continue;
        }
        if (Glyph* second = font->FindGlyphForEdit(intAttribute(*k, "second")))
            second->kerning[intAttribute(*k, "first")] = amount;
    }
    if (refused > 0)
        IwTraceChannel("RESOURCES", "bitmap font %s: %d glyphs or kerning pairs with numbers out of range left out",
                       path, refused);
}

} // namespace Brask
