#pragma once
// The user-notification messages: the whole notification state and the
// badge total the server sends, and the seen states and push-group
// settings a client may send back.
#include "BraskNetMessageObject.h"
#include "QORUserNotificationData.h"

#include <cstdint>
#include <map>

namespace QOR {

class UserNotificationDataMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UserNotificationDataMessage"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A new record read from the whole mapping replaces the data.
    void Init(Brask::Config* config) override;
    // The record's mapping; no tree at all without data.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::Ptr<UserNotificationData> data;
};

class UserNotificationBadgesUpdateMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UserNotificationBadgesUpdateMessage"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t badgesTotal = 0;
};

// Notification id -> value under "data"; entries read replace those of the
// same id, the others stay.
class UserNotificationSeenUpdateMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UserNotificationSeenUpdateMessage"
    static bool _registeredInMessageFactory;

    UserNotificationSeenUpdateMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::map<int32_t, int32_t> seenData;
};

// Push group id -> setting under "pushGroupData", read like the seen data.
class UserNotificationGroupSettingsUpdateMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UserNotificationGroupSettingsUpdateMessage"
    static bool _registeredInMessageFactory;

    UserNotificationGroupSettingsUpdateMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::map<int32_t, int32_t> pushGroupData;
};

} // namespace QOR
