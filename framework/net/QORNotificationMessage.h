#pragma once
// The base of the server's notices: nothing of its own beyond the attached
// objects the engine's base reads and writes. Notices of other modules
// derive from it so that a listener can take them all by this name.
#include "BraskNetMessageObject.h"

namespace QOR {

class NotificationMsg : public Brask::NetMessageObject {
public:
    NotificationMsg() { SetRoutingDirectiveType(0); }

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    // Set by the module's message registration.
    static bool _registeredInMessageFactory;
};

// "QOR_NotificationMsg", the message's registered type name.
extern const char* const NotificationMsg_ClassName;

} // namespace QOR
