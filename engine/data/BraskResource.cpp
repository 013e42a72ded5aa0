#include "BraskResource.h"

#include "s3eDebug.h"

namespace Brask {

namespace {
// The engine's own groups hold their ids from the start, whatever order the
// static groups of scenes and subsystems are made in: the text engine and
// the scenes file under ids 0 and 2, and a scene's group taking one of them
// would be released with (or release) the engine's resources.
const char* groupNames[ResourceGroup::kMaxGroups] = {"default", "permanent", "fonts"};
int nextGroup = RG_FONTS + 1;
} // namespace

void Resource::Load() {
    if (loadCount == 0)
        _Load();
    loadCount = countLoads ? loadCount + 1 : 1;
}

void Resource::Unload() {
    if (loadCount == 1)
        _Unload();
    // An Unload without a Load must not go below 0: the next Load would not
    // load, and the Unload that matches a later one would release the
    // resource while another user still holds its load.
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
