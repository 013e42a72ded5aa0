// The challenge catalogue over fixture lists: unlock order, result
// recording, the progress files of the three card sets, merging two
// profiles' files, and identifiers from files that could leave the save
// folder.
#include "ChallengesWorld.h"

#include "BraskOnlineAccount.h"
#include "QORAchievement.h"
#include "VURNAchievements.h"
#include "VURNProfilesCloudData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>

namespace {

using namespace ChallengesTest;

// Adds nothing to World; the subclass gives these tests their suite name. The test library builds
// a new object and runs SetUp and TearDown around each test, so the profile "ann" is registered
// anew every time.
class Catalogue : public World {};

// "id:open/best" of every challenge of a card set, groups split by "|".
std::string States(const Challenges& catalogue, int cardSet) {
    // Each challenge is written with a space before it, so the text starts with a space and the
    // expected strings below must too.
    std::string out;
    for (const Challenges::Group& group : catalogue.GetChallsByCardSet(cardSet)) {
        // The bar is written only once something stands before it: two groups of one give "
        // a1:open/-1 | b1:open/-1".
        out += out.empty() ? "" : " |";
        for (const Brask::Ptr<Challenge>& challenge : group)
            out += std::string(" ") + challenge->id.c_str() + ":" + (challenge->open ? "open" : "locked") + "/" +
                   std::to_string(challenge->bestResult);
    }
    return out;
}

// A best result of -1 marks a challenge not won yet. With nothing won, only the first of each
// group is open, since the others wait for a win on the one before.
TEST_F(Catalogue, ANewProfileOpensTheFirstChallengeOfEachGroup) {
    for (int cardSet : {int(GameSession::CS_ORIGINAL), int(GameSession::CS_EXPANSION), int(GameSession::CS_MIX)}) {
        SCOPED_TRACE(cardSet);
        Brask::Ptr<Challenges> catalogue = Fixture(cardSet);
        EXPECT_EQ(States(*catalogue, cardSet),
                  " a1:open/-1 a2:locked/-1 a3:locked/-1 | b1:open/-1 b2:locked/-1 b3:locked/-1");
        // All six bests are -1 here and the total is still 0, so the not-won marker must stay out
        // of the sum.
        EXPECT_EQ(catalogue->GetTotalDomination(cardSet), 0);
        EXPECT_EQ(catalogue->GetBestDomination(cardSet), 0);
        EXPECT_EQ(catalogue->GetActChall(cardSet), "");
        EXPECT_FALSE(Stored(cardSet)) << "reading writes nothing";
    }
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_ORIGINAL);
    const Challenge* a2 = catalogue->GetChallenge("a2", GameSession::CS_ORIGINAL).get();
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->group, "coast");
    EXPECT_EQ(a2->difficulty, 2);
    // Stops the test on a wrong size, because the next check indexes the second avatar.
    ASSERT_EQ(a2->opponentAvatars.size(), 2u);
    EXPECT_EQ(a2->opponentAvatars[1], "avatars/ai/aif2.png");
    EXPECT_EQ(catalogue->GetChallenge("b1", GameSession::CS_ORIGINAL)->difficulty, -1) << "no \"diff\"";
    EXPECT_TRUE(catalogue->GetChallenge("b1", GameSession::CS_ORIGINAL)->opponentAvatars.empty());
    EXPECT_FALSE(catalogue->GetChallenge("b1", GameSession::CS_EXPANSION)) << "the lists are per card set";
}

TEST_F(Catalogue, NextChallengeStaysInsideItsGroup) {
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_MIX);
    // A null "next" covers two cases that look the same to the caller: the last challenge of a
    // group, where a3 must not run on into b1, and an identifier the list doesn't have.
    const struct {
        const char* id;
        const char* next;
    } rows[] = {{"a1", "a2"}, {"a2", "a3"}, {"a3", nullptr}, {"b1", "b2"}, {"b3", nullptr}, {"nowhere", nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        Brask::Ptr<Challenge> next = catalogue->GetNextChallenge(row.id, GameSession::CS_MIX);
        // Both sides are turned into text first, so a missing challenge is compared as "none"
        // instead of being dereferenced.
        EXPECT_EQ(next ? std::string(next->id.c_str()) : std::string("none"), row.next ? row.next : "none");
    }
}

