#include "BraskTextureAtlasHelper.h"

#include "BraskFile.h"
#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "s3eDebug.h"

namespace Brask {

bool TextureAtlasHelper::LoadAtlas(const char* pageFile, const char* imageFile, bool premultiply,
                                   const char* atlasName) {
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!manager || !pageFile || !imageFile)
        return false;
    return LoadAtlasPage(manager->GetPrefix(pageFile), manager->GetPrefix(imageFile), premultiply,
                         manager->GetPrefix(atlasName ? atlasName : ""));
}

bool TextureAtlasHelper::LoadAtlasPage(const String& pageFile, const String& imageFile, bool premultiply,
                                       const String&) {
    ResourceManager* manager = ResourceManager::GetInstance();
    if (!manager)
        return false;
    if (manager->Get(ResourceManager::Hash(imageFile.c_str()), imageFile.c_str()))
        return true;
    if (!File::fileExists(pageFile.c_str())) {
        IwTraceChannel("RESOURCES", "atlas page not found: %s", pageFile.c_str());
        return false;
    }
    ResTexture* texture = ResTexture::Create(imageFile.c_str(), premultiply);
    if (!texture)
        return false;
    return manager->Add(texture);
}

} // namespace Brask
