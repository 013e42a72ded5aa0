/*
 * Takes or peeks at queued events by front or by index, giving null when there is no such event.
 */
#include "BraskBaseEventManager.h"

namespace Brask {

Ptr<BaseEvent> BaseEventManager::TakeEventFromStack() {
    if (events.empty())
        return nullptr;
    Ptr<BaseEvent> event = events.front();
    events.pop_front();
    return event;
}

Ptr<BaseEvent> BaseEventManager::TakeEventFromStack(unsigned index) {
    if (index >= events.size())
        return nullptr;
    // The local reference keeps the event alive across the erase; events behind it move up by one
    // index.
    Ptr<BaseEvent> event = events[index];
    events.erase(events.begin() + index);
    return event;
}

Ptr<BaseEvent> BaseEventManager::GetEventFromStack() const { return events.empty() ? nullptr : events.front(); }

Ptr<BaseEvent> BaseEventManager::GetEventFromStack(unsigned index) const {
    return index < events.size() ? events[index] : nullptr;
}

} // namespace Brask
