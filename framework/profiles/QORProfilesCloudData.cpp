/*
 * Turns requests into net messages, and the server's answers into changes of the local store and
 * events for listeners. A list answer is kept until a newer one replaces it. A download is matched
 * with the name asked for, unpacked into a scratch folder, then merged or put in a local profile's
 * place. An upload sends a zip archive with a filtered record, and its acknowledgement updates the
 * kept list. The downloading and uploading flags tie each request to its answer: they go up before
 * sending and come down with the answer or a lost connection, and a second request of the same
 * kind is dropped meanwhile.
 */
#include "QORProfilesCloudData.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskNetMessages.h"
#include "BraskUtils.h"
#include "BraskUtilsData.h"
#include "BraskZip.h"
#include "QORAchievements.h"
#include "QORGame.h"
#include "QORProfiles.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace QOR {

const char* const ProfilesCloudData_ClassName = "ProfilesCloudData";
const char* const ServerProfiledListEvent_ClassName = "ServerProfiledListEvent";
const char* const ServerProfileDownloadStatusEvent_ClassName = "ServerProfileDownloadStatusEvent";
const char* const ServerProfileUploadStatusEvent_ClassName = "ServerProfileUploadStatusEvent";
const char* const ProfilesMergeCompletedEvent_ClassName = "ProfilesMergeCompletedEvent";

namespace {

const char* const kCloudLog = "ProfilesCloud";
// Where a replacing download is unpacked before it takes the profile's place.
const char* const kReplaceFolder = "tmp_profile_download/";
const char* const kMergeFolder = "tmp_merge/";

// Folders of the provider are relative to the writable drive; one that
// names its drive already is taken as it is.
Brask::String OnRamDrive(const Brask::String& folder) {
    return folder.indexOf("://") >= 0 ? folder : Brask::String("ram://") + folder;
}

void RemoveFolder(const Brask::String& folder) { Brask::Utils::DeleteDirectory(OnRamDrive(folder).c_str()); }

// Keys that hold a secret: the account's password digest and session
// token, and any such key in the custom data.
bool IsSecretKey(const Brask::String& key) {
    // The match is on a lowercased substring, so "sessionToken" and "PASSWORD_HASH" both count,
    // and so would a harmless "tokens_spent". The lambda takes unsigned char because std::tolower
    // is undefined for negative char values.
    std::string lower = key.c_str();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return lower.find("token") != std::string::npos || lower.find("password") != std::string::npos;
}

// A copy of the tree without the secret keys, at every depth.
Brask::Ptr<Brask::Config> WithoutPrivateKeys(const Brask::Config* tree) {
    if (!tree)
        return nullptr;
    if (tree->IsMap()) {
        Brask::Ptr<Brask::ConfigMapping> copy(new Brask::ConfigMapping());
        // A secret key takes its whole subtree with it, and null values are left out, so the copy
        // may have fewer entries than the source.
        for (const auto& [key, value] : tree->AsMap())
            if (!IsSecretKey(key) && value)
                copy->Add(key.c_str(), WithoutPrivateKeys(value.get()).get());
        return Brask::Ptr<Brask::Config>(copy.get());
    }
    // Items of a sequence have no key of their own; only mappings inside them are filtered. A null
    // item is skipped, which moves later items up by one.
    if (tree->IsSeq()) {
        Brask::Ptr<Brask::ConfigSequence> copy(new Brask::ConfigSequence());
        for (const Brask::Ptr<Brask::Config>& item : tree->AsSeq())
            if (item)
                copy->Add(WithoutPrivateKeys(item.get()).get());
        return Brask::Ptr<Brask::Config>(copy.get());
    }
    // Leaves are shared with the source tree, not copied. The const_cast is there only because the
    // pointer type takes a non-const node, so a leaf must not be changed through the filtered
    // tree.
    return Brask::Ptr<Brask::Config>(const_cast<Brask::Config*>(tree));
}

} // namespace

