/*
 * Reads and writes the server's version, clock and user offset as three top-level keys. Writing
 * starts from the base's tree and adds the keys to it, whereas Init takes only these three fields
 * and does not call the base.
 */
#include "QORClientConnectedMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const ClientConnectedMsg_ClassName = "Brask_ClientConnectedMsg";
bool ClientConnectedMsg::_registeredInMessageFactory = false;

bool ClientConnectedMsg::Is(const char* className) const {
    return className == ClientConnectedMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* ClientConnectedMsg::GetQORClassName() const { return ClientConnectedMsg_ClassName; }

void ClientConnectedMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadInt(*data, "serverApiVersion", serverApiVersion);
    // Needs the 64-bit reader: milliseconds since 1970 passed 2,147,483,647, the 32-bit limit,
    // within the first 25 days.
    MessageReading::ReadLLInt(*data, "serverUtcTime", serverUtcTime);
    MessageReading::ReadInt(*data, "userUtcOffset", userUtcOffset);
}

Brask::Ptr<Brask::Config> ClientConnectedMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("serverApiVersion", (int)serverApiVersion);
    // int64_t is long on some platforms, so the cast fixes the type that AddScalar is given.
    out.AddScalar("serverUtcTime", (long long)serverUtcTime);
    out.AddScalar("userUtcOffset", (int)userUtcOffset);
    return tree;
}

} // namespace QOR
