// A linked profile's challenge progress and achievements follow the account
// from one computer to another: two computers (each its own drive and
// connection) signed in to one account on the test server.
#include "BraskFile.h"
#include "BraskZip.h"
#include "CloudComputer.h"
#include "VURNChallenges.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <unistd.h>

using CloudOnline::Computer;

namespace {

namespace fs = std::filesystem;

int CloudUserId() { return TestServerClient::UniqueUserId(); }

// Every test gets its own account, its own temporary folder and a freshly started file system, so
// neither server entries nor saved files carry over from one test to the next.
class CloudLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        ASSERT_TRUE(server.ok) << server.error;
        // The test server's root certificate must be known before the first connection, or the
        // secure connections to it would be refused.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters
        // in place.
        char pattern[] = "/tmp/vurn-cloud-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        user = TestServerClient::UniqueUser("cloud");
        userId = CloudUserId();
        // This token is dropped, as SignIn asks for one of its own for each connection.
        TestServerClient::Control("{\"command\":\"issue_token\",\"user\":" + TestServerClient::Quoted(user) + "}");
        // Both computers are signed in to the same account at once, so the account must be allowed
        // several connections before the first of them connects.
        TestServerClient::Reply several = TestServerClient::Control(
            "{\"command\":\"several_connections\",\"user\":" + TestServerClient::Quoted(user) + ",\"allowed\":true}");
        ASSERT_EQ(200, several.status) << several.body;
    }
    // The computers go while the file system is still up. After that currentGame may point at a
    // destroyed computer, so it is reset before anything else can use it.
    void TearDown() override {
        computers.clear();
        Brask::currentGame = nullptr;
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // The returned reference stays valid when more computers are added, because the vector holds
    // pointers and not the objects. Constructing a computer also makes it the running game, so a
    // helper working on an earlier one has to call Act first.
    Computer& NewComputer(const char* name, const char* profile, bool linked) {
        computers.push_back(new Computer(root / name, profile));
        Computer& computer = *computers.back();
        computer.GetActiveProfile()->linked = linked;
        return computer;
    }
    // One won challenge of the base set, stamped with `time`.
    static void WinChallenge(Computer& computer, int64_t time) {
        computer.Act();
        Brask::Ptr<Brask::Config> state = Brask::Config::LoadFromYamlString(Brask::String(
            "{timestamp: 0, activeChallenge: c1, listOfResults: [{challengeID: c1, bestResult: 2}]}"));
        ASSERT_TRUE(Brask::ConfigLoader::Save(state.get(), VURN::Challenges::GetStateFileName(0).c_str(), "yaml"));
        ASSERT_TRUE(VURN::Challenges::SaveUpdateTime(time, 0));
    }
    // Gives -1 for a missing state file, a file without results and an unknown challenge alike, so
    // a real result of 2 cannot be confused with any of them.
    static int BestResult(Computer& computer, const char* id) {
        computer.Act();
        Brask::Ptr<Brask::Config> state =
            Brask::ConfigLoader::Load(VURN::Challenges::GetStateFileName(0).c_str(), "yaml", Brask::Config::COMPRESSION_NONE);
        if (!state || !state->HasSeq("listOfResults"))
            return -1;
        for (const Brask::Ptr<Brask::Config>& entry : state->AsMapping()["listOfResults"].AsSeq())
            if (entry->IsMap() && entry->AsMapping().GetValueAsString("challengeID", "") == id)
                return entry->AsMapping().GetValueAsInt("bestResult", -1);
        return -1;
    }
    // The names inside an uploaded archive.
    static std::vector<std::string> ArchiveEntries(Computer& computer, const Brask::String& archive) {
        computer.Act();
        const fs::path folder = computer.folder / "unpacked";
        EXPECT_TRUE(Brask::Unzip::Unpack(archive.c_str(), (unsigned long)archive.getLength(), "ram://unpacked/"));
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                names.push_back(fs::relative(entry.path(), folder).string());
        fs::remove_all(folder);
        return names;
    }

    fs::path root;
    std::string user;
    int userId = 0;
    std::vector<Brask::Ptr<Computer>> computers;
};

} // namespace

