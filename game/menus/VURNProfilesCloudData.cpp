/*
 * Keeps the challenge progress of the active profile in step with its server copy. A linked
 * profile asks for the server's list when the account changes or has just been linked;
 * ProcessProfilesList then compares times and starts an upload or a download. MergeProfiles writes
 * one new time to all card sets and uploads under it, so that the next list can show equal times
 * and the exchange comes to rest. The active profile is looked up afresh at each step and may be
 * missing.
 */
#include "VURNProfilesCloudData.h"

#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "BraskOnlineAccount.h"
#include "QORProfile.h"
#include "VURNChallenges.h"
#include "VURNGame.h"

#include <algorithm>

namespace VURN {

const char* const ProfilesCloudData::CLASS_NAME = QOR::ProfilesCloudData_ClassName;

namespace {

// The card sets whose challenge progress travels: base, expansion, mix.
constexpr int kCardSets[] = {0, 2, 3};
const char* const kChallengeFiles[] = {"saves/challenges_state", "saves/challenges_exp_state",
                                        "saves/challenges_mix_state"};

// Null when there is no game or no active profile; the callers test for it.
Brask::Ptr<QOR::Profile> ActiveProfile() {
    Game* game = GetVURNGame();
    return game ? game->GetActiveProfile() : nullptr;
}

} // namespace

bool ProfilesCloudData::ActiveProfileLinked() const {
    Brask::Ptr<QOR::Profile> profile = ActiveProfile();
    return profile && profile->linked;
}

void ProfilesCloudData::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    QOR::ProfilesCloudData::ChangeOnlineAccount(account);
    if (ActiveProfileLinked()) {
        QOR::AskProfilesList request;
        Send(request);
    }
}

void ProfilesCloudData::JustLinked() {
    if (ActiveProfileLinked()) {
        QOR::AskProfilesList request;
        Send(request);
    }
}

Brask::String ProfilesCloudData::GetUploadProfileDBName(const Brask::String&) {
    return onlineAccount ? onlineAccount->login : Brask::String();
}

Brask::String ProfilesCloudData::GetLocalProfileNameToOverride(const Brask::String&) {
    Brask::Ptr<QOR::Profile> profile = ActiveProfile();
    return profile ? profile->name : Brask::String();
}

std::vector<Brask::String> ProfilesCloudData::GetFilesList() {
    std::vector<Brask::String> files;
    Brask::Ptr<QOR::Profile> profile = ActiveProfile();
    const Brask::String folder = profile ? profile->GetProfileDirectory() : Brask::String();
    for (const char* name : kChallengeFiles) {
        const Brask::String path = folder + name;
        // The .v2 file decides whether the YAML copy is written again; without it, a .yaml file
        // already there stays as it is.
        if (profile && Brask::File::fileExists((path + ".v2").c_str()))
            if (Brask::Ptr<Brask::Config> tree = Brask::ConfigLoader::Load(path.c_str(), "yaml", Brask::Config::COMPRESSION_NONE))
                tree->SaveAsYamlFile((path + ".yaml").c_str());
        // Added even when nothing was written, so the list has three entries in each case. The
        // names are relative to the profile's folder, unlike the path used for writing.
        files.push_back(Brask::String(name) + ".yaml");
    }
    return files;
}

void ProfilesCloudData::ProcessProfilesList(const QOR::ServerProfilesListMsg& message) {
    // Has to come first: the message is handed only to the base class, and the list read next is
    // the base class's.
    QOR::ProfilesCloudData::ProcessProfilesList(message);
    const QOR::ServerProfilesList& list = GetServerList();
    auto entry = onlineAccount ? std::find_if(list.begin(), list.end(),
                                              [&](const QOR::ServerProfileInfo& info) {
                                                  return info.name == onlineAccount->login;
                                              })
                               : list.end();
    // Having no account ends here as well, since the search then yields the same end iterator as a
    // login that is not in the list.
    if (entry == list.end()) {
        for (int cardSet : kCardSets)
            UpdateChallengesTime(cardSet);
        return;
    }
    // The server holds one time for the profile, the game one for each card set, so the newest
    // stands for all. Local times 100, 250 and 180 give 250: a server time of 250 does nothing,
    // while 240 and 260 both lead to a merge.
    int64_t latest = 0;
    for (int cardSet : kCardSets)
        latest = std::max(latest, Challenges::GetLastUpdateTime(cardSet));
    if (entry->time != latest)
        AskDownloadProfile(entry->name, DOWNLOAD_MERGE);
}

void ProfilesCloudData::UpdateChallengesTime(int cardSet) {
    const Brask::String path = Challenges::GetStateFileName(cardSet);
    Brask::Ptr<QOR::Profile> profile = ActiveProfile();
    if (!profile || !Brask::ConfigLoader::FileExist(path.c_str(), "yaml"))
        return;
    int64_t time = Challenges::GetLastUpdateTime(cardSet);
    // Zero means that no time was saved yet. The current time is stored before the upload, so that
    // the local time and the uploaded one are equal when the next list is compared.
    if (time == 0) {
        time = Challenges::Now();
        Challenges::SaveUpdateTime(time, cardSet);
    }
    UploadLocalProfile(profile->name, time);
}

void ProfilesCloudData::MergeProfiles(const Brask::String& profileFolder, const Brask::String& downloadFolder) {
    // Read once and used for all card sets and the upload; separate readings could differ and make
    // the next list look like a different copy.
    const int64_t now = Challenges::Now();
    Challenges::MergeChallengesFiles(profileFolder, downloadFolder);
    for (int cardSet : kCardSets)
        Challenges::SaveUpdateTime(now, cardSet);
    // Must follow the merge and the saved times, or the files uploaded would lack the merged
    // progress.
    if (Brask::Ptr<QOR::Profile> profile = ActiveProfile())
        UploadLocalProfile(profile->name, now);
    // Announced even when there was no active profile to upload.
    Brask::Ptr<QOR::ProfilesMergeCompletedEvent> event(new QOR::ProfilesMergeCompletedEvent());
    InvokeListeners(event.get());
}

} // namespace VURN
