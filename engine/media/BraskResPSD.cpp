#include "BraskResPSD.h"

#include "BraskFile.h"
#include "s3eDebug.h"

namespace Brask {

ResPSD* ResPSD::Create(const char* path) {
    if (!path || !File::fileExists(path)) {
        IwTraceChannel("RESOURCES", "layered image not found: %s", path ? path : "(null)");
        return nullptr;
    }
    return new ResPSD(path);
}

Texture* ResPSD::GetLayer(const char* layerName, int* x, int* y) {
    if (x)
        *x = 0;
    if (y)
        *y = 0;
    IwTraceChannel("RESOURCES", "layer %s of %s not available", layerName ? layerName : "(null)", name.c_str());
    return nullptr;
}

} // namespace Brask
