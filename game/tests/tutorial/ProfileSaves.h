#pragma once
// Profiles signed in on a test game, so that saves go to and are looked
// for in "profiles/<name>/saves/" of the ram drive.
#include "BraskConfig.h"
#include "QORGame.h"
#include "QORProfiles.h"

#include <initializer_list>

namespace TutorialTest {

// The last name given is the active profile.
inline Brask::Ptr<QOR::Profiles> SignIn(QOR::Game& game, std::initializer_list<const char*> names) {
    Brask::Config* config = game.GetConfig();
    if (config && config->IsMap()) {
        config->AsMapping().Set("savePath", "saves/");
    } else {
        Brask::Ptr<Brask::ConfigMapping> mapping(new Brask::ConfigMapping());
        mapping->Set("savePath", "saves/");
        game.SetConfig(Brask::Ptr<Brask::Config>(mapping.get()));
    }
    Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    for (const char* name : names) {
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = name;
        profiles->AddProfile(profile.get(), true);
    }
    game.SetProfiles(profiles);
    return profiles;
}

} // namespace TutorialTest
