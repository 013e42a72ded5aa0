/*
 * Makes named texture resources in two steps, first the resource with its name, then the texture
 * loaded from a file, shared from the caller or built from pixels.
 */
#include "BraskResTexture.h"

namespace Brask {

ResTexture* ResTexture::Create(const char* path, bool premultiply) {
    auto* resource = new ResTexture(path, premultiply);
    resource->_CreateTexture(premultiply);
    return resource;
}

ResTexture* ResTexture::CreateFromTexture(Texture* texture, const char* name) {
    auto* resource = new ResTexture(name, false);
    resource->texture = texture;
    return resource;
}

ResTexture* ResTexture::CreateFromImageData(const ImageData& image, const char* name) {
    auto* resource = new ResTexture(name, false);
    resource->texture = Texture::CreateImmutableTextureFromData(image);
    return resource;
}

ResTexture::~ResTexture() { texture = nullptr; }

// The name doubles as the file path, so this suits only resources whose name is an image file.
void ResTexture::_CreateTexture(bool premultiplyPixels) {
    premultiply = premultiplyPixels;
    texture = Texture::CreateImmutableTextureFromFile(name.c_str(), premultiplyPixels);
}

} // namespace Brask
