/*
 * Reads and writes the reason for a refused connection: a number, a text and an optional mapping
 * of custom data. A null tree changes nothing, while any other tree replaces all three fields.
 */
#include "QORConnectionFailedMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const ConnectionFailedMsg_ClassName = "Brask_ConnectionFailedMsg";
bool ConnectionFailedMsg::_registeredInMessageFactory = false;

bool ConnectionFailedMsg::Is(const char* className) const {
    return className == ConnectionFailedMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* ConnectionFailedMsg::GetQORClassName() const { return ConnectionFailedMsg_ClassName; }

void ConnectionFailedMsg::Init(Brask::Config* tree) {
    if (!tree)
        return;
    const Brask::Ptr<Brask::ConfigMapping> data = MessageReading::KeysOf(tree);
    reasonDesc = data->GetValueAsString("reasonDesc", "");
    reason = data->GetValueAsInt("reason", 0);
    // HasMap has to come first, as the value is dereferenced and taken as a mapping without a
    // further test. The message then shares that node with the tree instead of copying it.
    customData = data->HasMap("customData") ? &data->GetValue("customData")->AsMapping() : nullptr;
}

Brask::Ptr<Brask::Config> ConnectionFailedMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("reasonDesc", reasonDesc);
    out.AddScalar("reason", (int)reason);
    out.Add("customData", customData.get());
    return tree;
}

} // namespace QOR
