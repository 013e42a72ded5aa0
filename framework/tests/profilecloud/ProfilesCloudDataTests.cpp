// The framework's profiles cloud provider: only a download that was asked
// for is applied; a downloaded archive is checked whole before anything
// local changes; the upload carries no secret and leaves no archive behind;
// acknowledgements and lost connections end transfers in order.
#include "BraskOnlineAccount.h"
#include "CloudTestGame.h"
#include "BraskFile.h"
#include "BraskUtils.h"
#include "BraskUtilsData.h"
#include "QORProfilesCloudData.h"
#include "s3eFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace QOR;
using CloudTest::CloudGame;

namespace {

namespace fs = std::filesystem;

// Turns each event into a line of text, so a test can compare contents and order at once. Status
// events get their failed flag appended: "ServerProfileDownloadStatusEvent 0" is a success, the
// same with 1 a failure.
class StatusLog : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        std::string line = event->GetQORClassName();
        // The cast is valid only after Is() has confirmed the event's type.
        if (event->Is(ServerProfileDownloadStatusEvent_ClassName))
            line += " " + std::to_string(static_cast<const ServerProfileDownloadStatusEvent&>(*event).failed);
        if (event->Is(ServerProfileUploadStatusEvent_ClassName))
            line += " " + std::to_string(static_cast<const ServerProfileUploadStatusEvent&>(*event).failed);
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

// Sets up one active profile, Eva, with one file in her folder. Whether that file is still there
// with its text tells a test if a transfer touched the local data.
class CloudProvider : public ::testing::Test {
protected:
    // The drive comes first since profiles and files live on it. The store is attached to the game
    // before the provider is added, and the log is registered before any transfer, so it sees
    // every status event.
    void SetUp() override {
        drive.Mount("profiles-cloud");
        RegisterProfileCloudMessages();
        game = new CloudGame();
        store = new Profiles();
        game->SetProfiles(store);
        cloud = new ProfilesCloudData();
        game->AddDataProvider(cloud.get());
        cloud->RegisterListener(&log);
        eva = AddProfile("Eva");
        WriteRam(Folder() + "saves/mine.txt", "local");
    }
    // The reverse of SetUp(): provider, store and game are let go while the drive is still
    // mounted.
    void TearDown() override {
        cloud = nullptr;
        store = nullptr;
        game = nullptr;
        drive.Unmount();
    }
    // Each profile added here becomes the active one. The returned pointer lets a test check later
    // whether the store still holds the very same object.
    Brask::Ptr<Profile> AddProfile(const char* name) {
        Brask::Ptr<Profile> profile(new Profile());
        profile->name = name;
        EXPECT_EQ(Profiles::RESULT_OK, store->AddProfile(profile.get(), true));
        return profile;
    }
    // Through the engine's file layer, which names files as the game does.
    static void WriteRam(const std::string& relative, const std::string& text) {
        // Keeps the last slash: "a/b.txt" gives "a/". For a bare name rfind() returns npos, and
        // adding 1 wraps to 0, which gives an empty folder.
        const std::string folder = relative.substr(0, relative.rfind('/') + 1);
        Brask::Utils::CreateDirectories(folder.c_str());
        // A failure here leaves this helper but not the test that called it, which then runs on
        // without the file.
        ASSERT_TRUE(Brask::File::saveAtomically(relative.c_str(), text.data(), (int)text.size())) << relative;
    }
    static std::string ReadRam(const std::string& relative) {
        Brask::File file;
        // A file that cannot be opened reads as empty text, just like an empty file. Tests
        // therefore compare with real content, or use RamExists() to show that something is gone.
        if (!file.open(relative.c_str(), "rb", true))
            return {};
        std::string text((size_t)file.getFileSize(), '\0');
        return file.read(text.data(), (int)text.size()) ? text : std::string();
    }
    // The profile's folder as the store names it.
    static std::string Folder() { return Profile::GetProfileDirectory("Eva").c_str(); }
    // True for a file or a folder. The listing is tried second to find folders, and its handle has
    // to be closed; after that the pointer is just compared with null.
    static bool RamExists(const std::string& relative) {
        if (Brask::File::fileExists(relative.c_str()))
            return true;
        s3eFileList* list = s3eFileListDirectory(relative.c_str());
        if (list)
            s3eFileListClose(list);
        return list != nullptr;
    }
    Brask::String Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string bytes = CloudTest::MakeArchive((drive.root / "made.zip").string(), entries);
        fs::remove(drive.root / "made.zip");
        // The length is passed along because zip data contains zero bytes.
        return Brask::String(bytes.data(), (int)bytes.size());
    }
    // A download as the server would send it. The name of the message and the name inside the
    // record are separate, and tests set them apart to see which one decides what.
    DownloadProfileMsg Download(const char* name, Brask::String file, const char* record) {
        DownloadProfileMsg message;
        message.name = name;
        message.file = std::move(file);
        message.conf = Brask::Config::LoadFromYamlString(Brask::String(record));
        return message;
    }

