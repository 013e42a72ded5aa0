#include "BraskResParticleLib.h"

#include "BraskFile.h"
#include "BraskResourceManager.h"
#include "s3eDebug.h"

namespace Brask {

bool ResParticleLib::ParticleImage::Load(const char* filename) {
    filename_ = filename ? filename : "";
    ResourceManager* resources = ResourceManager::GetInstance();
    texture = resources && filename ? resources->GetTexture(filename, true) : nullptr;
    if (!texture)
        return false;
    const TextureData* data = texture->ref.resolvePtr();
    const bool real = data && data->handle.idx != 0xFFFF && data->flags != 0;
    if (real) {
        // A shape without its own size takes the picture's frame size:
        // the kit draws a shape at its size, so an unsized one would draw
        // every particle at 0 x 0, and nothing would show.
        if (width <= 0)
            width = float(texture->getVirtualWidth());
        if (height <= 0)
            height = float(texture->getVirtualHeight()) / float(frames > 0 ? frames : 1);
    }
    return real;
}

std::unique_ptr<TLFX::LibraryLoader> ResParticleLib::EffectsLibrary::CreateLoader() const {
    return std::make_unique<TLFX::PugiXMLLoader>();
}

std::unique_ptr<TLFX::AnimImage> ResParticleLib::EffectsLibrary::CreateImage() const {
    return std::make_unique<ParticleImage>();
}

// A library that cannot be opened still makes a resource: it has no effects.
ResParticleLib* ResParticleLib::Create(const char* path) {
    if (!path || !File::fileExists(path))
        IwTraceChannel("RESOURCES", "particle library not found: %s", path ? path : "(null)");
    ResParticleLib* resource = new ResParticleLib();
    resource->Init(path);
    return resource;
}

void ResParticleLib::Init(const char* path) {
    name = path ? path : "";
    library.reset();
    _Load();
}

void ResParticleLib::_Load() {
    if (library)
        return;
    library = std::make_unique<EffectsLibrary>();
    library->Load(name.c_str(), true);
}

void ResParticleLib::_Unload() { library.reset(); }

const TLFX::EffectDef* ResParticleLib::GetEffect(const char* effectName) const {
    return library ? library->GetEffect(effectName) : nullptr;
}

} // namespace Brask
