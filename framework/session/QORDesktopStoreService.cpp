/*
 * Registers the first service constructed as the shared instance, passes a map of achievements to
 * ReportAchievement one by one, and turns static sign-in callbacks into signInEvent.
 */
#include "QORDesktopStoreService.h"

namespace QOR {

const char* const DesktopStoreService::CLASS_NAME = "DesktopStoreService";
DesktopStoreService* DesktopStoreService::instance = nullptr;

DesktopStoreService::DesktopStoreService() {
    // Asked once, as a store's client would probe for it; not kept.
    (void)IsAvailable();
    // A second object leaves the first one registered.
    if (!instance)
        instance = this;
}

DesktopStoreService::~DesktopStoreService() {
    signInEvent.Clear();
    if (instance == this)
        instance = nullptr;
}

bool DesktopStoreService::Is(const char* className) const {
    // Compares addresses, not text, so a match here needs CLASS_NAME itself.
    return className == CLASS_NAME || IGameSocialService::Is(className);
}

void DesktopStoreService::SynchronizeAchievements(const AchievementMap& achievements) {
    synchronizing = true;
    for (const auto& [name, achievement] : achievements)
        ReportAchievement(achievement.get(), 0);
    synchronizing = false;
}

int DesktopStoreService::AuthTicketCallback(bool success, const char*, unsigned, void* adapter) {
    // The cast checks nothing: adapter must have been made from a DesktopStoreService pointer.
    if (success && adapter)
        static_cast<DesktopStoreService*>(adapter)->signInEvent.Fire();
    return 0;
}

int DesktopStoreService::OnSignedIn(void*, void* adapter) {
    if (adapter)
        static_cast<DesktopStoreService*>(adapter)->signInEvent.Fire();
    return 0;
}

} // namespace QOR
