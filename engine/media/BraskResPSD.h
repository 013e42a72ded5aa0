#pragma once
// A layered-image resource: the layers of one PSD file as textures.
#include "BraskResource.h"
#include "BraskTexture.h"

namespace Brask {

class ResPSD : public Resource {
public:
    // Null when the image file does not exist.
    static ResPSD* Create(const char* path);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    // The texture of the named layer, its position in x and y; null (and
    // the position 0, 0) when the layer is unknown.
    Texture* GetLayer(const char* layerName, int* x, int* y);

private:
    explicit ResPSD(const char* path) : name(path) {}
    String name;
};

} // namespace Brask
