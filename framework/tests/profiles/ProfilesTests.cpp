// The local profile store: adding, activating, removing and renaming
// profiles, their folders, and the profiles file with its older form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "TempRamDrive.h"
#include "QORProfiles.h"
#include "QORTestGame.h"

namespace {

namespace fs = std::filesystem;

// Counts the saves of the profiles file.
class CountingProfiles : public QOR::Profiles {
public:
    // A save counts as soon as it is asked for, whether or not the write then succeeds.
    bool SaveProfilesToMemory() override {
        ++saves;
        return QOR::Profiles::SaveProfilesToMemory();
    }
    int saves = 0;
};

// Records every change of the active profile the store reports.
class ProfileGame : public QORTest::TestGame {
public:
    void OnProfileChanged(const Brask::Ptr<QOR::Profile>& profile) override {
        // No active profile is recorded as an empty string, so it still takes up an entry in the
        // list.
        changes.push_back(profile ? profile->name.c_str() : "");
    }
    std::vector<std::string> changes;
};

// Provides the drive and a game. The stores are made by the tests themselves, mostly several per
// test, so that a second store can check what the first one wrote.
class ProfilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        drive.Mount("qor-profiles");
        root = drive.root;
        // Most tests do not hand this game to their store, yet the store reports active profile
        // changes to it. It has to exist before a store activates a profile.
        game = new ProfileGame();
        Brask::Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        // This becomes the name of the save folder inside each profile's folder.
        config->Set("savePath", "saves");
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
    }
    void TearDown() override {
        // The game goes before the drive, in the reverse order of SetUp.
        game = nullptr;
        drive.Unmount();
    }

    static Brask::Ptr<QOR::Profile> Named(const char* name, long long useTime = 0) {
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = name;
        profile->useTime = useTime;
        return profile;
    }
    // Writes the profiles file from YAML text.
    static void WriteProfilesFile(const char* yaml) {
        // The function returns void because the ASSERT macros need that. A failed one leaves this
        // helper but not the test that called it.
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(yaml));
        ASSERT_TRUE(tree);
        ASSERT_TRUE(Brask::ConfigLoader::Save(tree.get(), "profiles/profiles_config", ""));
    }
    static Brask::Ptr<Brask::Config> ReadProfilesFile() {
        // Reads the file through the loader, separately from any store, so the tests see what was
        // written and not what a store still holds in memory.
        return Brask::ConfigLoader::Load("profiles/profiles_config", "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    }
    // Takes the raw bytes from the host's side of the drive. A file that cannot be opened gives an
    // empty string, just like an empty file, so check for that before comparing two results.
    std::string ReadHost(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::vector<std::string> Names(const std::vector<Brask::Ptr<QOR::Profile>>& profiles) {
        std::vector<std::string> names;
        for (const auto& profile : profiles)
            names.push_back(profile->name.c_str());
        return names;
    }
    // The stored names in the store's order.
    static std::vector<std::string> StoredNames(const QOR::Profiles& store) {
        std::vector<std::string> names;
        // A position past the end gives null, which is what ends the loop.
        for (int i = 0; store.GetProfileOn(i); ++i)
            names.push_back(store.GetProfileOn(i)->name.c_str());
        return names;
    }

    QORTest::TempRamDrive drive;
    fs::path root;
    Brask::Ptr<ProfileGame> game;
};

TEST_F(ProfilesTest, AddTrimsNamesAndRefusesOnlyEmptyAndTakenOnes) {
    CountingProfiles store;
    // "eva" is refused because Eva is there: for adding, names that differ in case are the same,
    // unlike in the lookups by name tested further down. Characters such as "<" and a length of 21
    // are accepted.
    struct Case {
        const char* name; // null: no profile given
        int result;
        const char* stored; // the name kept, or null when refused
    } cases[] = {
        {"  Eva  ", QOR::Profiles::RESULT_OK, "Eva"},
        {"eva", QOR::Profiles::RESULT_NAME_TAKEN, nullptr},
        {"   ", QOR::Profiles::RESULT_BAD_NAME, nullptr},
        {nullptr, QOR::Profiles::RESULT_NO_PROFILE, nullptr},
        {"a<b", QOR::Profiles::RESULT_OK, "a<b"},
        {" a b ", QOR::Profiles::RESULT_OK, "a b"},
        {"twenty-one-letters-xy", QOR::Profiles::RESULT_OK, "twenty-one-letters-xy"},
        {"Kim", QOR::Profiles::RESULT_OK, "Kim"},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(none)");
        Brask::Ptr<QOR::Profile> profile = c.name ? Named(c.name) : nullptr;
        // The second argument says whether to activate the profile, which would save the file once
        // more and upset the count.
        EXPECT_EQ(c.result, store.AddProfile(profile.get(), false));
        if (c.stored) {
            // The store holds the object it was given, not a copy, so the trimmed name appears in
            // the caller's profile too.
            EXPECT_EQ(store.GetProfile(c.stored), profile);
            EXPECT_STREQ(c.stored, profile->name.c_str());
            ++saves;
        } else if (profile) {
            EXPECT_STREQ(c.name, profile->name.c_str()) << "a refused profile is left as it was";
        }
        // Each accepted profile saves once and a refused one does not, so the counts must agree
        // after each case.
        EXPECT_EQ(saves, store.saves);
    }
    // Accepted were Eva, a<b, a b, the 21 letters and Kim.
    EXPECT_EQ(5u, store.GetProfilesCount());
    EXPECT_EQ(nullptr, store.GetActiveProfile()) << "none was asked to become active";
}

TEST_F(ProfilesTest, EachProfileGetsAnEncodedFolderWithItsSaveFolder) {
    QOR::Profiles store;
    // Letters, "-" and "_" stay, and the other characters here become "%" with two lower-case hex
    // digits, such as "&" to %26. Without this, ".." would lead out of the profiles folder and
    // "a/b" would make a folder within a folder.
    struct Case {
        const char* name;
        const char* folder;
    } cases[] = {
        {"a&b", "profiles/a%26b/"},
        {"x-y_z", "profiles/x-y_z/"},
        {"..", "profiles/%2e%2e/"},
        {"a b", "profiles/a%20b/"},
        {"a/b", "profiles/a%2fb/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brask::Ptr<QOR::Profile> profile = Named(c.name);
        ASSERT_EQ(0, store.AddProfile(profile.get(), false));
        EXPECT_STREQ(c.folder, profile->GetProfileDirectory().c_str());
        EXPECT_TRUE(fs::is_directory(root / "ram" / c.folder));
        // The "saves" part comes from the savePath set in SetUp.
        EXPECT_TRUE(fs::is_directory(root / "ram" / c.folder / "saves"));
    }
}

TEST_F(ProfilesTest, LoadingActivatesTheNamedOrElseTheFirstProfile) {
    // The store puts longer names first, so Alex (4 letters) precedes Kim (3) whatever the file
    // says, and "a/.." precedes "a b" and Bo. An active name that matches no profile leaves none
    // active; it does not fall back to the first.
    struct Case {
        const char* what;
        const char* file;
        const char* active; // "" for none
        int saves;          // activation saves the file and tells the game
        std::vector<std::string> stored;
    } cases[] = {
        {"no active name: the first of the order (longer first)", "profiles: [{name: Kim}, {name: Alex}]\n", "Alex", 1,
         {"Alex", "Kim"}},
        {"named", "activeProfile: Kim\nprofiles: [{name: Kim}, {name: Alex}]\n", "Kim", 1, {"Alex", "Kim"}},
        {"a name no profile has", "activeProfile: Zed\nprofiles: [{name: Kim}]\n", "", 0, {"Kim"}},
        {"a later record of a name replaces the earlier",
         "profiles: [{name: Kim, gender: 1}, {name: Kim, gender: 0}]\n", "Kim", 1, {"Kim"}},
        // Only a record without a name is skipped: its folder would be the
        // profiles folder itself, and removing it would delete every profile's.
        {"any name but an empty one is kept", "profiles: [{name: 'a b'}, {name: ''}, {name: 'a/..'}, {name: Bo}]\n",
         "a/..", 1, {"a/..", "a b", "Bo"}},
        {"not a mapping", "- a\n- b\n", "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game outlives the rows while the store is new in each, so the list has to be emptied
        // here.
        game->changes.clear();
        WriteProfilesFile(c.file);
        CountingProfiles store;
        store.LoadProfilesFromMemory();
        Brask::Ptr<QOR::Profile> active = store.GetActiveProfile();
        EXPECT_STREQ(c.active, active ? active->name.c_str() : "");
        EXPECT_EQ(c.stored, StoredNames(store));
        EXPECT_EQ(c.saves, store.saves);
        // Saves and reports go together: one of each when a profile is activated, none otherwise.
        EXPECT_EQ(c.saves, (int)game->changes.size());
        if (c.saves) {
            // This is the file as the activation rewrote it, so it names the active profile even
            // where the input left it out.
            Brask::Ptr<Brask::Config> saved = ReadProfilesFile();
            ASSERT_TRUE(saved && saved->IsMap());
            EXPECT_STREQ(c.active, saved->AsMapping().GetValueAsString("activeProfile", "").c_str());
            EXPECT_EQ((int)c.stored.size(), saved->AsMapping()["profiles"].GetSize()) << "the save keeps every record";
            // The records in the table have no use time, so a value above 0 must come from the
            // activation.
            EXPECT_GT(active->useTime, 0) << "activation stamps the use time";
        }
        if (c.stored.empty()) {
            EXPECT_EQ(-1, store.GetActiveProfilePosition());
        }
    }
}

TEST_F(ProfilesTest, TheOlderFileIsConvertedAndGoesOnlyOnceTheNewOneReads) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String("profiles: [{name: Kim}, {name: Alex}]\n"));
    ASSERT_TRUE(tree);
    fs::create_directories(root / "ram/profiles");
    const fs::path older = root / "ram/profiles/profiles_config";
    // The blocked pass runs first, and the second pass then shows that the conversion works on a
    // later try.
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "the new file cannot be written" : "converted");
        // The older form has no ".v2" in its name and is saved here without compression. It is
        // written anew in each pass, so both start from the same file.
        ASSERT_TRUE(tree->SaveAsBinaryFile("ram://profiles/profiles_config", Brask::Config::COMPRESSION_NONE));
        const std::string bytes = ReadHost(older);
        // A folder in the new file's place makes its save fail.
        if (blocked)
            fs::create_directories(root / "ram/profiles/profiles_config.v2/x");
        QOR::Profiles store;
        store.LoadProfilesFromMemory();
        EXPECT_EQ(blocked, fs::exists(older)) << "the older file stays until its copy reads back";
        // In both passes the older file's bytes are also kept, unchanged, under a second name.
        EXPECT_EQ(bytes, ReadHost(root / "ram/profiles/profiles_config_2"));
        if (blocked) {
            // When the new file cannot be written, the store stays empty even though the older
            // file was readable.
            EXPECT_EQ(0u, store.GetProfilesCount());
            // Clears the way for the second pass, in which the same save has to succeed.
            fs::remove_all(root / "ram/profiles/profiles_config.v2");
            continue;
        }
        EXPECT_EQ((std::vector<std::string>{"Alex", "Kim"}), StoredNames(store));
        Brask::Ptr<Brask::Config> saved = ReadProfilesFile();
        ASSERT_TRUE(saved && saved->IsMap());
        EXPECT_EQ(2, saved->AsMapping()["profiles"].GetSize());
    }
}

