/*
 * Gives the notification message a class name of its own and adds no data, so reading and writing
 * stay with NotificationMsg.
 */
#include "QORCacheUpdateNotificationMessage.h"

namespace QOR {

const char* const CacheUpdateNotificationMessage::CLASS_NAME = "QOR_CacheUpdateNotificationMessage";
bool CacheUpdateNotificationMessage::_registeredInMessageFactory = false;

bool CacheUpdateNotificationMessage::Is(const char* className) const {
    return className == CLASS_NAME || NotificationMsg::Is(className);
}

} // namespace QOR
