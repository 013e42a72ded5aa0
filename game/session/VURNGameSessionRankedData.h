#pragma once
// The game server's answer to the end of an online game: the experience the
// player gained by criteria, the rank before and after, and the experience
// each rank needs. Built once from the reply's "updateConfig" tree; the
// end-of-game dialog shows the experience and rank views from it.
#include "BraskConfig.h"
#include "VURNGameSession.h"

#include <map>
#include <vector>

namespace VURN {

class GameSession::RankedData : public Brask::RefCount {
public:
    // One opponent the player beat ("defeat") or tied with ("tie").
    struct PlayerData {
        // The seat's place among the seats as the game was built; the seat
        // itself is looked up by it, so no link can dangle.
        int32_t seat = -1;
        int32_t score = 0;
        bool tie = false;
        // The opponent's rank.
        int32_t rank = 0;
        // The seat in the session; null when the session no longer has it.
        Player* GetPlayer(const GameSession& session) const;
    };

    // The running game's seats are matched by user id.
    explicit RankedData(Brask::Ptr<Brask::Config> reply);
    RankedData(Brask::Ptr<Brask::Config> reply, const GameSession* session);
    ~RankedData() override = default;

    // The most ranks the experience table is read for.
    static constexpr int kMaxRankSteps = 100;

    int32_t oldXp = 0;
    int32_t totalScore = 0;
    int32_t oldRank = 0;
    int32_t newRank = 0;
    int32_t finishScore = 0;
    std::vector<PlayerData> players;
    std::map<int, int> xpLimits;

private:
    void readCriterion(const Brask::Config& item, const GameSession* session);
    void readXpLimits(const Brask::Config& limits);
};

} // namespace VURN
