#include "BraskResTexture.h"

#include "BraskFile.h"
#include "s3eDebug.h"

namespace Brask {

ResTexture* ResTexture::Create(const char* path, bool premultiply) {
    if (!path || !File::fileExists(path)) {
        IwTraceChannel("RESOURCES", "texture image not found: %s", path ? path : "(null)");
        return nullptr;
    }
    return new ResTexture(path, premultiply);
}

} // namespace Brask
