// Achievements kept in step with the server for a linked profile: the
// request on sign-in, the merge of the server's answer and the upload of
// what changed here, progress pushed by the server, and acknowledgements
// that never let lastSync pass a change the server has not taken.
#include "BraskConfigLoader.h"
#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "CloudTestGame.h"
#include "QORAchievements.h"
#include "QORGameSocialServices.h"
#include "QORIGameSocialService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

using namespace QOR;
using CloudTest::CloudGame;

namespace {

// Two achievements need five objectives, so a test can tell partial progress from completion.
// first_win is completed by a single step, and secret is invisible, for the overwrite upload that
// has to include it all the same.
const char* const kSyncDefinitions = R"(
- name: n_pacts
  points: 10
  objectivesCount: 5
- name: n_wars
  points: 10
  objectivesCount: 5
- name: first_win
  points: 5
  objectivesCount: 1
- name: secret
  points: 1
  objectivesCount: 3
  invisible: true
)";

// The real Achievements with two hooks replaced: the connection is a switch the test sets, and
// each completion is noted by name in the order it happens.
class SyncedAchievements : public Achievements {
public:
    bool IsConnectedToServer() const override { return connected; }
    void OnAchievementCompleted(Achievement* achievement) override { completed.push_back(achievement->GetName().c_str()); }
    // Starts online. A test clears it to make a change that is stamped but not sent, and sets it
    // again before the next change.
    bool connected = true;
    std::vector<std::string> completed;
};

// Notes the class name of each event in order of arrival. SetUp() registers the address of a
// fixture member, so the log has to live as long as the provider may still report to it.
class UpdateLog : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        names.push_back(event->GetQORClassName());
    }
    std::vector<std::string> names;
};

// A moment later, so that two changes get different stamps.
void Tick() { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }

class AchievementsSync : public ::testing::Test {
protected:
    void SetUp() override {
        drive.Mount("achievements-sync");
        game = new CloudGame();
        store = new Profiles();
        game->SetProfiles(store);
        Brask::Ptr<Profile> eva(new Profile());
        eva->name = "Eva";
        eva->linked = true;
        // The second argument makes Eva the active profile. Her linked flag is set before that,
        // and sign-in decides by the active profile's flag whether to synchronise.
        ASSERT_EQ(Profiles::RESULT_OK, store->AddProfile(eva.get(), true));
        Brask::Ptr<Brask::Config> definitions = Brask::Config::LoadFromYamlString(kSyncDefinitions);
        ASSERT_TRUE(Brask::ConfigLoader::Save(definitions.get(), "ram://defs/achi", ""));
        achievements = new SyncedAchievements();
        achievements->SetDefinitionsPath("ram://defs/achi");
        // Reset() followed by UpdateProgressFromFile() is the pair the tests repeat to drop what
        // is in memory and read the progress file again.
        achievements->Reset();
        achievements->UpdateProgressFromFile("");
        game->AddDataProvider(achievements.get());
        achievements->RegisterListener(&updates);
        account = Brask::OnlineAccount::CreateEmpty();
        account->login = "eva";
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
    }
    // The references go in reverse order of creation and before the drive is unmounted, so
    // whatever the objects do on release still finds their files.
    void TearDown() override {
        achievements = nullptr;
        store = nullptr;
        game = nullptr;
        drive.Unmount();
    }
    // Dereferences without a check, so the name has to be one of those in kSyncDefinitions.
    Achievement& Get(const char* name) { return *achievements->GetAchievement(name); }
    // The briefs of the last upload, by name.
    std::vector<std::string> LastUpload() {
        std::vector<CloudTest::Sent> uploads = game->Of(SynchronizeAchievementsMsg::CLASS_NAME);
        // An empty result would otherwise be ambiguous: it can mean an upload without briefs or no
        // upload at all. This check fails the test in the second case. It is an EXPECT because
        // ASSERT cannot be used in a function that returns a value, hence the separate return
        // before back() is reached.
        EXPECT_FALSE(uploads.empty());
        std::vector<std::string> names;
        if (uploads.empty())
            return names;
        SynchronizeAchievementsMsg upload;
        upload.Init(uploads.back().tree.get());
        for (const AchievementBrief& brief : upload.list)
            names.push_back(brief.name.c_str());
        return names;
    }
    // Fills the message through Init(), as from a received tree, so a key left out of the YAML
    // takes the message's default. "{list: []}" therefore also covers an answer that does not
    // mention overwrite.
    SynchronizeAchievementsMsg Answer(const char* yaml) {
        SynchronizeAchievementsMsg answer;
        answer.Init(Brask::Config::LoadFromYamlString(Brask::String(yaml)).get());
        return answer;
    }

