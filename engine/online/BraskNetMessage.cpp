#include "BraskNetMessage.h"

namespace Brask {

const char* const NetMessage_ClassName = "NetMessage";
const char* const NetMessageConfig_ClassName = "BRASK_NetMessageConfig";
const char* const NetMessageObject_ClassName = "NetMessageObject";

bool NetMessage::Is(const char* className) const { return className == NetMessage_ClassName; }
const char* NetMessage::GetQORClassName() const { return NetMessage_ClassName; }

NetMessageConfig::NetMessageConfig() : config(new ConfigMapping()) {}

NetMessageConfig::NetMessageConfig(SessionId session) : NetMessageConfig() { sessionId = session; }

bool NetMessageConfig::Is(const char* className) const {
    return className == NetMessageConfig_ClassName || NetMessage::Is(className);
}
const char* NetMessageConfig::GetQORClassName() const { return NetMessageConfig_ClassName; }

String NetMessageConfig::GetQuery() const { return config->GetValueAsString("query", ""); }

void NetMessageConfig::SetQuery(const char* query) { config->Set("query", query); }

Config* NetMessageConfig::GetData() const { return config->GetValue("data").get(); }

void NetMessageConfig::SetData(Config* data) {
    if (data)
        config->Add("data", data);
    else
        config->Remove("data");
}

bool NetMessageObject::Is(const char* className) const {
    return className == NetMessageObject_ClassName || NetMessage::Is(className);
}
const char* NetMessageObject::GetQORClassName() const { return NetMessageObject_ClassName; }

} // namespace Brask
