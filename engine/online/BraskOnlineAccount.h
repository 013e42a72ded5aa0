#pragma once
// The signed-in player's online identity as the engine sees it.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>

namespace Brask {

class OnlineAccount : public RefCount {
public:
    // The account server the account belongs to; -1 until known.
    int32_t loginServerIndex = -1;
    int32_t userId = -1;
    String login;
    String avatar;
    int32_t onlineState = 3; // offline
    int32_t sessionId = -1;
    // The player's rank on the server and gender (0 male, 1 female, 2 unknown).
    int32_t rank = 0;
    int32_t gender = 0;
    // The player's answer to the online terms: 0 agreed, 1 refused, 2 not yet asked.
    int32_t termsAgreement = 2;
};

} // namespace Brask
