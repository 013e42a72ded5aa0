#pragma once
// Loads the pages of texture atlases: each page is a region list (".pack")
// and the image its regions cut.
#include "BraskString.h"

namespace Brask {

class TextureAtlasHelper {
public:
    // Paths get the resource manager's prefix first.
    static bool LoadAtlas(const char* pageFile, const char* imageFile, bool premultiply, const char* atlasName);
    // True at once when the image's texture is registered; otherwise the
    // page file must exist and the image's texture resource is created and
    // registered. False when either fails.
    static bool LoadAtlasPage(const String& pageFile, const String& imageFile, bool premultiply,
                              const String& atlasName);
};

} // namespace Brask
