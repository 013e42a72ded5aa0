#pragma once
// The people seated in one online session, as the server lists them: a
// sequence of player mappings. A user who took over another's seat is
// folded into that seat (carrying its slot); the users whose seats were
// taken over are kept apart as the replaced players.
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
        // The server's "result_config", parsed; null when absent.
        Ptr<Config> resultConfig;
        bool isMale = true;
        bool isAI = false;
        bool leftGame = false;
        // The user whose seat this player took over; 0 for none.
        int32_t replacementFor = 0;
        int64_t timeoutIn = 0;
        // The seat's slot settings (shared, not copied); null when none.
        Ptr<ConfigMapping> slot;

        // The seat a player sits on: the user it replaced, else its own.
        int32_t SeatKey() const { return replacementFor >= 1 ? replacementFor : userId; }
        // Seat order; a seat's own user before a replacement.
        bool operator<(const PlayerInfo& other) const;
        bool IsSame(const PlayerInfo& other) const { return !(*this < other) && !(other < *this); }
    };

    NetPlayersInfo() = default;
    ~NetPlayersInfo() override = default;

    // A new instance from a sequence of player mappings (other elements
    // skipped); a node that is not a sequence gives an empty one. Never null.
    static Ptr<NetPlayersInfo> LoadFromConfig(const Config* tree);
    // A new sequence of the seated players' mappings in seat order: the
    // account keys, the slot and the colour.
    Ptr<Config> GetAsConfig() const;
    // Adds a copy unless the same seat entry is there; answers whether.
    bool InsertPlayer(const PlayerInfo& player);

    // The seated players in seat order.
    const std::vector<PlayerInfo>& GetPlayerInfos() const { return players; }
    const std::vector<PlayerInfo>& GetReplacedPlayerInfos() const { return replacedPlayers; }

private:
    // Sorted sets: ordered by seat, without two same entries.
    std::vector<PlayerInfo> replacedPlayers;
    std::vector<PlayerInfo> players;
};

} // namespace Brask
