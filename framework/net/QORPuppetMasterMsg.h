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

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;
};

// "QOR_PuppetMasterMsg", the message's registered type name.
extern const char* const PuppetMasterMsg_ClassName;

} // namespace QOR
