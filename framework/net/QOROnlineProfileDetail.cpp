/*
 * Reads a user's profile and badges from a config mapping, writes them back, and moves whole
 * profiles between records. Init merges into what the record holds, whereas assignment and
 * TakeFrom replace the contents through Swap. Swap is therefore the one place that must know each
 * data member. The key names in Init and CreateDataConfig have to match for a profile to survive
 * the round trip.
 */
#include "QOROnlineProfileDetail.h"

#include <utility>

namespace QOR {

void BadgeInfo::Init(Brask::Config* config) {
    if (!config || !config->IsMap())
        return;
    const Brask::ConfigMapping& map = config->AsMapping();
    // The current text serves as the default, so a missing key keeps it.
    name = map.GetValueAsString("name", name.c_str());
    description = map.GetValueAsString("description", description.c_str());
    image = map.GetValueAsString("image", image.c_str());
}

Brask::Ptr<Brask::ConfigMapping> BadgeInfo::CreateDataConfig(int) const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("name", name);
    map->AddScalar("description", description);
    map->AddScalar("image", image);
    return map;
}

// Delegating to the default constructor first gives the members defined values to swap out. The
// moved-from record ends up as a new one, with finishedOnlineGames at -1 for example.
OnlineProfileDetail::OnlineProfileDetail(OnlineProfileDetail&& other) noexcept : OnlineProfileDetail() {
    Swap(*this, other);
}

OnlineProfileDetail& OnlineProfileDetail::operator=(const OnlineProfileDetail& other) {
    // The copy is made before anything here changes, so if copying throws, this record keeps its
    // old contents. The old values go away with the local copy.
    OnlineProfileDetail copy(other);
    Swap(*this, copy);
    return *this;
}

OnlineProfileDetail& OnlineProfileDetail::operator=(OnlineProfileDetail&& other) noexcept {
    // The other record receives this one's former values, not empty ones.
    Swap(*this, other);
    return *this;
}

// A member added to the class must be added here as well, or both assignments, the move
// constructor and TakeFrom will silently drop it.
void Swap(OnlineProfileDetail& a, OnlineProfileDetail& b) noexcept {
    using std::swap;
    swap(a.friendsCount, b.friendsCount);
    swap(a.accountUrl, b.accountUrl);
    swap(a.gamesList, b.gamesList);
    swap(a.gameId, b.gameId);
    swap(a.achievementsTotalCount, b.achievementsTotalCount);
    swap(a.completedAchievementsCount, b.completedAchievementsCount);
    swap(a.lastCompletedAchi, b.lastCompletedAchi);
    swap(a.finishedOnlineGames, b.finishedOnlineGames);
    swap(a.currentlyPlaying, b.currentlyPlaying);
    swap(a.favoriteSpeeds, b.favoriteSpeeds);
    swap(a.favoritePlayersCount, b.favoritePlayersCount);
    swap(a.onlineRank, b.onlineRank);
    swap(a.gender, b.gender);
    swap(a.favoriteColor, b.favoriteColor);
    swap(a.avatarFile, b.avatarFile);
    swap(a.badges, b.badges);
    swap(a.superbadges, b.superbadges);
}

namespace {

void ReadProfileInt(const Brask::ConfigMapping& map, const char* key, int32_t& value) {
    // A missing key leaves the member alone, so a partial mapping updates just the counts it
    // names, and currentlyPlaying keeps its -1 until a value arrives.
    if (map.HasKey(key))
        value = map.GetValueAsInt(key, value);
}

void ReadProfileString(const Brask::ConfigMapping& map, const char* key, Brask::String& value) {
    // A key that is present with empty text does clear the member, unlike a missing key.
    if (map.HasKey(key))
        value = map.GetValueAsString(key, "");
}

void AppendProfileBadges(const Brask::ConfigMapping& map, const char* key, std::vector<BadgeInfo>& badges) {
    // Each item yields a badge, even a null or non-mapping one, which gives a badge with three
    // empty strings.
    for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq(key)) {
        BadgeInfo badge;
        badge.Init(item.get());
        badges.push_back(std::move(badge));
    }
}

Brask::ConfigSequence* WriteProfileBadges(const std::vector<BadgeInfo>& badges, int version) {
    // The sequence is returned without an owner; both callers pass it straight to map->Add.
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (const BadgeInfo& badge : badges)
        list->Add(badge.CreateDataConfig(version).get());
    return list;
}

} // namespace

