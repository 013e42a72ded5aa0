/*
 * Maps the hash of a resource's name to a counted reference and files each key under a group, so
 * that a whole group can be dropped at once. The getters look in the table first and create on a
 * miss, while the Create calls make a new resource each time. Both kinds hand out borrowed raw
 * pointers: the table or the group's unfiled list holds the reference, so a caller that keeps a
 * resource past the group's removal needs its own Ptr. The atlas loaders build page file names and
 * pass them to TextureAtlasHelper.
 */
#include "BraskResourceManager.h"

#include <set>
#include <string>

#include "BraskFile.h"
#include "BraskFontSimple.h"
#include "BraskResFontBM.h"
#include "BraskResFontFT.h"
#include "BraskResPSD.h"
#include "BraskResParticleLib.h"
#include "BraskResSound.h"
#include "BraskResSpineSkeletonData.h"
#include "BraskResTexture.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskUtils.h"
#include "s3eDebug.h"
#include "s3eSurface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Brask {

namespace {

// Set by the latest constructor and cleared just by the manager it points to.
ResourceManager* instance = nullptr;

// Prints a page or image name format with a page number; formats come from
// code and layouts, so only one "%d" is honoured and the rest is literal.
String printPage(const char* format, int page) {
    // "page%d.pack" with page 3 becomes "page", "3" and ".pack", joined as "page3.pack". The
    // caller's text is never used as a printf format, so a stray "%s" is copied and reads no
    // argument.
    String out;
    const char* at = format ? std::strstr(format, "%d") : nullptr;
    if (!at)
        return String(format ? format : "");
    out.Append(format, (int)(at - format));
    out.AppendFormat("%d", page);
    out.Append(at + 2);
    return out;
}

} // namespace

ResourceManager::ResourceManager() {
    usingSD = (Utils::IsIOS() || Utils::IsAndroid()) && ShouldUseSDByDefault();
    // Runs before the instance is published, so code that reaches the manager through GetInstance
    // finds the font library started.
    ResFontFT::InitLibrary();
    instance = this;
}

ResourceManager::~ResourceManager() {
    // Must come before FreeLibrary. Left to member destruction, the table would release its fonts
    // after the library they were made with had gone.
    RemoveAll();
    ResFontFT::FreeLibrary();
    // A newer manager may have taken the place; destroying an older one must not unregister it.
    if (instance == this)
        instance = nullptr;
}

ResourceManager* ResourceManager::GetInstance() {
    return instance;
}

bool ResourceManager::ShouldUseSDByDefault() {
    if (!Utils::IsIOS() && !Utils::IsAndroid())
        return false;
    int width = s3eSurfaceGetWidth();
    int height = s3eSurfaceGetHeight();
    // One short side is enough: 1136 x 640 gives true and 2048 x 1536 false. A size of 0 or less
    // gives false instead of counting as a small screen.
    return width > 0 && height > 0 && (width < 1000 || height < 1000);
}

void ResourceManager::SetUsingSDResources(UsingSD mode) {
    // Any mode but the one with fallback switches the fallback off. Textures already filed keep
    // the key of their old path, so after a change the same name may lead to another entry.
    sdFallback = mode == SD_DEFAULT_WITH_FALLBACK;
    switch (mode) {
    case SD_ON: usingSD = true; break;
    case SD_OFF: usingSD = false; break;
    case SD_DEFAULT:
    case SD_DEFAULT_WITH_FALLBACK:
        usingSD = (Utils::IsIOS() || Utils::IsAndroid()) && ShouldUseSDByDefault();
        break;
    }
}

unsigned ResourceManager::Hash(const char* name) {
    // Adding and looking up must use the same function and seed, or filed resources would no
    // longer be found.
    return String::calculateHash(name, 5381);
}

