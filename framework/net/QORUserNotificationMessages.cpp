/*
 * Moves notification state between messages and config trees. The data message hands the whole
 * mapping to UserNotificationData, the badge message carries one number, and the seen and
 * group-settings messages share ReadIdValues and WriteIdValues, differing in the key and the map
 * they pass. Those last two also set their routing when constructed. None of the four calls the
 * base class Init or CreateDataConfig, so nothing of the base class enters the trees.
 */
#include "QORUserNotificationMessages.h"

#include "QORMessageReading.h"
#include "QORMessageRouting.h"

namespace QOR {

const char* const UserNotificationDataMessage::CLASS_NAME = "QOR_UserNotificationDataMessage";
const char* const UserNotificationBadgesUpdateMessage::CLASS_NAME = "QOR_UserNotificationBadgesUpdateMessage";
const char* const UserNotificationSeenUpdateMessage::CLASS_NAME = "QOR_UserNotificationSeenUpdateMessage";
const char* const UserNotificationGroupSettingsUpdateMessage::CLASS_NAME =
    "QOR_UserNotificationGroupSettingsUpdateMessage";
bool UserNotificationDataMessage::_registeredInMessageFactory = false;
bool UserNotificationBadgesUpdateMessage::_registeredInMessageFactory = false;
bool UserNotificationSeenUpdateMessage::_registeredInMessageFactory = false;
bool UserNotificationGroupSettingsUpdateMessage::_registeredInMessageFactory = false;

namespace {

// Decimal id text -> int, each entry replacing the same id.
void ReadIdValues(Brask::Config* config, const char* key, std::map<int32_t, int32_t>& values) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    // A missing key, or one whose value is no mapping, leaves values untouched; an empty mapping
    // does too, since nothing is cleared first.
    if (!map || !map->HasMap(key))
        return;
    // Mapping keys are text, so each id is converted to a number. With {"12": 1, "15": []} the map
    // gets 12 -> 1 and 15 -> 0, as a null or non-scalar value counts as 0.
    for (const auto& [id, value] : map->GetValue(key)->AsMapping().GetNodes())
        values[id.getAsInt()] = value && value->IsScalar() ? value->AsInt() : 0;
}

// Mirror of ReadIdValues: ids become decimal text again and are added in ascending numeric order
// because std::map is sorted, so 2 comes before 10. With no values the key is still written,
// holding an empty mapping.
Brask::Ptr<Brask::Config> WriteIdValues(const char* key, const std::map<int32_t, int32_t>& values) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    Brask::ConfigMapping* entries = new Brask::ConfigMapping();
    map->Add(key, entries);
    for (const auto& [id, value] : values)
        entries->AddScalar(Brask::String::Format("%d", id).c_str(), value);
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace

bool UserNotificationDataMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UserNotificationDataMessage::Init(Brask::Config* config) {
    if (!MessageReading::Mapping(config))
        return;
    // Replaced after the mapping test, so an unusable tree leaves the old record in place.
    // Starting from a new record keeps fields of an earlier message from lingering.
    data = new UserNotificationData();
    data->FromConfig(config);
}

Brask::Ptr<Brask::Config> UserNotificationDataMessage::CreateDataConfig(int) {
    // The Ptr returned by ToConfig lives to the end of the statement, so the tree is still owned
    // when the new Ptr takes hold of it.
    return data ? Brask::Ptr<Brask::Config>(data->ToConfig().get()) : nullptr;
}

bool UserNotificationBadgesUpdateMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UserNotificationBadgesUpdateMessage::Init(Brask::Config* config) {
    if (const Brask::ConfigMapping* map = MessageReading::Mapping(config))
        MessageReading::ReadInt(*map, "badgesTotal", badgesTotal);
}

Brask::Ptr<Brask::Config> UserNotificationBadgesUpdateMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("badgesTotal", badgesTotal);
    return Brask::Ptr<Brask::Config>(map.get());
}

// Takes NO_SESSION_ID instead of a real session and sets the routing at construction, so it is in
// place before a sender fills seenData.
UserNotificationSeenUpdateMessage::UserNotificationSeenUpdateMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    RouteToGameService(*this);
}

bool UserNotificationSeenUpdateMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UserNotificationSeenUpdateMessage::Init(Brask::Config* config) { ReadIdValues(config, "data", seenData); }

Brask::Ptr<Brask::Config> UserNotificationSeenUpdateMessage::CreateDataConfig(int) {
    return WriteIdValues("data", seenData);
}

UserNotificationGroupSettingsUpdateMessage::UserNotificationGroupSettingsUpdateMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    RouteToGameService(*this);
}

bool UserNotificationGroupSettingsUpdateMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UserNotificationGroupSettingsUpdateMessage::Init(Brask::Config* config) {
    // Merges into what is held: with {3: 1, 4: 1} in pushGroupData and {"4": 0} in the tree, the
    // result is {3: 1, 4: 0}.
    ReadIdValues(config, "pushGroupData", pushGroupData);
}

Brask::Ptr<Brask::Config> UserNotificationGroupSettingsUpdateMessage::CreateDataConfig(int) {
    return WriteIdValues("pushGroupData", pushGroupData);
}

} // namespace QOR
