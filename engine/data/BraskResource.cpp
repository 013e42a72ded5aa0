#include "BraskResource.h"

#include "s3eDebug.h"

namespace Brask {

namespace {
int nextGroup = 0;
const char* groupNames[ResourceGroup::kMaxGroups] = {};
} // namespace

void Resource::Load() {
    if (loadCount == 0)
        _Load();
    loadCount = countLoads ? loadCount + 1 : 1;
}

void Resource::Unload() {
    if (loadCount == 1)
        _Unload();
    if (loadCount > 0)
        loadCount = countLoads ? loadCount - 1 : 0;
}

ResourceGroup::ResourceGroup(const char* name) {
    if (nextGroup >= kMaxGroups) {
        // Sharing an id would let one owner release another's resources.
        IwTraceChannel("RESOURCES", "resource group '%s' refused: all %d group ids are taken", name ? name : "",
                       kMaxGroups);
        id = kInvalid;
        return;
    }
    id = (unsigned char)nextGroup++;
    groupNames[id] = name;
}

const char* ResourceGroup::GetGroupName(unsigned char id) {
    return id < kMaxGroups ? groupNames[id] : nullptr;
}

} // namespace Brask
