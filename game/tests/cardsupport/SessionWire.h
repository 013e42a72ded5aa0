#pragma once
// What tests of sent events share: handing the session another event
// manager (the plain session keeps its own to itself), and an event's type
// and fields as they travel.
#include "BraskEventManagers.h"
#include "BraskSerializer.h"
#include "VURNGameSession.h"

#include <string>

namespace VURNTest {

// Set(session, manager): sent events go to `manager`; null leaves none.
struct SessionManagerAccess : VURN::GameSession {
    static void Set(VURN::GameSession& session, Brask::Ptr<Brask::BaseEventManager> manager) {
        auto member = &SessionManagerAccess::eventManager;
        session.*member = manager;
    }
};

// The event's type and fields as they travel.
inline std::string Wire(Brask::BaseEvent& event) {
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, 0, true, 0};
    serializer.version = 300;
    event.Serialize(serializer);
    return std::to_string(event.GetType()) + ":" + stream.str();
}

} // namespace VURNTest
