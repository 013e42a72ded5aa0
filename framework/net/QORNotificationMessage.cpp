/*
 * Gives the base notice its type name and the check that lets listeners match derived notices by
 * it.
 */
#include "QORNotificationMessage.h"

namespace QOR {

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be local to this file.
const char* const NotificationMsg_ClassName = "QOR_NotificationMsg";
bool NotificationMsg::_registeredInMessageFactory = false;

bool NotificationMsg::Is(const char* className) const {
    return className == NotificationMsg_ClassName || Brask::NetMessageObject::Is(className);
}

const char* NotificationMsg::GetQORClassName() const { return NotificationMsg_ClassName; }

} // namespace QOR
