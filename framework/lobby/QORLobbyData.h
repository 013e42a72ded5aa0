#pragma once
// The lobby's data provider, registered under "LobbyData", as the event
// session uses it: a time-out notice that the lobby scene shows once, the
// lobby's records of online sessions, and the session settings a running
// game publishes.
#include "BraskDataModules.h"
#include "QORMultiplayerSession.h"

#include <vector>

namespace QOR {

class LobbyData : public Brask::DataProvider {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    void SetTimeoutNotice(bool value) { timeoutNotice = value; }
    bool IsTimeoutNotice() const { return timeoutNotice; }

    // The lobby's record of a session; none when it has no record of it.
    Brask::Ptr<MultiplayerSession> GetSession(const Brask::SessionId& id) const;
    // Adds the record, replacing one with the same id.
    void AddSession(Brask::Ptr<MultiplayerSession> session);

    // Sets one setting of the session's record (creating its settings
    // mapping when needed); nothing when the lobby has no such session.
    virtual void UpdateSessionSettings(const Brask::SessionId& id, const Brask::String& key,
                                       const Brask::String& value);

private:
    bool timeoutNotice = false;
    std::vector<Brask::Ptr<MultiplayerSession>> sessions;
};

extern const char* const LobbyData_ClassName;

} // namespace QOR
