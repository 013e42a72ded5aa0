#pragma once
// Asks the server to load a session: to enter it, or only to read it. The
// session to load is the message's own session id; the server sends the
// events after the last one the client has.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class LoadSessionMsg : public Brask::NetMessageObject {
public:
    LoadSessionMsg();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    // The two flags only when set: a missing key means false.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    int32_t lastSessionEvent = -1;
    bool spectateEnabledForce = false;
    bool doNotEnter = false;
};

// "BRASK_LoadSessionMsg"
extern const char* const LoadSessionMsg_ClassName;

} // namespace QOR
