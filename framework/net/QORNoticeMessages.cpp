/*
 * Turns three small notices into config trees and back. TimezoneMessage and OnMidnightMessage pass
 * themselves to RouteToGameService while being constructed; the least-allowed-time notice does
 * not. The overridden Init and CreateDataConfig pairs must agree on key names, and they skip the
 * base's versions, so those trees carry just the keys named here.
 */
#include "QORNoticeMessages.h"

#include "QORMessageReading.h"
#include "QORMessageRouting.h"

namespace QOR {

const char* const TimezoneMessage::CLASS_NAME = "QOR_TimezoneMessage";
const char* const OnMidnightMessage::CLASS_NAME = "QOR_OnMidnightMessage";
const char* const LeastAllowedUserTimeChangedMessage::CLASS_NAME = "QOR_LeastAllowedUserTimeChangedMessage";
bool TimezoneMessage::_registeredInMessageFactory = false;
bool OnMidnightMessage::_registeredInMessageFactory = false;
bool LeastAllowedUserTimeChangedMessage::_registeredInMessageFactory = false;

TimezoneMessage::TimezoneMessage() { RouteToGameService(*this); }

// Compares addresses, not spelling, so callers should pass CLASS_NAME itself; any other pointer is
// left to the base to decide.
bool TimezoneMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

// Without a mapping the held offset stays; a mapping without the key resets it to 0.
void TimezoneMessage::Init(Brask::Config* config) {
    if (const Brask::ConfigMapping* map = MessageReading::Mapping(config))
        offset = map->GetValueAsInt("offset", 0);
}

// For UTC+2 the tree is a mapping with offset 7200. The version argument is ignored.
Brask::Ptr<Brask::Config> TimezoneMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("offset", offset);
    return Brask::Ptr<Brask::Config>(map.get());
}

OnMidnightMessage::OnMidnightMessage() { RouteToGameService(*this); }

bool OnMidnightMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

bool LeastAllowedUserTimeChangedMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void LeastAllowedUserTimeChangedMessage::Init(Brask::Config* config) {
    if (const Brask::ConfigMapping* map = MessageReading::Mapping(config))
        MessageReading::ReadLLInt(*map, "leastAllowedUserTime", leastAllowedUserTime);
}

Brask::Ptr<Brask::Config> LeastAllowedUserTimeChangedMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // Zero and negative times leave the mapping empty, so a reader sees no key rather than a 0.
    // The cast gives AddScalar one type on platforms where int64_t is long as well as where it is
    // long long.
    if (leastAllowedUserTime > 0)
        map->AddScalar("leastAllowedUserTime", (long long)leastAllowedUserTime);
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
