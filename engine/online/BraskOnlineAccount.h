#pragma once
// The signed-in player's online identity as the engine sees it.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>

namespace Brask {

class OnlineAccount : public RefCount {
public:
    int32_t userId = -1;
    String login;
    String avatar;
    int32_t onlineState = 3; // offline
    int32_t sessionId = -1;
};

} // namespace Brask
