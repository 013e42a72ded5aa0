#include "QORLockSessionRequestMessage.h"

namespace QOR {

const char* const LockSessionRequestMessage_ClassName = "QOR_LockSessionRequestMessage";
bool LockSessionRequestMessage::_registeredInMessageFactory = false;

bool LockSessionRequestMessage::Is(const char* className) const {
    return className == LockSessionRequestMessage_ClassName || Brask::NetMessageObject::Is(className);
}

const char* LockSessionRequestMessage::GetQORClassName() const { return LockSessionRequestMessage_ClassName; }

} // namespace QOR
