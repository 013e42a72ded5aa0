#pragma once
// Finds resources by name, creates them on first use, files them in groups
// and picks the low-resolution ("sd/") variant of image files where the
// screen asks for it. One process-wide instance, made by the application.
#include "BraskResource.h"
#include "BraskString.h"

#include <unordered_map>
#include <vector>

namespace spine {
class AttachmentLoader;
class Atlas;
} // namespace spine

namespace Brask {

class FontSimple;
class ResPSD;
class ResParticleLib;
class ResSound;
class ResSpineSkeletonData;
class ResTexture;
class Texture;

class ResourceManager {
public:
    enum UsingSD {
        SD_ON = 0,
        SD_OFF = 1,
        SD_DEFAULT = 2,
        SD_DEFAULT_WITH_FALLBACK = 3,
    };

    ResourceManager();
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The instance made last and not yet destroyed, or null.
    static ResourceManager* GetInstance();

    static bool ShouldUseSDByDefault();
    void SetUsingSDResources(UsingSD mode);
    bool IsUsingSD() const { return usingSD; }
    bool IsSDFallback() const { return sdFallback; }

    static unsigned Hash(const char* name);

    void SetCurrentGroup(unsigned char group) { currentGroup = group; }
    void SetCurrentGroup(const ResourceGroup& group) { currentGroup = group.GetId(); }
    unsigned char GetCurrentGroup() const { return currentGroup; }

    // Files the resource unless its key is taken (then the first stays and
    // the new one is not taken). Refused for an invalid group; a refused
    // resource that nobody holds is destroyed. False when not filed.
    bool Add(Resource* resource, const unsigned& key, const ResourceGroup& group);
    bool Add(Resource* resource, const unsigned& key);
    bool Add(Resource* resource);
    Resource* Get(const unsigned& key, const char* name) const;
    void RemoveGroup(const ResourceGroup& group);
    // By id, for the engine's own groups (RG_DEFAULT, ...).
    void RemoveGroup(unsigned char group);
    // The keys filed under a group id, in filing order; empty for an
    // invalid id. A key may outlive its resource (Get then answers null).
    const std::vector<unsigned>& GetGroupKeys(unsigned char group) const;
    void RemoveAll();
    size_t GetCount() const { return table.size(); }

    String GetPrefix() const;
    String GetPrefix(const char* path) const;
    String ToString() const { return String(); }

    // The getters answer null (and log) when the resource cannot be made.
    // The Create operations look nothing up: they hand back the resource
    // they made, filed unless its key is taken (then held with the current
    // group until that group is removed).
    ResTexture* GetTextureRes(const char* name, bool premultiply);
    Texture* GetTexture(const char* name, bool premultiply);
    Texture* CreateTexture(const char* name, bool premultiply);
    FontSimple* GetFontBM(const char* name);
    FontSimple* CreateFontBM(const char* name);
    FontSimple* GetFontFT(const char* name);
    FontSimple* CreateFontFT(const char* name);
    // "#name" is the outline font "name", any other name a bitmap font.
    static FontSimple* GetFont(const char* name);
    static FontSimple* CreateFont(const char* name);
    ResPSD* GetPSD(const char* name);
    ResPSD* CreatePSD(const char* name);
    Texture* GetTextureFromPSD(const char* name, const char* layer, int* x, int* y);
    Texture* CreateTextureFromPSD(const char* name, const char* layer, int* x, int* y);
    ResSound* GetSound(const char* name, bool streamFromFile);
    ResSound* CreateSound(const char* name, bool streamFromFile);
    ResParticleLib* GetParticleLib(const char* name);
    ResParticleLib* CreateParticleLib(const char* name);
    ResSpineSkeletonData* GetSpineSkeletonData(const char* name, spine::AttachmentLoader* loader, float scale);
    ResSpineSkeletonData* GetSpineSkeletonData(const char* name, spine::Atlas* atlas, float scale);
    ResSpineSkeletonData* CreateSpineSkeletonData(const char* name, spine::AttachmentLoader* loader, float scale);
    ResSpineSkeletonData* CreateSpineSkeletonData(const char* name, spine::Atlas* atlas, float scale);
    ResSpineSkeletonData* _CreateSpineSkeletonDataInternal(ResSpineSkeletonData* resource);

    // Pages base1.pack, base2.pack, ... while they exist.
    void LoadAtlas(const char* base, bool premultiply, const char* atlasName);
    // Pages printed from the formats with 1, 2, ...: exactly `count` pages,
    // or with -1 up to the first missing page file.
    void LoadAtlas(const char* pageFormat, const char* imageFormat, int count, bool premultiply,
                   const char* atlasName);
    // Pages 1 to count - 1 for a count of 3 or more, else page 1 only (also
    // when a format has no "%d"), stopping at the first missing or failing
    // page. The number of pages loaded.
    int LoadTextureAtlas(const String& pageFormat, const String& imageFormat, const String& atlasName,
                         bool premultiply, int count);

    // Logs a missing file of a kind ("texture", "atlas", "font") the first
    // time its path is asked for; later asks stay quiet. True the first time.
    // Headless runs have no art: every missing file then draws as nothing.
    static bool ReportMissing(const char* kind, const char* path);

private:
    template <typename T, typename Make>
    T* getOrCreate(const char* name, Make make);
    template <typename T>
    T* registerCreated(T* created);
    template <typename T>
    T* keepCreated(T* created);

    unsigned char currentGroup = 0;
    std::unordered_map<unsigned, Ptr<Resource>> table;
    std::vector<unsigned> groupKeys[ResourceGroup::kMaxGroups];
    // Per group, what the Create operations made under a key already taken.
    std::vector<Ptr<Resource>> unfiled[ResourceGroup::kMaxGroups];
    bool usingSD = false;
    bool sdFallback = false;
};

} // namespace Brask