    QORTest::TempRamDrive drive;
    Brask::Ptr<CloudGame> game;
    Brask::Ptr<Profiles> store;
    Brask::Ptr<ProfilesCloudData> cloud;
    Brask::Ptr<Profile> eva;
    StatusLog log;
};

} // namespace

TEST_F(CloudProvider, OnlyTheDownloadAskedForIsApplied) {
    const Brask::String archive = Archive({{"saves/theirs.txt", "server"}});
    cloud->ProcessDownloadProfile(Download("Eva", archive, "{name: Eva, gender: 1}"));
    EXPECT_TRUE(log.lines.empty()) << "unasked: ignored";
    // The same object as before, so the profile was not swapped for an equal one.
    EXPECT_EQ(store->GetProfile("Eva"), eva);

    cloud->AskDownloadProfile("Eva", ProfilesCloudData::DOWNLOAD_REPLACE);
    // Dropped while the first request is open. It does not change the type either: the download
    // below still replaces the profile.
    cloud->AskDownloadProfile("Eva", ProfilesCloudData::DOWNLOAD_MERGE);
    ASSERT_EQ(1u, game->Of(AskDownloadProfileMsg::CLASS_NAME).size()) << "one download at a time";
    EXPECT_EQ("Eva", std::string(game->Of(AskDownloadProfileMsg::CLASS_NAME)[0].tree->AsMapping().GetValueAsString("name", "").c_str()));

    // The record says Eva, but the message's own name is what has to match the request. A mismatch
    // does not end the download, so the right answer can still arrive.
    cloud->ProcessDownloadProfile(Download("Other", archive, "{name: Eva, gender: 1}"));
    EXPECT_TRUE(log.lines.empty()) << "another name: ignored";
    EXPECT_TRUE(cloud->IsDownloading());

    cloud->ProcessDownloadProfile(Download("Eva", archive, "{name: Eva, gender: 1}"));
    EXPECT_EQ((std::vector<std::string>{"ServerProfileDownloadStatusEvent 0"}), log.lines);
    Brask::Ptr<Profile> replaced = store->GetProfile("Eva");
    ASSERT_TRUE(replaced);
    // A replacement stores a new Profile object. Pointers taken before it, such as eva, no longer
    // refer to the stored profile.
    EXPECT_NE(replaced, eva);
    EXPECT_EQ(1, replaced->gender);
    EXPECT_EQ(replaced, store->GetActiveProfile());
    EXPECT_EQ("server", ReadRam(Folder() + "saves/theirs.txt"));
    EXPECT_FALSE(RamExists(Folder() + "saves/mine.txt")) << "the old folder went";
    EXPECT_FALSE(RamExists("tmp_profile_download"));
}

