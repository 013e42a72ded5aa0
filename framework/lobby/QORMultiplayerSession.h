#pragma once
// The lobby's record of one online session: its id, its session config
// (state, name, settings) and the users whose turn it is.
#include "BraskConfig.h"
#include "BraskPlayerID.h"

#include <set>

namespace QOR {

class MultiplayerSession : public Brask::RefCount {
public:
    MultiplayerSession(int id, const Brask::String& name);
    ~MultiplayerSession() override = default;

    Brask::SessionId GetSessionId() const { return sessionId; }
    void SetSessionId(Brask::SessionId id) { sessionId = id; }

    // The session config's "state", 0 when missing; 2 finished, 6 locked.
    void SetState(int state);
    int GetState() const;
    bool IsInFinishedState() const;
    bool IsInLockedState() const;

    // The session config's "name", "NoName" when missing.
    Brask::String GetName() const;
    void SetName(const Brask::String& name);

    // The settings mapping (shared), none while the record has none.
    Brask::Ptr<Brask::ConfigMapping> GetSettings() const;
    void SetSettings(Brask::Ptr<Brask::ConfigMapping> settings);

    void SetUsersOnTurn(const std::set<unsigned>& users) { usersOnTurn = users; }
    const std::set<unsigned>& GetUsersOnTurn() const { return usersOnTurn; }
    bool IsUserOnTurn(unsigned userId) const { return usersOnTurn.count(userId) != 0; }

private:
    Brask::SessionId sessionId;
    Brask::Ptr<Brask::ConfigMapping> sessionConfig{new Brask::ConfigMapping()};
    std::set<unsigned> usersOnTurn;
};

} // namespace QOR