    QORTest::TempRamDrive drive;
    Brask::Ptr<CloudGame> game;
    Brask::Ptr<Profiles> store;
    Brask::Ptr<SyncedAchievements> achievements;
    Brask::Ptr<Brask::OnlineAccount> account;
    UpdateLog updates;
};

} // namespace

TEST_F(AchievementsSync, ALinkedSignInAsksForTheChangesSinceLastSync) {
    achievements->SetLastSync(1000);
    // 1000 is saved, dropped by the reset and read again, so the value checked below comes from
    // the file and not from memory.
    ASSERT_TRUE(achievements->SaveToFile());
    achievements->Reset();
    achievements->UpdateProgressFromFile("");
    ASSERT_EQ(1000, achievements->GetLastSync()) << "kept in the progress file";

    achievements->ChangeOnlineAccount(account);
    std::vector<CloudTest::Sent> requests = game->Of(RequestChangedAchievements::CLASS_NAME);
    ASSERT_EQ(1u, requests.size());
    // The fallback of -1 tells a missing key from a wrong time.
    EXPECT_EQ(1000, requests[0].tree->AsMapping().GetValueAsLLInt("lastSynchro", -1));
    EXPECT_TRUE(achievements->IsSyncEnabled());

    // The same account signs in again and just the profile's flag differs. The request count stays
    // at 1, so the second sign-in asked for nothing.
    store->GetActiveProfile()->linked = false;
    achievements->ChangeOnlineAccount(account);
    EXPECT_FALSE(achievements->IsSyncEnabled()) << "an unlinked profile does not sync";
    EXPECT_EQ(1u, game->Of(RequestChangedAchievements::CLASS_NAME).size());
}

TEST_F(AchievementsSync, TheServersStateIsMergedAndSentBackWithWhatChangedHere) {
    achievements->ChangeOnlineAccount(account);
    // Set after the sign-in and to a small fixed number, so the stamp of a merged change can be
    // foretold: 1000 + 1 = 1001.
    achievements->SetLastSync(1000);
    // Taken before the answer is processed. Processing moves lastSync from 1000 to the current
    // time, which cannot be earlier than this.
    const int64_t before = (int64_t)Brask::Utils::GetTimeSinceEpochMS();
    // "gone" has no definition and is passed over. n_pacts goes from 0 to 3 and is stamped 1001,
    // just past the lastSync of 1000, so it counts as changed since then and is the one name in
    // the upload that follows.
    achievements->ProcessSynchronizeAchievementsMsg(
        Answer("{list: [{name: n_pacts, progress: 3, bestProgress: 3}, {name: gone, progress: 9}], overwrite: false}"));
    EXPECT_EQ(3, Get("n_pacts").GetProgress());
    EXPECT_EQ(1001, Get("n_pacts").GetLastChange()) << "lastSync + 1";
    EXPECT_EQ((std::vector<std::string>{"n_pacts"}), LastUpload());
    EXPECT_GE(achievements->GetLastSync(), before);
    EXPECT_EQ("AchievsUpdateEvent", updates.names.back());
    EXPECT_TRUE(game->Of(AchievementProgressMsg::CLASS_NAME).empty()) << "a merge is not echoed one by one";

    // Overwrite: every achievement with progress goes up, invisible ones too, once.
    Get("secret").SetProgress(1);
    // n_pacts has 3 and secret has 1, so both go up. n_wars and first_win stand at 0 and are left
    // out.
    achievements->ProcessSynchronizeAchievementsMsg(Answer("{list: [], overwrite: true}"));
    EXPECT_EQ((std::vector<std::string>{"n_pacts", "secret"}), LastUpload());
    // The upload before this one named two achievements, so an empty list also proves that a new
    // message was sent: an answer is met with an upload even when there is nothing to report.
    achievements->ProcessSynchronizeAchievementsMsg(Answer("{list: []}"));
    EXPECT_TRUE(LastUpload().empty()) << "nothing changed since";
}

