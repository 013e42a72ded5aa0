#pragma once
// The friend list, its rows, chat window and chat lines live across scenes:
// while they build or restyle, new resources are filed under the permanent
// group, which no scene's release removes, and the caller's group is current
// again after.
#include "BraskResourceGroupScope.h"

namespace QOR {

class SocialPermanentGroup : public Brask::ResourceGroupScope {
public:
    SocialPermanentGroup() : ResourceGroupScope(Brask::RG_PERMANENT) {}
};

} // namespace QOR
