#pragma once
// The profiles store as the event log sees it: the active profile, whose
// directory holds the profile's saved games.
#include "BraskOnlineAccount.h"
#include "BraskRefCount.h"
#include "BraskString.h"

namespace QOR {

class Profile : public Brask::RefCount {
public:
    explicit Profile(const Brask::String& directory) : directory(directory) {}

    // The folder of the profile's files, with its trailing '/'.
    const Brask::String& GetProfileDirectory() const { return directory; }

    bool chatEnabled = true;
    // The profile's signed-in online identity; null without an account.
    Brask::Ptr<Brask::OnlineAccount> onlineAccount;

private:
    Brask::String directory;
};

class Profiles : public Brask::RefCount {
public:
    Brask::Ptr<Profile> GetActiveProfile() const { return activeProfile; }
    void SetActiveProfile(const Brask::Ptr<Profile>& profile) { activeProfile = profile; }

private:
    Brask::Ptr<Profile> activeProfile;
};

} // namespace QOR
