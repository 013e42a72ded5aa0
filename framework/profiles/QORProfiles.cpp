/*
 * Keeps the local profiles by name, with at most one of them active, and mirrors them to a single
 * file. LoadProfilesFromMemory fills the store from that file, and the methods that add, replace,
 * remove, rename or activate a profile write the whole file anew through SaveProfilesToMemory.
 * Each profile also has a folder named after it, so adding, renaming and removing work on the disk
 * as well as on the map. The name is stored twice, as the map key and in the profile, and the two
 * must stay equal, since many look-ups go from a profile back to the map by its name.
 */
#include "QORProfiles.h"

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskUtilsData.h"
#include "QORGame.h"
#include "s3eFile.h"

#include <algorithm>

namespace QOR {

const char* const Profiles_ClassName = "Profiles";
const char* const ActiveProfileUpdateEvent_ClassName = "ActiveProfileUpdateEvent";

namespace {

const char* const kLog = "Profiles";

Brask::String LowerAscii(Brask::String text) { return text.toLower(); }

// Folders are moved and deleted on the writable drive, whatever form the
// path has elsewhere.
Brask::String OnWritableDrive(const Brask::String& folder) { return "ram://" + folder; }

// The listing is opened only to see whether it can be; the handle has to be closed again.
bool FolderExists(const Brask::String& folder) {
    s3eFileList* list = s3eFileListDirectory(folder.c_str());
    if (list)
        s3eFileListClose(list);
    return list != nullptr;
}

} // namespace

// Compares addresses, not letters: pass the constant Profiles_ClassName itself, as an equal text
// stored elsewhere may not match.
bool Profiles::Is(const char* className) const {
    return className == Profiles_ClassName || Brask::DataProvider::Is(className);
}

bool ActiveProfileUpdateEvent::Is(const char* className) const {
    return className == ActiveProfileUpdateEvent_ClassName || Brask::DataEvent::Is(className);
}

// Only sets the path and reads nothing. It has to come before the first load or save, which both
// use profilesFile.
void Profiles::SetProfilesFolder(const Brask::String& folder) { profilesFile = folder + "/profiles_config"; }

// ---- queries ------------------------------------------------------------------

Brask::Ptr<Profile> Profiles::GetProfile(const Brask::String& name) const {
    auto found = profiles.find(name);
    return found != profiles.end() ? found->second : nullptr;
}

// Positions follow the order of the map, so adding, removing or renaming a profile can shift those
// of others. Out of range gives null.
Brask::Ptr<Profile> Profiles::GetProfileOn(int position) const {
    if (position < 0 || (size_t)position >= profiles.size())
        return nullptr;
    return std::next(profiles.begin(), position)->second;
}

// Gives -1 both when no profile is active and when the store has none under the active one's name.
int Profiles::GetActiveProfilePosition() const {
    if (!activeProfile)
        return -1;
    auto found = profiles.find(activeProfile->name);
    return found == profiles.end() ? -1 : (int)std::distance(profiles.begin(), found);
}

// Last used first. The sort is stable, so profiles with equal times keep the map's order: times 5,
// 9, 5 come out as 9, 5, 5 with the two fives in their former order.
std::vector<Brask::Ptr<Profile>> Profiles::GetSortedProfiles() const {
    std::vector<Brask::Ptr<Profile>> sorted;
    for (const auto& entry : profiles)
        sorted.push_back(entry.second);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Brask::Ptr<Profile>& a, const Brask::Ptr<Profile>& b) { return a->useTime > b->useTime; });
    return sorted;
}

// Ignores case, so "Bob" is taken when "bob" exists. The profile passed as except is left out by
// identity, which lets a profile be checked against all the others without clashing with itself.
bool Profiles::IsNameTaken(const Brask::String& name, const Profile* except) const {
    const Brask::String lower = LowerAscii(name);
    for (const auto& entry : profiles)
        if (entry.second.get() != except && LowerAscii(entry.first) == lower)
            return true;
    return false;
}

// ---- changes ------------------------------------------------------------------