bool ResourceManager::Add(Resource* resource, const unsigned& key, const ResourceGroup& group) {
    if (!resource)
        return false;
    Ptr<Resource> hold(resource); // destroys a refused resource nobody else holds
    if (!group.IsValid()) {
        IwTraceChannel("RESOURCES", "resource %s refused: invalid group", resource->GetName().c_str());
        return false;
    }
    if (table.count(key))
        return false;
    // For a fresh resource the count goes from 0 to 1 with the local hold and to 2 with this copy,
    // then back to 1 on return. On a refusal it goes from 1 to 0 and the resource is destroyed.
    table[key] = hold;
    // The table and the group list change together: a key missing from the list would survive the
    // removal of its group.
    groupKeys[group.GetId()].push_back(key);
    return true;
}

bool ResourceManager::Add(Resource* resource, const unsigned& key) {
    // SetCurrentGroup accepts any byte, including the id of an invalid group, so the range is
    // checked here before it indexes the group lists.
    if (currentGroup >= ResourceGroup::kMaxGroups) {
        // Nobody may hold the resource yet; this reference destroys it on return in that case. A
        // null resource is harmless to Ptr.
        Ptr<Resource> hold(resource);
        IwTraceChannel("RESOURCES", "resource refused: invalid current group");
        return false;
    }
    if (!resource)
        return false;
    Ptr<Resource> hold(resource);
    if (table.count(key))
        return false;
    table[key] = hold;
    groupKeys[currentGroup].push_back(key);
    return true;
}

bool ResourceManager::Add(Resource* resource) {
    if (!resource)
        return false;
    // The key is computed once, so a resource has to know its final name before it is filed.
    unsigned key = Hash(resource->GetName().c_str());
    return Add(resource, key);
}

// The lookup goes by key alone; the name argument plays no part. The pointer returned carries no
// reference.
Resource* ResourceManager::Get(const unsigned& key, const char*) const {
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

void ResourceManager::RemoveGroup(const ResourceGroup& group) {
    if (group.IsValid())
        RemoveGroup(group.GetId());
}

// Drops the manager's references. A resource held elsewhere lives on but is no longer found, so
// the next getter call for its name makes a second one. The current group setting does not change.
void ResourceManager::RemoveGroup(unsigned char group) {
    if (group >= ResourceGroup::kMaxGroups)
        return;
    std::vector<unsigned>& keys = groupKeys[group];
    for (unsigned key : keys)
        table.erase(key);
    keys.clear();
    unfiled[group].clear();
}

const std::vector<unsigned>& ResourceManager::GetGroupKeys(unsigned char group) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<unsigned> none;
    return group < ResourceGroup::kMaxGroups ? groupKeys[group] : none;
}

void ResourceManager::RemoveAll() {
    table.clear();
    for (std::vector<unsigned>& keys : groupKeys)
        keys.clear();
    for (std::vector<Ptr<Resource>>& held : unfiled)
        held.clear();
}

String ResourceManager::GetPrefix() const {
    // Goes by the mode alone and checks no file, unlike the overload that takes a path.
    return usingSD ? "sd/" : "";
}

String ResourceManager::GetPrefix(const char* path) const {
    String preferred = GetPrefix() + String(path ? path : "");
    // With SD on and "ui/a.png", "sd/ui/a.png" is tried first and then "ui/a.png"; with SD off the
    // order is reversed. If neither exists, the preferred path is returned.
    if (sdFallback && !File::fileExists(preferred.c_str())) {
        String other = String(usingSD ? "" : "sd/") + String(path ? path : "");
        if (File::fileExists(other.c_str()))
            return other;
    }
    return preferred;
}

// Files a new resource for a getter, or yields to the one already filed under its name. The answer
// is null if that one is of another type or if the group was refused and nothing is filed.
template <typename T>
T* ResourceManager::registerCreated(T* created) {
    if (!created)
        return nullptr;
    // Without this reference a refused resource would be destroyed inside Add, and the GetName
    // call at the end would touch a dead object.
    Ptr<Resource> hold(created);
    unsigned key = Hash(created->GetName().c_str());
    if (Add(created, key))
        return created;
    // Its key was taken (or the group refused it): hand out what is filed.
    return dynamic_cast<T*>(Get(key, created->GetName().c_str()));
}

