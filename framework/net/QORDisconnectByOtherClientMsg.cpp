/*
 * Supplies the type name of a message without keys; Is accepts this constant by address, or
 * whatever name the base class accepts.
 */
#include "QORDisconnectByOtherClientMsg.h"

namespace QOR {

const char* const DisconnectByOtherClientMsg_ClassName = "BRASK_DisconnectByOtherClientMsg";
bool DisconnectByOtherClientMsg::_registeredInMessageFactory = false;

bool DisconnectByOtherClientMsg::Is(const char* className) const {
    return className == DisconnectByOtherClientMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* DisconnectByOtherClientMsg::GetQORClassName() const { return DisconnectByOtherClientMsg_ClassName; }

} // namespace QOR
