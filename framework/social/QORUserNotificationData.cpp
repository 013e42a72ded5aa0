/*
 * Reads a user's notification data from config trees, writes it back and sums its badges into
 * totals. UserNotificationData is the root: its FromConfig and ToConfig handle the user and game
 * ids and pass the rest on to the game, popup and group settings objects. Reading merges into what
 * an object already holds, so absent keys leave their values alone. The name tables are shared by
 * the static lookups, including the flag that tells whether the last lookup failed.
 */
#include "QORUserNotificationData.h"

#include "BraskEnumStringConverter.h"
#include "BraskNetMessage.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace QOR {

namespace {

// Null for a missing config or one that is not a map; the FromConfig methods then return with
// their object unchanged. The result points into the config and must not outlive it.
const Brask::ConfigMapping* NotificationMapping(Brask::Config* config) {
    return config && config->IsMap() ? &config->AsMapping() : nullptr;
}

const Brask::ConfigMapping* SubMapping(const Brask::ConfigMapping& map, const char* key) {
    return map.HasMap(key) ? &map.GetValue(key)->AsMapping() : nullptr;
}

// Mapping keys are text, so badge 2 is written under "2"; the readers turn the key back with
// getAsInt.
Brask::String IdKey(int32_t id) { return Brask::String::Format("%d", id); }

// Badge id text -> int, each entry replacing the badge's value.
void ReadBadgeInts(const Brask::ConfigMapping& map, const char* key, std::map<Brask::BadgeId, int32_t>& values) {
    // Badges that the config does not name keep their value, and an entry without a node is stored
    // as 0.
    if (const Brask::ConfigMapping* badges = SubMapping(map, key))
        for (const auto& [id, value] : badges->GetNodes())
            values[id.getAsInt()] = value ? value->AsInt() : 0;
}

template <typename E>
using NameTable = Brask::EnumStringConverter<E>;

// Every table falls back to 0 and an empty name; the lookups answer "none"
// where a table has no name.
template <typename E>
NameTable<E> MakeNames(std::initializer_list<std::pair<E, const char*>> names) {
    NameTable<E> table(E(0), "");
    for (const auto& [value, name] : names)
        table.Add(value, name);
    return table;
}

template <typename E>
Brask::String NameOf(const NameTable<E>& table, int32_t value) {
    // ToString has to run first, because LastLookupFailed speaks of the latest lookup in the
    // table.
    const Brask::String name = table.ToString(E(value));
    return table.LastLookupFailed() ? Brask::String("none") : name;
}

// Built once, before main, and kept for the whole process.
const NameTable<UserNotification::BadgeIdEnum> badgeNames =
    MakeNames<UserNotification::BadgeIdEnum>({{UserNotification::BADGE_NONE, "none"},
                                              {UserNotification::BADGE_ON_TURN, "on_turn"},
                                              {UserNotification::BADGE_FRIENDLY_RESERVED, "friendly_reserved"},
                                              {UserNotification::BADGE_FRIENDLY_START, "friendly_start"}});
const NameTable<UserNotification::PushIdEnum> pushNames =
    MakeNames<UserNotification::PushIdEnum>({{UserNotification::PUSH_NONE, "none"},
                                             {UserNotification::PUSH_ON_TURN, "on_turn"},
                                             {UserNotification::PUSH_FRIENDLY_RESERVED, "friendly_reserved"},
                                             {UserNotification::PUSH_FRIENDLY_STARTED, "friendly_started"},
                                             {UserNotification::PUSH_FRIEND_REQUEST, "friend_request"}});
// With this single entry every group id gives the name "none", either by the table or by the
// fallback in NameOf.
const NameTable<UserNotification::PushGroupIdEnum> pushGroupNames =
    MakeNames<UserNotification::PushGroupIdEnum>({{UserNotification::PUSH_GROUP_NONE, "none"}});

} // namespace

