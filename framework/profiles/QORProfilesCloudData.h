#pragma once
// Keeps local profiles and their copies on the game server in step: asks
// for the list of the user's stored profiles, uploads a local profile (its
// folder packed as a zip archive, its record, the device and a time value)
// and downloads a stored one, which either replaces the local profile or is
// handed to a merge. A game adapts it through the naming, merging and
// file-list hooks. One download and one upload at a time.
#include "BraskDataModules.h"
#include "BraskString.h"
#include "QORProfileCloudMessages.h"

#include <cstdint>
#include <vector>

namespace QOR {

class Profile;
class Profiles;

extern const char* const ProfilesCloudData_ClassName;             // "ProfilesCloudData"
extern const char* const ServerProfiledListEvent_ClassName;       // "ServerProfiledListEvent"
extern const char* const ServerProfileDownloadStatusEvent_ClassName; // "ServerProfileDownloadStatusEvent"
extern const char* const ServerProfileUploadStatusEvent_ClassName;   // "ServerProfileUploadStatusEvent"
extern const char* const ProfilesMergeCompletedEvent_ClassName;      // "ProfilesMergeCompletedEvent"

using ServerProfilesList = std::vector<ServerProfileInfo>;

class ServerProfiledListEvent : public Brask::DataEvent {
public:
    explicit ServerProfiledListEvent(ServerProfilesList list) : list(std::move(list)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return ServerProfiledListEvent_ClassName; }
    ServerProfilesList list;
};

// failed: 0 applied, 1 lost or refused.
class ServerProfileDownloadStatusEvent : public Brask::DataEvent {
public:
    explicit ServerProfileDownloadStatusEvent(int32_t failed) : failed(failed) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return ServerProfileDownloadStatusEvent_ClassName; }
    int32_t failed;
};

class ServerProfileUploadStatusEvent : public Brask::DataEvent {
public:
    ServerProfileUploadStatusEvent(int32_t failed, ServerProfilesList list) : failed(failed), list(std::move(list)) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return ServerProfileUploadStatusEvent_ClassName; }
    int32_t failed;
    ServerProfilesList list;
};

// A game's merge of a downloaded profile has finished.
class ProfilesMergeCompletedEvent : public Brask::DataEvent {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return ProfilesMergeCompletedEvent_ClassName; }
};

class ProfilesCloudData : public Brask::NetMessagesDataProvider {
public:
    enum DownloadType : int32_t {
        DOWNLOAD_REPLACE = 0, // the stored profile takes the local one's place
        DOWNLOAD_MERGE = 1,   // the stored profile is merged into the local one
    };
    // A downloaded archive never unpacks to more than this.
    static constexpr unsigned long long kMaxUnpackedBytes = 16ull * 1024 * 1024;

    explicit ProfilesCloudData(std::vector<Brask::String> files = {});

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return ProfilesCloudData_ClassName; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) override;
    void RegisterMessages(Brask::NetMessages& messages) override;
    // The list is asked again for the new account.
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    // A download under way fails first, then an upload.
    void OnConnectionLost() override;
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    // Asks the server for the list unless it is known.
    void AskProfilesList();
    bool IsProfileOnServer(const Brask::String& name) const;
    // Nothing while a download is under way.
    void AskDownloadProfile(const Brask::String& serverName, DownloadType type);
    // Only the download asked for is applied; anything else is logged and dropped.
    void ProcessDownloadProfile(const DownloadProfileMsg& message);
    // Nothing for an unknown profile or while an upload is under way.
    void UploadLocalProfile(const Brask::String& localName, int64_t time);
    // The clock of the time values of uploads and of the game's stamps they
    // are compared with: local time in whole seconds, (UTC + the local
    // offset) / 1000. One clock for all, or a time zone away from UTC
    // would make every comparison differ.
    static int64_t LocalTimeSeconds();
    // Packs the profile's folder (or the listed files of it) into the archive path.
    bool ZipLocalProfile(const Brask::String& localName);
    // Unpacks archive bytes into the folder: the engine's entry checks and
    // kMaxUnpackedBytes; false (and nothing of it left) when refused.
    static bool UnzipProfile(const Brask::String& folder, const Brask::String& archive);
    // Ignored (and logged) when no upload is under way.
    void ProcessUploadProfilesAck();

    const ServerProfilesList& GetServerList() const { return serverList; }
    bool IsListKnown() const { return listKnown; }
    bool IsDownloading() const { return downloading; }
    bool IsUploading() const { return uploading; }
    const Brask::String& GetArchivePath() const { return archivePath; }
    void SetArchivePath(const Brask::String& path) { archivePath = path; }

    // The record as uploaded: the profile's record without the secrets of
    // its account and custom data (keys naming a token or a password).
    static Brask::Ptr<Brask::Config> UploadRecord(const Profile& profile);

    // The hooks of a game.
    virtual void ProcessProfilesList(const ServerProfilesListMsg& message);
    virtual Brask::String GetUploadProfileDBName(const Brask::String& localName);
    virtual Brask::String GetLocalProfileNameToOverride(const Brask::String& serverName);
    virtual void MergeProfiles(const Brask::String& profileFolder, const Brask::String& downloadFolder);
    virtual std::vector<Brask::String> GetFilesList();

protected:
    Brask::Ptr<Profiles> Store() const;
    // Sends through the running game; false when it is not taken.
    bool Send(Brask::NetMessageObject& message);

private:
    void EndDownload(int32_t failed);
    bool ReplaceLocalProfile(const DownloadProfileMsg& message, const Brask::String& localName);
    bool MergeDownloaded(const DownloadProfileMsg& message, const Brask::String& localName);

    std::vector<Brask::String> filesToPack;
    Brask::String archivePath = "tmpupload.zip";
    bool downloading = false;
    DownloadType downloadType = DOWNLOAD_REPLACE;
    Brask::String downloadName; // the server name asked for
    bool uploading = false;
    Brask::String uploadedName;
    int64_t uploadTime = 0;
    Brask::String uploadDevice;
    ServerProfilesList serverList;
    bool listKnown = false;
};

} // namespace QOR
