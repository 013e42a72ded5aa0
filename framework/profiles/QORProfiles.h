#pragma once
// The local player profiles: the store with its active profile, whose
// directory holds the profile's saved games, loaded from the profiles file
// "profiles/profiles_config" + ".v2" (a mapping with "activeProfile" and the
// sequence "profiles" of profile records).
#include "BraskConfig.h"
#include "BraskOnlineAccount.h"
#include "BraskRefCount.h"
#include "BraskString.h"

#include <map>

namespace QOR {

class Profile : public Brask::RefCount {
public:
    Profile() = default;
    explicit Profile(const Brask::String& directory) : directory(directory) {}

    // The folder of the profile's files, with its trailing '/'.
    const Brask::String& GetProfileDirectory() const { return directory; }
    // Reads "name", "gender" and "chat_enabled" of a profile record, and
    // "linked" when the record holds an "online_account" mapping; the
    // folder becomes "profiles/" + the encoded name + "/". Nothing for a
    // null tree or one that is not a mapping.
    virtual void LoadFromConfig(Brask::Config* record);

    Brask::String name;
    int gender = 0;
    bool chatEnabled = true;
    // Linked to its online account: achievements synchronise with the server.
    bool linked = false;
    // The profile's signed-in online identity; null without an account.
    Brask::Ptr<Brask::OnlineAccount> onlineAccount;

private:
    Brask::String directory;
};

class Profiles : public Brask::RefCount {
public:
    Brask::Ptr<Profile> GetActiveProfile() const { return activeProfile; }
    void SetActiveProfile(const Brask::Ptr<Profile>& profile) { activeProfile = profile; }
    // The profile of exactly that name; null when there is none.
    Brask::Ptr<Profile> GetProfile(const Brask::String& name) const;
    size_t GetProfilesCount() const { return profiles.size(); }
    const Brask::String& GetProfilesFile() const { return profilesFile; }

    // Loads the profiles file: a file that is missing, unreadable or not a
    // mapping leaves the store as it was (and is logged; the file is left
    // untouched). The active profile is "activeProfile", else the first.
    virtual void LoadProfilesFromMemory();
    // The factory used when loading; the game's store makes its own kind.
    virtual Brask::Ptr<Profile> CreateEmptyProfileObject() { return Brask::Ptr<Profile>(new Profile()); }

private:
    std::map<Brask::String, Brask::Ptr<Profile>> profiles;
    Brask::Ptr<Profile> activeProfile;
    Brask::String profilesFile = "profiles/profiles_config";
};

} // namespace QOR
