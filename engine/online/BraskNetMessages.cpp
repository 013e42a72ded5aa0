#include "BraskNetMessages.h"

#include "BraskNetMessage.h"
#include "BraskNetMessagesListener.h"

#include <algorithm>

namespace Brask {

NetMessagesListener::~NetMessagesListener() {
    auto copy = registries;
    for (NetMessages* registry : copy)
        registry->UnregisterListener(this);
}

NetMessages::~NetMessages() {
    for (auto& [name, entries] : listeners)
        for (Entry& entry : entries)
            if (entry.listener) {
                auto& r = entry.listener->registries;
                r.erase(std::remove(r.begin(), r.end(), this), r.end());
            }
}

void NetMessages::RegisterListener(const char* typeName, NetMessagesListener* listener, int priority) {
    if (!typeName || !listener)
        return;
    auto& entries = listeners[String(typeName)];
    for (const Entry& entry : entries)
        if (entry.listener == listener)
            return;
    // Stable: equal priorities keep their registration order.
    auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.priority < priority; });
    entries.insert(at, Entry{listener, priority});
    auto& r = listener->registries;
    if (std::find(r.begin(), r.end(), this) == r.end())
        r.push_back(this);
}

void NetMessages::UnregisterListener(NetMessagesListener* listener) {
    for (auto& [name, entries] : listeners)
        for (Entry& entry : entries)
            if (entry.listener == listener)
                entry.listener = nullptr;
    auto& r = listener->registries;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    for (auto& [name, entries] : listeners)
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.listener; }),
                      entries.end());
}

bool NetMessages::Dispatch(const char* typeName, const NetMessage& message) {
    auto it = listeners.find(String(typeName));
    if (it == listeners.end())
        return false;
    // A copy: a listener may leave or register others while it runs.
    std::vector<NetMessagesListener*> targets;
    for (const Entry& entry : it->second)
        targets.push_back(entry.listener);
    for (NetMessagesListener* listener : targets) {
        bool stillThere = false;
        for (const Entry& entry : listeners[String(typeName)])
            stillThere = stillThere || entry.listener == listener;
        if (stillThere && listener->ProcessNetMessage(message))
            return true;
    }
    return false;
}

size_t NetMessages::GetListenerCount(const char* typeName) const {
    auto it = listeners.find(String(typeName));
    return it == listeners.end() ? 0 : it->second.size();
}

} // namespace Brask
