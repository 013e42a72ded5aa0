/*
 * Fills in the social-service interface with calls that reach no store, while still walking the
 * achievements and passing sign-in callbacks on to the handlers of signInEvent.
 */
#include "QORSteam.h"

namespace QOR {

const char* const Steam::CLASS_NAME = "Steam";
Steam* Steam::instance = nullptr;

Steam::Steam() {
    // Asked once, as a store's client would probe for it; not kept.
    (void)IsAvailable();
    if (!instance)
        instance = this;
}

Steam::~Steam() {
    signInEvent.Clear();
    // Destroying a later adapter leaves the registered one in place; once that one goes, the next
    // adapter constructed takes over.
    if (instance == this)
        instance = nullptr;
}

bool Steam::Is(const char* className) const {
    return className == CLASS_NAME || IGameSocialService::Is(className);
}

void Steam::SynchronizeAchievements(const AchievementMap& achievements) {
    synchronizing = true;
    for (const auto& [name, achievement] : achievements)
        ReportAchievement(achievement.get(), 0);
    synchronizing = false;
}

// `adapter` must have been passed as a Steam pointer, since the cast from void* checks nothing.
int Steam::AuthTicketCallback(bool success, const char*, unsigned, void* adapter) {
    if (success && adapter)
        static_cast<Steam*>(adapter)->signInEvent.Fire();
    return 0;
}

int Steam::OnSignedIn(void*, void* adapter) {
    if (adapter)
        static_cast<Steam*>(adapter)->signInEvent.Fire();
    return 0;
}

} // namespace QOR
