#pragma once
// The base of a player's statistics record in the finalize message of an
// online game; a game derives its record and adds its own keys.
#include "BraskConfig.h"
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstdint>

namespace Brask {

class PlayerStat : public RefCount {
public:
    PlayerStat() = default;
    PlayerStat(const PlayerStat& other) : RefCount(), userId(other.userId), login(other.login), avatar(other.avatar) {}
    ~PlayerStat() override = default;

    // "userID", "login", "avatar", each when present; only from a mapping.
    virtual void Init(Config* tree);
    virtual Ptr<Config> CreateDataConfig(int version);

    int32_t userId = 0;
    String login;
    String avatar;
};

} // namespace Brask
