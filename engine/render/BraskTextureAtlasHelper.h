#pragma once
// Loads texture atlas pages: a page image and its description, one region
// per line: a name (which may hold spaces), x, y, width, height and an
// optional "rot" for a region stored rotated, for example
//     icons/star 10 20 64 32
//     icons/arrow 80 20 32 64 rot
// Each region becomes a texture resource named prefix + name.
#include "BraskString.h"

namespace Brask {

class TextureAtlasHelper {
public:
    // The three names go through the resource manager's resolution prefix.
    static bool LoadAtlas(const char* atlasPath, const char* imagePath, bool premultiply, const char* namePrefix);
    // True at once when the image is already a resource. Otherwise the page
    // resource is made and registered and every valid line of the
    // description becomes a region; bad lines are skipped. False when a path
    // is refused, the page has no texture or the description cannot be read.
    static bool LoadAtlasPage(const String& atlasPath, const String& imagePath, bool premultiply,
                              const String& namePrefix);
    // Paths of atlases may come from data files, and a path from data never
    // leaves its drive: one with a ".." segment, a backslash, an absolute
    // path or a drive other than the program's own "rom://" and "ram://"
    // could read any file of the machine, so it is refused.
    static bool IsAllowedPath(const char* path);
};

} // namespace Brask
