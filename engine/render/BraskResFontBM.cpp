#include "BraskResFontBM.h"

#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskResourceManager.h"
#include "BraskTexture.h"
#include "s3eDebug.h"

namespace Brask {

namespace {

int intAttribute(const Config& element, const char* key) {
    return element.IsMap() && element.HasScalar(key) ? element[key].AsInt() : 0;
}

// One child element reads as a mapping, several as a sequence: both are a list.
std::vector<const Config*> elements(const Config& parent, const char* key) {
    std::vector<const Config*> out;
    if (!parent.IsMap() || !parent.HasKey(key))
        return out;
    const Config& node = parent[key];
    if (node.IsSeq()) {
        for (const Ptr<Config>& child : node.AsSeq())
            if (child && child->IsMap())
                out.push_back(child.get());
    } else if (node.IsMap()) {
        out.push_back(&node);
    }
    return out;
}

} // namespace

ResFontBM* ResFontBM::Create(const char* path) {
    if (!path || !File::fileExists(path)) {
        ResourceManager::ReportMissing("font", path);
        return nullptr;
    }
    ResFontBM* resource = new ResFontBM(path);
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

    ResourceManager* manager = ResourceManager::GetInstance();
    pages.clear();
    for (const Config* page : elements(fontNode["pages"], "page")) {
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

    for (const Config* c : elements(fontNode["chars"], "char")) {
        const int pageIndex = intAttribute(*c, "page");
        // A glyph on a page the description does not list has no image to show.
        if (pageIndex < 0 || pageIndex >= (int)pages.size() || !pages[pageIndex])
            continue;
        Texture* texture = pages[pageIndex]->GetTexture();
        const float w = texture ? (float)std::max(1, texture->getVirtualWidth()) : 1.0f;
        const float h = texture ? (float)std::max(1, texture->getVirtualHeight()) : 1.0f;
        Glyph glyph;
        glyph.codePoint = intAttribute(*c, "id");
        glyph.texture = texture;
        glyph.texRect[0] = (float)intAttribute(*c, "x") / w;
        glyph.texRect[1] = (float)intAttribute(*c, "y") / h;
        glyph.texRect[2] = (float)intAttribute(*c, "width") / w;
        glyph.texRect[3] = (float)intAttribute(*c, "height") / h;
        glyph.width = (int16_t)intAttribute(*c, "width");
        glyph.height = (int16_t)intAttribute(*c, "height");
        glyph.xOffset = (int16_t)intAttribute(*c, "xoffset");
        glyph.yOffset = (int16_t)(intAttribute(*c, "yoffset") - base);
        glyph.xAdvance = (int16_t)intAttribute(*c, "xadvance");
        font->AddGlyph(glyph);
    }

    for (const Config* k : elements(fontNode["kernings"], "kerning")) {
        // A pair whose second character the font lacks has nothing to kern.
        if (Glyph* second = font->FindGlyphForEdit(intAttribute(*k, "second")))
            second->kerning[intAttribute(*k, "first")] = intAttribute(*k, "amount");
    }
}

} // namespace Brask
