#pragma once
// Closes a finished online game with one statistics record per player. A
// game derives its own message, makes its own records in CreatePlayerStat
// and registers the class under its own name.
#include "BraskNetMessageObject.h"
#include "BraskPlayerStat.h"

#include <vector>

namespace QOR {

class FinalizeGameSessionMessage : public Brask::NetMessageObject {
public:
    // For the running game's current session.
    FinalizeGameSessionMessage();
    FinalizeGameSessionMessage(const FinalizeGameSessionMessage& other) = default;
    FinalizeGameSessionMessage(FinalizeGameSessionMessage&& other) noexcept;
    FinalizeGameSessionMessage& operator=(const FinalizeGameSessionMessage& other);
    FinalizeGameSessionMessage& operator=(FinalizeGameSessionMessage&& other) noexcept;
    void Swap(FinalizeGameSessionMessage& other);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Appends the records read from "stats" to those held.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    // A new, empty record of the game's type; null skips an item.
    virtual Brask::Ptr<Brask::PlayerStat> CreatePlayerStat() = 0;

    // The records are shared, not copied.
    void SetPlayerStats(const std::vector<Brask::Ptr<Brask::PlayerStat>>& stats) { playerStats = stats; }
    const std::vector<Brask::Ptr<Brask::PlayerStat>>& GetPlayerStats() const { return playerStats; }

private:
    std::vector<Brask::Ptr<Brask::PlayerStat>> playerStats;
};

// "BRASK_FinalizeGameSessionMessage"
extern const char* const FinalizeGameSessionMessage_ClassName;

} // namespace QOR