TEST_F(AchievementsSync, UploadedBestIsTheLargerOfProgressAndBestAttempt) {
    achievements->ChangeOnlineAccount(account);
    achievements->SetLastSync(1000);
    // The two briefs cover both directions. n_pacts has progress 4 over a best of 1 and is sent as
    // 4 and 4; n_wars has progress 1 under a best of 3 and is sent as 1 and 3.
    achievements->ProcessSynchronizeAchievementsMsg(
        Answer("{list: [{name: n_pacts, progress: 4, bestProgress: 1}, {name: n_wars, progress: 1, bestProgress: 3}]}"));
    std::vector<CloudTest::Sent> uploads = game->Of(SynchronizeAchievementsMsg::CLASS_NAME);
    ASSERT_FALSE(uploads.empty());
    SynchronizeAchievementsMsg upload;
    upload.Init(uploads.back().tree.get());
    // Keyed by name, so the check does not depend on the order of the briefs.
    std::map<std::string, std::pair<int, int>> sent;
    for (const AchievementBrief& brief : upload.list)
        sent[brief.name.c_str()] = {brief.progress, brief.bestProgress};
    EXPECT_EQ((std::map<std::string, std::pair<int, int>>{{"n_pacts", {4, 4}}, {"n_wars", {1, 3}}}), sent);
}

TEST_F(AchievementsSync, ProgressPushedByTheServerIsShownAndNotSentBack) {
    achievements->ChangeOnlineAccount(account);
    AchievementProgressMsg pushed;
    // first_win has one objective, so a progress of 1 completes it. The completion hook has to run
    // for a pushed change just as for one made here.
    pushed.Init(Brask::Config::LoadFromYamlString(Brask::String("{name: first_win, progress: 1, bestProgress: 1}")).get());
    achievements->ProcessAchievementProgressMsg(pushed);
    EXPECT_TRUE(Get("first_win").IsCompleted());
    EXPECT_EQ((std::vector<std::string>{"first_win"}), achievements->completed);
    EXPECT_TRUE(game->Of(AchievementProgressMsg::CLASS_NAME).empty());
    // An upload picks what is stamped later than lastSync. With the stamp at or below it, the
    // pushed progress is not returned to the server.
    EXPECT_LE(Get("first_win").GetLastChange(), achievements->GetLastSync()) << "not sent with the next synchronisation";
}

TEST_F(AchievementsSync, APushIsSavedAlsoWhenItChangesNoAchievement) {
    achievements->ChangeOnlineAccount(account);
    // Neither push alters an achievement: the first names one without a definition, the second
    // repeats the 0 that n_wars already has. lastSync still moves, and has to reach the file.
    for (const char* brief : {"{name: unknown, progress: 1}", "{name: n_wars, progress: 0}"}) {
        SCOPED_TRACE(brief);
        // Gives each pass its own lastSync. Without the pause the second pass could match the
        // value the first one had saved, and a missing save would go unnoticed.
        Tick();
        AchievementProgressMsg pushed;
        pushed.Init(Brask::Config::LoadFromYamlString(Brask::String(brief)).get());
        achievements->ProcessAchievementProgressMsg(pushed);
        // A second object with the same definitions reads the file from scratch, so it sees what
        // was saved and nothing held in memory.
        Brask::Ptr<SyncedAchievements> reread(new SyncedAchievements());
        reread->SetDefinitionsPath("ram://defs/achi");
        reread->Reset();
        reread->UpdateProgressFromFile("");
        // Rules out a match of two zeros, which would pass the next check without any lastSync
        // having been stored.
        EXPECT_GT(achievements->GetLastSync(), 0);
        EXPECT_EQ(achievements->GetLastSync(), reread->GetLastSync()) << "the file keeps the moved lastSync";
    }
}

TEST_F(AchievementsSync, AnAcknowledgementNeverMovesLastSyncPastAChangeTheServerHasNot) {
    achievements->ChangeOnlineAccount(account);
    achievements->ProcessSynchronizeAchievementsMsg(Answer("{list: []}"));
    // The baseline: an empty answer has just moved lastSync to the present, with nothing left to
    // send.
    const int64_t synced = achievements->GetLastSync();
    // Puts the offline change clearly after the baseline. The pause further down likewise puts the
    // online change after the offline one.
    Tick();
    achievements->connected = false;
    Get("n_wars").AchieveObjective();
    const int64_t offlineChange = Get("n_wars").GetLastChange();
    EXPECT_TRUE(game->Of(AchievementProgressMsg::CLASS_NAME).empty()) << "nothing is sent offline";
    Tick();
    achievements->connected = true;
    // Sent at once as a message of its own. The earlier n_wars change is not sent along with it
    // and stays pending.
    Get("n_pacts").AchieveObjective();
    std::vector<CloudTest::Sent> sent = game->Of(AchievementProgressMsg::CLASS_NAME);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("n_pacts", std::string(sent[0].tree->AsMapping().GetValueAsString("name", "").c_str()));

    // CloudGame numbers messages upwards from 1 and has sent just a few, so 999 belongs to none of
    // them.
    achievements->OnAckMessage(999);
    EXPECT_EQ(synced, achievements->GetLastSync()) << "an unknown id changes nothing";
    achievements->OnAckMessage(sent[0].id);
    EXPECT_EQ(0u, achievements->GetUnacknowledgedCount());
    // The acknowledged n_pacts change is later than the offline one. Were lastSync moved up to it,
    // n_wars would count as already synchronised and its change would never be uploaded.
    EXPECT_LT(achievements->GetLastSync(), offlineChange);
    EXPECT_GE(achievements->GetLastSync(), synced) << "never back";

    achievements->ProcessSynchronizeAchievementsMsg(Answer("{list: []}"));
    // n_pacts is missing from this upload although it changed after n_wars, since the server has
    // already acknowledged it.
    EXPECT_EQ((std::vector<std::string>{"n_wars"}), LastUpload()) << "the offline change goes up now";

    // With nothing else pending, an acknowledgement moves lastSync to the acknowledged change.
    Tick();
    Get("n_pacts").AchieveObjective();
    // back() is the message just sent for n_pacts; the earlier one was acknowledged above.
    achievements->OnAckMessage(game->Of(AchievementProgressMsg::CLASS_NAME).back().id);
    EXPECT_EQ(Get("n_pacts").GetLastChange(), achievements->GetLastSync());
}