Brask::String UserNotification::GetBadgeIdString(Brask::BadgeId badge) { return NameOf(badgeNames, badge.id); }
// An unknown name gives id 0 instead of an error; LastBadgeLookupFailed tells the cases apart.
Brask::BadgeId UserNotification::GetBadgeId(const Brask::String& name) {
    return Brask::BadgeId(badgeNames.FromString(name));
}
// One inclusive range: a new badge with an id above BADGE_FRIENDLY_START stays invalid until this
// bound is moved.
bool UserNotification::IsBadgeIdValid(Brask::BadgeId badge) {
    return badge.id >= BADGE_ON_TURN && badge.id <= BADGE_FRIENDLY_START;
}
int UserNotification::GetBadgeIdDataType(Brask::BadgeId badge) { return IsBadgeIdValid(badge) ? 2 : 0; }
int UserNotification::GetBadgeIdDataType(const Brask::String& name) { return GetBadgeIdDataType(GetBadgeId(name)); }
Brask::String UserNotification::GetPushIdString(Brask::PushId push) { return NameOf(pushNames, push.id); }
Brask::PushId UserNotification::GetPushId(const Brask::String& name) { return Brask::PushId(pushNames.FromString(name)); }
Brask::String UserNotification::GetPushGroupIdString(Brask::PushGroupId group) {
    return NameOf(pushGroupNames, group.id);
}
Brask::PushGroupId UserNotification::GetPushGroupId(const Brask::String& name) {
    return Brask::PushGroupId(pushGroupNames.FromString(name));
}
// The flag is shared by all callers and GetBadgeIdString changes it too, so read it directly after
// the lookup in question.
bool UserNotification::LastBadgeLookupFailed() { return badgeNames.LastLookupFailed(); }
bool UserNotification::LastPushLookupFailed() { return pushNames.LastLookupFailed(); }

// Uses find because operator[] would insert a 0 entry for an unknown badge, which ToConfig would
// then write out.
int32_t UserNotificationGameData::GetIntValue(Brask::BadgeId badge) const {
    auto found = intValues.find(badge);
    return found == intValues.end() ? 0 : found->second;
}

int32_t UserNotificationGameData::GetSeenFlag(Brask::BadgeId badge) const {
    auto found = seenFlags.find(badge);
    return found == seenFlags.end() ? 0 : found->second;
}

UserNotificationGameData::Sessions UserNotificationGameData::GetSessionsValue(Brask::BadgeId badge) const {
    auto found = sessionValues.find(badge);
    return found == sessionValues.end() ? Sessions() : found->second;
}

// Merges by badge: the named ones are overwritten and the others stay. Seen flags are not touched,
// so a badge already marked as seen stays out of the total even with a new count.
void UserNotificationGameData::SetIntValues(const std::map<Brask::BadgeId, int32_t>& values) {
    for (const auto& [badge, value] : values)
        intValues[badge] = value;
}

// A badge's whole set is replaced; its old and new sessions are not joined.
void UserNotificationGameData::SetSessionsValues(const std::map<Brask::BadgeId, Sessions>& values) {
    for (const auto& [badge, sessions] : values)
        sessionValues[badge] = sessions;
}

// Counts of 3 unseen and 2 seen with one session badge holding sessions 11 and 12 give 3 + 0 + 2 =
// 5. Zero and negative counts add nothing.
int UserNotificationGameData::GetBadgesTotal() const {
    int total = 0;
    for (const auto& [badge, count] : intValues)
        if (count > 0 && GetSeenFlag(badge) == 0)
            total += count;
    // Seen flags play no part here. A set that contains NO_SESSION_ID adds 0, whatever other
    // sessions it holds.
    for (const auto& [badge, sessions] : sessionValues)
        if (!sessions.count(Brask::SessionId(Brask::NetMessage::NO_SESSION_ID)))
            total += int(sessions.size());
    return total;
}