// The replaced name comes from the server's name; the new profile's name from
// its record. The files follow the profile that is stored and active.
TEST_F(CloudProvider, AReplacingDownloadPutsTheFilesInTheFolderOfTheRecordsName) {
    cloud->AskDownloadProfile("Eva", ProfilesCloudData::DOWNLOAD_REPLACE);
    // The request and the message say Eva while the record says Anna. Eva is the one removed; Anna
    // is the one stored, made active and given the unpacked files.
    cloud->ProcessDownloadProfile(Download("Eva", Archive({{"saves/theirs.txt", "server"}}), "{name: Anna}"));
    EXPECT_EQ((std::vector<std::string>{"ServerProfileDownloadStatusEvent 0"}), log.lines);
    EXPECT_FALSE(store->GetProfile("Eva")) << "the local profile of the server's name was replaced";
    Brask::Ptr<Profile> anna = store->GetProfile("Anna");
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna, store->GetActiveProfile());
    EXPECT_EQ("server", ReadRam(std::string(anna->GetProfileDirectory().c_str()) + "saves/theirs.txt"));
    EXPECT_FALSE(RamExists(Folder() + "saves/theirs.txt")) << "nothing left where no profile is stored";
    EXPECT_FALSE(RamExists(Folder() + "saves/mine.txt"));
}

TEST_F(CloudProvider, AHostileOrBadDownloadIsRefusedWholeAndNothingLocalChanges) {
    // The first archive puts a good entry before the bad one, so a provider that unpacked as it
    // checked would leave ok.txt behind. The second holds 17 MiB of zeros, one more than the
    // limit, yet packs very small: the limit is on the unpacked size. The last has a good archive
    // and a name made of blanks.
    struct Case {
        const char* what;
        Brask::String archive;
        const char* record;
    } cases[] = {
        {"an entry leaving the folder", Archive({{"saves/ok.txt", "ok"}, {"../evil", "bad"}}), "{name: Eva}"},
        {"more than 16 MiB unpacked", Archive({{"saves/big.bin", std::string(17u << 20, '\0')}}), "{name: Eva}"},
        {"no archive at all", Brask::String("not a zip"), "{name: Eva}"},
        {"a record without a name", Archive({{"saves/ok.txt", "ok"}}), "{name: '  '}"},
    };
    for (ProfilesCloudData::DownloadType type : {ProfilesCloudData::DOWNLOAD_REPLACE, ProfilesCloudData::DOWNLOAD_MERGE}) {
        for (const Case& c : cases) {
            // Goes by the word "record" in the case's text, so rewording that text changes which
            // cases a merge runs.
            if (type == ProfilesCloudData::DOWNLOAD_MERGE && std::string(c.what).find("record") != std::string::npos)
                continue; // a merge takes no record
            SCOPED_TRACE(std::string(c.what) + (type ? " (merge)" : " (replace)"));
            log.lines.clear();
            // Every pass depends on the refusal before it having ended its download, since a
            // request made during an open one is dropped.
            cloud->AskDownloadProfile("Eva", type);
            cloud->ProcessDownloadProfile(Download("Eva", c.archive, c.record));
            EXPECT_EQ((std::vector<std::string>{"ServerProfileDownloadStatusEvent 1"}), log.lines);
            EXPECT_EQ(eva, store->GetProfile("Eva"));
            EXPECT_EQ(eva, store->GetActiveProfile());
            EXPECT_EQ("local", ReadRam(Folder() + "saves/mine.txt"));
            EXPECT_FALSE(RamExists(Folder() + "saves/ok.txt"));
            // Where "../evil" would land depends on the folder it is unpacked into: one level up
            // is the root for a top-level folder, and profiles for a folder inside that one. Both
            // places are checked.
            EXPECT_FALSE(RamExists("evil"));
            EXPECT_FALSE(RamExists("profiles/evil"));
            EXPECT_FALSE(RamExists(Folder() + "tmp_merge"));
        }
    }
}

