#pragma once
// The texture resource the resource manager hands out: a named texture,
// loaded from an image file or wrapping a given texture (atlas regions).
#include "BraskResource.h"
#include "BraskTexture.h"

namespace Brask {

struct ImageData;

class ResTexture : public Resource {
public:
    // A resource named `path` with the file's texture; never null (the
    // texture's reference is invalid when the file cannot be loaded). Not
    // registered anywhere: the caller adds it.
    static ResTexture* Create(const char* path, bool premultiply);
    // A resource holding a new reference to the texture.
    static ResTexture* CreateFromTexture(Texture* texture, const char* name);
    // A resource with a texture made from the pixels.
    static ResTexture* CreateFromImageData(const ImageData& image, const char* name);
    ~ResTexture() override;

    // Replaces the texture by a new one loaded from the name.
    void _CreateTexture(bool premultiply);
    void Cleanup() { texture = nullptr; }
    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    Texture* GetTexture() const { return texture.get(); }
    bool IsPremultiplied() const { return premultiply; }

private:
    ResTexture(const char* path, bool premultiply) : name(path ? path : ""), premultiply(premultiply) {}
    String name;
    Ptr<Texture> texture;
    bool premultiply;
};

} // namespace Brask