int Profiles::AddProfile(Profile* profile, bool makeActive) {
    if (!profile)
        return RESULT_NO_PROFILE;
    // The name is trimmed before the checks, so a name of blanks counts as empty and "Bob "
    // clashes with "Bob".
    Brask::String trimmed = profile->name;
    trimmed.Trim();
    if (trimmed.getLength() == 0)
        return RESULT_BAD_NAME;
    if (IsNameTaken(trimmed, nullptr))
        return RESULT_NAME_TAKEN;
    // The profile takes the trimmed name too, so that it equals the key; SetActiveProfile below
    // finds the profile by that name, which is also why it is stored first.
    profile->name = trimmed;
    profiles[trimmed] = Brask::Ptr<Profile>(profile);
    if (makeActive)
        SetActiveProfile(profile);
    SaveProfilesToMemory();
    CreateFolders(*profile);
    // RESULT_OK speaks of the store in memory: a failed save is logged but not reported here. The
    // other methods that change the store do the same.
    return RESULT_OK;
}

// Makes the profile's folder and, if the game's configuration names a savePath, the saves folder
// under it. The two parts are joined without a separator between them.
void Profiles::CreateFolders(const Profile& profile) const {
    const Brask::String folder = profile.GetProfileDirectory();
    Brask::Utils::CreateDirectories(folder.c_str());
    Brask::BaseGame* game = Brask::currentGame;
    Brask::Config* config = game ? game->GetConfig() : nullptr;
    if (config && config->IsMap() && config->HasScalar("savePath")) {
        const Brask::String saves = folder + config->AsMapping().GetValueAsString("savePath", "") + "/";
        Brask::Utils::CreateDirectories(saves.c_str());
    }
}

// Puts another object in the place of the stored one with the same name. It cannot rename: a name
// the store does not have is refused.
int Profiles::UpdateProfile(Profile* profile) {
    if (!profile)
        return RESULT_NO_PROFILE;
    auto found = profiles.find(profile->name);
    if (found == profiles.end())
        return RESULT_NO_SUCH_NAME;
    // The active slot follows the replacement: left on the old object, it would
    // hold a profile the store no longer has, and every change made through
    // GetActiveProfile() would be lost at the next save.
    if (activeProfile == found->second)
        activeProfile = profile;
    found->second = profile;
    SaveProfilesToMemory();
    return RESULT_OK;
}

int Profiles::RemoveProfile(const Brask::String& name) {
    auto found = profiles.find(name);
    if (found == profiles.end())
        return RESULT_NO_SUCH_NAME;
    // This pointer keeps the profile alive after the erase. The comparison below needs it, and so
    // does name, which may be a reference to the profile's own name when the overloads below call
    // this method.
    Brask::Ptr<Profile> removed = found->second;
    Brask::Utils::DeleteDirectory(OnWritableDrive(removed->GetProfileDirectory()).c_str());
    profiles.erase(found);
    if (activeProfile == removed) {
        // Cleared first, so that removing the last profile leaves none active; otherwise the first
        // in the map takes over.
        activeProfile = nullptr;
        if (!profiles.empty())
            SetActiveProfile(profiles.begin()->second.get());
    }
    // Needed even though SetActiveProfile saves too, because removing an inactive or the last
    // profile does not get that far.
    SaveProfilesToMemory();
    return RESULT_OK;
}

// Goes through the name, so the folder, the active slot and the file are handled in one place.
int Profiles::RemoveProfile(int position) {
    Brask::Ptr<Profile> profile = GetProfileOn(position);
    return profile ? RemoveProfile(profile->name) : RESULT_NO_SUCH_NAME;
}

int Profiles::RemoveProfile(Profile* profile) {
    return profile ? RemoveProfile(profile->name) : RESULT_NO_PROFILE;
}

