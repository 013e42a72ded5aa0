#include "BraskNetMessageObject.h"

#include "BraskMessageFactory.h"

namespace Brask {

const char* const NetMessageObject_ClassName = "BRASK_NetMessageObject";

NetMessageObject::NetMessageObject(SessionId session, bool keep) : NetMessage(MESSAGE_TYPE_CONFIG, session, keep) {}

NetMessageObject::NetMessageObject(const NetMessageObject& other)
    : NetMessage(other), attached(other.attached ? new Attached(*other.attached) : nullptr) {}

NetMessageObject::NetMessageObject(NetMessageObject&& other) noexcept
    : NetMessage(MESSAGE_TYPE_CONFIG, SessionId(NO_SESSION_ID), false) {
    Swap(other);
}

NetMessageObject& NetMessageObject::operator=(const NetMessageObject& other) {
    NetMessageObject copy(other);
    Swap(copy);
    return *this;
}

NetMessageObject& NetMessageObject::operator=(NetMessageObject&& other) noexcept {
    Swap(other);
    return *this;
}

void NetMessageObject::Swap(NetMessageObject& other) {
    NetMessage::Swap(*this, other);
    attached.swap(other.attached);
}

bool NetMessageObject::Is(const char* className) const {
    return className == NetMessageObject_ClassName || NetMessage::Is(className);
}
const char* NetMessageObject::GetQORClassName() const { return NetMessageObject_ClassName; }

void NetMessageObject::Init(Config* tree) {
    if (!tree || !tree->IsMap() || !tree->HasSeq("attached"))
        return;
    Ptr<MessageFactory> factory = MessageFactory::GetInstance();
    for (const Ptr<Config>& element : tree->AsMapping().GetValueAsSeq("attached")) {
        if (!element || !element->IsMap())
            continue;
        const ConfigMapping& entry = element->AsMapping();
        NetMessageObject* object = factory->CreateMessage(entry.GetValueAsString("ID", ""));
        if (!object)
            continue;
        Ptr<NetMessageObject> held(object);
        object->Init(entry.GetValue("object").get());
        AttachNetMessageObject(object);
    }
}

Ptr<Config> NetMessageObject::CreateDataConfig(int version) {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    if (attached) {
        ConfigSequence* list = new ConfigSequence();
        tree->Add("attached", list);
        for (const Ptr<NetMessageObject>& object : *attached) {
            ConfigMapping* entry = new ConfigMapping();
            list->Add(entry);
            entry->Add("ID", new ConfigScalar(object->GetQORClassName()));
            entry->Add("object", object->CreateDataConfig(version).get());
        }
    }
    return Ptr<Config>(tree.get());
}

void NetMessageObject::AttachNetMessageObject(NetMessageObject* object) {
    if (!object)
        return;
    if (!attached)
        attached.reset(new Attached());
    attached->push_back(Ptr<NetMessageObject>(object));
}

SerializationResult NetMessageObject::Serialize(Serializer& serializer) {
    Ptr<Config> tree;
    if (serializer.writing) {
        tree = CreateDataConfig(serializer.version);
        serializer.formatter->Transfer(tree, true);
        return SERIALIZATION_OK;
    }
    serializer.formatter->Transfer(tree, false);
    Init(tree.get());
    return SERIALIZATION_OK;
}

Config* NetMessageObject::GetMainConfig(Config* tree, bool create) {
    if (!tree)
        return nullptr;
    if (!tree->IsMap())
        return tree;
    ConfigMapping& mapping = tree->AsMapping();
    if (mapping.HasMap("main"))
        return mapping.GetValue("main").get();
    if (!create)
        return tree;
    ConfigMapping* main = new ConfigMapping();
    mapping.Add("main", main);
    return main;
}

} // namespace Brask
