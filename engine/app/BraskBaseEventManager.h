#pragma once
// A first-in, first-out queue of counted events; the online client's
// single-player and multiplayer managers derive from it.
#include "BraskBaseEvent.h"

#include <deque>
#include <vector>

namespace Brask {

class BaseEventManager : public RefCount {
public:
    ~BaseEventManager() override = default;

    virtual void ProcessEvent(Ptr<BaseEvent> event) = 0;
    virtual void ProcessEventFromNetwork(Ptr<BaseEvent> event) = 0;
    virtual void LoadEvent(Ptr<BaseEvent> event) = 0;
    virtual void Update(float) {}

    void AddEvent(Ptr<BaseEvent>& event) { events.push_back(event); }
    // Null when the queue is empty.
    Ptr<BaseEvent> TakeEventFromStack();
    Ptr<BaseEvent> TakeEventFromStack(unsigned index);
    Ptr<BaseEvent> GetEventFromStack() const;
    Ptr<BaseEvent> GetEventFromStack(unsigned index) const;
    std::vector<Ptr<BaseEvent>> GetEvents() const { return {events.begin(), events.end()}; }
    size_t GetEventsCount() const { return events.size(); }
    void ClearEvents() { events.clear(); }

protected:
    std::deque<Ptr<BaseEvent>> events;
};

} // namespace Brask
