#pragma once
// The friend list, its chat window and chat lines keep their pictures for
// the program's life: while they build, new resources are filed under the
// default group, which no scene releases.
#include "BraskResourceGroupScope.h"

namespace QOR {

class SocialPermanentGroup : public Brask::ResourceGroupScope {
public:
    SocialPermanentGroup() : ResourceGroupScope(Brask::RG_DEFAULT) {}
};

} // namespace QOR
