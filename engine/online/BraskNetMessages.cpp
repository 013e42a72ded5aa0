/*
 * Keeps lists of listeners by message type name, delivers messages to them, and copies messages
 * and events into send lists. Registry and listener point at each other: RegisterListener stores
 * both links, the removal methods undo both, and each destructor clears the links the other side
 * still holds, so either may die first. InvokeListeners turns a configuration message into its
 * typed form when the factory knows the name, then offers it to one listener after another. The
 * queue helpers append either the caller's object or a clone, and return a plain pointer to an
 * object that the list holds.
 */
#include "BraskNetMessages.h"

#include "BraskBaseEventFactory.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskNetMessagesListener.h"
#include "BraskUtils.h"

#include <algorithm>

namespace Brask {

NetMessagesListener::~NetMessagesListener() {
    // RemoveListener erases the registry from this listener's own list, so walking that list
    // directly would break the loop.
    auto copy = registries;
    for (NetMessages* registry : copy)
        registry->RemoveListener(this);
}

NetMessages::~NetMessages() {
    for (auto& [name, entries] : listeners)
        for (PrioritizedListener& entry : entries) {
            // Without this, a listener that outlives the registry would call RemoveListener on a
            // dead object from its destructor. A listener under several names comes up more than
            // once here; the later passes find nothing to erase.
            auto& r = entry.listener->registries;
            r.erase(std::remove(r.begin(), r.end(), this), r.end());
        }
}

void NetMessages::RegisterListener(const char* typeName, NetMessagesListener* listener, ListenerPriority priority) {
    if (!typeName || !listener)
        return;
    auto& entries = listeners[String(typeName)];
    for (const PrioritizedListener& entry : entries)
        if (entry.listener == listener)
            return;
    // Equal priorities keep their registration order, so the order of calls
    // is the same from run to run.
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const PrioritizedListener& e) { return e.priority < priority; });
    // The new entry goes before the first lower priority. With 5, 3, 1 in the list, a new 3 lands
    // between the old 3 and the 1; with no lower one it goes to the end.
    entries.insert(at, PrioritizedListener{priority, listener});
    // The back link is kept once per registry, however many names the listener is registered
    // under.
    auto& r = listener->registries;
    if (std::find(r.begin(), r.end(), this) == r.end())
        r.push_back(this);
}

void NetMessages::RemoveListener(const char* typeName, NetMessagesListener* listener) {
    auto it = typeName ? listeners.find(String(typeName)) : listeners.end();
    if (it == listeners.end())
        return;
    auto& entries = it->second;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const PrioritizedListener& e) { return e.listener == listener; }),
                  entries.end());
    // The back link may go only when no name holds the listener any more; dropped earlier, the
    // listener's destructor would skip this registry and leave a dangling pointer under the other
    // names.
    for (const auto& [name, others] : listeners)
        for (const PrioritizedListener& entry : others)
            if (entry.listener == listener)
                return;
    auto& r = listener->registries;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void NetMessages::RemoveListener(NetMessagesListener* listener) {
    if (!listener)
        return;
    for (auto& [name, entries] : listeners)
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const PrioritizedListener& e) { return e.listener == listener; }),
                      entries.end());
    auto& r = listener->registries;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

size_t NetMessages::GetListenerCount(const char* typeName) const {
    auto it = listeners.find(String(typeName));
    return it == listeners.end() ? 0 : it->second.size();
}

void NetMessages::InvokeListeners(NetMessageConfig& message) {
    Ptr<MessageFactory> factory = MessageFactory::GetInstance();
    const String typeName = message.GetMessageID();
    auto it = listeners.find(typeName);
    if (it == listeners.end())
        return;
    // Made once and shared by all the listeners of this call; it is held until the method returns.
    // If the factory gives nothing, the configuration message itself is delivered.
    Ptr<NetMessageObject> typed;
    if (factory->IsRegistered(typeName))
        typed = factory->CreateAndInitMessage(typeName, message.GetData());
    const NetMessage& delivered = typed ? static_cast<const NetMessage&>(*typed) : message;
    // A listener may leave, or register others, while it runs: walk a copy
    // and skip those that left meanwhile.
    std::vector<NetMessagesListener*> targets;
    for (const PrioritizedListener& entry : it->second)
        targets.push_back(entry.listener);
    for (NetMessagesListener* listener : targets) {
        // The list is read afresh before each call, since the previous listener may have changed
        // it. The pointer is only compared until it is found there, so a listener destroyed
        // meanwhile is not touched. One registered during the run is not in the copy and waits for
        // the next message.
        const auto& now = listeners[typeName];
        bool stillThere = std::any_of(now.begin(), now.end(),
                                      [&](const PrioritizedListener& e) { return e.listener == listener; });
        if (stillThere && listener->ProcessNetMessage(delivered))
            return;
    }
}