// UpdateDataOnDisc returns the best result from before the call: -1, 7 and 7 for the results 7, 4
// and 9. It isn't told the card set; Fixture has set that in the catalogue's cardSet.
TEST_F(Catalogue, ResultsKeepTheBestAndOpenTheNextChallenge) {
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_ORIGINAL);
    // A first win, a worse result, a better one.
    EXPECT_EQ(catalogue->UpdateDataOnDisc("a1", 7), -1);
    const std::string afterFirst = StoredResults(Stored(GameSession::CS_ORIGINAL).get());
    EXPECT_EQ(afterFirst, "a1=7");
    // Takes the stored win into the catalogue, as Fixture does when it builds one. The file saved
    // two lines on must still carry a1's 7, since the next UpdateDataOnDisc is expected to return
    // it.
    catalogue->ActualizeChallenges(GameSession::CS_ORIGINAL);
    // The choice of a2 serves as a marker in the file. Recording a better result makes the played
    // challenge the active one, so a2 still standing there after the worse result shows that the
    // file was left alone.
    catalogue->SetActChall(GameSession::CS_ORIGINAL, "a2");
    catalogue->SaveChallState(GameSession::CS_ORIGINAL); // the screen moved on to a2
    EXPECT_EQ(catalogue->UpdateDataOnDisc("a1", 4), 7);
    Brask::Ptr<Brask::Config> unchanged = Stored(GameSession::CS_ORIGINAL);
    EXPECT_EQ((*unchanged)["activeChallenge"].AsString(), "a2") << "a worse result writes nothing";
    // 9 beats the stored 7, so this time the file is written, and its active challenge goes from
    // a2 back to a1.
    EXPECT_EQ(catalogue->UpdateDataOnDisc("a1", 9), 7);
    Brask::Ptr<Brask::Config> stored = Stored(GameSession::CS_ORIGINAL);
    EXPECT_EQ(StoredResults(stored.get()), "a1=9");
    EXPECT_EQ((*stored)["activeChallenge"].AsString(), "a1");
    EXPECT_GT((*stored)["timestamp"].AsLLInt(), 0);

    // A second catalogue knows only what the file tells it. The win on a1 opens a2 but not a3, and
    // the other group stays as it was.
    Brask::Ptr<Challenges> reread = Fixture(GameSession::CS_ORIGINAL);
    EXPECT_EQ(States(*reread, GameSession::CS_ORIGINAL),
              " a1:open/9 a2:open/-1 a3:locked/-1 | b1:open/-1 b2:locked/-1 b3:locked/-1");
    EXPECT_EQ(reread->GetActChall(GameSession::CS_ORIGINAL), "a1");
    EXPECT_FALSE(Stored(GameSession::CS_EXPANSION)) << "the other card sets keep their own files";
}

// A signed-in player's result is uploaded at once; without an account the
// profile stays on this device.
TEST_F(Catalogue, ANewResultUploadsTheProfileOfASignedInPlayer) {
    const struct {
        const char* name;
        bool signedIn;
    } rows[] = {{"signed in", true}, {"no account", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has a provider of its own, taken out of the game again at the end of the turn,
        // so an upload begun in the first row can't be mistaken for one in the second.
        Brask::Ptr<VURN::ProfilesCloudData> cloud(new VURN::ProfilesCloudData());
        game->AddDataProvider(cloud.get());
        profile->onlineAccount = row.signedIn ? new Brask::OnlineAccount() : nullptr;
        Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_ORIGINAL);
        catalogue->UpdateDataOnDisc("a1", 3);
        // Asked straight after the result is recorded, with no frame or wait between, so the
        // upload has to be started within UpdateDataOnDisc itself.
        EXPECT_EQ(cloud->IsUploading(), row.signedIn);
        game->EraseDataProvider(cloud.get());
    }
    profile->onlineAccount = nullptr;
}