// Checks first, then moves the folder, and only then changes the map, so an early return leaves
// the store as it was. Unlike AddProfile it neither trims the new name nor calls IsNameTaken; a
// caller that wants those rules must apply them before.
int Profiles::RenameProfile(const Brask::String& oldName, const Brask::String& newName) {
    Brask::Ptr<Profile> profile = GetProfile(oldName);
    if (!profile)
        return RESULT_NO_SUCH_NAME;
    if (GetProfile(newName))
        return RESULT_NAME_TAKEN;
    // The folder of an empty name is the profiles folder itself: the move
    // would pour the profile's files into it, and removing the profile later
    // would delete every profile's folder.
    if (newName.isEmpty())
        return RESULT_BAD_NAME;
    // Taken while the profile still has its old name. A profile without a folder is renamed all
    // the same, as there is nothing to move.
    const Brask::String from = OnWritableDrive(profile->GetProfileDirectory());
    const Brask::String to = OnWritableDrive(Profile::GetProfileDirectory(newName));
    // A folder that cannot be moved keeps the old name: the profile's files
    // would otherwise be left behind under a name nobody has.
    if (FolderExists(from) && Brask::Utils::RenameDirectory(from.c_str(), to.c_str()) != 0) {
        Brask::ConsoleLog::Error(kLog, "the profile's folder cannot be moved; the profile keeps its name");
        return RESULT_BAD_NAME;
    }
    const bool wasActive = activeProfile == profile;
    // The old key goes before the name changes: oldName may be a reference to profile->name, and
    // after the assignment it would then read as the new name.
    profiles.erase(oldName);
    profile->name = newName;
    profiles[newName] = profile;
    if (wasActive)
        SetActiveProfile(newName);
    SaveProfilesToMemory();
    return RESULT_OK;
}

// A position out of range becomes a null profile and so gives RESULT_NO_PROFILE, while an unknown
// name in the next overload gives RESULT_NO_SUCH_NAME.
int Profiles::SetActiveProfile(int position) { return SetActiveProfile(GetProfileOn(position).get()); }

int Profiles::SetActiveProfile(const Brask::String& name) {
    Brask::Ptr<Profile> profile = GetProfile(name);
    return profile ? SetActiveProfile(profile.get()) : RESULT_NO_SUCH_NAME;
}

int Profiles::SetActiveProfile(Profile* profile) {
    if (!profile)
        return RESULT_NO_PROFILE;
    // The object passed in serves only for its name; the one that becomes active is the stored
    // one, so the active slot holds a profile that the store saves.
    Brask::Ptr<Profile> stored = GetProfile(profile->name);
    if (!stored)
        return RESULT_NO_SUCH_NAME;
    // Choosing the active profile again changes nothing: no new use time, no save and no
    // OnProfileChanged. The call at the end of RenameProfile ends here, as the object stays the
    // same.
    if (stored == activeProfile)
        return RESULT_OK;
    // The slot, the use time and the save all come before the game is told, so OnProfileChanged
    // finds the new state in place.
    activeProfile = stored;
    stored->UpdateUseTime();
    SaveProfilesToMemory();
    if (Game* game = GetQORGame())
        game->OnProfileChanged(stored);
    return RESULT_OK;
}

// Does nothing without an active profile that has an online account. The event is sent last, when
// all four values are set, so listeners do not see a mix of old and new. This method does not save
// the file itself.
void Profiles::UpdateRank(int rank, int rankScore, int scoreToNextRank, int scoreToPrevRank) {
    if (!activeProfile || !activeProfile->onlineAccount)
        return;
    Brask::Ptr<Brask::OnlineAccount> account = activeProfile->onlineAccount;
    account->rank = rank;
    account->OnDataUpdate();
    account->SetRankScore(rankScore);
    account->SetScoreToNextRank(scoreToNextRank);
    account->SetScoreToPrevRank(scoreToPrevRank);
    Brask::Ptr<ActiveProfileUpdateEvent> event(new ActiveProfileUpdateEvent());
    InvokeListeners(event.get());
}

// Empties the memory only: the profiles file and the folders stay as they are until something
// saves.
void Profiles::ClearProfiles() {
    profiles.clear();
    activeProfile = nullptr;
}

// ---- the profiles file ----------------------------------------------------------

