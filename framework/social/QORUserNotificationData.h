#pragma once
// The user's notification state as the game server sends it: badge
// counters per game application, a pending popup and the push-group
// settings. Each record reads itself from a mapping (a missing key or a
// sub-tree of another kind leaves its field as it was) and writes a new one.
#include "BraskConfig.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace QOR {

class UserNotificationGameData : public Brask::RefCount {
public:
    // Reading keeps what it does not replace; a badge read again is replaced.
    void FromConfig(Brask::Config* config);
    // The three badge mappings always; a negative count as 0. Drops the
    // no-session id (-1) from every session set before writing.
    Brask::Ptr<Brask::ConfigMapping> ToConfig();

    int32_t gameId = -1;
    std::map<int32_t, int32_t> intValues;
    std::map<int32_t, std::set<int32_t>> sessionValues;
    std::map<int32_t, int32_t> seenFlags;
};

class UserNotificationPopupData : public Brask::RefCount {
public:
    void FromConfig(Brask::Config* config);
    Brask::Ptr<Brask::ConfigMapping> ToConfig() const;

    int32_t popupId = -1;
    // Shared with the tree it was read from.
    Brask::Ptr<Brask::ConfigMapping> customData{new Brask::ConfigMapping()};
};

class UserNotificationGroupSettingsData : public Brask::RefCount {
public:
    // A group that already has a setting keeps it.
    void FromConfig(Brask::Config* config);
    // "push_groups" only when a setting exists.
    Brask::Ptr<Brask::ConfigMapping> ToConfig() const;

    std::map<int32_t, int32_t> groupSettings;
};

class UserNotificationData : public Brask::RefCount {
public:
    // "games" appends one record per item, without merging by game.
    void FromConfig(Brask::Config* config);
    Brask::Ptr<Brask::ConfigMapping> ToConfig() const;

    int32_t userId = 0;
    int32_t gameId = 0;
    std::vector<Brask::Ptr<UserNotificationGameData>> games;
    Brask::Ptr<UserNotificationPopupData> popupData{new UserNotificationPopupData()};
    Brask::Ptr<UserNotificationGroupSettingsData> groupSettingsData{new UserNotificationGroupSettingsData()};
};

} // namespace QOR
