#pragma once
// A skeleton-data resource: one skeleton file read at a scale, with its
// attachments from a loader or an atlas.
#include "BraskResource.h"

namespace spine {
class AttachmentLoader;
class Atlas;
} // namespace spine

namespace Brask {

class ResSpineSkeletonData : public Resource {
public:
    // Null when the skeleton file does not exist.
    static ResSpineSkeletonData* Create(const char* name, spine::AttachmentLoader* loader, float scale);
    static ResSpineSkeletonData* Create(const char* name, spine::Atlas* atlas, float scale);

    String GetName() const override { return name; }
    void _Load() override {}
    void _Unload() override {}
    float GetScale() const { return scale; }

private:
    ResSpineSkeletonData(const char* name, float scale) : name(name), scale(scale) {}
    static bool exists(const char* name);
    String name;
    float scale;
};

} // namespace Brask
