#pragma once
// The interface of one platform social service (a game centre, a store's
// achievements and leaderboards). The framework reports progress and
// scores and opens the platform's screens through it without knowing which
// services the device has. The two notifications are set by whoever keeps
// the adapter and called by the adapter when its platform reports a
// sign-in or a sign-out; both start empty. Main thread only.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "FastDelegate.h"
#include "QORAchievement.h"

#include <map>

namespace QOR {

class IGameSocialService {
public:
    static const char* const CLASS_NAME; // "IGameSocialService"

    using AchievementMap = std::map<Brask::String, Brask::Ptr<Achievement>>;

    virtual bool Is(const char* className) const { return className == CLASS_NAME; }
    virtual const char* GetQORClassName() const { return CLASS_NAME; }
    virtual ~IGameSocialService() = default;

    // Whether the platform service exists on this device.
    virtual bool IsAvailable() const = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    // Brings the platform's achievements up to the local progress.
    virtual void SynchronizeAchievements(const AchievementMap& achievements) = 0;
    virtual void ShowAchievementsGui() const = 0;
    // An empty name opens every leaderboard.
    virtual void ShowLeaderboardGui(const char* name) const = 0;
    virtual void ShowAllLeaderboardsGui() const = 0;
    virtual void ReportAchievement(Achievement* achievement, int value) = 0;
    virtual void ReportScore(const char* leaderboard, int score) = 0;

    fastdelegate::FastDelegate0<void> signInNotification;
    fastdelegate::FastDelegate0<void> signOutNotification;
};

} // namespace QOR
