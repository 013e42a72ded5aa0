#pragma once
// The computer opponent of one seat. Here: its seat and strength, and the
// way it sends the events of its decisions — straight into the session in
// its seat's name, never through the session's batch queue.
#include "BraskBaseEvent.h"
#include "BraskRefCount.h"
#include "BraskSoftLink.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Military;
class Player;

class AI : public Brask::RefCount {
public:
    // Where the opponents' thinking time goes (VURNAITimer.h).
    class Timer;

    // `difficulty` 0, 1 or 2 (2 strongest); the seat owns the opponent.
    AI(Player* player, int difficulty);
    ~AI() override;

    // Null once the seat is gone.
    Player* GetPlayer() const { return player.get(); }
    int GetDifficulty() const { return difficulty; }
    // Difficulty 0 answers `easy`, 2 answers `hard`, 1 a fifth of the way.
    float GetValueBasedOnDifficulty(float easy, float hard) const;
    // Sends the event through the running event session with the seat's id
    // as its sender; nothing without a running session.
    void SendEvent(Brask::BaseEvent* event);

    // One decision of the phase the turn is in; each answers whether it has
    // sent a game event. The searching opponent overrides them; this base
    // has no search and sends nothing.
    virtual bool ResolveWarHimejiSacrifice() { return false; }
    virtual bool ResolveWarChoice() { return false; }
    virtual bool ResolveEventChoice() { return false; }
    virtual bool DiscardCards(int /*count*/) { return false; }
    virtual bool PlayPoliticAction() { return false; }
    virtual bool PlayCivilOrMilitaryAction() { return false; }
    // The colonisation auction's bid or pass, the sacrifice for a won
    // colony, and the answer to a pact offer.
    virtual bool BidForAColony(Military* /*territory*/, int /*highestBid*/, bool /*singleRound*/,
                               std::vector<Player*> /*players*/) { return false; }
    virtual bool ResolveColonization(int /*bid*/, Military* /*territory*/) { return false; }
    virtual bool RespondToPactOffer(Military* /*pact*/, Player* /*offerer*/, bool /*aiIsSideA*/) { return false; }

private:
    // The seat owns the opponent; the opponent only links back.
    Brask::SoftLinkPtr<Player> player;
    int32_t difficulty;
};

} // namespace VURN
