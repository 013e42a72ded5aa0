// The game's profile and store: the game keys and their defaults, the
// finished-game counts and the rating-prompt rule, saving through the
// running game's store and the usage events of created and activated
// profiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BraskConfig.h"
#include "BraskConfigLoader.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "BraskConsoleLog.h"
#include "BraskLoginServer.h"
#include "RecordingAnalytics.h"
#include "VURNConfigPlayer.h"
#include "VURNGame.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNTutorialConfig.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "s3eTimer.h"

namespace {

using VURN::Profile;

using QORTest::RecordingAnalytics;

// Counts the saves and still performs them, so a test can check both that a setter saved and what
// the file then holds.
class CountingStore : public VURN::Profiles {
public:
    bool SaveProfilesToMemory() override {
        ++saves;
        return VURN::Profiles::SaveProfilesToMemory();
    }
    int saves = 0;
};

// Each test runs a game with a counting store on a drive of its own in a temporary folder, with
// the usage events going to the recorder instead of a real service.
class GameProfile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vurn-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "ram");
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);
        game = new VURN::Game();
        store = new CountingStore();
        // The game and the fixture both hold the store, so the tests can read its save count
        // directly and it survives the game being given another store.
        game->SetProfiles(Brask::Ptr<QOR::Profiles>(store.get()));
        game->GetAnalytics().SetInterface(&recorder);
    }
    // The recorder is detached while the game still exists. Store and game are then released
    // before the file system they save through is shut down, and the folder goes last.
    void TearDown() override {
        game->GetAnalytics().SetInterface(nullptr);
        store = nullptr;
        game = nullptr;
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A new game profile, added to the store and made active.
    Brask::Ptr<Profile> SignIn(const char* name = "Eva") {
        Brask::Ptr<Profile> profile(new Profile());
        profile->name = name;
        // An EXPECT, since the asserting form returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(0, store->AddProfile(profile.get(), true));
        return profile;
    }

    std::filesystem::path root;
    Brask::Ptr<VURN::Game> game;
    Brask::Ptr<CountingStore> store;
    RecordingAnalytics recorder;
};

