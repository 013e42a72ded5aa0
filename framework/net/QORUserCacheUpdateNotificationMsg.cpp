/*
 * Adds an old and a new user id to a notification, with Init and CreateDataConfig each letting
 * NotificationMsg handle its part of the tree before the two ids are read or written.
 */
#include "QORUserCacheUpdateNotificationMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const UserCacheUpdateNotificationMsg_ClassName = "QOR_UserCacheUpdateNotificationMsg";
bool UserCacheUpdateNotificationMsg::_registeredInMessageFactory = false;

bool UserCacheUpdateNotificationMsg::Is(const char* className) const {
    // Falls back to NotificationMsg::Is, so code that tests for the general notification sees this
    // message as well.
    return className == UserCacheUpdateNotificationMsg_ClassName || NotificationMsg::Is(className);
}
const char* UserCacheUpdateNotificationMsg::GetQORClassName() const {
    return UserCacheUpdateNotificationMsg_ClassName;
}

void UserCacheUpdateNotificationMsg::Init(Brask::Config* tree) {
    // The base class gets the tree before it is tested here, so it is also called with one that
    // gives no mapping.
    NotificationMsg::Init(tree);
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadInt(*data, "oldUserId", oldUserId.id);
    MessageReading::ReadInt(*data, "newUserId", newUserId.id);
}

Brask::Ptr<Brask::Config> UserCacheUpdateNotificationMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = NotificationMsg::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.Set("oldUserId", (int)oldUserId.id);
    out.Set("newUserId", (int)newUserId.id);
    return tree;
}

} // namespace QOR
