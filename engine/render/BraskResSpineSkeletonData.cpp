#include "BraskResSpineSkeletonData.h"

#include "BraskFile.h"
#include "s3eDebug.h"

namespace Brask {

bool ResSpineSkeletonData::exists(const char* name) {
    if (name && File::fileExists(name))
        return true;
    IwTraceChannel("RESOURCES", "skeleton data not found: %s", name ? name : "(null)");
    return false;
}

ResSpineSkeletonData* ResSpineSkeletonData::Create(const char* name, spine::AttachmentLoader*, float scale) {
    return exists(name) ? new ResSpineSkeletonData(name, scale) : nullptr;
}

ResSpineSkeletonData* ResSpineSkeletonData::Create(const char* name, spine::Atlas*, float scale) {
    return exists(name) ? new ResSpineSkeletonData(name, scale) : nullptr;
}

} // namespace Brask
