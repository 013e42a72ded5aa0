#pragma once
// A skeleton-data resource: one skeleton file of our skeletal runtime read
// at a scale, with its attachments from a loader or an atlas (neither is
// owned). A name ending in ".json" is read as JSON, any other name as the
// binary configuration form of the same document. Unloading frees the data
// and a later load reads the file again.
#include "BraskResource.h"

namespace spine {
class AttachmentLoader;
class Atlas;
class SkeletonData;
} // namespace spine

namespace Brask {

class ResSpineSkeletonData : public Resource {
public:
    // Null when the skeleton file does not exist (as for the other resources
    // of missing files, so that no empty skeleton is filed as if loaded).
    static ResSpineSkeletonData* Create(const char* name, spine::AttachmentLoader* loader, float scale);
    static ResSpineSkeletonData* Create(const char* name, spine::Atlas* atlas, float scale);
    ~ResSpineSkeletonData() override;

    // Whether skeleton data is present afterwards.
    bool Init(const char* path, spine::AttachmentLoader* loader, float scale);
    bool Init(const char* path, spine::Atlas* atlas, float scale);

    String GetName() const override { return name; }
    void _Load() override;
    void _Unload() override;
    spine::SkeletonData* GetSkeletonData() const { return skeletonData; }
    float GetScale() const { return scale; }
    // Whether `name` is read as JSON.
    static bool IsJsonName(const char* name);

private:
    ResSpineSkeletonData() = default;
    static void traceIfMissing(const char* name);
    static ResSpineSkeletonData* CreateWith(const char* path, spine::AttachmentLoader* loader, spine::Atlas* atlas,
                                            float scale);
    bool InitWith(const char* path, spine::AttachmentLoader* loader, spine::Atlas* atlas, float scale);
    String name;
    spine::AttachmentLoader* attachmentLoader = nullptr;
    spine::Atlas* atlas = nullptr;
    float scale = 1;
    spine::SkeletonData* skeletonData = nullptr;
};

} // namespace Brask
