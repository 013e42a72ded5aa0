/*
 * Connects the skeletal runtime to the engine's textures and the platform's files. The attachment
 * loader loads one image file per region or mesh and stores its texture in the attachment as a
 * counted reference, while the texture loader stores a texture resource in an atlas page.
 * SpineSkeleton casts these pointers back to their two different types, so neither side can change
 * alone.
 */
#include "QORSpineLoaders.h"

#include "BraskResTexture.h"
#include "BraskResourceManager.h"
#include "BraskTexture.h"

#include <map>
#include <memory>
#include <new>

#include "s3eFile.h"

namespace QOR {

namespace {

// Attachments hold a counted reference to their texture.
void releaseTexture(void* texture) { static_cast<Brask::Texture*>(texture)->Release(); }

// The texture of an image, or null when it cannot be loaded.
Brask::Texture* loadTexture(const std::string& path) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::Texture* texture = resources ? resources->GetTexture(path.c_str(), true) : nullptr;
    // A texture object can exist without a valid image; turning it down here lets callers resolve
    // its size. No reference is added.
    return texture && texture->ref.isValid() ? texture : nullptr;
}

} // namespace

SpineAttachmentLoader* SpineAttachmentLoader::Shared(const char* prefix) {
    static std::map<std::string, std::unique_ptr<SpineAttachmentLoader>> loaders;
    // One loader per prefix text, a null prefix counting as empty. It stays for the whole process,
    // so callers may keep the plain pointer.
    std::unique_ptr<SpineAttachmentLoader>& loader = loaders[prefix ? prefix : ""];
    if (!loader)
        loader = std::make_unique<SpineAttachmentLoader>(prefix);
    return loader.get();
}

std::string SpineAttachmentLoader::ImagePath(const spine::String& name, const spine::String& path) const {
    // With prefix "ui/" and name "arm", an empty path gives "ui/arm.png"; the path "body/arm"
    // gives "ui/body/arm.png".
    std::string image = prefix + (path.empty() ? name : path) + ".png";
    if (image.size() > 255)
        image.resize(255);
    return image;
}

spine::RegionAttachment* SpineAttachmentLoader::newRegionAttachment(spine::Skin&, const spine::String& name,
                                                                    const spine::String& path) {
    Brask::Texture* texture = loadTexture(ImagePath(name, path));
    if (!texture)
        return nullptr;
    auto* attachment = new spine::RegionAttachment(name);
    // Matched by releaseTexture, which is handed to the attachment together with the texture.
    texture->AddRef();
    attachment->setRendererObject(texture, releaseTexture);
    // The file holds this one image, so the region covers all of it and its original size equals
    // its size.
    attachment->setUVs(0, 0, 1, 1, false);
    const float w = float(texture->ref.resolve()->info.width), h = float(texture->ref.resolve()->info.height);
    attachment->regionWidth = attachment->regionOriginalWidth = w;
    attachment->regionHeight = attachment->regionOriginalHeight = h;
    return attachment;
}

spine::MeshAttachment* SpineAttachmentLoader::newMeshAttachment(spine::Skin&, const spine::String& name,
                                                                const spine::String& path) {
    Brask::Texture* texture = loadTexture(ImagePath(name, path));
    if (!texture)
        return nullptr;
    auto* attachment = new spine::MeshAttachment(name);
    texture->AddRef();
    attachment->setRendererObject(texture, releaseTexture);
    const float w = float(texture->ref.resolve()->info.width), h = float(texture->ref.resolve()->info.height);
    attachment->regionWidth = attachment->regionOriginalWidth = w;
    attachment->regionHeight = attachment->regionOriginalHeight = h;
    return attachment;
}

spine::BoundingBoxAttachment* SpineAttachmentLoader::newBoundingBoxAttachment(spine::Skin&,
                                                                              const spine::String& name) {
    return new spine::BoundingBoxAttachment(name);
}

spine::PathAttachment* SpineAttachmentLoader::newPathAttachment(spine::Skin&, const spine::String& name) {
    return new spine::PathAttachment(name);
}

spine::PointAttachment* SpineAttachmentLoader::newPointAttachment(spine::Skin&, const spine::String& name) {
    return new spine::PointAttachment(name);
}

spine::ClippingAttachment* SpineAttachmentLoader::newClippingAttachment(spine::Skin&, const spine::String& name) {
    return new spine::ClippingAttachment(name);
}

void SpineTextureLoader::load(spine::AtlasPage& page, const spine::String& path) {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::ResTexture* texture = resources ? resources->GetTextureRes(path.c_str(), true) : nullptr;
    // The resource, not the texture itself: TextureOf in SpineSkeleton casts it back to ResTexture
    // and copes with null.
    page.setRendererObject(texture);
    if (Brask::Texture* t = resources ? resources->GetTexture(path.c_str(), true) : nullptr) {
        // The page takes the size of the loaded texture; without one its size is not touched here.
        page.width = int(t->ref.resolve()->info.width);
        page.height = int(t->ref.resolve()->info.height);
    }
}

char* SpineExtension::_readFile(const spine::String& path, int* length) {
    s3eFile* file = s3eFileOpen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    const int32 size = s3eFileGetSize(file);
    // One byte more for the terminator: a 10-byte file takes 11 bytes and reports length 10. An
    // empty file gives an empty buffer, not null.
    char* bytes = size < 0 ? nullptr : new (std::nothrow) char[size_t(size) + 1];
    if (!bytes) {
        s3eFileClose(file);
        return nullptr;
    }
    const uint32 read = s3eFileRead(bytes, 1, uint32(size), file);
    s3eFileClose(file);
    // Placed by the count actually read, so a short read is still terminated and length covers
    // only real data.
    bytes[read] = 0;
    if (length)
        *length = int(read);
    return bytes;
}

} // namespace QOR
