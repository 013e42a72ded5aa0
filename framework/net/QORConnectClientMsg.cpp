/*
 * Reads and writes a connection's id, client version, merge user and response key as top-level
 * keys. The constructor sets the route to the game service, and writing adds the keys to the tree
 * the base builds.
 */
#include "QORConnectClientMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const ConnectClientMsg_ClassName = "Brask_ConnectClientMsg";
bool ConnectClientMsg::_registeredInMessageFactory = false;

ConnectClientMsg::ConnectClientMsg() {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool ConnectClientMsg::Is(const char* className) const {
    return className == ConnectClientMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* ConnectClientMsg::GetQORClassName() const { return ConnectClientMsg_ClassName; }

void ConnectClientMsg::Init(Brask::Config* tree) {
    // No tree at all leaves every field as it was, unlike a tree with missing keys, which resets
    // those fields.
    if (!tree)
        return;
    // Used below without a null test, so KeysOf has to return a mapping for any tree that is not
    // null.
    const Brask::Ptr<Brask::ConfigMapping> data = MessageReading::KeysOf(tree);
    // Read and written as unsigned, since an id of 2^63 or more does not fit a signed 64-bit
    // number.
    connectionId = data->GetValueAsULLInt("connectionId", 0);
    clientVersion = data->GetValueAsInt("clientVersion", 0);
    mergeUserId = data->GetValueAsInt("mergeUserId", 0);
    responseRoutingKey = data->GetValueAsString("responseRoutingKey", "");
}

Brask::Ptr<Brask::Config> ConnectClientMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("connectionId", (unsigned long long)connectionId);
    out.AddScalar("clientVersion", (int)clientVersion);
    out.AddScalar("mergeUserId", (int)mergeUserId);
    out.AddScalar("responseRoutingKey", responseRoutingKey);
    return tree;
}

} // namespace QOR
