#pragma once
// The registry of message listeners by type name. A message goes to the
// listeners of its type, higher priority first, until one consumes it.
#include "BraskString.h"

#include <map>
#include <vector>

namespace Brask {

class NetMessage;
class NetMessagesListener;

class NetMessages {
public:
    NetMessages() = default;
    ~NetMessages();
    NetMessages(const NetMessages&) = delete;
    NetMessages& operator=(const NetMessages&) = delete;

    void RegisterListener(const char* typeName, NetMessagesListener* listener, int priority);
    void UnregisterListener(NetMessagesListener* listener);
    // True when a listener consumed the message.
    bool Dispatch(const char* typeName, const NetMessage& message);
    size_t GetListenerCount(const char* typeName) const;

private:
    struct Entry {
        NetMessagesListener* listener;
        int priority;
    };
    std::map<String, std::vector<Entry>> listeners;
};

} // namespace Brask