// Files a new resource for a Create call. Unlike registerCreated, it never swaps the new object
// for the one already filed, so the caller gets the object it asked to be made.
template <typename T>
T* ResourceManager::keepCreated(T* created) {
    if (!created)
        return nullptr;
    Ptr<Resource> hold(created);
    if (Add(created, Hash(created->GetName().c_str())))
        return created;
    // With no valid group there is no list to hold the resource. It is given up, and the local
    // reference destroys it unless someone else holds it.
    if (currentGroup >= ResourceGroup::kMaxGroups)
        return nullptr;
    // The table keeps the first under a taken key, and nothing else holds
    // the new one: it would be destroyed while the caller uses it.
    unfiled[currentGroup].push_back(hold);
    return created;
}

// The shared path of most getters. The make callback runs only on a miss, so its load options have
// no effect on a resource already filed.
template <typename T, typename Make>
T* ResourceManager::getOrCreate(const char* name, Make make) {
    if (!name)
        return nullptr;
    // An entry of another type under this key gives null; nothing is created or logged.
    if (Resource* found = Get(Hash(name), name))
        return dynamic_cast<T*>(found);
    // Filing uses the name the new resource reports, while the lookup above uses the requested
    // one. If they differ, each request makes another object, and registerCreated then returns the
    // one filed first.
    T* created = registerCreated(make());
    if (!created)
        IwTraceChannel("RESOURCES", "missing resource: %s", name);
    return created;
}

ResTexture* ResourceManager::GetTextureRes(const char* name, bool premultiply) {
    if (!name)
        return nullptr;
    // The key is the hash of the full path, so the "sd/" and plain variants of one image can be
    // filed side by side.
    String preferred = usingSD ? String("sd/") + String(name) : String(name);
    String other = usingSD ? String(name) : String("sd/") + String(name);
    if (Resource* found = Get(Hash(preferred.c_str()), preferred.c_str()))
        return dynamic_cast<ResTexture*>(found);
    // An other variant that is already filed wins here even if the preferred file exists on disk.
    // The premultiply flag is not compared for either variant.
    if (sdFallback)
        if (Resource* found = Get(Hash(other.c_str()), other.c_str()))
            return dynamic_cast<ResTexture*>(found);
    // Choosing the other path does not prove that its file exists; the next step tests whichever
    // path was chosen.
    const String& path = (sdFallback && !File::fileExists(preferred.c_str())) ? other : preferred;
    // A texture resource is made even for a file it cannot load: filed and
    // handed out, it would look loaded, draw nothing and hide the missing
    // file. A missing file therefore gives no resource and is reported.
    ResTexture* created = File::fileExists(path.c_str()) ? registerCreated(ResTexture::Create(path.c_str(), premultiply))
                                                         : nullptr;
    if (!created)
        ReportMissing("texture", name);
    return created;
}

bool ResourceManager::ReportMissing(const char* kind, const char* path) {
    // Lives as long as the process, so removing groups or making a new manager does not cause a
    // repeated report.
    static std::set<std::string> reported;
    std::string key = std::string(kind ? kind : "") + ':' + (path ? path : "");
    // The kind is part of the key: "texture:a.png" and "atlas:a.png" are reported separately.
    // insert gives false in second when the key was already there.
    if (!reported.insert(std::move(key)).second)
        return false;
    IwTraceChannel("RESOURCES", "missing %s: %s", kind ? kind : "file", path ? path : "(null)");
    return true;
}

Texture* ResourceManager::GetTexture(const char* name, bool premultiply) {
    ResTexture* resource = GetTextureRes(name, premultiply);
    return resource ? resource->GetTexture() : nullptr;
}

Texture* ResourceManager::CreateTexture(const char* name, bool premultiply) {
    String path = GetPrefix(name);
    // As GetTextureRes: a missing file gives no texture that looks loaded.
    if (!File::fileExists(path.c_str())) {
        ReportMissing("texture", name);
        return nullptr;
    }
    // Two calls for one image give two resources: the first is filed, and the second is held in
    // the current group's unfiled list.
    ResTexture* resource = keepCreated(ResTexture::Create(path.c_str(), premultiply));
    return resource ? resource->GetTexture() : nullptr;
}

FontSimple* ResourceManager::GetFontBM(const char* name) {
    // The reference capture is sound because getOrCreate runs the callback before it returns and
    // does not store it.
    ResFontBM* resource = getOrCreate<ResFontBM>(name, [&] { return ResFontBM::Create(name); });
    return resource ? resource->GetFont(nullptr, 0) : nullptr;
}

