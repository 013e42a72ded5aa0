#pragma once
// The social-service adapter of the desktop store. This build talks to no
// store: the service reports itself unavailable and its operations do
// nothing, so a desktop game behaves as if the store were absent. What it
// passes on, and in which order, is fixed all the same, so that a store
// can be put behind the same calls: achievements are synchronised one by
// one in name order with the value 0, and a granted authentication ticket
// fires the sign-in event. Main thread only.
#include "QORIGameSocialService.h"

namespace QOR {

class Steam : public IGameSocialService {
public:
    static const char* const CLASS_NAME; // "Steam"

    Steam();
    ~Steam() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool IsAvailable() const override { return false; }
    void SignIn() override {}
    void SignOut() override {}
    // ReportAchievement(achievement, 0) for each, by name, with the
    // synchronising flag set meanwhile.
    void SynchronizeAchievements(const AchievementMap& achievements) override;
    void ShowAchievementsGui() const override {}
    void ShowLeaderboardGui(const char*) const override {}
    void ShowAllLeaderboardsGui() const override { ShowLeaderboardGui(""); }
    void ReportAchievement(Achievement*, int) override {}
    void ReportScore(const char*, int) override {}

    void ReportAchievements(const AchievementMap& achievements) { SynchronizeAchievements(achievements); }
    bool IsSynchronizing() const { return synchronizing; }

    // The store's answer to a ticket request (`adapter` is the service):
    // fires the sign-in event on success; the ticket is not kept.
    static int AuthTicketCallback(bool success, const char* ticket, unsigned size, void* adapter);
    // The store's sign-in notice (`adapter` is the service): fires the
    // sign-in event; 0.
    static int OnSignedIn(void* storeData, void* adapter);
    // The first adapter made in this run, or null.
    static Steam* GetInstance() { return instance; }

    // The handlers of a sign-in, fired in the order added.
    fastdelegate::Event0 signInEvent;

private:
    static Steam* instance;

    bool synchronizing = false;
};

} // namespace QOR
