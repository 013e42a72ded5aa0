/*
 * Adds the game's own steps to the framework's profile store: empty profiles are made as the
 * game's Profile class, and the pointer versions of adding and activating send a usage event
 * before the base class does the work. Without a game or a profile the event is skipped, but the
 * base call still runs.
 */
#include "VURNProfiles.h"

#include "VURNGame.h"
#include "VURNProfile.h"

namespace VURN {

const char* const Profiles_ClassName = "VURNProfiles";

bool Profiles::Is(const char* className) const {
    // Compares addresses, not text, so this test only matches the Profiles_ClassName pointer
    // itself.
    return className == Profiles_ClassName || QOR::Profiles::Is(className);
}

Brask::Ptr<QOR::Profile> Profiles::CreateEmptyProfileObject() { return Brask::Ptr<QOR::Profile>(new Profile()); }

int Profiles::AddProfile(QOR::Profile* profile, bool makeActive) {
    // Sent before the base call, so the event goes out whatever that call returns.
    if (profile)
        if (Game* game = GetVURNGame())
            game->GetAnalytics().CreateProfileEverytime(profile->name, profile->gender, profile->favouriteColor);
    return QOR::Profiles::AddProfile(profile, makeActive);
}

int Profiles::SetActiveProfile(QOR::Profile* profile) {
    if (profile)
        if (Game* game = GetVURNGame())
            game->GetAnalytics().ProfileActivted(profile->name);
    return QOR::Profiles::SetActiveProfile(profile);
}

void Profiles::OnProfileChanged(const Brask::Ptr<QOR::Profile>&) const {
    if (QOR::Game* game = QOR::GetQORGame())
        game->ResetAchievements();
}

} // namespace VURN
