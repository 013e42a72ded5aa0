#pragma once
// Asks the game server to lock an online session that this device can no
// longer play consistently: nobody can send it further events. The session
// to lock is the message's own session id.
#include "BraskNetMessageObject.h"

namespace QOR {

class LockSessionRequestMessage : public Brask::NetMessageObject {
public:
    explicit LockSessionRequestMessage(Brask::SessionId session = Brask::SessionId()) { sessionId = session; }

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // "sessionId", read into the session when present.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;
};

// "QOR_LockSessionRequestMessage", the message's registered type name.
extern const char* const LockSessionRequestMessage_ClassName;

} // namespace QOR