void OnlineProfileDetail::Init(Brask::Config* config) {
    // Cleared ahead of the check, so a null or non-mapping tree empties the games and leaves all
    // else as it was.
    gamesList.clear();
    if (!config || !config->IsMap())
        return;
    const Brask::ConfigMapping& map = config->AsMapping();
    ReadProfileInt(map, "friendsCount", friendsCount);
    ReadProfileString(map, "accountUrl", accountUrl);
    ReadProfileInt(map, "achievementsTotalCount", achievementsTotalCount);
    ReadProfileInt(map, "completedAchievementsCount", completedAchievementsCount);
    ReadProfileString(map, "lastCompletedAchi", lastCompletedAchi);
    ReadProfileInt(map, "finishedOnlineGames", finishedOnlineGames);
    ReadProfileInt(map, "currentlyPlaying", currentlyPlaying);
    // The key ends in a capital D, unlike the member; CreateDataConfig uses the same spelling.
    ReadProfileInt(map, "gameID", gameId);
    ReadProfileInt(map, "onlineRank", onlineRank);
    if (map.HasKey("gender"))
        gender = Brask::Utils::GetStrAsGender(map.GetValueAsString("gender", ""));
    if (map.HasKey("favoriteColor"))
        favoriteColor = Brask::Utils::GetStrAsColor(map.GetValueAsString("favoriteColor", ""));
    ReadProfileString(map, "avatarFile", avatarFile);

    // The set drops duplicates and sorts: 5, 3, 5 is kept, and later written, as 3, 5.
    for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq("gamesList"))
        if (item)
            gamesList.insert(item->AsInt());
    // Speeds and player counts keep the order received and any duplicates. Reading a tree with two
    // speeds twice into one record leaves four; reading into a new record and handing it to
    // TakeFrom replaces the lists instead.
    for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq("favoriteSpeeds"))
        if (item)
            favoriteSpeeds.push_back(item->AsString());
    for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq("favoritePlayersCount"))
        if (item)
            favoritePlayersCount.push_back(item->AsInt());
    AppendProfileBadges(map, "badges", badges);
    AppendProfileBadges(map, "superbadges", superbadges);
}

void OnlineProfileDetail::TakeFrom(Brask::OnlineProfileDetailBase& fresh) {
    // The pointer form of dynamic_cast gives null for another class instead of throwing, and then
    // neither record changes. On a match the argument is left holding this record's old values.
    if (auto* other = dynamic_cast<OnlineProfileDetail*>(&fresh))
        Swap(*this, *other);
}

Brask::Ptr<Brask::ConfigMapping> OnlineProfileDetail::CreateDataConfig(int version) const {
    Brask::Ptr<Brask::ConfigMapping> map(new Brask::ConfigMapping());
    map->AddScalar("friendsCount", friendsCount);
    map->AddScalar("accountUrl", accountUrl);
    map->AddScalar("achievementsTotalCount", achievementsTotalCount);
    map->AddScalar("completedAchievementsCount", completedAchievementsCount);
    map->AddScalar("lastCompletedAchi", lastCompletedAchi);
    map->AddScalar("finishedOnlineGames", finishedOnlineGames);
    map->AddScalar("currentlyPlaying", currentlyPlaying);
    map->AddScalar("gameID", gameId);
    map->AddScalar("onlineRank", onlineRank);
    // Gender and colour travel as text, which Init turns back into the enum values.
    map->AddScalar("gender", Brask::Utils::GetGenderAsStr(gender));
    map->AddScalar("favoriteColor", Brask::Utils::GetColorAsString(favoriteColor));
    map->AddScalar("avatarFile", avatarFile);
    // An empty list leaves its key out, so reading the tree into a record that already has speeds,
    // player counts or badges does not clear them.
    if (!gamesList.empty()) {
        Brask::ConfigSequence* list = new Brask::ConfigSequence();
        for (int32_t game : gamesList)
            list->AddScalar(game);
        map->Add("gamesList", list);
    }
    if (!favoriteSpeeds.empty()) {
        Brask::ConfigSequence* list = new Brask::ConfigSequence();
        for (const Brask::String& speed : favoriteSpeeds)
            list->AddScalar(speed);
        map->Add("favoriteSpeeds", list);
    }
    if (!favoritePlayersCount.empty()) {
        Brask::ConfigSequence* list = new Brask::ConfigSequence();
        for (int32_t count : favoritePlayersCount)
            list->AddScalar(count);
        map->Add("favoritePlayersCount", list);
    }
    if (!badges.empty())
        map->Add("badges", WriteProfileBadges(badges, version));
    if (!superbadges.empty())
        map->Add("superbadges", WriteProfileBadges(superbadges, version));
    return map;
}

} // namespace QOR
