#include "QORUserNotificationData.h"

namespace QOR {

namespace {

const Brask::ConfigMapping* NotificationMapping(Brask::Config* config) {
    return config && config->IsMap() ? &config->AsMapping() : nullptr;
}

const Brask::ConfigMapping* SubMapping(const Brask::ConfigMapping& map, const char* key) {
    return map.HasMap(key) ? &map.GetValue(key)->AsMapping() : nullptr;
}

Brask::String IdKey(int32_t id) { return Brask::String::Format("%d", id); }

// Badge id text -> int, each entry replacing the badge's value.
void ReadBadgeInts(const Brask::ConfigMapping& map, const char* key, std::map<int32_t, int32_t>& values) {
    if (const Brask::ConfigMapping* badges = SubMapping(map, key))
        for (const auto& [id, value] : badges->GetNodes())
            values[id.getAsInt()] = value ? value->AsInt() : 0;
}

} // namespace

void UserNotificationGameData::FromConfig(Brask::Config* config) {
    const Brask::ConfigMapping* map = NotificationMapping(config);
    if (!map)
        return;
    if (map->HasKey("game_id"))
        gameId = map->GetValueAsInt("game_id", 0);
    ReadBadgeInts(*map, "int_badges", intValues);
    if (const Brask::ConfigMapping* sessions = SubMapping(*map, "sessions_badges"))
        for (const auto& [id, value] : sessions->GetNodes()) {
            std::set<int32_t>& set = sessionValues[id.getAsInt()];
            set.clear();
            if (value && value->IsSeq())
                for (const Brask::Ptr<Brask::Config>& session : value->AsSeq())
                    if (session)
                        set.insert(session->AsInt());
        }
    ReadBadgeInts(*map, "badges_seen", seenFlags);
}

Brask::Ptr<Brask::ConfigMapping> UserNotificationGameData::ToConfig() {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("game_id", gameId);
    Brask::ConfigMapping* ints = new Brask::ConfigMapping();
    map->Add("int_badges", ints);
    for (const auto& [id, count] : intValues)
        ints->AddScalar(IdKey(id).c_str(), count < 0 ? 0 : count);
    Brask::ConfigMapping* sessions = new Brask::ConfigMapping();
    map->Add("sessions_badges", sessions);
    for (auto& [id, set] : sessionValues) {
        set.erase(-1); // no session: never sent
        Brask::ConfigSequence* list = new Brask::ConfigSequence();
        for (int32_t session : set)
            list->AddScalar(session);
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
    if (map->HasMap("custom_data"))
        customData = Brask::Ptr<Brask::ConfigMapping>(&map->GetValue("custom_data")->AsMapping());
}

Brask::Ptr<Brask::ConfigMapping> UserNotificationPopupData::ToConfig() const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("popup_id", popupId);
    if (customData)
        map->Add("custom_data", customData.get());
    return map;
}

void UserNotificationGroupSettingsData::FromConfig(Brask::Config* config) {
    const Brask::ConfigMapping* map = NotificationMapping(config);
    const Brask::ConfigMapping* groups = map ? SubMapping(*map, "push_groups") : nullptr;
    if (!groups)
        return;
    for (const auto& [id, value] : groups->GetNodes())
        groupSettings.emplace(id.getAsInt(), value && value->IsScalar() ? value->AsInt() : 1);
}

Brask::Ptr<Brask::ConfigMapping> UserNotificationGroupSettingsData::ToConfig() const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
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
    for (const Brask::Ptr<Brask::Config>& item : map->GetValueAsSeq("games")) {
        Brask::Ptr<UserNotificationGameData> game(new UserNotificationGameData());
        game->FromConfig(item.get());
        games.push_back(game);
    }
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
    map->Add("popup_data", popupData->ToConfig().get());
    map->Add("group_settings_data", groupSettingsData->ToConfig().get());
    return map;
}

} // namespace QOR