namespace {

// A platform service that keeps the progress of "n_pacts" it was handed.
class ProgressReceiver : public IGameSocialService {
public:
    // Keeps a plain pointer to the caller's vector and does not own it, so that vector has to
    // outlive every call to SynchronizeAchievements().
    explicit ProgressReceiver(std::vector<int>* handed) : handed(handed) {}
    bool IsAvailable() const override { return true; }
    void SignIn() override {}
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap& achievements) override {
        auto found = achievements.find("n_pacts");
        // -1 stands for an entry that is missing or null. A stored progress of 0 remains
        // distinguishable from it.
        handed->push_back(found != achievements.end() && found->second ? found->second->GetProgress() : -1);
    }
    void ShowAchievementsGui() const override {}
    void ShowLeaderboardGui(const char*) const override {}
    void ShowAllLeaderboardsGui() const override {}
    void ReportAchievement(Achievement*, int) override {}
    void ReportScore(const char*, int) override {}
    std::vector<int>* handed;
};

} // namespace

// A profile change starts the achievements afresh, loads the new profile's
// own progress, hands it to the platform's services and turns
// synchronisation on only for a linked profile; the reset alone loads
// nothing.
TEST_F(AchievementsSync, AProfileChangeLoadsThatProfilesProgressAndHandsItToThePlatform) {
    std::vector<int> handed;
    game->GetGameSocialServices().AddService(new ProgressReceiver(&handed));
    Brask::Ptr<Profile> max(new Profile());
    max->name = "Max";
    // Stored but not made active, so the files written for Max below are not loaded until the
    // switch.
    ASSERT_EQ(Profiles::RESULT_OK, store->AddProfile(max.get(), false));
    Get("n_pacts").SetProgress(4);
    // Writes 4 straight into Max's folder while Eva is still the active profile. The reset after
    // it clears the 4 from memory, so it cannot pass for Eva's progress.
    ASSERT_TRUE(achievements->SaveProgressToFile(max->GetProfileDirectory() + "achSave/achievements"));
    achievements->Reset();
    Get("n_pacts").SetProgress(2); // Eva's, saved into her folder

    ASSERT_EQ(Profiles::RESULT_OK, store->SetActiveProfile("Max"));
    // Memory held Eva's 2 before the switch, so the 4 can only come from Max's file.
    EXPECT_EQ(4, Get("n_pacts").GetProgress());
    EXPECT_EQ(std::vector<int>{4}, handed);
    EXPECT_FALSE(achievements->IsSyncEnabled()) << "Max is not linked";

    ASSERT_EQ(Profiles::RESULT_OK, store->SetActiveProfile("Eva"));
    EXPECT_EQ(2, Get("n_pacts").GetProgress());
    EXPECT_EQ((std::vector<int>{4, 2}), handed);
    // No account signs in during this test. Switching to a linked profile is enough to turn
    // synchronisation on.
    EXPECT_TRUE(achievements->IsSyncEnabled()) << "Eva is linked";

    game->ResetAchievements();
    EXPECT_EQ(0, Get("n_pacts").GetProgress()) << "the reset loads no progress";
    EXPECT_FALSE(achievements->IsSyncEnabled());
    // Still the two hand-overs of the two switches: the reset passes nothing to the platform.
    EXPECT_EQ(2u, handed.size());
}