// The account goes up without its password digest or session token (a
// secret would be stored on the server in the clear), but with what links
// the profile to it, so the profile that comes back is still linked.
TEST_F(CloudProvider, TheUploadKeepsTheAccountWithoutItsSecretsAndLeavesNoArchive) {
    eva->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    eva->onlineAccount->login = "eva77";
    eva->onlineAccount->userId = 42;
    eva->linked = true;
    eva->pushTokenUploaded = true;
    // One secret and one harmless value side by side: the upload has to drop the first and keep
    // the second, not leave out the custom data as a whole.
    eva->SetCustomDataItem("refresh_token", "t0ken");
    eva->SetCustomDataItem("games_won", 3);
    // An unknown name sends nothing and also starts nothing, or the upload of Eva below would be
    // dropped as a second one.
    cloud->UploadLocalProfile("Nobody", 5);
    EXPECT_TRUE(game->Of(UploadProfileMsg::CLASS_NAME).empty()) << "no such profile";

    struct Case {
        const char* what;
        const char* digest; // empty: the account signs in with its session token
        const char* secretKey;
    } cases[] = {{"a session token", "", "token_client"}, {"a password digest", "d1g3st", "password"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With an empty digest the stored record carries the session token; with a digest set it
        // carries the password entry. Each case therefore needs its own key checked.
        eva->onlineAccount->hashedPassword = c.digest;
        eva->onlineAccount->clientToken = "s3ss10n";
        // Guards the later check: if the stored record lacked the key, its absence from the upload
        // would prove nothing.
        ASSERT_TRUE(eva->CreateConfig()->AsMapping()["online_account"].HasKey(c.secretKey)) << "the stored record has it";
        // The second pass starts with the first one's upload already in the game's log, so the
        // test counts from here.
        const size_t before = game->Of(UploadProfileMsg::CLASS_NAME).size();
        cloud->UploadLocalProfile("Eva", 1234);
        // Dropped because the first is still unacknowledged. The time of 1234 checked below shows
        // which of the two was sent.
        cloud->UploadLocalProfile("Eva", 99);
        std::vector<CloudTest::Sent> uploads = game->Of(UploadProfileMsg::CLASS_NAME);
        ASSERT_EQ(before + 1, uploads.size()) << "one upload at a time";
        // Ends the upload under way. Without it the next pass could not start one.
        cloud->ProcessUploadProfilesAck();
        UploadProfileMsg sent;
        sent.Init(uploads.back().tree.get());
        ASSERT_TRUE(sent.conf && sent.conf->IsMap());
        ASSERT_TRUE(sent.conf->HasMap("online_account"));
        const Brask::ConfigMapping& account = sent.conf->AsMapping()["online_account"].AsMapping();
        EXPECT_FALSE(account.HasKey(c.secretKey));
        EXPECT_STREQ("eva77", account.GetValueAsString("login", "").c_str());
        EXPECT_TRUE(sent.conf->AsMapping().GetValueAsBool("linked", false));
        EXPECT_TRUE(sent.conf->AsMapping().GetValueAsBool("firebase_token_uploaded", false)) << "a flag, no secret";
        ASSERT_TRUE(sent.conf->HasMap("custom_data"));
        EXPECT_FALSE(sent.conf->AsMapping()["custom_data"].HasKey("refresh_token"));
        EXPECT_EQ(3, sent.conf->AsMapping()["custom_data"].AsMapping().GetValueAsInt("games_won", 0));
        EXPECT_EQ("Eva", std::string(sent.name.c_str()));
        EXPECT_EQ(1234, sent.time);
        EXPECT_EQ(std::string(Brask::Utils::getDeviceNameAsStr().c_str()), std::string(sent.device.c_str()));
        EXPECT_GT(sent.file.getLength(), 0) << "the folder packed";
        EXPECT_FALSE(RamExists("tmpupload.zip"));

        // Sends the uploaded file and record straight back, as the server would, to show that what
        // was left out is not needed to restore the link.
        cloud->AskDownloadProfile("Eva", ProfilesCloudData::DOWNLOAD_REPLACE);
        DownloadProfileMsg back;
        back.name = "Eva";
        back.file = sent.file;
        back.conf = sent.conf;
        cloud->ProcessDownloadProfile(back);
        Brask::Ptr<Profile> returned = store->GetProfile("Eva");
        ASSERT_TRUE(returned && returned->onlineAccount);
        EXPECT_TRUE(returned->linked) << "still linked to its account";
        EXPECT_STREQ("eva77", returned->onlineAccount->login.c_str());
        EXPECT_EQ(42, returned->onlineAccount->userId);
        // The account returns with its login and id but with neither secret, so the link survives
        // while the credentials do not.
        EXPECT_TRUE(returned->onlineAccount->clientToken.isEmpty());
        EXPECT_TRUE(returned->onlineAccount->hashedPassword.isEmpty());
        // The replacement put a new object in the store. The next pass has to set its secrets on
        // that one, since the old object is no longer what gets uploaded.
        eva = returned;
    }
}

TEST_F(CloudProvider, AnAcknowledgementEndsTheUploadUnderWayAndAStrayOneIsIgnored) {
    ServerProfilesListMsg list;
    list.Init(Brask::Config::LoadFromYamlString(Brask::String(
                  "{list: [{name: Eva, time: 1, device: a}, {name: Max, time: 2, device: b}, {name: Eva, time: 3, device: c}]}"))
                  .get());
    // The server's list may name a profile twice: Eva is in it with the times 1 and 3.
    cloud->ProcessProfilesList(list);
    cloud->ProcessUploadProfilesAck();
    EXPECT_EQ(3u, cloud->GetServerList().size()) << "stray: the list is unchanged";
    EXPECT_EQ((std::vector<std::string>{"ServerProfiledListEvent"}), log.lines);

    cloud->UploadLocalProfile("Eva", 77);
    // Both old Eva entries go and one with the upload's time is added at the end: 3 - 2 + 1 = 2
    // entries, Max first and Eva with 77 after him.
    cloud->ProcessUploadProfilesAck();
    const ServerProfilesList& after = cloud->GetServerList();
    ASSERT_EQ(2u, after.size());
    EXPECT_EQ("Max", std::string(after[0].name.c_str()));
    EXPECT_EQ("Eva", std::string(after[1].name.c_str()));
    EXPECT_EQ(77, after[1].time);
    EXPECT_EQ("ServerProfileUploadStatusEvent 0", log.lines.back());
    EXPECT_FALSE(cloud->IsUploading());
}

TEST_F(CloudProvider, ALostConnectionFailsTheDownloadFirstThenTheUpload) {
    cloud->UploadLocalProfile("Eva", 1);
    // Accepted while the upload is open: the limit of one applies to each direction on its own.
    cloud->AskDownloadProfile("Eva", ProfilesCloudData::DOWNLOAD_MERGE);
    cloud->OnConnectionLost();
    // The upload was started first, yet the download is reported first. The order is fixed and
    // does not follow the order of the requests.
    EXPECT_EQ((std::vector<std::string>{"ServerProfileDownloadStatusEvent 1", "ServerProfileUploadStatusEvent 1"}), log.lines);
    EXPECT_FALSE(cloud->IsDownloading());
    EXPECT_FALSE(cloud->IsUploading());
}

TEST_F(CloudProvider, TheListIsAskedOncePerAccountAndGivenToLateListeners) {
    cloud->AskProfilesList();
    ServerProfilesListMsg list;
    // An empty list is an answer too. The list counts as known from here, so the next request
    // sends nothing.
    cloud->ProcessProfilesList(list);
    cloud->AskProfilesList();
    EXPECT_EQ(1u, game->Of(QOR::AskProfilesList::CLASS_NAME).size());
    StatusLog late;
    // A listener that registers once the list is known is told at once, so it need not ask again
    // or wait for an event that has already passed.
    cloud->RegisterListener(&late);
    EXPECT_EQ((std::vector<std::string>{"ServerProfiledListEvent"}), late.lines);

    // Another account means another list: the known one is forgotten, and the next request goes to
    // the server again.
    cloud->ChangeOnlineAccount(Brask::OnlineAccount::CreateEmpty());
    EXPECT_FALSE(cloud->IsListKnown());
    cloud->AskProfilesList();
    EXPECT_EQ(2u, game->Of(QOR::AskProfilesList::CLASS_NAME).size());
}
