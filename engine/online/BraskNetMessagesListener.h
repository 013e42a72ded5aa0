#pragma once
// Receives network messages by type name; leaves every registry it was
// registered with when it is destroyed.
#include <vector>

namespace Brask {

class NetMessage;
class NetMessages;

class NetMessagesListener {
public:
    NetMessagesListener() = default;
    NetMessagesListener(const NetMessagesListener&) {}
    NetMessagesListener& operator=(const NetMessagesListener&) { return *this; }
    virtual ~NetMessagesListener();

    // True when the message was consumed: later listeners do not see it.
    virtual bool ProcessNetMessage(const NetMessage&) { return false; }

private:
    friend class NetMessages;
    std::vector<NetMessages*> registries;
};

} // namespace Brask