TEST_F(Catalogue, ATieCountsAsAWin) {
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_EXPANSION);
    // A result of 0 is above the marker -1, so it is stored and opens b2. A check for results
    // greater than 0 would leave b2 locked.
    EXPECT_EQ(catalogue->UpdateDataOnDisc("b1", 0), -1);
    EXPECT_EQ(catalogue->UpdateDataOnDisc("b2", 3), -1);
    Brask::Ptr<Challenges> reread = Fixture(GameSession::CS_EXPANSION);
    EXPECT_EQ(States(*reread, GameSession::CS_EXPANSION),
              " a1:open/-1 a2:locked/-1 a3:locked/-1 | b1:open/0 b2:open/3 b3:open/-1");
    // 0 from b1 and 3 from b2 make 3; the four challenges still at -1 add nothing. The count below
    // is 2 because the tie is included.
    EXPECT_EQ(reread->GetTotalDomination(GameSession::CS_EXPANSION), 3);
    EXPECT_EQ(reread->GetCompletedChallengesCount(-1, GameSession::CS_EXPANSION), 2);
    EXPECT_TRUE(std::filesystem::exists(saves / "challenges_exp_state.v2"));
    EXPECT_FALSE(std::filesystem::exists(saves / "challenges_state.v2"));
}

TEST_F(Catalogue, ProgressFilesAreReadAsTheyAreWritten) {
    // Damaged entries are passed over one by one, while an unreadable file counts as a new
    // profile. In the first row a1 has no best result, so it stays at -1 and a2 locked, but b1
    // with 2 still opens b2. In the second row the first entry counts, 1, although the later 8 is
    // better.
    const struct {
        const char* name;
        const char* yaml;
        const char* states;
        const char* active;
    } rows[] = {
        {"entries without an identifier or a best result",
         "timestamp: 12\nactiveChallenge: a2\nlistOfResults:\n  - {bestResult: 5}\n  - {challengeID: a1}\n"
         "  - {challengeID: b1, bestResult: 2}\n",
         " a1:open/-1 a2:locked/-1 a3:locked/-1 | b1:open/2 b2:open/-1 b3:locked/-1", "a2"},
        {"the first of two entries of one challenge",
         "listOfResults:\n  - {challengeID: a1, bestResult: 1}\n  - {challengeID: a1, bestResult: 8}\n",
         " a1:open/1 a2:open/-1 a3:locked/-1 | b1:open/-1 b2:locked/-1 b3:locked/-1", ""},
        {"no mapping", "- just\n- a list\n",
         " a1:open/-1 a2:locked/-1 a3:locked/-1 | b1:open/-1 b2:locked/-1 b3:locked/-1", ""},
        {"not YAML at all", "{{{ :::\n",
         " a1:open/-1 a2:locked/-1 a3:locked/-1 | b1:open/-1 b2:locked/-1 b3:locked/-1", ""},
        {"an active challenge outside the save folder", "activeChallenge: \"../../other/saves/a1\"\n",
         " a1:open/-1 a2:locked/-1 a3:locked/-1 | b1:open/-1 b2:locked/-1 b3:locked/-1", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row overwrites the text file, and no row saves, so the catalogue always reads the
        // text just written.
        WriteState("challenges_mix_state", row.yaml);
        Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_MIX);
        EXPECT_EQ(States(*catalogue, GameSession::CS_MIX), row.states);
        EXPECT_EQ(catalogue->GetActChall(GameSession::CS_MIX), row.active);
    }
}