void Profiles::ConvertOlderFile() {
    // Older files are recognised by loading without compression; null means there is nothing to
    // convert.
    Brask::Ptr<Brask::Config> older = Brask::Config::LoadFromBinaryFile(profilesFile.c_str(), Brask::Config::COMPRESSION_NONE);
    if (!older)
        return;
    const Brask::String copy = profilesFile + "_2";
    if (!Brask::Utils::CopyFileTo(profilesFile.c_str(), copy.c_str()))
        Brask::ConsoleLog::Error(kLog, "the older profiles file could not be copied");
    Brask::Ptr<Brask::Config> saved;
    if (Brask::ConfigLoader::Save(older.get(), profilesFile.c_str(), ""))
        saved = Brask::ConfigLoader::Load(profilesFile.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!saved || !saved->IsMap()) {
        Brask::ConsoleLog::Error(kLog, "the older profiles file could not be converted; it is kept");
        return;
    }
    Brask::File::fileDelete(profilesFile.c_str());
}

// Adds to what the store already holds and does not clear it first. A record whose name is already
// present replaces the earlier one, so of two records with one name the later wins.
void Profiles::LoadProfilesFromMemory() {
    ConvertOlderFile();
    Brask::Ptr<Brask::Config> tree =
        Brask::ConfigLoader::Load(profilesFile.c_str(), "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    if (!tree || !tree->IsMap()) {
        Brask::ConsoleLog::Error(kLog, "the profiles file cannot be read; it is left as it is");
        // Leaves before anything is changed, so the file is not overwritten with an empty store by
        // this load.
        return;
    }
    const Brask::ConfigMapping& map = tree->AsMapping();
    if (map.HasSeq("profiles")) {
        for (const Brask::Ptr<Brask::Config>& item : map.GetValueAsSeq("profiles")) {
            Brask::Ptr<Profile> profile = CreateEmptyProfileObject();
            profile->LoadFromConfig(item.get());
            // A record without a name would own the profiles folder itself as
            // its folder: removing it would delete every profile's folder.
            if (profile->name.isEmpty()) {
                Brask::ConsoleLog::Error(kLog, "a profile record without a name is skipped");
                continue;
            }
            profiles[profile->name] = profile;
        }
    }
    if (!profiles.empty()) {
        // The first profile is chosen only when the key is absent, which is how
        // CreateProfilesConfig writes a store without an active one. A stored name that no record
        // has is refused by SetActiveProfile, and the active slot stays as it was.
        if (map.HasKey("activeProfile"))
            SetActiveProfile(map.GetValueAsString("activeProfile", ""));
        else
            SetActiveProfile(profiles.begin()->second.get());
    }
    // Each token field keeps its present value when the file lacks its key.
    if (map.HasKey("firebaseToken"))
        pushToken = map.GetValueAsString("firebaseToken", "");
    if (map.HasKey("firebaseTokenTimestampV2"))
        pushTokenTime = map.GetValueAsLLInt("firebaseTokenTimestampV2", 0);
    if (map.HasKey("firebaseLanguage"))
        pushTokenLanguage = map.GetValueAsString("firebaseLanguage", "");
}

// Builds the tree that LoadProfilesFromMemory reads, so the keys here and there must agree. The
// time is written as long long, to match GetValueAsLLInt.
Brask::Ptr<Brask::Config> Profiles::CreateProfilesConfig() const {
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    if (activeProfile)
        tree->Set("activeProfile", activeProfile->name);
    Brask::Ptr<Brask::ConfigSequence> records(new Brask::ConfigSequence());
    for (const auto& entry : profiles)
        records->Add(entry.second->CreateConfig().get());
    tree->Add("profiles", records.get());
    tree->Set("firebaseToken", pushToken);
    tree->Set("firebaseTokenTimestampV2", (long long)pushTokenTime);
    tree->Set("firebaseLanguage", pushTokenLanguage);
    return Brask::Ptr<Brask::Config>(tree.get());
}

// Writes the entire store, not just the profile that changed. The result is false when the file
// could not be written; the changes then live only in memory until a later save succeeds.
bool Profiles::SaveProfilesToMemory() {
    Brask::Ptr<Brask::Config> tree = CreateProfilesConfig();
    if (Brask::ConfigLoader::Save(tree.get(), profilesFile.c_str(), ""))
        return true;
    Brask::ConsoleLog::Error(kLog, "the profiles file could not be saved; the older one is kept");
    return false;
}

} // namespace QOR
