/*
 * Keeps one map of creators per application id and builds events from them. Registration under id
 * 0 is spread over maps 1 to 3, so map 0 stays empty and CreateEvent with id 0 gives null.
 */
#include "BraskBaseEventFactory.h"

namespace Brask {

Ptr<BaseEventFactory> BaseEventFactory::GetInstance() {
    // Held for the life of the process.
    static Ptr<BaseEventFactory> instance(new BaseEventFactory());
    return instance;
}

bool BaseEventFactory::RegisterEvent(QORApp app, EventType type, Creator creator) {
    if (app < 0 || app > 3 || !creator)
        return false;
    const int first = app == 0 ? 1 : app;
    const int last = app == 0 ? 3 : app;
    for (int id = first; id <= last; ++id)
        if (!registries[id].emplace(type, creator).second)
            return false;
    return true;
}

Ptr<BaseEvent> BaseEventFactory::CreateEvent(QORApp app, EventType type) const {
    if (app < 0 || app > 3)
        return nullptr;
    auto it = registries[app].find(type);
    if (it == registries[app].end())
        return nullptr;
    // The Ptr owns the new event from here on; the id is then stamped because one creator may
    // serve several applications.
    Ptr<BaseEvent> event(it->second());
    if (event)
        event->SetAppId(app);
    return event;
}

bool BaseEventFactory::IsRegistered(QORApp app, EventType type) const {
    return app >= 0 && app <= 3 && registries[app].count(type) != 0;
}

} // namespace Brask
