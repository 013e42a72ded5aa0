/*
 * Gives the message without keys its type name, which Is matches by address before asking the base
 * class, so callers must pass the constant.
 */
#include "QORDisconnectAllClientsMsg.h"

namespace QOR {

const char* const DisconnectAllClientsMsg_ClassName = "Brask_DisconnectAllClientsMsg";
bool DisconnectAllClientsMsg::_registeredInMessageFactory = false;

bool DisconnectAllClientsMsg::Is(const char* className) const {
    return className == DisconnectAllClientsMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* DisconnectAllClientsMsg::GetQORClassName() const { return DisconnectAllClientsMsg_ClassName; }

} // namespace QOR