// This compares addresses, not characters: callers pass the ClassName constant itself. Names of
// base classes are left to the base's Is. The other Is methods here work the same way.
bool ServerProfiledListEvent::Is(const char* className) const {
    return className == ServerProfiledListEvent_ClassName || Brask::DataEvent::Is(className);
}
bool ServerProfileDownloadStatusEvent::Is(const char* className) const {
    return className == ServerProfileDownloadStatusEvent_ClassName || Brask::DataEvent::Is(className);
}
bool ServerProfileUploadStatusEvent::Is(const char* className) const {
    return className == ServerProfileUploadStatusEvent_ClassName || Brask::DataEvent::Is(className);
}

bool ProfilesMergeCompletedEvent::Is(const char* className) const {
    return className == ProfilesMergeCompletedEvent_ClassName || Brask::DataEvent::Is(className);
}

ProfilesCloudData::ProfilesCloudData(std::vector<Brask::String> files) : filesToPack(std::move(files)) {}

bool ProfilesCloudData::Is(const char* className) const {
    return className == ProfilesCloudData_ClassName || Brask::NetMessagesDataProvider::Is(className);
}

void ProfilesCloudData::OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) {
    // A listener that registers after the list arrived would otherwise never hear of it, so the
    // kept list is sent out again. Before the first answer there is nothing to tell.
    if (!listKnown)
        return;
    Brask::Ptr<ServerProfiledListEvent> event(new ServerProfiledListEvent(serverList));
    InvokeListeners(event.get());
}

void ProfilesCloudData::RegisterMessages(Brask::NetMessages& messages) {
    // These three classes are the ones ProcessNetMessage tells apart; a new message needs a line
    // in both places.
    messages.RegisterListener(DownloadProfileMsg::CLASS_NAME, this, 0);
    messages.RegisterListener(ServerProfilesListMsg::CLASS_NAME, this, 0);
    messages.RegisterListener(UploadProfileAck::CLASS_NAME, this, 0);
}

void ProfilesCloudData::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    // With the flag down, the next AskProfilesList sends a request again, and new listeners are
    // not handed the previous account's list.
    listKnown = false;
}

bool ProfilesCloudData::ProcessNetMessage(const Brask::NetMessage& message) {
    // Each static_cast relies on the Is test just before it. The result says that the message
    // belongs here, not that it was applied: an unexpected download or acknowledgement still
    // returns true.
    if (message.Is(DownloadProfileMsg::CLASS_NAME))
        ProcessDownloadProfile(static_cast<const DownloadProfileMsg&>(message));
    else if (message.Is(ServerProfilesListMsg::CLASS_NAME))
        ProcessProfilesList(static_cast<const ServerProfilesListMsg&>(message));
    else if (message.Is(UploadProfileAck::CLASS_NAME))
        ProcessUploadProfilesAck();
    else
        return false;
    return true;
}

Brask::Ptr<Profiles> ProfilesCloudData::Store() const {
    // Null without a running game, so callers check the store before using it.
    Game* game = GetQORGame();
    return game ? game->GetProfiles() : nullptr;
}

bool ProfilesCloudData::Send(Brask::NetMessageObject& message) {
    Brask::BaseGame* running = Brask::currentGame;
    return running && running->SendMessageObject(message, nullptr, false);
}

// ---- the list ----

void ProfilesCloudData::AskProfilesList() {
    if (listKnown)
        return;
    // The namespace is needed: inside this class the plain name finds the method, not the message
    // type.
    QOR::AskProfilesList request;
    Send(request);
}

void ProfilesCloudData::ProcessProfilesList(const ServerProfilesListMsg& message) {
    serverList = message.list;
    // Raised before the event goes out, so a listener that calls AskProfilesList in response does
    // not start another request.
    listKnown = true;
    Brask::Ptr<ServerProfiledListEvent> event(new ServerProfiledListEvent(serverList));
    InvokeListeners(event.get());
}

