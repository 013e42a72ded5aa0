#pragma once
// The user's notification state as the game server sends it: badge
// counters per game application, a pending popup and the push-group
// settings. Each record reads itself from a mapping (a missing key or a
// sub-tree of another kind leaves its field as it was) and writes a new one.
#include "BraskConfig.h"
#include "BraskId.h"
#include "BraskPlayerID.h"
#include "BraskString.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace QOR {

// The notification ids and their names. Each kind of id has a type of its
// own, so that a push id cannot be passed where a badge is meant. Each name
// table keeps the error flag of its most recent lookup.
class UserNotification {
public:
    enum BadgeIdEnum : int32_t { BADGE_NONE = 0, BADGE_ON_TURN = 1, BADGE_FRIENDLY_RESERVED = 2, BADGE_FRIENDLY_START = 3 };
    enum PushIdEnum : int32_t {
        PUSH_NONE = 0,
        PUSH_ON_TURN = 1,
        PUSH_FRIENDLY_RESERVED = 2,
        PUSH_FRIENDLY_STARTED = 3,
        PUSH_FRIEND_REQUEST = 4
    };
    enum PushGroupIdEnum : int32_t { PUSH_GROUP_NONE = 0 };
    enum PopupIdEnum : int32_t { POPUP_NONE = 0, POPUP_FIRST = 1 };
    // Every int32 is a value of these enumerations, so any id can be looked up.

    // Unknown values give "none", unknown names 0.
    static Brask::String GetBadgeIdString(Brask::BadgeId badge);
    static Brask::BadgeId GetBadgeId(const Brask::String& name);
    static bool IsBadgeIdValid(Brask::BadgeId badge);
    // 2 for the valid badges, else 0.
    static int GetBadgeIdDataType(Brask::BadgeId badge);
    static int GetBadgeIdDataType(const Brask::String& name);
    static Brask::String GetPushIdString(Brask::PushId push);
    static Brask::PushId GetPushId(const Brask::String& name);
    static Brask::String GetPushGroupIdString(Brask::PushGroupId group);
    static Brask::PushGroupId GetPushGroupId(const Brask::String& name);
    static Brask::PopupId GetPopupId(PopupIdEnum popup) { return Brask::PopupId(int32_t(popup)); }
    static bool IsPopupIdValid(Brask::PopupId popup) { return popup.id == POPUP_FIRST; }
    // Whether the last lookup of each table failed.
    static bool LastBadgeLookupFailed();
    static bool LastPushLookupFailed();
};

class UserNotificationGameData : public Brask::RefCount {
public:
    // Reading keeps what it does not replace; a badge read again is replaced.
    void FromConfig(Brask::Config* config);
    // The three badge mappings always; a negative count as 0. Drops the
    // no-session id (-1) from every session set before writing.
    Brask::Ptr<Brask::ConfigMapping> ToConfig();

    using Sessions = std::set<Brask::SessionId>;

    // 0 (or an empty set) for a badge without a value.
    int32_t GetIntValue(Brask::BadgeId badge) const;
    int32_t GetSeenFlag(Brask::BadgeId badge) const;
    Sessions GetSessionsValue(Brask::BadgeId badge) const;
    void SetIntValue(Brask::BadgeId badge, int32_t value) { intValues[badge] = value; }
    void SetSeenFlag(Brask::BadgeId badge, int32_t flag) { seenFlags[badge] = flag; }
    void SetSessionsValue(Brask::BadgeId badge, const Sessions& sessions) { sessionValues[badge] = sessions; }
    // Badges missing from the map keep their values.
    void SetIntValues(const std::map<Brask::BadgeId, int32_t>& values);
    void SetSessionsValues(const std::map<Brask::BadgeId, Sessions>& values);
    // Unseen positive counts, plus the sessions of every set that holds no
    // -1 (a set with the no-session id counts nothing).
    int GetBadgesTotal() const;

    Brask::GameId gameId = -1;
    std::map<Brask::BadgeId, int32_t> intValues;
    std::map<Brask::BadgeId, Sessions> sessionValues;
    std::map<Brask::BadgeId, int32_t> seenFlags;
};

class UserNotificationPopupData : public Brask::RefCount {
public:
    void FromConfig(Brask::Config* config);
    Brask::Ptr<Brask::ConfigMapping> ToConfig() const;

    Brask::PopupId popupId = -1;
    // Shared with the tree it was read from.
    Brask::Ptr<Brask::ConfigMapping> customData{new Brask::ConfigMapping()};
};

class UserNotificationGroupSettingsData : public Brask::RefCount {
public:
    // A group that already has a setting keeps it.
    void FromConfig(Brask::Config* config);
    // "push_groups" only when a setting exists.
    Brask::Ptr<Brask::ConfigMapping> ToConfig() const;

    std::map<Brask::PushGroupId, int32_t> groupSettings;
};

class UserNotificationData : public Brask::RefCount {
public:
    // "games" appends one record per item, without merging by game.
    void FromConfig(Brask::Config* config);
    Brask::Ptr<Brask::ConfigMapping> ToConfig() const;

    // The first entry of the game, or null.
    Brask::Ptr<UserNotificationGameData> GetGameData(Brask::GameId game) const;
    bool HasGameData(Brask::GameId game) const { return GetGameData(game) != nullptr; }
    // Takes the place of the first entry of the same game, else appended.
    void AddGameData(const Brask::Ptr<UserNotificationGameData>& data);
    void RemoveGameDataExcept(Brask::GameId game);
    int GetBadgeNotificationsTotal() const;
    int GetBadgeNotificationsTotalExcept(Brask::GameId game) const;

    int32_t userId = 0;
    int32_t gameId = 0;
    std::vector<Brask::Ptr<UserNotificationGameData>> games;
    Brask::Ptr<UserNotificationPopupData> popupData{new UserNotificationPopupData()};
    Brask::Ptr<UserNotificationGroupSettingsData> groupSettingsData{new UserNotificationGroupSettingsData()};
};

} // namespace QOR