Brask::Ptr<UserNotificationGameData> UserNotificationData::GetGameData(Brask::GameId game) const {
    for (const Brask::Ptr<UserNotificationGameData>& data : games)
        if (data && data->gameId == game)
            return data;
    return Brask::Ptr<UserNotificationGameData>();
}

// Keeps one entry for a game by replacing the old object in its place. A second entry would be
// hidden from GetGameData, which returns the first match, yet still be counted in the totals.
void UserNotificationData::AddGameData(const Brask::Ptr<UserNotificationGameData>& data) {
    if (!data)
        return;
    for (Brask::Ptr<UserNotificationGameData>& entry : games)
        if (entry && entry->gameId == data->gameId) {
            entry = data;
            return;
        }
    games.push_back(data);
}

// Empty entries are dropped as well, and the list ends up empty when the game is not in it.
void UserNotificationData::RemoveGameDataExcept(Brask::GameId game) {
    games.erase(std::remove_if(games.begin(), games.end(),
                               [game](const Brask::Ptr<UserNotificationGameData>& data) { return !data || data->gameId != game; }),
                games.end());
}

int UserNotificationData::GetBadgeNotificationsTotal() const {
    int total = 0;
    for (const Brask::Ptr<UserNotificationGameData>& data : games)
        if (data)
            total += data->GetBadgesTotal();
    return total;
}

// With 3 badges in game 1 and 4 in game 2, leaving out game 1 gives 4.
int UserNotificationData::GetBadgeNotificationsTotalExcept(Brask::GameId game) const {
    int total = 0;
    for (const Brask::Ptr<UserNotificationGameData>& data : games)
        if (data && data->gameId != game)
            total += data->GetBadgesTotal();
    return total;
}

void UserNotificationGameData::FromConfig(Brask::Config* config) {
    const Brask::ConfigMapping* map = NotificationMapping(config);
    if (!map)
        return;
    if (map->HasKey("game_id"))
        gameId = map->GetValueAsInt("game_id", 0);
    ReadBadgeInts(*map, "int_badges", intValues);
    if (const Brask::ConfigMapping* sessions = SubMapping(*map, "sessions_badges"))
        for (const auto& [id, value] : sessions->GetNodes()) {
            // Creates the set when the badge is new and empties it when it is not, so the config's
            // list replaces the old one. A value that is not a sequence leaves the badge with an
            // empty set.
            Sessions& set = sessionValues[id.getAsInt()];
            set.clear();
            if (value && value->IsSeq())
                for (const Brask::Ptr<Brask::Config>& session : value->AsSeq())
                    if (session)
                        set.insert(session->AsInt());
        }
    ReadBadgeInts(*map, "badges_seen", seenFlags);
}

// Not const because NO_SESSION_ID is erased from the stored sets themselves. A set holding it and
// session 7 therefore adds 0 to GetBadgesTotal before this call and 1 after it.
Brask::Ptr<Brask::ConfigMapping> UserNotificationGameData::ToConfig() {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("game_id", gameId.id);
    Brask::ConfigMapping* ints = new Brask::ConfigMapping();
    map->Add("int_badges", ints);
    // A negative count goes out as 0, while the stored value stays as it is.
    for (const auto& [id, count] : intValues)
        ints->AddScalar(IdKey(id).c_str(), count < 0 ? 0 : count);
    Brask::ConfigMapping* sessions = new Brask::ConfigMapping();
    map->Add("sessions_badges", sessions);
    for (auto& [id, set] : sessionValues) {
        set.erase(Brask::SessionId(Brask::NetMessage::NO_SESSION_ID)); // no session: never sent
        Brask::ConfigSequence* list = new Brask::ConfigSequence();
        for (Brask::SessionId session : set)
            list->AddScalar(session.id);
        // Added even when the list is empty, so that a reader clears its own set for this badge.
        sessions->Add(IdKey(id).c_str(), list);
    }
    Brask::ConfigMapping* seen = new Brask::ConfigMapping();
    map->Add("badges_seen", seen);
    for (const auto& [id, flag] : seenFlags)
        seen->AddScalar(IdKey(id).c_str(), flag);
    return map;
}

