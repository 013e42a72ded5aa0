#pragma once
// The texture resource of one image file.
#include "BraskResource.h"
#include "BraskTexture.h"

namespace Brask {

class ResTexture : public Resource {
public:
    // Null when the image file does not exist.
    static ResTexture* Create(const char* path, bool premultiply);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    Texture* GetTexture() const { return texture.get(); }
    bool IsPremultiplied() const { return premultiply; }

private:
    ResTexture(const char* path, bool premultiply) : name(path), premultiply(premultiply) {}
    String name;
    Ptr<Texture> texture;
    bool premultiply;
};

} // namespace Brask