// The file holds gone, b1, a1 and the saved one holds a1, b1. Saving follows the order of the
// challenge list, so an identifier the list lacks is lost at the first save, and challenges not
// won get no entry.
TEST_F(Catalogue, SavingWritesTheWonChallengesOfTheListAndTheActiveOne) {
    WriteState("challenges_state", "timestamp: 3\nactiveChallenge: a1\nlistOfResults:\n"
                                   "  - {challengeID: gone, bestResult: 4}\n  - {challengeID: b1, bestResult: 6}\n"
                                   "  - {challengeID: a1, bestResult: 2}\n");
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_ORIGINAL);
    catalogue->SetActChall(GameSession::CS_ORIGINAL, "b2");
    ASSERT_TRUE(catalogue->SaveChallState(GameSession::CS_ORIGINAL));
    Brask::Ptr<Brask::Config> stored = Stored(GameSession::CS_ORIGINAL);
    ASSERT_TRUE(stored);
    EXPECT_EQ(StoredResults(stored.get()), "a1=2 b1=6") << "list order; unknown identifiers dropped";
    EXPECT_EQ((*stored)["activeChallenge"].AsString(), "b2");
    // One challenge is selected at a time: choosing b2 takes the mark from a1, which the file had
    // named as active.
    EXPECT_TRUE(catalogue->GetChallenge("b2", GameSession::CS_ORIGINAL)->selected);
    EXPECT_FALSE(catalogue->GetChallenge("a1", GameSession::CS_ORIGINAL)->selected);
    // The time stamp is the clock of the profiles' uploads.
    const int64_t stamp = Challenges::GetLastUpdateTime(GameSession::CS_ORIGINAL);
    // Five seconds are allowed for the time between the save and this check.
    EXPECT_GE(stamp, Challenges::Now() - 5);
    EXPECT_LE(stamp, Challenges::Now());
    // Replaces only the time in a file that exists. It never creates one, so a card set without
    // progress keeps the time 0, as the last checks show.
    EXPECT_TRUE(Challenges::SaveUpdateTime(77, GameSession::CS_ORIGINAL));
    EXPECT_EQ(Challenges::GetLastUpdateTime(GameSession::CS_ORIGINAL), 77);
    EXPECT_EQ(StoredResults(Stored(GameSession::CS_ORIGINAL).get()), "a1=2 b1=6") << "stamping keeps the results";
    EXPECT_FALSE(Challenges::SaveUpdateTime(77, GameSession::CS_MIX)) << "no file, nothing written";
    EXPECT_FALSE(Stored(GameSession::CS_MIX));
    EXPECT_EQ(Challenges::GetLastUpdateTime(GameSession::CS_MIX), 0);
}

// Runs with the process in another time zone, and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        // An unset TZ and an empty one mean different things to the C library, so the string alone
        // couldn't tell the destructor which to restore.
        hadOld = old != nullptr;
        // Copied, because the pointer from getenv may no longer be valid once setenv has changed
        // the variable.
        saved = old ? old : "";
        Use(zone);
    }
    // Also runs when a failed ASSERT leaves the test early, so later tests don't inherit the zone.
    ~TimeZone() {
        if (hadOld)
            Use(saved.c_str());
        else
            Use(nullptr);
    }

private:
    // The platform keeps its reading of the zone for a second.
    static void Use(const char* zone) {
        // The last argument, 1, overwrites a value already set; with 0 an existing TZ would win.
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        // localtime_r isn't required to look at TZ again by itself, so the change is announced
        // here.
        tzset();
        // Has to be longer than the second for which the old zone is kept. Setting and restoring
        // both wait, so one TimeZone costs a test over two seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    bool hadOld = false;
    std::string saved;
};

// Local seconds now, as the calendar of the zone reads them.
int64_t LocalSecondsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the offset east of UTC in seconds, summer time included. In Tokyo it is 32400,
    // so UTC second 0 gives 32400.
    return int64_t(now) + local.tm_gmtoff;
}

