#pragma once
// The process-wide registry that turns a message type name into a new typed
// message. Each module registers its classes in its one Register…Messages()
// function, called at start-up.
#include "BraskNetMessageObject.h"
#include "BraskString.h"

#include <map>
#include <vector>

namespace Brask {

class NetMessageConfig;

class MessageFactory : public RefCount {
public:
    using Creator = NetMessageObject* (*)();

    // Created on first use, kept until the process ends.
    static Ptr<MessageFactory> GetInstance();

    // True when the name was new; a second registration keeps the first creator.
    bool RegisterMessage(const String& typeName, Creator creator);
    bool IsRegistered(const String& typeName) const;
    // Every registered type name, in the map's order.
    std::vector<String> GetRegisteredTypeNames() const;
    // A new object the caller owns, or null for an unknown name.
    NetMessageObject* CreateMessage(const String& typeName) const;
    // The same, initialised from `tree` when made.
    NetMessageObject* CreateAndInitMessage(const String& typeName, Config* tree) const;
    // The class that stands for every plain query.
    bool SetQueryMessageType(const String& typeName);
    const String& GetQueryMessageType() const { return queryMessageType; }
    // A typed message of the message's type made from its "data"; else one
    // of the query message type made from {"query", "config": the tree};
    // else empty.
    Ptr<NetMessageObject> ConvertConfigToObject(NetMessageConfig* message) const;

private:
    MessageFactory() = default;
    std::map<String, Creator> creators;
    String queryMessageType;
};

template <typename T>
NetMessageObject* CreateMessage() {
    return new T();
}

// Registers T under its class name; T's _registeredInMessageFactory says
// whether T's creator is the one registered (a second call leaves it set).
template <typename T>
bool RegisterMessageClass(const char* typeName) {
    bool added = MessageFactory::GetInstance()->RegisterMessage(typeName, &CreateMessage<T>);
    T::_registeredInMessageFactory = T::_registeredInMessageFactory || added;
    return added;
}

} // namespace Brask
