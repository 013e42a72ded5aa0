#pragma once
// The remote-control message: the server charges this device with running
// the computer opponents of the session the message names.
#include "BraskNetMessageObject.h"

namespace QOR {

class PuppetMasterMsg : public Brask::NetMessageObject {
public:
    explicit PuppetMasterMsg(Brask::SessionId session = Brask::SessionId()) { sessionId = session; }

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Keeps the received mapping; "session_id" becomes the session (-1
    // when missing).
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // The whole mapping the message was read from.
    Brask::Ptr<Brask::Config> config;

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;
};

// "QOR_PuppetMasterMsg", the message's registered type name.
extern const char* const PuppetMasterMsg_ClassName;

} // namespace QOR
