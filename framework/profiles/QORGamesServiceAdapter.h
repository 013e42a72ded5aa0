#pragma once
// The social-service adapters of a phone's games service (two variants of
// its client). This system has no such service: both report themselves
// unavailable, so the hub deletes them when they are registered, and every
// operation does nothing. They keep the interface so that the application
// can make them by device type. Main thread only.
#include "BraskConfig.h"
#include "FastDelegate.h"
#include "QORIGameSocialService.h"

#include <map>
#include <utility>
#include <vector>

namespace QOR {

class GamesServiceAdapter : public IGameSocialService {
public:
    static const char* const CLASS_NAME; // "GooglePlayServices"
    using Progress = std::vector<std::pair<Brask::String, int>>;

    GamesServiceAdapter() = default;
    // The application passes the text of its configuration's identifier
    // mapping; the mapping is never loaded here, so the text is not kept.
    explicit GamesServiceAdapter(const Brask::String& mapping);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool IsAvailable() const override { return false; }
    void SignIn() override {}
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap&) override {}
    void ShowAchievementsGui() const override {}
    void ShowLeaderboardGui(const char*) const override {}
    void ShowAllLeaderboardsGui() const override {}
    // Nothing: the identifier mapping is never loaded here.
    void ReportAchievement(Achievement*, int) override {}
    void ReportScore(const char*, int) override {}

    // The service's answer of (identifier, steps) pairs: the named pending
    // achievements are settled. Nothing fills the pending map here.
    void Synchronize(const Progress& progress);
    bool IsSignedIn() const { return signedIn; }
    size_t GetPendingCount() const { return pending.size(); }

protected:
    bool signedIn = false;
    Brask::Ptr<Brask::ConfigMapping> identifierMapping;
    std::map<Brask::String, Brask::Ptr<Achievement>> pending;
    std::vector<Brask::Ptr<Achievement>> reported;
};

// The service's second client: the same inert adapter, with its own name
// and the state of its client (its two events, texts, map and list), which
// stays empty here.
class GamesServiceAdapter2 : public GamesServiceAdapter {
public:
    static const char* const CLASS_NAME; // "GooglePlayServices2"
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    fastdelegate::Event0 signedInEvent;
    fastdelegate::Event0 signedOutEvent;
    Brask::String playerId;
    Brask::String playerName;
    std::map<Brask::String, int> steps;
    std::vector<Brask::String> unlocked;
};

} // namespace QOR