TEST_F(ProfilesTest, AFailedSaveIsReportedAndKeepsTheOlderFile) {
    QOR::Profiles store;
    ASSERT_EQ(0, store.AddProfile(Named("Kim").get(), true));
    const std::string before = ReadHost(root / "ram/profiles/profiles_config.v2");
    // Guards the comparison at the end, which would mean nothing if both reads gave an empty
    // string.
    ASSERT_FALSE(before.empty());
    store.SetProfilesFolder("profiles/blocked");
    // A folder standing where the file should go makes the write fail. It is in a folder of its
    // own, so the good file from above is not touched.
    fs::create_directories(root / "ram/profiles/blocked/profiles_config.v2/x");
    EXPECT_FALSE(store.SaveProfilesToMemory());
    store.SetProfilesFolder("profiles");
    EXPECT_TRUE(store.SaveProfilesToMemory());
    // Equal bytes need two things: the failed save changed nothing in the store, and saving the
    // same content twice gives the same file.
    EXPECT_EQ(before, ReadHost(root / "ram/profiles/profiles_config.v2")) << "nothing changed, the same bytes";
}

TEST_F(ProfilesTest, RecordKeysRoundTripThroughAFreshStore) {
    Brask::Ptr<QOR::Profile> full = Named("Kim", 1234567890123LL);
    // This profile has its flags, account and custom data set, while the one named Bo keeps what a
    // new profile starts with. Together they cover keys with a value and keys without one.
    full->gender = 1;
    full->avatar = "female3";
    full->favouriteColor = Brask::COLOR_YELLOW;
    full->rightHanded = false;
    full->chatEnabled = false;
    full->linked = true;
    full->linkAttempt = true;
    full->offlineMode = true;
    full->pushTokenUploaded = true;
    full->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    full->onlineAccount->login = "kim77";
    full->onlineAccount->userId = 42;
    full->onlineAccount->loginServerIndex = 2;
    full->SetCustomDataItem("has_rated", true);
    Brask::Ptr<QOR::Profile> plain = Named("Bo");
    {
        QOR::Profiles store;
        // The push token belongs to the store, not to a profile. It is set before the profiles are
        // added because the saves made by AddProfile are what write it.
        store.pushToken = "token";
        store.pushTokenTime = 99;
        store.pushTokenLanguage = "EN";
        ASSERT_EQ(0, store.AddProfile(full.get(), true));
        ASSERT_EQ(0, store.AddProfile(plain.get(), false));
    }
    QOR::Profiles store;
    store.LoadProfilesFromMemory();
    // Both profiles are compared with the objects that were saved, which are still held here after
    // the first store has gone.
    for (const Brask::Ptr<QOR::Profile>& expected : {full, plain}) {
        SCOPED_TRACE(expected->name.c_str());
        Brask::Ptr<QOR::Profile> read = store.GetProfile(expected->name);
        ASSERT_TRUE(read);
        // Values are compared as text so that one loop serves all types and a failure names the
        // key. For "custom_data" the text is two digits: whether rated, and whether custom data is
        // missing.
        struct Field {
            const char* key;
            std::string want, got;
        } fields[] = {
            {"avatar", expected->avatar.c_str(), read->avatar.c_str()},
            {"gender", std::to_string(expected->gender), std::to_string(read->gender)},
            {"favourite_color", std::to_string(expected->favouriteColor), std::to_string(read->favouriteColor)},
            {"is_right_handed", std::to_string(expected->rightHanded), std::to_string(read->rightHanded)},
            {"chat_enabled", std::to_string(expected->chatEnabled), std::to_string(read->chatEnabled)},
            {"linked", std::to_string(expected->linked), std::to_string(read->linked)},
            {"linkAttempt", std::to_string(expected->linkAttempt), std::to_string(read->linkAttempt)},
            {"offlineMode", std::to_string(expected->offlineMode), std::to_string(read->offlineMode)},
            // Loading activates "Kim" again, which stamps a new use time.
            {"useTime", std::to_string(expected->useTime),
             std::to_string(read == store.GetActiveProfile() ? expected->useTime : read->useTime)},
            {"online_account", expected->onlineAccount ? expected->onlineAccount->login.c_str() : "-",
             read->onlineAccount ? read->onlineAccount->login.c_str() : "-"},
            {"custom_data", std::to_string(expected->RatedAlready()) + std::to_string(!expected->customData),
             std::to_string(read->RatedAlready()) + std::to_string(!read->customData)},
            {"firebase_token_uploaded", std::to_string(expected->pushTokenUploaded),
             std::to_string(read->pushTokenUploaded)},
        };
        for (const Field& f : fields)
            EXPECT_EQ(f.want, f.got) << f.key;
    }
    // Both times are stamps: one from adding the profile as active, one from the activation on
    // loading. They may be equal if the clock has not moved on, hence "at least".
    EXPECT_GE(store.GetProfile("Kim")->useTime, full->useTime);
    EXPECT_EQ(42, store.GetProfile("Kim")->onlineAccount->userId);
    EXPECT_STREQ("token", store.pushToken.c_str());
    EXPECT_EQ(99, store.pushTokenTime);
    EXPECT_STREQ("EN", store.pushTokenLanguage.c_str());
}

