#pragma once
// The game's profile cloud provider: the active profile's challenge progress
// is filed on the server under the account's login. A list from the server
// decides: no copy there uploads ours, a copy of another time is downloaded
// and merged (then uploaded with the merge time), an equal time does
// nothing. A finished merge is announced with ProfilesMergeCompletedEvent.
#include "QORProfilesCloudData.h"

namespace VURN {

class ProfilesCloudData : public QOR::ProfilesCloudData {
public:
    static const char* const CLASS_NAME; // "ProfilesCloudData"

    explicit ProfilesCloudData(std::vector<Brask::String> files = {}) : QOR::ProfilesCloudData(std::move(files)) {}

    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    void ProcessProfilesList(const QOR::ServerProfilesListMsg& message) override;
    // The account's login; empty without an account.
    Brask::String GetUploadProfileDBName(const Brask::String& localName) override;
    // The active profile, whatever the server name.
    Brask::String GetLocalProfileNameToOverride(const Brask::String& serverName) override;
    void MergeProfiles(const Brask::String& profileFolder, const Brask::String& downloadFolder) override;
    // The three challenge files, written as YAML for the upload.
    std::vector<Brask::String> GetFilesList() override;

    // Uploads the active profile when the card set's challenge file exists.
    void UpdateChallengesTime(int cardSet);
    // The main menu, after an account was linked: asks for the list.
    void JustLinked();

private:
    bool ActiveProfileLinked() const;
};

} // namespace VURN