// Nine hours east of UTC every writer of the stamp uses local seconds, the
// clock the profile sync window uploads with: a UTC stamp would never equal
// a time the server holds, and every profile list would ask for a merge.
TEST_F(Catalogue, StampsAreLocalSecondsInAZoneAwayFromUTC) {
    // Needs a name: an unnamed temporary would put the old zone back at the end of this statement.
    TimeZone tokyo("Asia/Tokyo");
    // Without data for the zone the C library falls back to UTC. Local and UTC stamps would then
    // be equal, and the checks below would prove nothing.
    ASSERT_EQ(LocalSecondsNow() - int64_t(std::time(nullptr)), 9 * 3600) << "the zone is known here";
    Brask::Ptr<VURN::ProfilesCloudData> cloud(new VURN::ProfilesCloudData());
    const struct {
        const char* writer;
        std::function<void()> stamp;
    } writers[] = {
        {"an unstamped file before an upload", [&] { cloud->UpdateChallengesTime(GameSession::CS_ORIGINAL); }},
        {"a saved choice", [&] { ASSERT_TRUE(Fixture(GameSession::CS_ORIGINAL)->SaveChallState(GameSession::CS_ORIGINAL)); }},
        {"a merge of a download", [&] { cloud->MergeProfiles(profile->GetProfileDirectory(), "download/"); }},
        {"the clock itself", [&] { Challenges::SaveUpdateTime(Challenges::Now(), GameSession::CS_ORIGINAL); }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.writer);
        WriteState("challenges_state", "timestamp: 0\nactiveChallenge: a1\nlistOfResults:\n"
                                       "  - {challengeID: a1, bestResult: 2}\n");
        // The writer before left a binary file with a fresh stamp. If it stayed, a writer that
        // stamps nothing could pass on that time instead of starting from the 0 in the text file.
        std::filesystem::remove(saves / "challenges_state.v2");
        const int64_t before = LocalSecondsNow();
        writer.stamp();
        const int64_t stamp = Challenges::GetLastUpdateTime(GameSession::CS_ORIGINAL);
        // The game's clock and the C library's round their seconds apart:
        // one second either way.
        EXPECT_GE(stamp, before - 1);
        // Together with the time taken before the call this brackets the stamp. A UTC stamp would
        // be 32400 seconds too low and fail the lower bound.
        EXPECT_LE(stamp, LocalSecondsNow() + 1);
    }
}

TEST_F(Catalogue, AFailedWriteIsReported) {
    // A folder where the progress file should be.
    std::filesystem::create_directories(saves / "challenges_state.v2" / "blocked");
    // The subfolder keeps the blocking folder from being empty, so a plain remove or rename can't
    // clear it out of the way. Building the catalogue has to cope with the folder too; only the
    // save reports failure.
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_ORIGINAL);
    EXPECT_FALSE(catalogue->SaveChallState(GameSession::CS_ORIGINAL));
    EXPECT_TRUE(std::filesystem::is_directory(saves / "challenges_state.v2"));
}