bool ProfilesCloudData::IsProfileOnServer(const Brask::String& name) const {
    // Answers from the kept list without asking the server, so an empty list gives false for any
    // name.
    return std::any_of(serverList.begin(), serverList.end(), [&](const ServerProfileInfo& info) { return info.name == name; });
}

// ---- download ----

void ProfilesCloudData::AskDownloadProfile(const Brask::String& serverName, DownloadType type) {
    if (downloading)
        return;
    // The name and type are stored before sending because the answer is checked against the name,
    // and the choice between merging and replacing comes from here, not from the message.
    downloading = true;
    downloadType = type;
    downloadName = serverName;
    AskDownloadProfileMsg request;
    request.name = serverName;
    Send(request);
}

bool ProfilesCloudData::UnzipProfile(const Brask::String& folder, const Brask::String& archive) {
    Brask::Utils::CreateDirectories(folder.c_str());
    // The length is passed explicitly because zip bytes can contain zeros. A refusal deletes the
    // whole folder, including what was there before the call, so pass a scratch folder and never a
    // profile's own.
    if (Brask::Unzip::Unpack(archive.c_str(), (unsigned long)archive.getLength(), folder, kMaxUnpackedBytes))
        return true;
    // An archive that lied about its sizes may have left part of itself.
    RemoveFolder(folder);
    Brask::ConsoleLog::Error(kCloudLog, Brask::String::Format("a downloaded profile archive of %d bytes was refused",
                                                              archive.getLength()));
    return false;
}

void ProfilesCloudData::ProcessDownloadProfile(const DownloadProfileMsg& message) {
    // The flag also drops a repeated answer, and one that arrives after the connection was lost
    // and the download already reported as failed.
    if (!downloading || message.name != downloadName) {
        Brask::ConsoleLog::Error(kCloudLog, "a profile download that was not asked for is ignored");
        return;
    }
    // Lowered before the work and the final event, so a listener told of the result can ask for
    // the next download at once.
    downloading = false;
    const Brask::String localName = GetLocalProfileNameToOverride(message.name);
    const bool applied = downloadType == DOWNLOAD_MERGE ? MergeDownloaded(message, localName)
                                                        : ReplaceLocalProfile(message, localName);
    EndDownload(applied ? 0 : 1);
}

bool ProfilesCloudData::MergeDownloaded(const DownloadProfileMsg& message, const Brask::String& localName) {
    const Brask::String folder = Profile::GetProfileDirectory(localName);
    // The scratch folder lies inside the profile's folder. The parts are joined without a
    // separator, so the profile's directory must already end with one.
    const Brask::String merge = folder + kMergeFolder;
    // Files left by an interrupted merge would otherwise mix with the new ones.
    RemoveFolder(merge);
    if (!UnzipProfile(merge, message.file))
        return false;
    // The hook must be done with the downloaded files when it returns, as their folder is deleted
    // on the next line. Only the archive takes part in a merge; the record in the message is not
    // read.
    MergeProfiles(folder, merge);
    RemoveFolder(merge);
    return true;
}