bool NetMessages::IsRegisteredNetMessage(const char* typeName) {
    return typeName && MessageFactory::GetInstance()->IsRegistered(typeName);
}

Ptr<NetMessage> NetMessages::CloneMessage(const NetMessage& message, int version) {
    if (message.Is(NetMessageConfig_ClassName))
        return Ptr<NetMessage>(new NetMessageConfig(static_cast<const NetMessageConfig&>(message)));
    if (message.Is(NetMessageGameEvent_ClassName)) {
        auto& source = const_cast<NetMessageGameEvent&>(static_cast<const NetMessageGameEvent&>(message));
        if (!source.IsEventOk())
            return nullptr;
        // The event message is copied by writing it to a bit stream and reading it back into a new
        // object. Writer and reader must agree on version and app id, and a result other than 0
        // from either gives an empty answer.
        BitStream stream;
        BitStreamFormatter formatter(&stream);
        Serializer writer{&formatter, version, true, (int)source.GetEvent()->GetAppId()};
        if (source.Serialize(writer))
            return nullptr;
        Ptr<NetMessageGameEvent> copy(new NetMessageGameEvent());
        Serializer reader{&formatter, version, false, (int)source.GetEvent()->GetAppId()};
        formatter.SeekToBegRead();
        if (copy->Serialize(reader))
            return nullptr;
        return Ptr<NetMessage>(copy.get());
    }
    // A typed message is copied through its tree: it writes itself out, and the factory builds a
    // new object from the class name and that tree. The class therefore has to be one the factory
    // can make by name.
    if (message.Is(NetMessageObject_ClassName)) {
        auto& source = const_cast<NetMessageObject&>(static_cast<const NetMessageObject&>(message));
        Ptr<Config> tree = source.CreateDataConfig(version);
        return Ptr<NetMessage>(MessageFactory::GetInstance()->CreateAndInitMessage(source.GetQORClassName(), tree.get()));
    }
    return nullptr;
}

Ptr<BaseEvent> NetMessages::CloneGameEvent(const BaseEvent& event, int version) {
    Ptr<BaseEvent> copy = BaseEventFactory::GetInstance()->CreateEvent(event.GetAppId(), event.GetType());
    if (!copy)
        return nullptr;
    BitStream stream;
    BitStreamFormatter formatter(&stream);
    Serializer writer{&formatter, version, true, (int)event.GetAppId()};
    Serializer reader{&formatter, version, false, (int)event.GetAppId()};
    // The order matters: write, go back to the start, then read. The first step that answers
    // non-zero stops the chain.
    if (const_cast<BaseEvent&>(event).Serialize(writer) || formatter.SeekToBegRead() || copy->Serialize(reader))
        return nullptr;
    return copy;
}

NetMessageConfig* NetMessages::QueueMessageConfig(MessageList& list, NetMessageConfig* message, const char* query,
                                                  bool clone) {
    if (!message || !message->GetConfig())
        return nullptr;
    // Without a clone this is the caller's own object, so the query, the message ID and the
    // timestamp below are written into it.
    Ptr<NetMessageConfig> queued(clone ? new NetMessageConfig(*message) : message);
    if (query)
        queued->SetQuery(query);
    if (!queued->HasMessageID())
        queued->SetMessageID(NetMessageConfig_ClassName);
    ConfigMapping* tree = queued->GetConfig();
    // The old stamp goes first, so that a message queued a second time carries the new time and
    // not both.
    tree->Remove("timestamp");
    tree->Add("timestamp", new ConfigScalar(String::Format("%lld", Utils::GetTimeSinceEpochMS())));
    list.push_back(Ptr<NetMessage>(queued.get()));
    return queued.get();
}

NetMessageGameEvent* NetMessages::QueueMessageGameEvent(MessageList& list, NetMessageGameEvent* message, int version,
                                                        bool clone) {
    if (!message)
        return nullptr;
    // The caller's message is not held here when a clone goes instead.
    Ptr<NetMessage> queued = clone ? CloneMessage(*message, version) : Ptr<NetMessage>(message);
    // A clone can fail, for instance when the event in the message is not in order; then nothing
    // is queued.
    if (!queued)
        return nullptr;
    list.push_back(queued);
    return static_cast<NetMessageGameEvent*>(queued.get());
}

NetMessageGameEvent* NetMessages::QueueGameEvent(MessageList& list, BaseEvent* event, SessionId session, int version,
                                                 bool clone) {
    if (!event)
        return nullptr;
    Ptr<BaseEvent> held = clone ? CloneGameEvent(*event, version) : Ptr<BaseEvent>(event);
    if (!held)
        return nullptr;
    // The list gets a new message around the event, so the session is set on that wrapper and not
    // on the event.
    Ptr<NetMessageGameEvent> message(new NetMessageGameEvent(held));
    message->SetSessionId(session);
    list.push_back(Ptr<NetMessage>(message.get()));
    return message.get();
}

} // namespace Brask
