#pragma once
// A particle-library resource: one library file of our particle kit, its
// images made engine textures. The resource owns the library; unloading
// frees it and a later load reads the file again.
#include "BraskResource.h"
#include "BraskTexture.h"
#include "TLFXEffectsLibrary.h"

#include <memory>

namespace Brask {

class ResParticleLib : public Resource {
public:
    // An image of the library drawn with an engine texture.
    class ParticleImage : public TLFX::AnimImage {
    public:
        ~ParticleImage() override = default;
        // True only when the texture is a real device texture.
        bool Load(const char* filename) override;
        Texture* GetTexture() const { return texture.get(); }

    private:
        Ptr<Texture> texture;
    };

    class EffectsLibrary : public TLFX::EffectsLibrary {
    public:
        std::unique_ptr<TLFX::LibraryLoader> CreateLoader() const override;
        std::unique_ptr<TLFX::AnimImage> CreateImage() const override;
    };

    // Null when the library file does not exist, as for the other resources
    // of missing files: the caller learns of it instead of holding an empty
    // library filed as if loaded. A file that exists but cannot be read
    // gives a resource without effects.
    static ResParticleLib* Create(const char* path);
    void Init(const char* path);

    String GetName() const override { return name; }
    void _Load() override;
    void _Unload() override;
    // Null when unloaded or unknown.
    const TLFX::EffectDef* GetEffect(const char* effectName) const;
    const EffectsLibrary* GetLibrary() const { return library.get(); }

private:
    ResParticleLib() = default;
    String name;
    std::unique_ptr<EffectsLibrary> library;
};

} // namespace Brask
