#pragma once
// The friend list, its chat window and chat lines keep their pictures for
// the program's life: while they build, new resources are filed under the
// default group, which no scene releases.
#include "BraskResourceManager.h"

namespace QOR {

class SocialPermanentGroup {
public:
    SocialPermanentGroup() : resources(Brask::ResourceManager::GetInstance()) {
        if (resources) {
            previous = resources->GetCurrentGroup();
            resources->SetCurrentGroup(Brask::RG_DEFAULT);
        }
    }
    ~SocialPermanentGroup() {
        if (resources)
            resources->SetCurrentGroup(previous);
    }
    SocialPermanentGroup(const SocialPermanentGroup&) = delete;
    SocialPermanentGroup& operator=(const SocialPermanentGroup&) = delete;

private:
    Brask::ResourceManager* resources;
    unsigned char previous = Brask::RG_DEFAULT;
};

} // namespace QOR
