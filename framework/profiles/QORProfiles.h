#pragma once
// The store of the local player profiles: a data provider that keeps them by
// name in the engine's string order (longer names first), knows the active
// one, gives each a folder and keeps them all in the profiles file
// "profiles/profiles_config" + ".v2" (a mapping with "activeProfile", the
// sequence "profiles" of profile records and the push-token keys).
#include "BraskDataModules.h"
#include "QORProfile.h"

#include <map>
#include <vector>

namespace QOR {

extern const char* const Profiles_ClassName; // "Profiles"

class Profiles : public Brask::DataProvider {
public:
    // The store's answers.
    enum Result {
        RESULT_OK = 0,
        RESULT_NAME_TAKEN = 1,   // compared without regard to ASCII case
        RESULT_NO_SUCH_NAME = 2,
        RESULT_NO_PROFILE = 3,
        RESULT_BAD_NAME = 4,     // an empty name (or, renaming, a folder that cannot be moved)
    };

    Profiles() = default;
    ~Profiles() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return Profiles_ClassName; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}

    // Profiles file = folder + "/profiles_config".
    void SetProfilesFolder(const Brask::String& folder);
    const Brask::String& GetProfilesFile() const { return profilesFile; }

    // Loads the profiles file; an older uncompressed file is converted
    // first. A missing or unreadable file leaves the store as it was.
    virtual void LoadProfilesFromMemory();
    // Writes the profiles file atomically; false when it could not be
    // written (the older file is then kept).
    virtual bool SaveProfilesToMemory();

    virtual int AddProfile(Profile* profile, bool makeActive);
    int UpdateProfile(Profile* profile);
    virtual int RemoveProfile(const Brask::String& name);
    int RemoveProfile(int position);
    int RemoveProfile(Profile* profile);
    // Renames a profile and moves its folder. The new name is taken as it is
    // (callers check it): nothing happens when a profile has exactly that
    // name (1), when it is empty (4) or when the folder cannot be moved (4).
    int RenameProfile(const Brask::String& oldName, const Brask::String& newName);

    virtual int SetActiveProfile(int position);
    virtual int SetActiveProfile(Profile* profile);
    virtual int SetActiveProfile(const Brask::String& name);
    // Drops the active profile without saving.
    void SetNoActiveProfile() { activeProfile = nullptr; }
    // Empties the store without saving.
    void ClearProfiles();

    // Sets the active profile's account's rank and scores and tells the
    // listeners with an ActiveProfileUpdateEvent; nothing without an active
    // profile or an account.
    void UpdateRank(int rank, int rankScore, int scoreToNextRank, int scoreToPrevRank);

    // The factory used when loading; the game's store makes its own kind.
    virtual Brask::Ptr<Profile> CreateEmptyProfileObject() { return Brask::Ptr<Profile>(new Profile()); }

    Brask::Ptr<Profile> GetActiveProfile() const { return activeProfile; }
    // The profile of exactly that name; null when there is none.
    Brask::Ptr<Profile> GetProfile(const Brask::String& name) const;
    // The profile at a position of the store's order; null past the end.
    Brask::Ptr<Profile> GetProfileOn(int position) const;
    // -1 when there is no active profile in the store.
    int GetActiveProfilePosition() const;
    // Most recently used first.
    std::vector<Brask::Ptr<Profile>> GetSortedProfiles() const;
    size_t GetProfilesCount() const { return profiles.size(); }
    // A stored profile other than `except` has this name without regard to ASCII case.
    bool IsNameTaken(const Brask::String& name, const Profile* except = nullptr) const;

    Brask::String pushToken;
    int64_t pushTokenTime = 0;
    Brask::String pushTokenLanguage;

private:
    // Converts the older uncompressed file, if there is one, to the ".v2"
    // form; the older file goes only once the new one reads back.
    void ConvertOlderFile();
    Brask::Ptr<Brask::Config> CreateProfilesConfig() const;
    void CreateFolders(const Profile& profile) const;

    std::map<Brask::String, Brask::Ptr<Profile>> profiles;
    Brask::Ptr<Profile> activeProfile;
    Brask::String profilesFile = "profiles/profiles_config";
};

// The active profile's online data changed.
extern const char* const ActiveProfileUpdateEvent_ClassName; // "ActiveProfileUpdateEvent"

class ActiveProfileUpdateEvent : public Brask::DataEvent {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return ActiveProfileUpdateEvent_ClassName; }
};

} // namespace QOR
