#include "QORGameSocialServices.h"

#include "BraskFile.h"

namespace QOR {

GameSocialServices::~GameSocialServices() {
    for (auto& entry : services) {
        entry.second->signInNotification.clear();
        entry.second->signOutNotification.clear();
        delete entry.second;
    }
}

void GameSocialServices::AddService(IGameSocialService* service) {
    if (!service)
        return;
    if (!service->IsAvailable() || services.count(service->GetQORClassName())) {
        delete service;
        return;
    }
    services[service->GetQORClassName()] = service;
    service->signInNotification = fastdelegate::MakeDelegate(this, &GameSocialServices::OnSignIn);
    service->signOutNotification = fastdelegate::MakeDelegate(this, &GameSocialServices::OnSignOut);
}

IGameSocialService* GameSocialServices::GetService(const char* className) const {
    auto found = services.find(className);
    return found != services.end() ? found->second : nullptr;
}

void GameSocialServices::SignIn() {
    if (!Brask::File::fileExists(firstStartMarker.c_str()))
        Brask::File::fileCreateEmpty(firstStartMarker.c_str());
    else if (!Brask::File::fileExists(signedInMarker.c_str()))
        return;
    for (auto& entry : services)
        entry.second->SignIn();
}

void GameSocialServices::SynchronizeAchievements(const IGameSocialService::AchievementMap& achievements) {
    for (auto& entry : services)
        entry.second->SynchronizeAchievements(achievements);
}

void GameSocialServices::ReportAchievement(Achievement* achievement, int value) {
    for (auto& entry : services)
        entry.second->ReportAchievement(achievement, value);
}

void GameSocialServices::ReportScore(const char* leaderboard, int score) {
    for (auto& entry : services)
        entry.second->ReportScore(leaderboard, score);
}

void GameSocialServices::ShowAchievementsGui() const {
    for (auto& entry : services)
        entry.second->ShowAchievementsGui();
}

void GameSocialServices::ShowLeaderboardGui(const char* name) const {
    for (auto& entry : services)
        entry.second->ShowLeaderboardGui(name);
}

void GameSocialServices::ShowAllLeaderboardsGui() const {
    for (auto& entry : services)
        entry.second->ShowAllLeaderboardsGui();
}

void GameSocialServices::ShowAchievementsGui(const char* className) const {
    if (IGameSocialService* service = GetService(className))
        service->ShowAchievementsGui();
}

void GameSocialServices::ShowLeaderboardGui(const char* className, const char* name) const {
    if (IGameSocialService* service = GetService(className))
        service->ShowLeaderboardGui(name);
}

void GameSocialServices::ShowAllLeaderboardsGui(const char* className) const {
    if (IGameSocialService* service = GetService(className))
        service->ShowAllLeaderboardsGui();
}

void GameSocialServices::OnSignIn() { Brask::File::fileCreateEmpty(signedInMarker.c_str()); }

void GameSocialServices::OnSignOut() { Brask::File::fileDelete(signedInMarker.c_str()); }

} // namespace QOR
