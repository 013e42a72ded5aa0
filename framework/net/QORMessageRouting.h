#pragma once
// What the framework's client-to-server messages set in their constructors.
#include "BraskNetMessage.h"

namespace QOR {

// Routed by the server to its game service.
inline void RouteToGameService(Brask::NetMessage& message) {
    message.SetRoutingDirectiveType(2);
    message.SetMessageServiceType("QorGame");
}

} // namespace QOR
