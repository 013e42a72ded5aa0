/*
 * Carries push-token updates and removals, each as a request and a response, between message
 * members and config mappings. The four are constructed with NO_SESSION_ID, and the two requests
 * also pass themselves to RouteToGameService. Init fills the members from the tree and
 * CreateDataConfig writes the same keys back, without calling the base's versions. User id sets go
 * through the two helpers below, which fix how they look in the tree.
 */
#include "QORPushTokenMessages.h"

#include "QORMessageReading.h"
#include "QORMessageRouting.h"

#include <algorithm>
#include <vector>

namespace QOR {

// Is compares these pointers by address, so each name is defined once here and reached through its
// class. They are set from literals at compile time and can be used by code that runs during
// static initialisation.
const char* const UpdateFirebaseCloudMessagingTokenMessage::CLASS_NAME =
    "QOR_UpdateFirebaseCloudMessagingTokenMessage";
const char* const UpdateFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME =
    "QOR_UpdateFirebaseCloudMessagingTokenResponseMessage";
const char* const RemoveFirebaseCloudMessagingTokenMessage::CLASS_NAME = "QOR_RemoveFirebaseCloudMessagingTokenMessage";
const char* const RemoveFirebaseCloudMessagingTokenResponseMessage::CLASS_NAME =
    "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage";
bool UpdateFirebaseCloudMessagingTokenMessage::_registeredInMessageFactory = false;
bool UpdateFirebaseCloudMessagingTokenResponseMessage::_registeredInMessageFactory = false;
bool RemoveFirebaseCloudMessagingTokenMessage::_registeredInMessageFactory = false;
bool RemoveFirebaseCloudMessagingTokenResponseMessage::_registeredInMessageFactory = false;

namespace {

// Adds the ids of a sequence; anything else adds none.
void ReadUserIds(const Brask::ConfigMapping& map, const char* key, UserIdSet& users) {
    // Null and non-scalar items are skipped and the rest still read. Ids are added to those
    // already in the set, so a second read into the same message merges the two lists.
    for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq(key))
        if (item && item->IsScalar())
            users.insert(Brask::UserId(item->AsInt()));
}

// In ascending order, so that equal sets are written alike.
void WriteUserIds(Brask::ConfigMapping& map, const char* key, const UserIdSet& users) {
    // Copies the bare numbers out because the order of the set is not relied on: ids 42, 7 and 19
    // are written as 7, 19, 42.
    std::vector<int32_t> sorted;
    for (const Brask::UserId& user : users)
        sorted.push_back(user.id);
    std::sort(sorted.begin(), sorted.end());
    // Made even for an empty set, so the key is present with an empty sequence.
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (int32_t user : sorted)
        list->AddScalar(user);
    map.Add(key, list);
}

} // namespace

UpdateFirebaseCloudMessagingTokenMessage::UpdateFirebaseCloudMessagingTokenMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    // Runs after the base constructor and the member initialisers, so nothing in this construction
    // overwrites what the routing sets.
    RouteToGameService(*this);
}

bool UpdateFirebaseCloudMessagingTokenMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UpdateFirebaseCloudMessagingTokenMessage::Init(Brask::Config* config) {
    // The pointer is used during this call and not stored; what the message keeps goes into its
    // own members.
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    // Without a mapping all five members stay as they were.
    if (!map)
        return;
    MessageReading::ReadString(*map, "currentToken", currentToken);
    MessageReading::ReadString(*map, "uploadedToken", uploadedToken);
    ReadUserIds(*map, "usersWithNoToken", usersWithNoToken);
    ReadUserIds(*map, "usersWithUploadedToken", usersWithUploadedToken);
    MessageReading::ReadString(*map, "language", language);
}

Brask::Ptr<Brask::Config> UpdateFirebaseCloudMessagingTokenMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // Both tokens are written even when empty, so the mapping has the same five keys whatever the
    // state of the message.
    map->AddScalar("currentToken", currentToken);
    map->AddScalar("uploadedToken", uploadedToken);
    WriteUserIds(*map, "usersWithNoToken", usersWithNoToken);
    WriteUserIds(*map, "usersWithUploadedToken", usersWithUploadedToken);
    map->AddScalar("language", language);
    return Brask::Ptr<Brask::Config>(map.get());
}

// Unlike the request, the response makes no routing call; it shares just the session-less base
// construction.
UpdateFirebaseCloudMessagingTokenResponseMessage::UpdateFirebaseCloudMessagingTokenResponseMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {}

bool UpdateFirebaseCloudMessagingTokenResponseMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void UpdateFirebaseCloudMessagingTokenResponseMessage::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadString(*map, "token", token);
    // One set of users here, where the request splits them between two keys.
    ReadUserIds(*map, "users", users);
    MessageReading::ReadString(*map, "language", language);
}

Brask::Ptr<Brask::Config> UpdateFirebaseCloudMessagingTokenResponseMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // Uses the key "token", not the request's "currentToken" and "uploadedToken", so a request's
    // tree cannot be read back as a response with its token.
    map->AddScalar("token", token);
    WriteUserIds(*map, "users", users);
    map->AddScalar("language", language);
    return Brask::Ptr<Brask::Config>(map.get());
}

RemoveFirebaseCloudMessagingTokenMessage::RemoveFirebaseCloudMessagingTokenMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {
    // Same order as in the update request: base first, routing last.
    RouteToGameService(*this);
}

bool RemoveFirebaseCloudMessagingTokenMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void RemoveFirebaseCloudMessagingTokenMessage::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadString(*map, "token", token);
    // A removal names a single user as a plain integer, so the set helpers are not involved.
    MessageReading::ReadInt(*map, "userId", userId);
}

Brask::Ptr<Brask::Config> RemoveFirebaseCloudMessagingTokenMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("token", token);
    // Written without a check, so an id that was never set goes out with its initial value.
    map->AddScalar("userId", userId);
    return Brask::Ptr<Brask::Config>(map.get());
}

RemoveFirebaseCloudMessagingTokenResponseMessage::RemoveFirebaseCloudMessagingTokenResponseMessage()
    : Brask::NetMessageObject(Brask::SessionId(NO_SESSION_ID), true) {}

bool RemoveFirebaseCloudMessagingTokenResponseMessage::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

// Reads the request's two keys plus the outcome; token and user id let the receiver tell which
// removal is meant.
void RemoveFirebaseCloudMessagingTokenResponseMessage::Init(Brask::Config* config) {
    const Brask::ConfigMapping* map = MessageReading::Mapping(config);
    if (!map)
        return;
    MessageReading::ReadString(*map, "token", token);
    MessageReading::ReadInt(*map, "userId", userId);
    MessageReading::ReadBool(*map, "removalSuccess", removalSuccess);
}

Brask::Ptr<Brask::Config> RemoveFirebaseCloudMessagingTokenResponseMessage::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("token", token);
    map->AddScalar("userId", userId);
    // Written for failure as well, so a false result is stated in the tree and not implied by a
    // missing key.
    map->AddScalar("removalSuccess", removalSuccess);
    return Brask::Ptr<Brask::Config>(map.get());
}

} // namespace QOR
