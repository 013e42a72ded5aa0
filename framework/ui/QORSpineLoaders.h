#pragma once
// Adapters between the skeletal runtime and the engine: attachments whose
// images are separate PNG files, atlas pages as engine textures, and file
// reading through the platform's file functions.
#include "BraskString.h"
#include "SpineRuntime.h"

namespace QOR {

class SpineAttachmentLoader : public spine::AttachmentLoader {
public:
    SpineAttachmentLoader() = default;
    // Images are prefix + path + ".png".
    explicit SpineAttachmentLoader(const char* prefix) : prefix(prefix ? prefix : "") {}
    // A process-wide loader for the prefix: skeleton data kept by the
    // resource manager may read its file again with it at any time.
    static SpineAttachmentLoader* Shared(const char* prefix);

    spine::RegionAttachment* newRegionAttachment(spine::Skin& skin, const spine::String& name,
                                                 const spine::String& path) override;
    spine::MeshAttachment* newMeshAttachment(spine::Skin& skin, const spine::String& name,
                                             const spine::String& path) override;
    spine::BoundingBoxAttachment* newBoundingBoxAttachment(spine::Skin& skin, const spine::String& name) override;
    spine::PathAttachment* newPathAttachment(spine::Skin& skin, const spine::String& name) override;
    spine::PointAttachment* newPointAttachment(spine::Skin& skin, const spine::String& name) override;
    spine::ClippingAttachment* newClippingAttachment(spine::Skin& skin, const spine::String& name) override;
    // The image path of an attachment: prefix, path (or name), ".png", cut
    // to 255 characters.
    std::string ImagePath(const spine::String& name, const spine::String& path) const;

private:
    std::string prefix;
};

class SpineTextureLoader : public spine::TextureLoader {
public:
    void load(spine::AtlasPage& page, const spine::String& path) override;
    void unload(void*) override {}
};

// The runtime's file access for the game: whole files through the
// platform's file functions (the default extension's reading).
// Reads a skeleton or atlas file whole, whatever its size (null when it
// cannot be opened, or when the memory for it cannot be had).
class SpineExtension : public spine::DefaultSpineExtension {
public:
    char* _readFile(const spine::String& path, int* length) override;
};

} // namespace QOR
