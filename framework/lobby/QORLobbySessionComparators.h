#pragma once
// The orders of the lobby's running and open session lists as the signed-in
// player (the active profile's online account) sees them. Both are strict
// orders for a stable sort: sessions that compare equal keep the order the
// previous sort gave them. Main thread only.
#include "QORMultiplayerSession.h"

namespace QOR {

class LobbyRunningSessionsComparator {
public:
    virtual ~LobbyRunningSessionsComparator() = default;
    bool operator()(const Brask::Ptr<MultiplayerSession>& a, const Brask::Ptr<MultiplayerSession>& b) const {
        return Compare(a, b);
    }
    // True when a goes first: lower priority, then less time left on my
    // turn, then the later finished (finished sessions) or updated one.
    // Without a signed-in account, by ascending session id.
    virtual bool Compare(const Brask::Ptr<MultiplayerSession>& a, const Brask::Ptr<MultiplayerSession>& b) const;
    // 0 (my turn, in my reserve) .. 9 (finished); see the source for the classes.
    static int GetPriorityState(int userId, const Brask::Ptr<MultiplayerSession>& session);
};

class LobbyOpenedSessionsComparator {
public:
    explicit LobbyOpenedSessionsComparator(int liveBonus = 0) : liveBonus(liveBonus) {}
    virtual ~LobbyOpenedSessionsComparator() = default;
    bool operator()(const Brask::Ptr<MultiplayerSession>& a, const Brask::Ptr<MultiplayerSession>& b) const {
        return Compare(a, b);
    }
    // True when a goes first by priority plus the live bonus for live
    // sessions; without a signed-in account, by ascending session id.
    virtual bool Compare(const Brask::Ptr<MultiplayerSession>& a, const Brask::Ptr<MultiplayerSession>& b) const;
    // 20 mine, 21 reserved for me, 22 joined, 23 joinable, 24 not joinable.
    static int GetPriorityState(int userId, const Brask::Ptr<MultiplayerSession>& session);

    int GetLiveBonus() const { return liveBonus; }

private:
    int liveBonus;
};

} // namespace QOR
