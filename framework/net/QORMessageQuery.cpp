/*
 * Wraps a received message of an unregistered type, keeping its query name and its whole config.
 * The session is not stored in this object: GetSessionId looks it up in the wrapped config on each
 * call, so replacing config changes the session too.
 */
#include "QORMessageQuery.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const MessageQuery_ClassName = "BRASK_MessageQuery";
bool MessageQuery::_registeredInMessageFactory = false;
bool MessageQuery::_setAsQueryMessageInMessageFactory = false;

MessageQuery::MessageQuery() : Brask::NetMessageObject(Brask::SessionId(), true) {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool MessageQuery::Is(const char* className) const {
    return className == MessageQuery_ClassName || Brask::NetMessageObject::Is(className);
}
const char* MessageQuery::GetQORClassName() const { return MessageQuery_ClassName; }

Brask::SessionId MessageQuery::GetSessionId() const {
    // The order matters: AsMapping is reached only after config is known to be present and a
    // mapping.
    if (!config || !config->IsMap() || !config->AsMapping().HasKey("sessionID"))
        return Brask::SessionId();
    return config->AsMapping().GetValueAsInt("sessionID", 0);
}

void MessageQuery::Init(Brask::Config* tree) {
    if (!tree)
        return;
    const Brask::Ptr<Brask::ConfigMapping> data = MessageReading::KeysOf(tree);
    // Read without a presence test: a missing "query" empties the field.
    query = data->GetValueAsString("query", "");
    config = data->GetValue("config");
}

Brask::Ptr<Brask::Config> MessageQuery::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    // An empty query is left out, which Init reads back as empty.
    if (!query.isEmpty())
        out.AddScalar("query", query);
    out.Add("config", config.get());
    return tree;
}

} // namespace QOR
