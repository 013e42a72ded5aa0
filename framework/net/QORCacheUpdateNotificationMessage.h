#pragma once
// The server's notice that one of its caches was updated. Registered so
// that a received one is read; nothing in the client listens for it.
#include "QORNotificationMessage.h"

namespace QOR {

class CacheUpdateNotificationMessage : public NotificationMsg {
public:
    static const char* const CLASS_NAME; // "QOR_CacheUpdateNotificationMessage"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

} // namespace QOR