bool ProfilesCloudData::ReplaceLocalProfile(const DownloadProfileMsg& message, const Brask::String& localName) {
    Brask::Ptr<Profiles> store = Store();
    if (!store)
        return false;
    Brask::Ptr<Profile> incoming = store->CreateEmptyProfileObject();
    incoming->LoadFromConfig(message.conf.get());
    // Trimmed before the checks, so a name of blanks counts as empty and " Ann " is compared as
    // "Ann".
    incoming->name = incoming->name.Trim();
    // Null when no local profile has that name; the download is then simply added. Otherwise this
    // profile is exempt from the name check: a record "ann" may replace "Ann", but is refused if a
    // different stored profile is called "Ann".
    Brask::Ptr<Profile> existing = store->GetProfile(localName);
    // Every check comes before the local profile goes, so a refusal leaves it whole.
    if (incoming->name.isEmpty() || store->IsNameTaken(incoming->name, existing.get())) {
        Brask::ConsoleLog::Error(kCloudLog, "a downloaded profile record has no name or another profile's; it is refused");
        return false;
    }
    // Unpacking happens while the old profile is still in the store, so a refused archive costs
    // the player nothing.
    RemoveFolder(kReplaceFolder);
    if (!UnzipProfile(kReplaceFolder, message.file))
        return false;
    // The old profile leaves before the new one is added, since both may bear the same name and
    // the store does not accept a name twice.
    if (existing)
        store->RemoveProfile(existing->name);
    if (store->AddProfile(incoming.get(), true) != Profiles::RESULT_OK) {
        RemoveFolder(kReplaceFolder);
        return false;
    }
    store->SaveProfilesToMemory();
    // The files go to the folder of the profile just added, named by its record,
    // not to the folder of the replaced name: when the two names differ, that
    // folder would leave the new active profile without its files and keep them
    // where no profile is stored.
    const Brask::String folder = incoming->GetProfileDirectory();
    // The target is cleared first because a directory rename cannot be relied on to replace an
    // existing folder.
    RemoveFolder(folder);
    if (Brask::Utils::RenameDirectory(OnRamDrive(kReplaceFolder).c_str(), OnRamDrive(folder).c_str()) != 0)
        Brask::ConsoleLog::Error(kCloudLog, "the downloaded profile's files could not be moved into its folder");
    // Makes sure the profile has a folder even when the move above failed.
    Brask::Utils::CreateDirectories(folder.c_str());
    if (incoming->linked)
        if (Game* game = GetQORGame())
            if (Brask::Ptr<Achievements> achievements = game->GetAchievements())
                achievements->ReSync();
    return true;
}

void ProfilesCloudData::EndDownload(int32_t failed) {
    Brask::Ptr<ServerProfileDownloadStatusEvent> event(new ServerProfileDownloadStatusEvent(failed));
    InvokeListeners(event.get());
}

// ---- upload ----

Brask::Ptr<Brask::Config> ProfilesCloudData::UploadRecord(const Profile& profile) {
    Brask::Ptr<Brask::Config> record = profile.CreateConfig();
    // The whole record would put the account's password digest and session
    // token on the server, a secret stored elsewhere in the clear: those go,
    // while the rest of the account stays, so that a profile that comes back
    // is still linked to its account.
    Brask::Ptr<Brask::ConfigMapping> uploaded(new Brask::ConfigMapping());
    for (const auto& [key, value] : record->AsMap()) {
        // Only these two subtrees are filtered; the other top-level entries go up unchanged. A
        // secret stored under a new top-level key has to be added to this test.
        const bool nested = key == "online_account" || key == "custom_data";
        // The filtered tree is a temporary that lives until the end of this statement, so the raw
        // pointer stays valid during Add.
        uploaded->Add(key.c_str(), nested ? WithoutPrivateKeys(value.get()).get() : value.get());
    }
    return Brask::Ptr<Brask::Config>(uploaded.get());
}

bool ProfilesCloudData::ZipLocalProfile(const Brask::String& localName) {
    Brask::Ptr<Profiles> store = Store();
    Brask::Ptr<Profile> profile = store ? store->GetProfile(localName) : nullptr;
    if (!profile)
        return false;
    const Brask::String folder = profile->GetProfileDirectory();
    Brask::Zipper zipper;
    // Names added to the zip are relative to the profile's folder.
    zipper.root = folder;
    const std::vector<Brask::String> files = GetFilesList();
    // No listed files means the whole folder is packed.
    if (files.empty())
        zipper.AddDir("", true);
    for (const Brask::String& name : files) {
        // Also guards the next line, where an empty name would be indexed at -1.
        if (name.isEmpty())
            continue;
        // A trailing slash marks a folder, as in "saves/"; any other name is a file, and one that
        // does not exist is skipped without failing the archive.
        if (name[name.getLength() - 1] == '/')
            zipper.AddDir(name, true);
        else if (Brask::File::fileExists((folder + name).c_str()))
            zipper.AddFile(name);
    }
    // An older archive goes first, so whatever lies at this path afterwards was packed by this
    // call.
    Brask::File::fileDelete(archivePath.c_str());
    return zipper.CreateZipFile(archivePath);
}

