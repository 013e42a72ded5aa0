#pragma once
// The hub of the platform's social services (game centres, stores): the
// framework reports progress and scores and opens the platform's screens
// through it without knowing which services the device has; every call is
// passed on to each registered adapter. Adapters are keyed by the identity
// of their class-name constant, at most one per class; the hub owns them.
//
// Two marker files on the writable drive drive the automatic sign-in:
// "gssfrst.check" is written at the very first SignIn, "gss.check" exists
// while the player counts as signed in. Main thread only.
#include "QORIGameSocialService.h"

#include <map>

namespace QOR {

class GameSocialServices {
public:
    GameSocialServices() = default;
    // Empties each adapter's notifications and deletes it.
    ~GameSocialServices();
    GameSocialServices(const GameSocialServices&) = delete;
    GameSocialServices& operator=(const GameSocialServices&) = delete;

    // Registers the adapter, or deletes it when its service is unavailable
    // or one of its class is registered already: the caller must not use
    // the pointer afterwards. Null is ignored.
    void AddService(IGameSocialService* service);
    // The adapter registered under that constant (by identity, not text).
    IGameSocialService* GetService(const char* className) const;
    size_t GetServicesCount() const { return services.size(); }

    // At the first start always (writing the first-start marker); later
    // only while the signed-in marker exists.
    void SignIn();
    void SynchronizeAchievements(const IGameSocialService::AchievementMap& achievements);
    void ReportAchievement(Achievement* achievement, int value);
    void ReportScore(const char* leaderboard, int score);
    void ShowAchievementsGui() const;
    void ShowLeaderboardGui(const char* name) const;
    void ShowAllLeaderboardsGui() const;
    // Only the adapter registered under the constant; nothing without one.
    void ShowAchievementsGui(const char* className) const;
    void ShowLeaderboardGui(const char* className, const char* name) const;
    void ShowAllLeaderboardsGui(const char* className) const;

    // The adapters' notifications: create or delete the signed-in marker.
    void OnSignIn();
    void OnSignOut();

    const Brask::String& GetFirstStartMarker() const { return firstStartMarker; }
    const Brask::String& GetSignedInMarker() const { return signedInMarker; }

private:
    std::map<const char*, IGameSocialService*> services;
    Brask::String firstStartMarker = "gssfrst.check";
    Brask::String signedInMarker = "gss.check";
};

} // namespace QOR
