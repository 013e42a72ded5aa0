#include "BraskMessageFactory.h"

#include "BraskNetMessageConfig.h"

namespace Brask {

Ptr<MessageFactory> MessageFactory::GetInstance() {
    static Ptr<MessageFactory> instance(new MessageFactory());
    return instance;
}

bool MessageFactory::RegisterMessage(const String& typeName, Creator creator) {
    if (!creator)
        return false;
    return creators.emplace(typeName, creator).second;
}

bool MessageFactory::IsRegistered(const String& typeName) const { return creators.count(typeName) > 0; }

std::vector<String> MessageFactory::GetRegisteredTypeNames() const {
    std::vector<String> names;
    for (const auto& entry : creators)
        names.push_back(entry.first);
    return names;
}

NetMessageObject* MessageFactory::CreateMessage(const String& typeName) const {
    auto it = creators.find(typeName);
    return it == creators.end() ? nullptr : it->second();
}

NetMessageObject* MessageFactory::CreateAndInitMessage(const String& typeName, Config* tree) const {
    NetMessageObject* message = CreateMessage(typeName);
    if (message)
        message->Init(tree);
    return message;
}

bool MessageFactory::SetQueryMessageType(const String& typeName) {
    queryMessageType = typeName;
    return true;
}

Ptr<NetMessageObject> MessageFactory::ConvertConfigToObject(NetMessageConfig* message) const {
    if (!message)
        return nullptr;
    String typeName = message->GetMessageID();
    if (IsRegistered(typeName))
        return Ptr<NetMessageObject>(CreateAndInitMessage(typeName, message->GetData()));
    ConfigMapping* tree = message->GetConfig();
    if (!tree->HasKey("query"))
        return nullptr;
    Ptr<ConfigMapping> query(new ConfigMapping());
    query->Add("query", new ConfigScalar(message->GetQuery()));
    query->Add("config", tree);
    return Ptr<NetMessageObject>(CreateAndInitMessage(queryMessageType, query.get()));
}

} // namespace Brask
