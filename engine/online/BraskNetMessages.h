#pragma once
// The registry of message listeners by type name, and the helpers that
// clone messages and events and append them to the client's send lists.
// A message goes to the listeners of its type, higher priority first and
// equal priorities in registration order, until one consumes it.
#include "BraskNetMessage.h"
#include "BraskString.h"

#include <map>
#include <vector>

namespace Brask {

class BaseEvent;
class NetMessageConfig;
class NetMessageGameEvent;
class NetMessagesListener;

class NetMessages {
public:
    using ListenerPriority = int32_t;
    using MessageList = std::vector<Ptr<NetMessage>>;

    NetMessages() = default;
    ~NetMessages();
    NetMessages(const NetMessages&) = delete;
    NetMessages& operator=(const NetMessages&) = delete;

    // A listener already under the name keeps its first priority.
    void RegisterListener(const char* typeName, NetMessagesListener* listener, ListenerPriority priority);
    void RemoveListener(const char* typeName, NetMessagesListener* listener);
    void RemoveListener(NetMessagesListener* listener);
    size_t GetListenerCount(const char* typeName) const;

    // Hands the message to the listeners of its type name (GetMessageID):
    // as the typed message made from its "data" when the factory knows the
    // name, else as itself.
    void InvokeListeners(NetMessageConfig& message);
    // Whether the message factory knows the name (listeners aside).
    static bool IsRegisteredNetMessage(const char* typeName);

    // New objects, or empty. A configuration message's clone shares its tree.
    static Ptr<NetMessage> CloneMessage(const NetMessage& message, int version);
    static Ptr<BaseEvent> CloneGameEvent(const BaseEvent& event, int version);

    // Stamped with "timestamp" and a "messageID" ("BRASK_NetMessageConfig"
    // when it has none), then appended; null for a message without tree.
    static NetMessageConfig* QueueMessageConfig(MessageList& list, NetMessageConfig* message, const char* query,
                                                bool clone);
    static NetMessageConfig* QueueMessageConfig(MessageList& list, NetMessageConfig* message, bool clone) {
        return QueueMessageConfig(list, message, nullptr, clone);
    }
    static NetMessageGameEvent* QueueMessageGameEvent(MessageList& list, NetMessageGameEvent* message, int version,
                                                      bool clone);
    static NetMessageGameEvent* QueueGameEvent(MessageList& list, BaseEvent* event, SessionId session, int version,
                                               bool clone);

private:
    struct PrioritizedListener {
        ListenerPriority priority;
        NetMessagesListener* listener;
    };
    std::map<String, std::vector<PrioritizedListener>> listeners;
};

} // namespace Brask
