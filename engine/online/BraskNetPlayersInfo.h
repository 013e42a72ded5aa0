#pragma once
// The people seated in one online session, as the server lists them: a
// sequence of player mappings. Here the list is kept exactly as it was
// read and written back unchanged, so a stored session configuration keeps
// its online players across a save and a load.
#include "BraskConfig.h"
#include "BraskUtils.h"

#include <cstdint>
#include <vector>

namespace Brask {

class NetPlayersInfo : public RefCount {
public:
    // One seated player as the server describes it.
    struct PlayerInfo {
        int32_t userId = 0;
        int32_t type = 0;
        String login;
        String avatar;
        Color color = COLOR_GREEN;
        String email;
        bool isMale = true;
        // The seat's slot settings; null when the server sent none.
        Ptr<Config> slot;
    };

    NetPlayersInfo() = default;
    ~NetPlayersInfo() override = default;

    // A new instance from a sequence of player mappings; a node that is not
    // a sequence (or none) gives an empty instance. Never null.
    static Ptr<NetPlayersInfo> LoadFromConfig(const Config* tree);
    // A new sequence with the listed players' mappings (shared, not copied),
    // in the order read; an empty instance gives an empty sequence.
    Ptr<Config> GetAsConfig() const;
    // The listed players as records, in the order read; a missing key
    // takes the default above.
    std::vector<PlayerInfo> GetPlayerInfos() const;

private:
    Config::Seq players;
};

} // namespace Brask