// Three stages: the defaults with and without a record, the file after each setter, and a second
// store that loads everything back. The middle stage checks the raw numbers, the last one that
// they are read as the same settings.
TEST_F(GameProfile, GameKeysDefaultAndRoundTripThroughTheProfilesFile) {
    // A record holding nothing but a name, like one saved before the game keys existed; loading it
    // must leave the defaults of a new profile in place.
    Brask::Ptr<Brask::Config> bare = Brask::Config::LoadFromYamlString(Brask::String("{name: Eva}"));
    for (bool fromRecord : {false, true}) {
        SCOPED_TRACE(fromRecord ? "a record without the game keys" : "a new profile");
        Profile profile;
        if (fromRecord)
            profile.LoadFromConfig(bare.get());
        EXPECT_EQ(Profile::TRS_MEDIUM_INFO, profile.turnReplaySpeedAI);
        EXPECT_EQ(Profile::TRS_MEDIUM_INFO, profile.turnReplaySpeedAsync);
        EXPECT_EQ(Profile::TRS_FAST, profile.turnReplaySpeedLive);
        EXPECT_EQ(Profile::TRS_FAST, profile.turnReplaySpeedHotseat);
        EXPECT_EQ(Profile::TN_LOUD, profile.turnNotif);
        EXPECT_FALSE(profile.lastColonisationDigital);
        EXPECT_EQ(Profile::ST_ORIGINAL, profile.scenarioType);
    }

    Brask::Ptr<Profile> profile = SignIn();
    // The stored values are written as plain numbers on purpose: renumbering an enumerator would
    // change the meaning of saved profiles, and fails here.
    struct Setter {
        const char* key;
        std::function<void()> set;
        int stored;
    } setters[] = {
        {"turn_replay_ai", [&] { profile->SetTurnReplaySpeedAI(Profile::TRS_ON_TAP); }, 4},
        {"turn_replay_async", [&] { profile->SetTurnReplaySpeedAsync(Profile::TRS_INSTANT); }, 0},
        {"turn_replay_live", [&] { profile->SetTurnReplaySpeedLive(Profile::TRS_MEDIUM); }, 2},
        {"turn_replay_hotseat", [&] { profile->SetTurnReplaySpeedHotseat(Profile::TRS_ON_TAP); }, 4},
        {"turn_notif", [&] { profile->SetTurnNotif(Profile::TN_NONE); }, 2},
        {"last_colonisation_digital", [&] { profile->SetLastColonisationDigital(true); }, 1},
        {"scenario_type", [&] { profile->SetScenarioType(Profile::ST_MIX); }, 2},
    };
    for (const Setter& s : setters) {
        SCOPED_TRACE(s.key);
        const int before = store->saves;
        s.set();
        EXPECT_EQ(before + 1, store->saves) << "each setter saves the store";
        // Read from the drive after every setter, in the packed form the store writes, so the
        // check covers the file and not just the object in memory. Index 0 is Eva, the only
        // profile added; the boolean reads back as 1.
        Brask::Ptr<Brask::Config> file = Brask::ConfigLoader::Load("profiles/profiles_config", "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
        ASSERT_TRUE(file && file->IsMap());
        EXPECT_EQ(s.stored, file->AsMapping()["profiles"][0][s.key].AsInt());
    }
    // A separate store on the same drive, so nothing can come from the profile already in memory.
    VURN::Profiles reloaded;
    reloaded.LoadProfilesFromMemory();
    Brask::Ptr<QOR::Profile> read = reloaded.GetProfile("Eva");
    // The type has to be confirmed before the cast below, which does no check of its own.
    ASSERT_TRUE(read && read->Is(VURN::Profile_ClassName)) << "the game's store makes game profiles";
    const Profile& kept = static_cast<const Profile&>(*read);
    EXPECT_EQ(Profile::TRS_ON_TAP, kept.turnReplaySpeedAI);
    EXPECT_EQ(Profile::TRS_INSTANT, kept.turnReplaySpeedAsync);
    EXPECT_EQ(Profile::TRS_MEDIUM, kept.turnReplaySpeedLive);
    EXPECT_EQ(Profile::TRS_ON_TAP, kept.turnReplaySpeedHotseat);
    EXPECT_EQ(Profile::TN_NONE, kept.turnNotif);
    EXPECT_TRUE(kept.lastColonisationDigital);
    EXPECT_EQ(Profile::ST_MIX, kept.scenarioType);
}

// ShouldAskForRating is more than a question: when it answers true it also doubles the limits and
// stores the time of the prompt. Calling it twice for one win therefore gives true, then false.
TEST_F(GameProfile, AWonGameCountsAndPromptsForARatingOnceThenLimitsDouble) {
    Brask::Ptr<Profile> profile = SignIn();
    profile->LogEndGame(true);
    EXPECT_EQ(1, profile->GetCustomDataInt("games_won", 0));
    // A count that was never raised has no item at all, rather than an item of 0.
    EXPECT_EQ(nullptr, profile->GetCustomDataItem("games_lost"));
    EXPECT_TRUE(profile->ShouldAskForRating());
    EXPECT_FALSE(profile->ShouldAskForRating()) << "one win, one prompt";
    EXPECT_EQ(2, profile->GetCustomDataInt("rate_days_limit", 0));
    EXPECT_EQ(2, profile->GetCustomDataInt("rate_attempt_limit", 0));
    EXPECT_GT(profile->GetCustomDataInt("rate_attempt_timestamp", 0), 0);

    // The prompt above was only moments ago and the wait is now 2 days, so a further win cannot
    // bring another one.
    profile->LogEndGame(true);
    EXPECT_FALSE(profile->ShouldAskForRating()) << "two days have not passed";
    profile->LogEndGame(false);
    EXPECT_EQ(1, profile->GetGamesLost());
    EXPECT_FALSE(profile->ShouldAskForRating()) << "a lost game never prompts";
}

// The net client hands its login reply to the profile it signs in; a reply
// saying the privacy policy is not yet accepted leaves the profile offline.
TEST_F(GameProfile, ALoginReplyWaitingForThePrivacyPolicyPutsTheProfileOffline) {
    struct Case {
        Brask::LoginServer::ResponseStatus status;
        bool offline;
        const char* login; // what the account took over
    } cases[] = {
        {Brask::LoginServer::STATUS_SUCCESS, false, "ann"},
        {Brask::LoginServer::STATUS_PRIVACY_POLICY, true, "ann"},
        {Brask::LoginServer::STATUS_WRONG_PASSWORD, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Profile profile;
        // The account starts with an empty login, so an empty login after the wrong-password reply
        // shows that nothing was taken over from it. The privacy-policy reply does hand over the
        // login, and also sets offline mode.
        profile.onlineAccount = new Brask::OnlineAccount();
        Brask::LoginServer::LoginResult result;
        result.status = c.status;
        result.login = "ann";
        // Called through the base type, the view of the profile that the net client has.
        Brask::NetClientProfile& signedIn = profile;
        signedIn.UpdateWithLoginResponse(result);
        EXPECT_EQ(c.offline, profile.offlineMode);
        EXPECT_EQ(std::string(c.login), profile.onlineAccount->login.c_str());
    }
}

// The wait is over when more days than the stored limit have passed since the last prompt. With a
// limit of 365, 30 days ago gives no prompt and leaves 365, while 366 days ago prompts and stores
// 730. A year in milliseconds is beyond 32 bits, hence the 64-bit arithmetic.
TEST_F(GameProfile, TheRatingWaitDoublesAtEveryPromptAndIsComputedIn64Bits) {
    // Taken once, so that all cases measure from the same moment; the margin of a day in the cases
    // makes the test's own running time irrelevant.
    const long long now = s3eTimerGetUTC();
    struct Case {
        const char* what;
        long long days, lastAgo; // the stored limit, the last prompt this long ago
        bool asks;
        long long nextDays;
    } cases[] = {
        {"30 days after a prompt with a 365-day wait", 365, 30 * Profile::kDayMs, false, 365},
        {"a year and a day after", 365, 366 * Profile::kDayMs, true, 730},
        {"after the tenth prompt the wait doubles on", 512, 513 * Profile::kDayMs, true, 1024},
        {"already rated", 1, 2 * Profile::kDayMs, false, 1},
        // Damaged or hostile records: bounded, not overflowed.
        {"a wait of 2^62 days is not yet over", 1LL << 62, 366 * Profile::kDayMs, false, 1LL << 62},
        {"a prompt far in the future counts as one just now", 1, -(1LL << 62), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile;
        profile.SetCustomDataItem("rate_days_limit", c.days);
        // A negative lastAgo puts the prompt in the future: now + 2^62 still fits 64 bits, so the
        // test's own sum does not overflow.
        profile.SetCustomDataItem("rate_attempt_timestamp", now - c.lastAgo);
        // The case is picked by its text, so rewording that text in the table also needs a change
        // here.
        if (std::string(c.what) == "already rated")
            profile.SetCustomDataItem("has_rated", true);
        // A fresh win comes before the question, so a refusal is due to the wait or the rated mark
        // and not to the lack of a won game.
        profile.LogEndGame(true);
        EXPECT_EQ(c.asks, profile.ShouldAskForRating());
        // A refusal must leave the limit as it was; only an actual prompt doubles it.
        EXPECT_EQ(c.nextDays, profile.GetCustomDataInt("rate_days_limit", 0));
    }
}

// Global because the sink is a plain function, with no object of its own to keep the lines in.
std::vector<std::string> gTutorialLogLines;
void KeepTutorialLogLine(bool, const Brask::String& category, const Brask::String& text) {
    gTutorialLogLines.push_back(std::string(category.c_str()) + ": " + text.c_str());
}

// The tutorial's seat takes the profile's gender as the profile holds it: a
// number outside the enumeration seats a male player and is reported.
TEST_F(GameProfile, TheTutorialSeatsAGenderOutsideTheEnumerationAsMale) {
    // The gender is a raw number here, as the enumeration could not express the bad values. The
    // edge lies between 2, which is taken over without a report, and 3, which seats a male player
    // and logs one line.
    struct Case {
        int32_t gender;
        Brask::Gender seated;
        size_t lines;
    } cases[] = {
        {-4, Brask::GENDER_MALE, 1},
        {3, Brask::GENDER_MALE, 1},
        {2113929216, Brask::GENDER_MALE, 1},
        {1, Brask::GENDER_FEMALE, 0},
        {2, Brask::GENDER_UNKNOWN, 0},
    };
    // The sink is shared by the whole process, so the earlier one is remembered and put back after
    // the cases.
    const Brask::ConsoleLog::Sink previous = Brask::ConsoleLog::GetSink();
    Brask::ConsoleLog::SetSink(&KeepTutorialLogLine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gender);
        // Emptied for each case, so the count below covers this case's report alone.
        gTutorialLogLines.clear();
        Brask::Ptr<VURN::SessionConfig> config =
            VURN::NewTutorialConfig("Eva", c.gender, "avatars/common/01.png", Brask::COLOR_RED);
        ASSERT_EQ(1u, config->configPlayers.size());
        EXPECT_EQ(c.seated, config->configPlayers[0]->gender);
        EXPECT_EQ(c.lines, gTutorialLogLines.size());
    }
    Brask::ConsoleLog::SetSink(previous);
}

// Both numbers start at the largest 64-bit value, where adding a win or doubling the limit would
// overflow. The cap itself is not fixed here: the test reads it after one win and requires the
// next win to leave it unchanged.
TEST_F(GameProfile, AGameCountAtItsCapStaysThere) {
    Profile profile;
    profile.SetCustomDataItem("games_won", std::numeric_limits<long long>::max());
    profile.SetCustomDataItem("rate_attempt_limit", std::numeric_limits<long long>::max());
    profile.LogEndGame(true);
    const long long cap = profile.GetGamesWon();
    EXPECT_GT(cap, 1000000);
    EXPECT_TRUE(profile.ShouldAskForRating());
    profile.LogEndGame(true);
    EXPECT_EQ(cap, profile.GetGamesWon());
}

// Both marks begin true and turn false once their own setter has run; setting one leaves the other
// alone.
TEST_F(GameProfile, TheShownMarksFlipOnceAndDoNotSave) {
    Brask::Ptr<Profile> profile = SignIn();
    // Taken after SignIn, so that any save made by adding the profile is not counted against the
    // setters.
    const int saves = store->saves;
    EXPECT_TRUE(profile->IsGraphsShown());
    EXPECT_TRUE(profile->IsReplayShown());
    profile->SetGraphsShown();
    EXPECT_FALSE(profile->IsGraphsShown());
    EXPECT_TRUE(profile->IsReplayShown());
    profile->SetReplayShown();
    EXPECT_FALSE(profile->IsReplayShown());
    EXPECT_EQ(saves, store->saves);
}

TEST_F(GameProfile, CreatedAndActivatedProfilesAreTaggedWithTheirNames) {
    Brask::Ptr<Profile> eva(new Profile());
    eva->name = "Eva";
    eva->gender = Brask::GENDER_FEMALE;
    eva->favouriteColor = Brask::COLOR_BLUE;
    ASSERT_EQ(0, store->AddProfile(eva.get(), true));
    // Makes Kim the active profile, so that activating Eva below is a real change.
    SignIn("Kim");
    // Drops the events of the two additions, leaving only the one from the activation to compare.
    recorder.events.clear();
    ASSERT_EQ(0, store->SetActiveProfile("Eva"));
    EXPECT_EQ((std::vector<std::string>{"PRCH PN=Eva"}), recorder.events);
    recorder.events.clear();
    Brask::Ptr<Profile> taken(new Profile());
    // Differs from the stored name only in case, which is enough for the store to refuse it with
    // 1. The event is recorded all the same, with the colour and sex of a new profile, since only
    // the name was set.
    taken->name = "eva";
    EXPECT_EQ(1, store->AddProfile(taken.get(), false));
    EXPECT_EQ((std::vector<std::string>{"PRCRE Color=G Sex=M PN=eva"}), recorder.events) << "tagged before the store decides";
}

// The typed getters give null rather than a wrongly typed object, both for the active profile and
// for the store, so callers have to expect null even when something is set.
TEST_F(GameProfile, TheGameFindsItsOwnProfileTypeOnly) {
    EXPECT_EQ(nullptr, game->GetActiveVURNProfile());
    Brask::Ptr<QOR::Profile> plain(new QOR::Profile());
    plain->name = "Plain";
    ASSERT_EQ(0, store->AddProfile(plain.get(), true));
    EXPECT_EQ(nullptr, game->GetActiveVURNProfile()) << "a framework profile is not the game's";
    Brask::Ptr<Profile> eva = SignIn();
    EXPECT_EQ(eva, game->GetActiveVURNProfile());
    EXPECT_TRUE(game->IsStatsUploaderRecreateRequested());
    EXPECT_NE(nullptr, game->GetStatsUploader()) << "the first active profile's uploader is made at once";
    EXPECT_EQ(store, game->GetProfiles());
    // A framework store in place of the game's own: one is set, but it is not of the game's type,
    // so the getter reports none.
    game->SetProfiles(Brask::Ptr<QOR::Profiles>(new QOR::Profiles()));
    EXPECT_EQ(nullptr, game->GetProfiles());
}

} // namespace