TEST_F(CloudLoopback, ChallengeProgressFollowsTheAccountToASecondComputer) {
    Computer& one = NewComputer("one", "Ann", false);
    WinChallenge(one, 5000);
    ASSERT_TRUE(one.SignIn(user, userId));
    // Reading on for a while gives an unwanted request time to show up before its absence is
    // checked.
    one.Drain();
    EXPECT_EQ(0u, one.Sent(QOR::AskProfilesList::CLASS_NAME)) << "an unlinked profile keeps to itself";

    // Linking: the server holds no entry, so the progress goes up.
    one.GetActiveProfile()->linked = true;
    one.cloud->JustLinked();
    one.achievements->EnableSync();
    // Knowing the server's entry is not enough: the upload must also have finished, since the
    // second computer is to find the complete archive when it signs in.
    ASSERT_TRUE(one.PollUntil([&] { return one.cloud->IsProfileOnServer(user.c_str()) && !one.cloud->IsUploading(); }));
    ASSERT_EQ(1u, one.uploads.size());
    EXPECT_EQ(user, one.uploads[0].name.c_str()) << "filed under the login";
    EXPECT_EQ(5000, one.uploads[0].time) << "the card set's update time";
    EXPECT_EQ((std::vector<std::string>{"saves/challenges_state.yaml"}), ArchiveEntries(one, one.uploads[0].file));

    // Another computer, its challenges untouched: one merge download, then one upload with the merge time.
    Computer& two = NewComputer("two", "Bob", true);
    ASSERT_TRUE(two.SignIn(user, userId));
    // The upload follows the merge, so waiting for the merge event alone could end before it is
    // sent. All three conditions together mark the end of the exchange.
    ASSERT_TRUE(two.PollUntil([&] {
        return two.heard.Count("ProfilesMergeCompletedEvent") == 1 && two.uploads.size() == 1 && !two.cloud->IsUploading();
    }));
    EXPECT_EQ(1u, two.Sent(QOR::AskDownloadProfileMsg::CLASS_NAME));
    EXPECT_EQ(2, BestResult(two, "c1")) << "the win came over";
    two.Act();
    // The merge stamps a new time, later than the 5000 it received, and the upload has to carry
    // that same time. Only then do server and drive agree at the next sign-in, which the last part
    // of this test depends on.
    const int64_t mergeTime = VURN::Challenges::GetLastUpdateTime(0);
    EXPECT_GT(mergeTime, 5000);
    EXPECT_EQ(mergeTime, two.uploads[0].time);
    // This makes the first computer the running game; SignOut and SignIn below switch back to the
    // second.
    EXPECT_EQ(2, BestResult(one, "c1")) << "the first computer's progress is its own";

    // Signing in again with the server's time equal to the local one: nothing moves.
    two.SignOut();
    ASSERT_TRUE(two.SignIn(user, userId));
    ASSERT_TRUE(two.PollUntil([&] { return two.cloud->IsListKnown(); }));
    two.Drain();
    // The counts run over both connections, as signing in does not clear them, so still 1 means
    // that the second sign-in added nothing.
    EXPECT_EQ(1u, two.Sent(QOR::AskDownloadProfileMsg::CLASS_NAME));
    EXPECT_EQ(1u, two.uploads.size());
}

TEST_F(CloudLoopback, AchievementsGoBothWaysBetweenTheAccountsComputers) {
    Computer& one = NewComputer("one", "Ann", true);
    Computer& two = NewComputer("two", "Bob", true);
    ASSERT_TRUE(one.SignIn(user, userId));
    ASSERT_TRUE(one.PollUntil([&] { return one.heard.Count("AchievsUpdateEvent") == 1; }));
    // Signing in sets the message id counter, which all computers share, to the server's last
    // received id plus one. The first computer is therefore given time to finish its
    // synchronisation before the second connects.
    ASSERT_TRUE(two.SignIn(user, userId));
    ASSERT_TRUE(two.PollUntil([&] { return two.heard.Count("AchievsUpdateEvent") == 1; }));

    // A change on one computer is acknowledged there and pushed to the other, which sends nothing back.
    one.Act();
    one.achievements->GetAchievement("first_win")->AchieveObjective();
    // Acknowledgements are handled only while this computer polls. In the same way, the push
    // reaches the second computer only once that one polls below.
    ASSERT_TRUE(one.PollUntil([&] { return one.achievements->GetUnacknowledgedCount() == 0; }));
    EXPECT_GE(one.achievements->GetLastSync(), one.achievements->GetAchievement("first_win")->GetLastChange())
        << "acknowledged: not sent again";
    ASSERT_TRUE(two.PollUntil([&] { return !two.achievements->completed.empty(); }));
    EXPECT_EQ((std::vector<std::string>{"first_win"}), two.achievements->completed) << "the popup of a pushed completion";
    two.Drain();
    EXPECT_EQ(0u, two.Sent(QOR::AchievementProgressMsg::CLASS_NAME));

    // Progress made while the second computer is away reaches it with the next synchronisation.
    two.SignOut();
    one.Act();
    // Three of five objectives: progress that has to travel without completing the achievement.
    one.achievements->GetAchievement("n_pacts")->AchieveObjectives(3);
    ASSERT_TRUE(one.PollUntil([&] { return one.achievements->GetUnacknowledgedCount() == 0; }));
    const size_t syncsBefore = two.syncUploads.size();
    ASSERT_TRUE(two.SignIn(user, userId));
    // The listener outlives the connection, so the first sign-in's event is still counted and the
    // new synchronisation brings the count to 2.
    ASSERT_TRUE(two.PollUntil([&] { return two.heard.Count("AchievsUpdateEvent") == 2; }));
    EXPECT_EQ(3, two.achievements->GetAchievement("n_pacts")->GetProgress());
    ASSERT_EQ(syncsBefore + 1, two.syncUploads.size());
    // Only the achievement changed by the merge is sent; first_win, already known to both sides,
    // is not in the list.
    EXPECT_EQ((std::vector<std::string>{"n_pacts"}), two.syncUploads.back()) << "merged, then sent back";
}