TEST_F(Catalogue, MergingKeepsTheBetterResultOfEachChallenge) {
    // Only the folder is made. "bob" is never added to the profile store, as the merge is given
    // folder names and not profiles.
    const std::filesystem::path other = root / "ram" / "profiles" / "bob" / "saves";
    std::filesystem::create_directories(other);
    auto write = [](const std::filesystem::path& folder, const char* name, const std::string& yaml) {
        std::ofstream(folder / (std::string(name) + ".yaml")) << yaml;
    };
    // Base: both folders; expansion: only the other; mix: only the target.
    write(saves, "challenges_state",
          "timestamp: 10\nactiveChallenge: x\nlistOfResults:\n  - {challengeID: x, bestResult: 3}\n"
          "  - {challengeID: z, bestResult: -1}\n");
    // x is 3 here and 5 there, so 5 is kept; y exists only in this file and is taken over; w has
    // no best result and is dropped. The merged order x, y, z is that of neither file.
    write(other, "challenges_state",
          "timestamp: 99\nactiveChallenge: y\nlistOfResults:\n  - {challengeID: y, bestResult: 2}\n"
          "  - {challengeID: x, bestResult: 5}\n  - {challengeID: w}\n");
    write(other, "challenges_exp_state", "timestamp: 5\nactiveChallenge: e\nlistOfResults:\n"
                                         "  - {challengeID: e, bestResult: 1}\n");
    write(saves, "challenges_mix_state", "timestamp: 6\nactiveChallenge: m\nlistOfResults: []\n");
    // The first folder is the target and is written; the second is the source.
    Challenges::MergeChallengesFiles("profiles/ann/", "profiles/bob/");

    Brask::Ptr<Brask::Config> base = Stored(GameSession::CS_ORIGINAL);
    ASSERT_TRUE(base);
    // z lacks in the other file: it stays not won (-1), not a tie.
    EXPECT_EQ(StoredResults(base.get()), "x=5 y=2 z=-1");
    // The target keeps its own time and active challenge, although the other file carries the
    // later time, 99.
    EXPECT_EQ((*base)["timestamp"].AsLLInt(), 10);
    EXPECT_EQ((*base)["activeChallenge"].AsString(), "x");
    Brask::Ptr<Brask::Config> expansion = Stored(GameSession::CS_EXPANSION);
    ASSERT_TRUE(expansion) << "copied from the other folder";
    EXPECT_EQ(StoredResults(expansion.get()), "e=1");
    EXPECT_EQ((*expansion)["activeChallenge"].AsString(), "e");
    Brask::Ptr<Brask::Config> mix = Stored(GameSession::CS_MIX);
    ASSERT_TRUE(mix) << "the target's own file written again";
    EXPECT_EQ((*mix)["activeChallenge"].AsString(), "m");
    EXPECT_FALSE(std::filesystem::exists(other / "challenges_state.v2")) << "the other folder is only read";
}

TEST_F(Catalogue, ListEntriesThatCouldLeaveTheSaveFolderAreSkipped) {
    // Inside the raw string the two backslashes reach the YAML reader, whose double quotes turn
    // them into one, so the identifier tested is c:\inner.
    Brask::Ptr<Challenges> catalogue = Fixture(GameSession::CS_ORIGINAL, R"(groups:
  - id: "g"
    challenges:
      - {id: "ok"}
      - {id: "../up"}
      - {id: "sub/inner"}
      - {id: "c:\\inner"}
      - {id: ""}
      - {id: "fine_too"}
)");
    // Skipped entries leave no gap in the unlock order: fine_too directly follows ok and waits for
    // a win there.
    EXPECT_EQ(States(*catalogue, GameSession::CS_ORIGINAL), " ok:open/-1 fine_too:locked/-1");
    // A choice made in code is held to the same rule as one read from a file: the identifier is
    // refused and the active challenge stays empty.
    catalogue->SetActChall(GameSession::CS_ORIGINAL, "../ok");
    EXPECT_EQ(catalogue->GetActChall(GameSession::CS_ORIGINAL), "");
}