int64_t ProfilesCloudData::LocalTimeSeconds() {
    // The offset at this very time: the cached reading may be a second old.
    const int64 utc = s3eTimerGetUTC();
    // Both readings are in milliseconds: 1700000000500 with an offset of 3600000 gives
    // 1700003600500, which is cut to 1700003600 seconds.
    return (int64_t)((utc + s3eTimerGetLocaltimeOffset(&utc)) / 1000);
}

void ProfilesCloudData::UploadLocalProfile(const Brask::String& localName, int64_t time) {
    Brask::Ptr<Profiles> store = Store();
    Brask::Ptr<Profile> profile = store ? store->GetProfile(localName) : nullptr;
    if (!profile || uploading)
        return;
    uploading = true;
    UploadProfileMsg upload;
    if (ZipLocalProfile(localName))
        upload.SetFile(archivePath.c_str());
    // The archive is in the message now; it is not left on the device.
    Brask::File::fileDelete(archivePath.c_str());
    upload.time = time;
    upload.name = GetUploadProfileDBName(localName);
    upload.device = Brask::Utils::getDeviceNameAsStr();
    upload.conf = UploadRecord(*profile);
    // The acknowledgement handler gets no data from the message, so the name, time and device of
    // the new list entry are remembered here.
    uploadDevice = upload.device;
    uploadedName = upload.name;
    uploadTime = time;
    Send(upload);
}

void ProfilesCloudData::ProcessUploadProfilesAck() {
    if (!uploading) {
        Brask::ConsoleLog::Error(kCloudLog, "a profile upload acknowledgement with no upload under way is ignored");
        return;
    }
    // Removing before adding keeps one entry per uploaded name and moves it to the end: uploading
    // A with the list A, B, C leaves B, C, A.
    serverList.erase(std::remove_if(serverList.begin(), serverList.end(),
                                    [&](const ServerProfileInfo& info) { return info.name == uploadedName; }),
                     serverList.end());
    serverList.push_back(ServerProfileInfo{uploadedName, uploadTime, uploadDevice});
    // Lowered before the event, so a listener may start the next upload from its handler.
    uploading = false;
    Brask::Ptr<ServerProfileUploadStatusEvent> event(new ServerProfileUploadStatusEvent(0, serverList));
    InvokeListeners(event.get());
}

void ProfilesCloudData::OnConnectionLost() {
    if (downloading) {
        // Each flag comes down before its event, so listeners already see the transfer as ended.
        downloading = false;
        EndDownload(1);
    }
    if (uploading) {
        uploading = false;
        // The list goes along unchanged, since an upload enters it only once acknowledged.
        Brask::Ptr<ServerProfileUploadStatusEvent> event(new ServerProfileUploadStatusEvent(1, serverList));
        InvokeListeners(event.get());
    }
}

// ---- hooks ----

Brask::String ProfilesCloudData::GetUploadProfileDBName(const Brask::String& localName) { return localName; }

// By default a profile has the same name on both sides. A game that changes names for the server
// overrides this together with GetUploadProfileDBName, so that a download finds the profile it was
// uploaded from.
Brask::String ProfilesCloudData::GetLocalProfileNameToOverride(const Brask::String& serverName) { return serverName; }

// Leaves the local profile as it is; a game that asks for DOWNLOAD_MERGE supplies the merge here.
void ProfilesCloudData::MergeProfiles(const Brask::String&, const Brask::String&) {}

std::vector<Brask::String> ProfilesCloudData::GetFilesList() { return filesToPack; }

} // namespace QOR
