#pragma once
// The client's time-zone and midnight notices, and the server's notice of
// the least allowed user time.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class TimezoneMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_TimezoneMessage"
    static bool _registeredInMessageFactory;

    TimezoneMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // "offset", 0 when missing.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // The local time zone's offset from UTC in seconds.
    int32_t offset = 0;
};

// Nothing but the engine's keys.
class OnMidnightMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_OnMidnightMessage"
    static bool _registeredInMessageFactory;

    OnMidnightMessage();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

class LeastAllowedUserTimeChangedMessage : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_LeastAllowedUserTimeChangedMessage"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* config) override;
    // The time only when above 0.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int64_t leastAllowedUserTime = 0;
};

} // namespace QOR