TEST_F(Catalogue, WinsFeedTheChallengeAchievements) {
    Brask::Ptr<VURN::Achievements> provider(new VURN::Achievements());
    std::string definitions;
    // One objective is enough here, so a single win completes these three, and further wins can't
    // raise them above 1.
    for (const char* name : {"challenge_white", "challenge_yellow", "challenge_red"})
        definitions += std::string("- {name: ") + name + ", objectivesCount: 1, category: challenges}\n";
    // The high target of 1000 keeps these from being completed, so their progress shows the plain
    // count or sum.
    for (const char* name : {"challenges_all_green", "challenges_all_orange", "challenges_all_purple",
                             "challenges_all_green_all", "challenge_all_types", "challenges_max_domination",
                             "challenges_total_domination", "challenges_total_domination_exp",
                             "challenges_total_domination_mix", "challenges_total_domination_all"})
        definitions += std::string("- {name: ") + name + ", objectivesCount: 1000, category: challenges}\n";
    ASSERT_TRUE(provider->LoadStructure(Yaml(definitions.c_str()).get()));
    game->AddDataProvider(provider.get());

    // Each card set: difficulties 1 to 6, and a second challenge of difficulty 1.
    const char* const lists[] = {"groups:\n  - id: g\n    challenges: [{id: a1, diff: 1}, {id: a2, diff: 2}, "
                                 "{id: a3, diff: 3}, {id: a4, diff: 4}, {id: a5, diff: 5}, {id: a6, diff: 6}, "
                                 "{id: aa, diff: 1}]\n"};
    // The groups are set without ActualizeChallenges and before any progress file exists, so
    // UpdateAchievements has to fetch the results from the files itself.
    Brask::Ptr<Challenges> catalogue(new Challenges());
    for (int cardSet : {int(GameSession::CS_ORIGINAL), int(GameSession::CS_EXPANSION), int(GameSession::CS_MIX)}) {
        // Loaded anew in each turn, so that every card set has Challenge objects of its own to
        // hold its results.
        Challenges::Groups groups;
        Challenges::LoadStructFromConfig(Yaml(lists[0]).get(), groups);
        catalogue->SetChallsByCardSet(cardSet, groups);
    }
    // Base: two wins of difficulty 1 and one of 3; the expansion: every
    // difficulty; the mix: difficulty 6 only.
    WriteState("challenges_state", "listOfResults: [{challengeID: a1, bestResult: 4}, {challengeID: aa, "
                                   "bestResult: 0}, {challengeID: a3, bestResult: 9}]\n");
    WriteState("challenges_exp_state", "listOfResults: [{challengeID: a1, bestResult: 1}, {challengeID: a2, "
                                       "bestResult: 1}, {challengeID: a3, bestResult: 1}, {challengeID: a4, "
                                       "bestResult: 1}, {challengeID: a5, bestResult: 1}, {challengeID: a6, "
                                       "bestResult: 2}]\n");
    WriteState("challenges_mix_state", "listOfResults: [{challengeID: a6, bestResult: 5}]\n");
    catalogue->UpdateAchievements();

    // Green covers difficulties 1 and 2: a1 and aa in the base set make 2, and a1 and a2 of the
    // expansion bring the count over all sets to 4. Orange gets its 1 from a3. The types are
    // distinct difficulties per card set: the base has three wins but only difficulties 1 and 3,
    // so 2, then 6 and 1 from the others.
    const struct {
        const char* name;
        int progress;
    } rows[] = {
        {"challenge_white", 1},          {"challenge_yellow", 1},
        {"challenge_red", 1},            {"challenges_all_green", 2},
        {"challenges_all_orange", 1},    {"challenges_all_purple", 0},
        {"challenges_all_green_all", 4}, {"challenge_all_types", 2 + 6 + 1},
        {"challenges_total_domination", 13}, {"challenges_total_domination_exp", 7},
        {"challenges_total_domination_mix", 5}, {"challenges_total_domination_all", 25},
    };
    // The totals add up the best results: 4 + 0 + 9 = 13 for the base, five times 1 and one 2 = 7
    // for the expansion, 5 for the mix, 25 together.
    for (const auto& row : rows)
        EXPECT_EQ(provider->GetAchievement(row.name)->GetProgress(), row.progress) << row.name;
    // The highest single result of the three sets, a3 in the base with 9, is kept as a best value
    // and not as a sum.
    EXPECT_EQ(provider->GetAchievement("challenges_max_domination")->GetBestProgress(), 9);

    // Progress only grows: fewer wins later lower nothing.
    WriteState("challenges_exp_state", "listOfResults: []\n");
    // Counted afresh, the emptied expansion would leave 2 + 0 + 1 = 3 types; the 9 reached before
    // must stand.
    catalogue->UpdateAchievements();
    EXPECT_EQ(provider->GetAchievement("challenge_all_types")->GetProgress(), 9);
    // The provider belongs to this test while the game lives on until TearDown, so it is taken out
    // before it goes.
    game->EraseDataProvider(provider.get());
}

} // namespace
