#pragma once
// The message that reports a finished online game to the game server: one
// record per player of the session, resigned players included, with its
// final score and the age it reached. The server answers with the ranked
// result.
#include "BraskNetMessageObject.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace VURN {

// One player's line of the result.
struct VURNPlayerStat {
    uint32_t userID = 0;
    Brask::String login;
    // The culture; for a resigned player its resignation order - 10 (-9 for
    // the first to resign).
    int32_t score = 0;
    // The age reached (at most 4), or the age in which the player resigned.
    int32_t finalAge = 0;
};

class VURNFinalizeGameSessionMessage : public Brask::NetMessageObject {
public:
    explicit VURNFinalizeGameSessionMessage(Brask::SessionId session = Brask::SessionId()) { sessionId = session; }

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;

    void SetPlayerStats(std::vector<VURNPlayerStat> stats) { playerStats = std::move(stats); }
    const std::vector<VURNPlayerStat>& GetPlayerStats() const { return playerStats; }

private:
    std::vector<VURNPlayerStat> playerStats;
};

// "VURN_VURNFinalizeGameSessionMessage", the message's registered type name.
extern const char* const VURNFinalizeGameSessionMessage_ClassName;

} // namespace VURN
