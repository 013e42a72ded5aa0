#pragma once
// Another user's profile as the online profile windows show it: counts,
// the games played, favourite speeds and player counts, rank, gender,
// colour, avatar and badges. Read from every user mapping the servers send
// and carried by the profile-details answer.
#include "BraskConfig.h"
#include "BraskOnlineProfileDetailsData.h"
#include "BraskString.h"
#include "BraskUtils.h"

#include <cstdint>
#include <set>
#include <vector>

namespace QOR {

struct BadgeInfo {
    // Each key read when present; a null tree is ignored.
    void Init(Brask::Config* config);
    // Always all three keys.
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig(int version) const;

    Brask::String name;
    Brask::String description;
    Brask::String image;
};

// The engine's profile-details provider keeps it through its base.
class OnlineProfileDetail : public Brask::OnlineProfileDetailBase {
public:
    OnlineProfileDetail() = default;
    OnlineProfileDetail(const OnlineProfileDetail& other) = default;
    OnlineProfileDetail(OnlineProfileDetail&& other) noexcept;
    OnlineProfileDetail& operator=(const OnlineProfileDetail& other);
    OnlineProfileDetail& operator=(OnlineProfileDetail&& other) noexcept;
    ~OnlineProfileDetail() override = default;

    friend void Swap(OnlineProfileDetail& a, OnlineProfileDetail& b) noexcept;

    // Empties the games list even for a null tree; every other key is read
    // when present, and the speed, player-count and badge lists are
    // appended to, not replaced.
    void Init(Brask::Config* config) override;
    // Only another record of this class has anything to give.
    void TakeFrom(Brask::OnlineProfileDetailBase& fresh) override;
    // Scalars always; the lists only when not empty.
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig(int version) const;

    int32_t friendsCount = 0;
    Brask::String accountUrl;
    std::set<int32_t> gamesList;
    int32_t gameId = 0;
    int32_t achievementsTotalCount = 0;
    int32_t completedAchievementsCount = 0;
    Brask::String lastCompletedAchi;
    int32_t finishedOnlineGames = -1;
    int32_t currentlyPlaying = -1;
    std::vector<Brask::String> favoriteSpeeds;
    std::vector<int32_t> favoritePlayersCount;
    int32_t onlineRank = 0;
    // Defined starting values, so a record read without "gender" or
    // "favoriteColor" writes "Unknown" and "none".
    Brask::Gender gender = Brask::GENDER_UNKNOWN;
    Brask::Color favoriteColor = Brask::COLOR_NONE;
    Brask::String avatarFile;
    std::vector<BadgeInfo> badges;
    std::vector<BadgeInfo> superbadges;
};

} // namespace QOR
