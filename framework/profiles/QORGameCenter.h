#pragma once
// The adapter of the platform's game centre as the game object reads it:
// whether the local player is signed in, the player's identifier and
// display name. This system has no game centre: the adapter answers as
// unavailable, so the hub never keeps one; achievement reports and screens
// do nothing. Main thread only.
#include "QORIGameSocialService.h"

namespace QOR {

class GameCenter : public IGameSocialService {
public:
    static const char* const CLASS_NAME; // "GameCenter"

    bool Is(const char* className) const override {
        return className == CLASS_NAME || IGameSocialService::Is(className);
    }
    const char* GetQORClassName() const override { return CLASS_NAME; }

    bool IsAvailable() const override { return false; }
    void SignIn() override {}
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap&) override {}
    void ShowAchievementsGui() const override {}
    void ShowLeaderboardGui(const char*) const override {}
    void ShowAllLeaderboardsGui() const override {}
    void ReportAchievement(Achievement*, int) override {}
    void ReportScore(const char*, int) override {}

    bool IsAuthenticated() const { return authenticated; }
    const Brask::String& GetPlayerId() const { return playerId; }
    const Brask::String& GetDisplayName() const { return displayName; }

protected:
    Brask::String displayName;
    Brask::String playerId;
    bool authenticated = false;
};

} // namespace QOR
