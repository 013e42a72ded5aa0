#pragma once
// The computer opponent's belief about the two event decks: for each, the
// event cards it knows lie there (weight 1) and, for the cards it cannot
// see, an estimate drawn from the cards of their age it has not seen yet.
// A search root builds one; nodes share it until a simulated move changes
// it, which copies it first.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "VURNAI.h"

#include <cstdint>
#include <map>

namespace VURN {

class Military;
class Player;

class AI::PreparedEvents : public Brask::RefCount {
public:
    // Cards ordered by age, identifier and statistics number, so that every
    // walk over a belief visits the cards alike on every run and machine.
    struct CardOrder {
        bool operator()(const Military* a, const Military* b) const;
    };
    using Weights = std::map<Military*, float, CardOrder>;

    // An empty belief: no cards, counts 0.
    PreparedEvents() = default;
    // The belief of the player at the difficulty (0-2) from the live event
    // board; empty without a running game. Draws from the opponent's
    // generator (the game object's second one).
    PreparedEvents(Brask::WeakPtr<Player> player, int difficulty);
    // A copy of both maps and both counts.
    explicit PreparedEvents(const Brask::Ptr<PreparedEvents>& other);
    ~PreparedEvents() override = default;

    Weights& GetCurrentEvents() { return currentEvents; }
    Weights& GetFutureEvents() { return futureEvents; }
    const Weights& GetCurrentEvents() const { return currentEvents; }
    const Weights& GetFutureEvents() const { return futureEvents; }
    int GetCurrentCount() const { return currentCount; }
    int GetFutureCount() const { return futureCount; }
    void SetCurrentCount(int value) { currentCount = value; }
    void SetFutureCount(int value) { futureCount = value; }

private:
    Weights currentEvents;
    Weights futureEvents;
    int32_t currentCount = 0;
    int32_t futureCount = 0;
};

} // namespace VURN
