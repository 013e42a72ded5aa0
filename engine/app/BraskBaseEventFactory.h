#pragma once
// Creates events by application id and type from registered creators.
#include "BraskBaseEvent.h"

#include <map>

namespace Brask {

class BaseEventFactory : public RefCount {
public:
    using Creator = BaseEvent* (*)();

    static Ptr<BaseEventFactory> GetInstance();

    // Id 0 registers for applications 1 to 3. A type already present is
    // never replaced: false at the first registry that has it.
    bool RegisterEvent(QORApp app, EventType type, Creator creator);
    // Null for an unknown application or type.
    Ptr<BaseEvent> CreateEvent(QORApp app, EventType type) const;
    bool IsRegistered(QORApp app, EventType type) const;

private:
    BaseEventFactory() = default;
    std::map<EventType, Creator> registries[4];
};

template <QORApp App, typename T>
BaseEvent* CreateNewEvent() {
    T* event = new T();
    event->SetAppId(App);
    return event;
}

} // namespace Brask