TEST_F(ProfilesTest, ReadingARecordFollowsItsAccountAndCustomDataForms) {
    // Without an account, "linked" and "offlineMode" are dropped even if the record says true.
    // "NONE" in any case means no custom data and is written back in capitals. A quoted 'false'
    // still counts as false for the hand, which is right when the key is absent. A mapping gives
    // no text, so the empty fallback is expected.
    struct Case {
        const char* record;
        bool offline, linked, custom, rightHanded;
        const char* written; // "custom_data" as written back
    } cases[] = {
        {"{name: a, offlineMode: true, linked: true, online_account: {login: x}}", true, true, false, true, "NONE"},
        {"{name: a, offlineMode: true, linked: true}", false, false, false, true, "NONE"},
        {"{name: a, custom_data: nOnE}", false, false, false, true, "NONE"},
        {"{name: a, custom_data: kept, is_right_handed: 'false'}", false, false, true, false, "kept"},
        {"{name: a, custom_data: {k: 1}}", false, false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Brask::Ptr<Brask::Config> record = Brask::Config::LoadFromYamlString(Brask::String(c.record));
        ASSERT_TRUE(record);
        // The profile stands alone here; reading and writing a record needs no store.
        QOR::Profile profile;
        profile.LoadFromConfig(record.get());
        EXPECT_EQ(c.offline, profile.offlineMode);
        EXPECT_EQ(c.linked, profile.linked);
        EXPECT_EQ(c.custom, profile.customData != nullptr);
        EXPECT_EQ(c.rightHanded, profile.rightHanded);
        Brask::Ptr<Brask::Config> written = profile.CreateConfig();
        EXPECT_STREQ(c.written, written->AsMapping().GetValueAsString("custom_data", "").c_str());
    }
}

// The sink is passed as a plain function with no object to keep state in, so the lines go to a
// global that has to be cleared before each record.
std::vector<std::string> gProfileLogLines;
// The unnamed flag is ignored. A line is kept as category, colon and text, and the test searches
// it for the quoted key.
void KeepProfileLogLine(bool, const Brask::String& category, const Brask::String& text) {
    gProfileLogLines.push_back(std::string(category.c_str()) + ": " + text.c_str());
}

// A colour or gender outside its enumeration would load an enumerator that
// does not exist: the record's default (0) is taken and each is reported.
TEST_F(ProfilesTest, OutOfRangeColourAndGenderTakeTheDefaultAndAreReported) {
    // The rows stand on both sides of the limits: colour 11 and gender 2 are the last values
    // accepted, 12 and 3 the first refused, and negative numbers are refused as well.
    struct Case {
        const char* record;
        int colour, gender;
        size_t lines;
    } cases[] = {
        {"{name: a, favourite_color: 99, gender: -4}", Brask::COLOR_NONE, Brask::GENDER_MALE, 2},
        {"{name: a, favourite_color: 12, gender: 3}", Brask::COLOR_NONE, Brask::GENDER_MALE, 2},
        {"{name: a, favourite_color: -1, gender: 2147483647}", Brask::COLOR_NONE, Brask::GENDER_MALE, 2},
        {"{name: a, favourite_color: 11, gender: 2}", Brask::COLOR_CYAN, Brask::GENDER_UNKNOWN, 0},
        {"{name: a, favourite_color: 4, gender: 1}", Brask::COLOR_YELLOW, Brask::GENDER_FEMALE, 0},
    };
    // The sink is shared by the whole process, so the one found here is put back at the end for
    // the tests that follow.
    const Brask::ConsoleLog::Sink previous = Brask::ConsoleLog::GetSink();
    Brask::ConsoleLog::SetSink(&KeepProfileLogLine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        gProfileLogLines.clear();
        QOR::Profile profile;
        // Both fields start at values other than 0, so an expected 0 shows that reading the record
        // set the default and did not just leave the field alone.
        profile.gender = 1;
        profile.favouriteColor = Brask::COLOR_RED;
        profile.LoadFromConfig(Brask::Config::LoadFromYamlString(Brask::String(c.record)).get());
        EXPECT_EQ(c.colour, profile.favouriteColor);
        EXPECT_EQ(c.gender, profile.gender);
        // Has to be an ASSERT, because the lines below index the list on the strength of this
        // count.
        ASSERT_EQ(c.lines, gProfileLogLines.size());
        if (c.lines == 2) {
            // The order is fixed as well: gender is reported before the colour.
            EXPECT_NE(std::string::npos, gProfileLogLines[0].find("\"gender\"")) << gProfileLogLines[0];
            EXPECT_NE(std::string::npos, gProfileLogLines[1].find("\"favourite_color\"")) << gProfileLogLines[1];
        }
    }
    Brask::ConsoleLog::SetSink(previous);
}

TEST_F(ProfilesTest, OfflineModeTakesTheAccountOfflineAndRatingMarksSave) {
    // The store is on the heap because the game is given a Ptr to it and shares its ownership.
    Brask::Ptr<CountingProfiles> held(new CountingProfiles());
    CountingProfiles& store = *held;
    // The rating marks are set on the profile, yet they must reach the file. The game is the link
    // through which this store gets to save them.
    game->SetProfiles(Brask::Ptr<QOR::Profiles>(held.get()));
    Brask::Ptr<QOR::Profile> profile = Named("Kim");
    ASSERT_EQ(0, store.AddProfile(profile.get(), true));
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profile->onlineAccount->onlineState = Brask::BraskOnlineState::IN_LOBBY;
    // Switching offline mode off leaves the account's state as it was; it is switching it on that
    // takes a lobby state to OFFLINE.
    profile->SetOfflineMode(false);
    EXPECT_EQ(Brask::BraskOnlineState::IN_LOBBY, profile->onlineAccount->onlineState);
    profile->SetOfflineMode(true);
    EXPECT_EQ(Brask::BraskOnlineState::OFFLINE, profile->onlineAccount->onlineState);

    const int before = store.saves;
    EXPECT_FALSE(profile->RatedAlready());
    // Putting the rating off does not count as rated, but it saves all the same. With the refusal
    // below that makes the two saves expected.
    profile->SetRateLater();
    EXPECT_FALSE(profile->RatedAlready());
    profile->SetDoNotWantRate();
    EXPECT_TRUE(profile->RatedAlready());
    EXPECT_EQ(before + 2, store.saves);
    // The game gives up its share, so the store does not stay attached to it after the test.
    game->SetProfiles(nullptr);
}

TEST_F(ProfilesTest, RemovingTheActiveProfileActivatesTheFirstAndDeletesTheFolder) {
    CountingProfiles store;
    // The store's order becomes Alex, Kim, Bo, longest name first, not the order of adding.
    for (const char* name : {"Kim", "Alex", "Bo"})
        ASSERT_EQ(0, store.AddProfile(Named(name).get(), false));
    ASSERT_EQ(0, store.SetActiveProfile("Bo"));
    fs::path folder = root / "ram/profiles/bo"; // the drive keeps names in lower case
    // A file inside makes sure the folder is removed with its contents and not just when it is
    // empty.
    std::ofstream(folder / "saves/game.events") << "x";
    ASSERT_TRUE(fs::exists(folder / "saves/game.events"));
    // Activating Bo has already been reported and saved, so the list is emptied and the counter
    // noted before the removal.
    game->changes.clear();
    const int before = store.saves;
    EXPECT_EQ(0, store.RemoveProfile("Bo"));
    EXPECT_STREQ("Alex", store.GetActiveProfile()->name.c_str()) << "the first of the store's order";
    EXPECT_EQ((std::vector<std::string>{"Alex"}), game->changes);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(before + 2, store.saves) << "the activation and the removal each save";
    EXPECT_EQ(QOR::Profiles::RESULT_NO_SUCH_NAME, store.RemoveProfile("Bo"));
    // Removal takes a name, a position or a profile. A position past the end gives the same result
    // as an unknown name.
    EXPECT_EQ(QOR::Profiles::RESULT_NO_SUCH_NAME, store.RemoveProfile(5));
    // With Bo gone the order is Alex, Kim, so position 1 is Kim.
    EXPECT_EQ(0, store.RemoveProfile(1)) << "Kim";
    // Alex is both active and last. With nothing left to activate, the active profile becomes null
    // and its position -1.
    EXPECT_EQ(0, store.RemoveProfile(store.GetActiveProfile().get()));
    EXPECT_EQ(nullptr, store.GetActiveProfile());
    EXPECT_EQ(-1, store.GetActiveProfilePosition());
}

TEST_F(ProfilesTest, ActivatingTheActiveProfileAgainNeitherSavesNorTellsTheGame) {
    CountingProfiles store;
    Brask::Ptr<QOR::Profile> kim = Named("Kim");
    ASSERT_EQ(0, store.AddProfile(kim.get(), true));
    // Taken after AddProfile, whose activation has already saved and told the game.
    const int saves = store.saves;
    const size_t told = game->changes.size();
    // The three ways to name a profile, by object, by name and by position, must each notice that
    // it is active already.
    EXPECT_EQ(0, store.SetActiveProfile(kim.get()));
    EXPECT_EQ(0, store.SetActiveProfile("Kim"));
    EXPECT_EQ(0, store.SetActiveProfile(0));
    EXPECT_EQ(saves, store.saves);
    EXPECT_EQ(told, game->changes.size());
    // Here a position past the end means "no profile", unlike in RemoveProfile, where it gives the
    // result for an unknown name.
    EXPECT_EQ(QOR::Profiles::RESULT_NO_PROFILE, store.SetActiveProfile(3));
    EXPECT_EQ(QOR::Profiles::RESULT_NO_SUCH_NAME, store.SetActiveProfile(Named("Zed").get()));
    EXPECT_EQ(QOR::Profiles::RESULT_NO_SUCH_NAME, store.SetActiveProfile("kim")) << "exact names only";
}

TEST_F(ProfilesTest, RenamingTakesTheNewNameAsGivenAndMovesTheFolder) {
    QOR::Profiles store;
    for (const char* name : {"Kim", "Alex"})
        ASSERT_EQ(0, store.AddProfile(Named(name).get(), false));
    ASSERT_EQ(0, store.SetActiveProfile("Kim"));
    // The drive keeps names in lower case.
    std::ofstream(root / "ram/profiles/kim/saves/game.events") << "x";
    // The cases run in order on one store, and refused renames leave it unchanged for the next.
    // The name a profile already has counts as taken, but the same letters in another case are
    // accepted.
    struct Case {
        const char* from;
        const char* to;
        int result;
    } cases[] = {
        {"Nobody", "Zed", QOR::Profiles::RESULT_NO_SUCH_NAME},
        {"Kim", "Alex", QOR::Profiles::RESULT_NAME_TAKEN},
        {"Kim", "Kim", QOR::Profiles::RESULT_NAME_TAKEN},
        // The folder of an empty name would be the profiles folder itself.
        {"Kim", "", QOR::Profiles::RESULT_BAD_NAME},
        {"Alex", "ALEX", QOR::Profiles::RESULT_OK},
        {"Kim", " Kim b", QOR::Profiles::RESULT_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(c.result, store.RenameProfile(c.from, c.to));
    }
    // " Kim b" has six letters and now comes before "ALEX" with four, so a rename also moves the
    // profile to its new place in the order.
    EXPECT_EQ((std::vector<std::string>{" Kim b", "ALEX"}), StoredNames(store)) << "neither trimmed nor checked";
    EXPECT_STREQ(" Kim b", store.GetActiveProfile()->name.c_str());
    // The saved game moved with the folder, whose name is encoded like that of a new profile: each
    // space is %20, and the drive keeps the letters in lower case.
    EXPECT_TRUE(fs::exists(root / "ram/profiles/%20kim%20b/saves/game.events"));
    EXPECT_FALSE(fs::exists(root / "ram/profiles/kim"));
    QOR::Profiles reloaded;
    reloaded.LoadProfilesFromMemory();
    // The file must name the active profile by its new name. With the old one no profile would
    // match, and none would be active after loading.
    EXPECT_STREQ(" Kim b", reloaded.GetActiveProfile()->name.c_str());
}

TEST_F(ProfilesTest, UpdatingPutsTheGivenObjectInTheStoredOnesPlaceAndSaves) {
    CountingProfiles store;
    ASSERT_EQ(0, store.AddProfile(Named("Kim").get(), true));
    ASSERT_EQ(0, store.AddProfile(Named("Alex").get(), false));
    const int saves = store.saves;
    // The order before the updates, compared at the end to show that a replacement takes over the
    // old place.
    const std::vector<std::string> order = StoredNames(store);
    EXPECT_EQ(QOR::Profiles::RESULT_NO_PROFILE, store.UpdateProfile(nullptr));
    EXPECT_EQ(QOR::Profiles::RESULT_NO_SUCH_NAME, store.UpdateProfile(Named("Zed").get()));
    EXPECT_EQ(QOR::Profiles::RESULT_NO_SUCH_NAME, store.UpdateProfile(Named("kim").get())) << "exact names only";
    EXPECT_EQ(saves, store.saves) << "a refused update saves nothing";

    // A second object with the name of a stored one: the name is the key by which UpdateProfile
    // finds what to replace.
    Brask::Ptr<QOR::Profile> kim = Named("Kim");
    kim->gender = 1;
    kim->avatar = "female3";
    EXPECT_EQ(0, store.UpdateProfile(kim.get()));
    EXPECT_EQ(saves + 1, store.saves);
    // Compares the pointers, so it shows the store holds this very object and not the old one with
    // copied values.
    EXPECT_EQ(kim, store.GetProfile("Kim"));
    // The replaced profile was active: the active one is the stored object,
    // so what is changed through it reaches the file.
    EXPECT_EQ(kim, store.GetActiveProfile());
    Brask::Ptr<QOR::Profile> alex = Named("Alex");
    EXPECT_EQ(0, store.UpdateProfile(alex.get()));
    EXPECT_EQ(alex, store.GetProfile("Alex"));
    EXPECT_EQ(kim, store.GetActiveProfile()) << "replacing another profile leaves the active one";
    EXPECT_EQ(order, StoredNames(store)) << "nothing added, nothing moved";

    // Changes the profile through the active pointer. If that were still the replaced object,
    // "male2" would not reach the file read back below.
    store.GetActiveProfile()->avatar = "male2";
    ASSERT_TRUE(store.SaveProfilesToMemory());
    QOR::Profiles reloaded;
    reloaded.LoadProfilesFromMemory();
    ASSERT_TRUE(reloaded.GetProfile("Kim"));
    EXPECT_EQ(1, reloaded.GetProfile("Kim")->gender) << "the update was saved";
    EXPECT_STREQ("male2", reloaded.GetProfile("Kim")->avatar.c_str());
    EXPECT_STREQ("Kim", reloaded.GetActiveProfile()->name.c_str());
}

TEST_F(ProfilesTest, ALoginGivesTheProfileAnAccountAndItsLooksAndEndsALinkedProfilesOfflineMode) {
    Brask::LoginServer::LoginResult result;
    result.status = Brask::LoginServer::STATUS_SUCCESS;
    result.login = "kim77";
    result.avatar = "av_3";
    result.sex = "female";
    result.color = Brask::COLOR_RED;
    // All rows start in offline mode. Logging in ends it just for the linked profile; having an
    // account is not enough.
    struct Case {
        const char* what;
        bool account, linked;
        bool offlineAfter;
    } cases[] = {
        {"no account yet", false, false, true},
        {"an account, not linked", true, false, true},
        {"a linked account", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Brask::Ptr<QOR::Profile> profile = Named("Kim");
        // The old avatar and gender differ from those in the result, so each expectation below
        // proves a change.
        profile->avatar = "old";
        profile->gender = Brask::GENDER_MALE;
        profile->linked = c.linked;
        profile->offlineMode = true;
        if (c.account)
            profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->UpdateWithLoginResponse(result);
        // Covers the first row, where the login itself has to create the account.
        ASSERT_TRUE(profile->onlineAccount);
        EXPECT_STREQ("kim77", profile->onlineAccount->login.c_str());
        EXPECT_STREQ("av_3", profile->avatar.c_str());
        // The login result gives the sex as text, which has to be turned into the profile's gender
        // value.
        EXPECT_EQ(Brask::GENDER_FEMALE, profile->gender);
        EXPECT_EQ(Brask::COLOR_RED, profile->favouriteColor);
        EXPECT_EQ(c.offlineAfter, profile->offlineMode);
    }
}

TEST_F(ProfilesTest, UpdatingTheRankSetsTheActiveAccountsScoresAndTellsTheListeners) {
    struct Listener : Brask::DataListener {
        void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
            // Adds 1 for an event of the wanted class and 0 for a null or any other event.
            events += event && event->Is(QOR::ActiveProfileUpdateEvent_ClassName);
        }
        int events = 0;
    };
    // The listener keeps its providers alive: the store is one of the heap's.
    Brask::Ptr<QOR::Profiles> held(new QOR::Profiles());
    QOR::Profiles& store = *held;
    Listener counted;
    Listener* listener = &counted;
    store.RegisterListener(listener);
    // Called once with no active profile and again below with one that has no account. Both must
    // return without an event.
    store.UpdateRank(5, 6, 7, 8);
    Brask::Ptr<QOR::Profile> kim = Named("Kim");
    ASSERT_EQ(0, store.AddProfile(kim.get(), true));
    store.UpdateRank(5, 6, 7, 8);
    EXPECT_EQ(0, listener->events) << "nothing without an active profile or an account";

    kim->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    // The arguments are rank, rank score, score to the next rank and score to the previous one.
    // All four differ, so a mix-up would show.
    store.UpdateRank(5, 600, 70, 8);
    EXPECT_EQ(1, listener->events);
    EXPECT_EQ(5, kim->onlineAccount->rank);
    EXPECT_EQ(600, kim->onlineAccount->rankScore);
    EXPECT_EQ(70, kim->onlineAccount->scoreToNextRank);
    EXPECT_EQ(8, kim->onlineAccount->scoreToPrevRank);
}

TEST_F(ProfilesTest, SortedProfilesPutTheMostRecentlyUsedFirst) {
    QOR::Profiles store;
    // None is made active, because activation would replace the given use time with the current
    // one.
    for (auto [name, time] : {std::pair{"Kim", 5LL}, {"Alex", 9LL}, {"Bo", 7LL}})
        ASSERT_EQ(0, store.AddProfile(Named(name, time).get(), false));
    // By use time the order is 9, 7, 5. The store's own order would be Alex, Kim, Bo, so the
    // result cannot come from the store's list by chance.
    EXPECT_EQ((std::vector<std::string>{"Alex", "Bo", "Kim"}), Names(store.GetSortedProfiles()));
}

} // namespace