void UserNotificationPopupData::FromConfig(Brask::Config* config) {
    const Brask::ConfigMapping* map = NotificationMapping(config);
    if (!map)
        return;
    if (map->HasKey("popup_id"))
        popupId = map->GetValueAsInt("popup_id", 0);
    // Refers to the node inside the config that was read, not to a copy, so a change to that node
    // shows here too. ToConfig passes on the same node.
    if (map->HasMap("custom_data"))
        customData = Brask::Ptr<Brask::ConfigMapping>(&map->GetValue("custom_data")->AsMapping());
}

Brask::Ptr<Brask::ConfigMapping> UserNotificationPopupData::ToConfig() const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("popup_id", popupId.id);
    if (customData)
        map->Add("custom_data", customData.get());
    return map;
}

void UserNotificationGroupSettingsData::FromConfig(Brask::Config* config) {
    const Brask::ConfigMapping* map = NotificationMapping(config);
    const Brask::ConfigMapping* groups = map ? SubMapping(*map, "push_groups") : nullptr;
    if (!groups)
        return;
    // A value that is missing or not a scalar becomes 1, where a missing badge value becomes 0.
    // Since emplace does not overwrite, a group that already has a setting keeps it.
    for (const auto& [id, value] : groups->GetNodes())
        groupSettings.emplace(id.getAsInt(), value && value->IsScalar() ? value->AsInt() : 1);
}

Brask::Ptr<Brask::ConfigMapping> UserNotificationGroupSettingsData::ToConfig() const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    // Without settings the result has no "push_groups" key, and FromConfig then leaves the
    // reader's settings unchanged.
    if (groupSettings.empty())
        return map;
    Brask::ConfigMapping* groups = new Brask::ConfigMapping();
    map->Add("push_groups", groups);
    for (const auto& [id, setting] : groupSettings)
        groups->AddScalar(IdKey(id).c_str(), setting);
    return map;
}

void UserNotificationData::FromConfig(Brask::Config* config) {
    const Brask::ConfigMapping* map = NotificationMapping(config);
    if (!map)
        return;
    if (map->HasKey("user_id"))
        userId = map->GetValueAsInt("user_id", 0);
    if (map->HasKey("game_id"))
        gameId = map->GetValueAsInt("game_id", 0);
    // Items are appended without the match by game id that AddGameData makes, so a second read
    // into the same object lengthens the list. An item that is not a map still adds an entry with
    // its default values.
    for (const Brask::Ptr<Brask::Config>& item : map->GetValueAsSeq("games")) {
        Brask::Ptr<UserNotificationGameData> game(new UserNotificationGameData());
        game->FromConfig(item.get());
        games.push_back(game);
    }
    // popupData and groupSettingsData must exist before this method or ToConfig runs, as both use
    // them directly.
    if (map->HasKey("popup_data"))
        popupData->FromConfig(map->GetValue("popup_data").get());
    if (map->HasKey("group_settings_data"))
        groupSettingsData->FromConfig(map->GetValue("group_settings_data").get());
}

Brask::Ptr<Brask::ConfigMapping> UserNotificationData::ToConfig() const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("user_id", userId);
    map->AddScalar("game_id", gameId);
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    map->Add("games", list);
    for (const Brask::Ptr<UserNotificationGameData>& game : games)
        if (game)
            list->Add(game->ToConfig().get());
    // Both parts are written even when they hold nothing. The pointer that ToConfig returns ends
    // with the statement, so from then on the node lives by the map's hold on it.
    map->Add("popup_data", popupData->ToConfig().get());
    map->Add("group_settings_data", groupSettingsData->ToConfig().get());
    return map;
}

} // namespace QOR
