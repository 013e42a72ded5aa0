/*
 * One macro gives each client event its class-name constant and its type queries, then is
 * undefined.
 */
#include "BraskNetClientEvents.h"

namespace Brask {

// Is first compares addresses, not characters, so pass the Name_ClassName constant; any other
// pointer is left to DataEvent::Is to answer.
#define BRASK_NET_CLIENT_EVENT_NAME(Name)                                                                            \
    const char* const Name##_ClassName = #Name;                                                                      \
    bool Name::Is(const char* className) const { return className == Name##_ClassName || DataEvent::Is(className); } \
    const char* Name::GetQORClassName() const { return Name##_ClassName; }

BRASK_NET_CLIENT_EVENT_NAME(ConnectionOpenedEvent)
BRASK_NET_CLIENT_EVENT_NAME(ConnectionLostEvent)
BRASK_NET_CLIENT_EVENT_NAME(RawConnectionEstablishedEvent)
BRASK_NET_CLIENT_EVENT_NAME(ConnectionEstablishedEvent)
BRASK_NET_CLIENT_EVENT_NAME(ConnectionClosedEvent)
BRASK_NET_CLIENT_EVENT_NAME(SuccessfulLoginEvent)

#undef BRASK_NET_CLIENT_EVENT_NAME

} // namespace Brask