FontSimple* ResourceManager::CreateFontBM(const char* name) {
    ResFontBM* resource = keepCreated(ResFontBM::Create(name));
    return resource ? resource->GetFont(nullptr, 0) : nullptr;
}

FontSimple* ResourceManager::GetFontFT(const char* name) {
    ResFontFT* resource = getOrCreate<ResFontFT>(name, [&] { return ResFontFT::Create(name, false); });
    return resource ? resource->GetFont() : nullptr;
}

FontSimple* ResourceManager::CreateFontFT(const char* name) {
    ResFontFT* resource = keepCreated(ResFontFT::Create(name, false));
    return resource ? resource->GetFont() : nullptr;
}

FontSimple* ResourceManager::GetFont(const char* name) {
    if (!instance || !name)
        return nullptr;
    // The "#" is removed before the lookup, so "#title" is hashed and created as "title".
    return name[0] == '#' ? instance->GetFontFT(name + 1) : instance->GetFontBM(name);
}

FontSimple* ResourceManager::CreateFont(const char* name) {
    if (!instance || !name)
        return nullptr;
    return name[0] == '#' ? instance->CreateFontFT(name + 1) : instance->CreateFontBM(name);
}

ResPSD* ResourceManager::GetPSD(const char* name) {
    return getOrCreate<ResPSD>(name, [&] { return ResPSD::Create(name); });
}

ResPSD* ResourceManager::CreatePSD(const char* name) {
    return keepCreated(ResPSD::Create(name));
}

Texture* ResourceManager::GetTextureFromPSD(const char* name, const char* layer, int* x, int* y) {
    String path = GetPrefix(name);
    // Layers of one file share a single filed resource. Its key includes the prefix, whereas
    // GetPSD uses the name exactly as given.
    ResPSD* psd = getOrCreate<ResPSD>(path.c_str(), [&] { return ResPSD::Create(path.c_str()); });
    return psd ? psd->GetLayer(layer, x, y) : nullptr;
}

Texture* ResourceManager::CreateTextureFromPSD(const char* name, const char* layer, int* x, int* y) {
    // The temporary path string lives to the end of the full expression, so its c_str stays valid
    // while Create runs.
    ResPSD* psd = keepCreated(ResPSD::Create(GetPrefix(name).c_str()));
    return psd ? psd->GetLayer(layer, x, y) : nullptr;
}

ResSound* ResourceManager::GetSound(const char* name, bool streamFromFile) {
    // streamFromFile matters on the first request; later ones get the filed sound whatever they
    // pass.
    return getOrCreate<ResSound>(name, [&] { return ResSound::Create(name, streamFromFile); });
}

ResSound* ResourceManager::CreateSound(const char* name, bool streamFromFile) {
    return keepCreated(ResSound::Create(name, streamFromFile));
}

ResParticleLib* ResourceManager::GetParticleLib(const char* name) {
    return getOrCreate<ResParticleLib>(name, [&] { return ResParticleLib::Create(name); });
}

ResParticleLib* ResourceManager::CreateParticleLib(const char* name) {
    return keepCreated(ResParticleLib::Create(name));
}

ResSpineSkeletonData* ResourceManager::GetSpineSkeletonData(const char* name, spine::AttachmentLoader* loader,
                                                            float scale) {
    // The key is the name alone, shared with the atlas overload below. The first request fixes the
    // loader or atlas and the scale, and later requests get that same data even with other
    // arguments.
    return getOrCreate<ResSpineSkeletonData>(name,
                                             [&] { return ResSpineSkeletonData::Create(name, loader, scale); });
}

ResSpineSkeletonData* ResourceManager::GetSpineSkeletonData(const char* name, spine::Atlas* atlas, float scale) {
    return getOrCreate<ResSpineSkeletonData>(name, [&] { return ResSpineSkeletonData::Create(name, atlas, scale); });
}

