/*
 * Reads a skeleton file into data the resource owns, using either an attachment loader or an
 * atlas. The Create and Init overloads pass the unused one of the two as null into a common path,
 * which drops old data, stores the settings and loads. The settings stay after an unload, so a
 * later load can repeat the read.
 */
#include "BraskResSpineSkeletonData.h"

#include "BraskFile.h"
#include "SpineRuntime.h"
#include "s3eDebug.h"

#include <cstring>
#include <memory>

namespace Brask {

void ResSpineSkeletonData::traceIfMissing(const char* path) {
    if (!path || !File::fileExists(path))
        IwTraceChannel("RESOURCES", "skeleton data not found: %s", path ? path : "(null)");
}

ResSpineSkeletonData* ResSpineSkeletonData::Create(const char* path, spine::AttachmentLoader* loader, float scale) {
    return CreateWith(path, loader, nullptr, scale);
}

ResSpineSkeletonData* ResSpineSkeletonData::Create(const char* path, spine::Atlas* atlas, float scale) {
    return CreateWith(path, nullptr, atlas, scale);
}

ResSpineSkeletonData* ResSpineSkeletonData::CreateWith(const char* path, spine::AttachmentLoader* loader,
                                                       spine::Atlas* atlas, float scale) {
    // A missing file still makes a resource, one without skeleton data.
    traceIfMissing(path);
    ResSpineSkeletonData* resource = new ResSpineSkeletonData();
    resource->InitWith(path, loader, atlas, scale);
    return resource;
}

ResSpineSkeletonData::~ResSpineSkeletonData() { _Unload(); }

bool ResSpineSkeletonData::Init(const char* path, spine::AttachmentLoader* loader, float value) {
    return InitWith(path, loader, nullptr, value);
}

bool ResSpineSkeletonData::Init(const char* path, spine::Atlas* value, float s) {
    return InitWith(path, nullptr, value, s);
}

bool ResSpineSkeletonData::InitWith(const char* path, spine::AttachmentLoader* loader, spine::Atlas* atlasValue,
                                    float value) {
    // Old data must go first, because _Load returns at once while skeletonData is set and would
    // keep the previous file's skeleton.
    _Unload();
    name = path ? path : "";
    attachmentLoader = loader;
    atlas = atlasValue;
    scale = value;
    Load();
    return skeletonData != nullptr;
}

bool ResSpineSkeletonData::IsJsonName(const char* text) {
    // At least one character must precede the extension: "a.json" has 6 and is compared from
    // offset 1, while a bare ".json" has 5 and counts as binary.
    const size_t length = text ? strlen(text) : 0;
    return length >= 6 && strcmp(text + length - 5, ".json") == 0;
}

void ResSpineSkeletonData::_Load() {
    if (skeletonData || (!attachmentLoader && !atlas))
        return;
    // The loader wins over the atlas if both are set. The false argument keeps the reader, which
    // lives only for this call, from owning the loader.
    std::unique_ptr<spine::SkeletonReader> reader;
    if (IsJsonName(name.c_str()))
        reader = attachmentLoader ? std::make_unique<spine::SkeletonJson>(attachmentLoader, false)
                                  : std::make_unique<spine::SkeletonJson>(atlas);
    else
        reader = attachmentLoader ? std::unique_ptr<spine::SkeletonReader>(
                                        std::make_unique<spine::SkeletonBinary>(attachmentLoader, false))
                                  : std::make_unique<spine::SkeletonBinary>(atlas);
    // The reader applies the scale while it reads, so it has to be set beforehand.
    reader->setScale(scale);
    skeletonData = reader->readSkeletonDataFile(name.c_str());
    if (!skeletonData)
        IwTraceChannel("RESOURCES", "skeleton data unreadable: %s (%s)", name.c_str(), reader->getError().c_str());
}

void ResSpineSkeletonData::_Unload() {
    delete skeletonData;
    skeletonData = nullptr;
}

} // namespace Brask
