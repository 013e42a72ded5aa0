#include "BraskNetMessageConfig.h"

#include "BraskNetInflate.h"

namespace Brask {

const char* const NetMessageConfig_ClassName = "BRASK_NetMessageConfig";

namespace {
Ptr<ConfigMapping> NewEnvelope() {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    tree->Set("message_number", 0);
    return tree;
}
} // namespace

NetMessageConfig::NetMessageConfig(SessionId session, bool keep)
    : NetMessage(MESSAGE_TYPE_CONFIG, session, keep), config(NewEnvelope()) {}

NetMessageConfig::NetMessageConfig(const char* typeName, SessionId session, bool keep)
    : NetMessageConfig(session, keep) {
    SetQuery(typeName);
}

NetMessageConfig::NetMessageConfig(Ptr<ConfigMapping> tree, SessionId session, bool keep)
    : NetMessage(MESSAGE_TYPE_CONFIG, session, keep), config(tree ? tree : NewEnvelope()) {}

NetMessageConfig::NetMessageConfig(const NetMessageConfig& other)
    : NetMessageBase(), NetMessage(other), config(other.config) {}

bool NetMessageConfig::Is(const char* className) const {
    return className == NetMessageConfig_ClassName || NetMessage::Is(className);
}
const char* NetMessageConfig::GetQORClassName() const { return NetMessageConfig_ClassName; }

SerializationResult NetMessageConfig::Serialize(Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    if (serializer.version < kStringFormVersion) {
        if (serializer.writing)
            return config->SaveAsBinary(serializer);
        Ptr<Config> read = Config::LoadFromBinary(serializer);
        // Inline, a tree that cannot be read leaves the stream at an unknown
        // place: the rest of the batch cannot be trusted, so this fails.
        if (!read)
            return SERIALIZATION_INVALID_DATA;
        if (read->IsMap())
            config = Ptr<ConfigMapping>(&read->AsMapping());
        return SERIALIZATION_OK;
    }
    String bytes;
    if (serializer.writing) {
        if (!config->SaveAsBinaryString(bytes, Config::COMPRESSION_ZLIB))
            return SERIALIZATION_INVALID_DATA;
        return Serializable<String>::Serialize(bytes, serializer);
    }
    (void)f;
    SerializationResult r = Serializable<String>::Serialize(bytes, serializer);
    if (r)
        return r;
    // A string that is no tree leaves the message as it was; the stream
    // itself is intact, so the next message can still be read.
    Ptr<Config> read = LoadNetTree(bytes);
    if (read && read->IsMap())
        config = Ptr<ConfigMapping>(&read->AsMapping());
    return SERIALIZATION_OK;
}

Config* NetMessageConfig::GetData() const {
    Ptr<Config> data = config->GetValue("data");
    return data && data->IsMap() ? data.get() : nullptr;
}

void NetMessageConfig::SetData(Config* data) {
    if (data)
        config->Add("data", data);
    else
        config->Remove("data");
}

String NetMessageConfig::GetMessageID() const {
    if (config->HasScalar("messageID"))
        return config->GetValueAsString("messageID", "NULL");
    if (Config* data = GetData())
        if (data->HasScalar("messageID"))
            return data->AsMapping().GetValueAsString("messageID", "NULL");
    return "NULL";
}

bool NetMessageConfig::HasMessageID() const { return config->HasKey("messageID"); }

void NetMessageConfig::SetMessageID(const String& typeName) {
    config->Remove("messageID");
    config->Add("messageID", new ConfigScalar(typeName));
}

String NetMessageConfig::GetQuery() const { return config->GetValueAsString("query", ""); }

void NetMessageConfig::SetQuery(const char* query) {
    config->Remove("query");
    config->Add("query", new ConfigScalar(query ? query : ""));
}

} // namespace Brask