ResSpineSkeletonData* ResourceManager::CreateSpineSkeletonData(const char* name, spine::AttachmentLoader* loader,
                                                               float scale) {
    return keepCreated(ResSpineSkeletonData::Create(name, loader, scale));
}

ResSpineSkeletonData* ResourceManager::CreateSpineSkeletonData(const char* name, spine::Atlas* atlas,
                                                               float scale) {
    return keepCreated(ResSpineSkeletonData::Create(name, atlas, scale));
}

// Lets a caller hand over skeleton data it made itself, under the same filing and lifetime rules
// as the Create calls.
ResSpineSkeletonData* ResourceManager::_CreateSpineSkeletonDataInternal(ResSpineSkeletonData* resource) {
    return keepCreated(resource);
}

void ResourceManager::LoadAtlas(const char* base, bool premultiply, const char* atlasName) {
    // The loop has no upper bound and ends at the first missing page, so a gap in the numbering
    // hides the pages after it.
    for (int page = 1;; ++page) {
        String pageFile = String::Format("%s%d.pack", base ? base : "", page);
        if (!File::fileExists((GetPrefix() + pageFile).c_str()))
            return;
        // Dropping the 4 characters of "pack" keeps the dot: "main1.pack" becomes "main1." and
        // then "main1.png".
        String imageFile = pageFile.getSubString(0, pageFile.getLength() - 4) + String("png");
        TextureAtlasHelper::LoadAtlas(pageFile.c_str(), imageFile.c_str(), premultiply, atlasName);
    }
}

void ResourceManager::LoadAtlas(const char* pageFormat, const char* imageFormat, int count, bool premultiply,
                                const char* atlasName) {
    // A pattern without a number names one file, however many pages.
    bool numbered = pageFormat && std::strstr(pageFormat, "%d");
    for (int page = 1; count == -1 || page <= count; ++page) {
        // Without this stop, a count of -1 with an existing unnumbered file would load that file
        // forever.
        if (page > 1 && !numbered)
            return;
        String pageFile = printPage(pageFormat, page).getSubString(0, 255);
        String imageFile = printPage(imageFormat, page).getSubString(0, 255);
        // The check applies to -1 alone. With a fixed count, each page goes to the helper whether
        // or not its file exists, and a count of 0 loads nothing.
        if (count == -1 && !File::fileExists(pageFile.c_str()))
            return;
        TextureAtlasHelper::LoadAtlas(pageFile.c_str(), imageFile.c_str(), premultiply, atlasName);
    }
}

int ResourceManager::LoadTextureAtlas(const String& pageFormat, const String& imageFormat, const String& atlasName,
                                      bool premultiply, int count) {
    // Keeps the preferred prefix even when the pages come from the other one, so the atlas name
    // does not depend on which files were found.
    String atlas = GetPrefix() + atlasName;
    String prefix = GetPrefix();
    // Page 1 decides for the whole atlas, so pages of the two resolutions are never mixed.
    if (sdFallback && !File::fileExists((prefix + printPage(pageFormat.c_str(), 1)).c_str()))
        prefix = usingSD ? "" : "sd/";
    // Both formats need a number; otherwise further pages would pair with the same page or image
    // file again.
    bool numbered = pageFormat.indexOf("%d") >= 0 && imageFormat.indexOf("%d") >= 0;
    // Loading stops once the next page number reaches the larger of count
    // and 2: one page for a count up to 2, count - 1 pages above that.
    int pages = numbered ? std::max(count, 2) - 1 : 1;
    int loaded = 0;
    // With numbered formats a count of 4 gives max(4, 2) - 1 = 3 pages, while counts of 0, 1 and 2
    // all give 1.
    for (int page = 1; page <= pages; ++page) {
        String pageFile = prefix + printPage(pageFormat.c_str(), page);
        if (!File::fileExists(pageFile.c_str()))
            break;
        String imageFile = prefix + printPage(imageFormat.c_str(), page);
        // A failing page ends the loop without undoing the earlier ones: if page 3 fails, pages 1
        // and 2 stay loaded and the result is 2.
        if (!TextureAtlasHelper::LoadAtlasPage(pageFile, imageFile, premultiply, atlas))
            break;
        ++loaded;
    }
    return loaded;
}

} // namespace Brask
