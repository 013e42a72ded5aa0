/*
 * Carries a disconnect's connection id, duplicate flag and reason. Unlike messages that keep a
 * field when its key is missing, Init overwrites the fields from any tree that is not null.
 */
#include "QORDisconnectClientMsg.h"

#include "BraskNetClient.h"
#include "QORMessageReading.h"

namespace QOR {

const char* const DisconnectClientMsg_ClassName = "Brask_DisconnectClientMsg";
bool DisconnectClientMsg::_registeredInMessageFactory = false;

DisconnectClientMsg::DisconnectClientMsg() {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool DisconnectClientMsg::Is(const char* className) const {
    return className == DisconnectClientMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* DisconnectClientMsg::GetQORClassName() const { return DisconnectClientMsg_ClassName; }

void DisconnectClientMsg::Init(Brask::Config* tree) {
    if (!tree)
        return;
    // A tree of another kind gives a new, empty mapping that this Ptr alone owns, so it has to
    // live until the reason is read.
    const Brask::Ptr<Brask::ConfigMapping> data = MessageReading::KeysOf(tree);
    connectionId = data->GetValueAsULLInt("connectionId", 0);
    duplicated = data->GetValueAsBool("duplicated", false);
    // Read as the net client reads it, which acts on the reason.
    reason = (DisconnectReason)Brask::NetClient::ReadDisconnectReason(data.get());
}

Brask::Ptr<Brask::Config> DisconnectClientMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    // uint64_t is a different built-in type on different platforms; the cast gives AddScalar the
    // same one everywhere.
    out.AddScalar("connectionId", (unsigned long long)connectionId);
    out.AddScalar("duplicated", duplicated);
    // Goes out as its number, so a reason without a name in the enum can be written too.
    out.AddScalar("reason", (int)reason);
    return tree;
}

} // namespace QOR
