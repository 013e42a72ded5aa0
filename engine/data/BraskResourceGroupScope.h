#pragma once
// Files what the resource manager makes under one group while the scope
// lives, then makes the caller's group current again. Main thread only.
#include "BraskResourceManager.h"

namespace Brask {

class ResourceGroupScope {
public:
    explicit ResourceGroupScope(unsigned char group)
        : manager(ResourceManager::GetInstance()), previous(manager ? manager->GetCurrentGroup() : RG_DEFAULT) {
        if (manager)
            manager->SetCurrentGroup(group);
    }
    explicit ResourceGroupScope(const ResourceGroup& group) : ResourceGroupScope(group.GetId()) {}
    ~ResourceGroupScope() {
        if (manager)
            manager->SetCurrentGroup(previous);
    }
    ResourceGroupScope(const ResourceGroupScope&) = delete;
    ResourceGroupScope& operator=(const ResourceGroupScope&) = delete;

private:
    ResourceManager* manager;
    unsigned char previous;
};

} // namespace Brask
