#pragma once
// The server's notice that a user id in the users cache has changed (an
// account merged into another). No client code handles it yet.
#include "BraskId.h"
#include "QORNotificationMessage.h"

namespace QOR {

class UserCacheUpdateNotificationMsg : public NotificationMsg {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    Brask::UserId oldUserId;
    Brask::UserId newUserId;
};

// "QOR_UserCacheUpdateNotificationMsg"
extern const char* const UserCacheUpdateNotificationMsg_ClassName;

} // namespace QOR
