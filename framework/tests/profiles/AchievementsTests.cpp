// Achievements kept on this machine: definitions read from a definitions
// file, progress rules, and the profile's progress file (round trip, one
// write per batch of changes, clamping of stored counts, the YAML form).
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "BraskConfigLoader.h"
#include "TempRamDrive.h"
#include "QORAchievements.h"

using Brask::Ptr;

namespace {

namespace fs = std::filesystem;

// The tests hard-code figures taken from these four records: points of 10 + 20 + 5 + 1 = 36,
// n_wars in second place, two records in "feats", one invisible, and one ("plain") without a
// count. A record added or moved here changes those expectations.
const char* const kDefinitions = R"(
- name: first_win
  preDesc: first_win_desc
  postDesc: first_win_done
  points: 10
  objectivesCount: 1
  category: history
- name: n_wars
  preDesc: n_wars_desc
  postDesc: n_wars_done
  points: 20
  objectivesCount: 5
  category: feats
  preImage: war_pre.png
  postImage: war_post.png
  hidden: true
  repeatable: true
  showProgressAfterAchieved: true
- name: feat_tactics
  points: 5
  objectivesCount: 3
  category: feats
  invisible: true
- name: plain
  points: 1
)";

// The provider puts its files in an "achsave" folder below this one, so on the host they are found
// under root/ram/profiles/anna/achsave.
const char* const kFolder = "profiles/anna/";

// Records what the achievements tell their provider, in order, and counts
// the writes of the progress file.
class RecordingAchievements : public QOR::Achievements {
public:
    // This override records and stops there, while the two below also pass the call on to the base
    // class.
    void OnAchievementCompleted(QOR::Achievement* achievement) override {
        told.push_back("completed " + std::string(achievement->GetName().c_str()));
    }
    void ReportAchievement(QOR::Achievement* achievement, int increase) override {
        // The line is recorded before the base class runs, so the list shows the order in which
        // the calls arrive.
        told.push_back("changed " + std::string(achievement->GetName().c_str()) + " " + std::to_string(increase));
        QOR::Achievements::ReportAchievement(achievement, increase);
    }
    bool SaveProgressToFile(const Brask::String& path) override {
        // Calls are counted, not successes: the counter rises before the base class tries to
        // write.
        ++saves;
        return QOR::Achievements::SaveProgressToFile(path);
    }
    std::vector<std::string> told;
    int saves = 0;
};

// Collects the names carried by achievement events in the order they arrive. A name heard twice is
// kept twice, which the batch test relies on.
class Heard : public Brask::DataListener {
public:
    void ProcessDataEvent(const Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        // The class name check has to come first, because the static_cast below it does no
        // checking of its own and other kinds of event may be sent to the same listener.
        if (event->Is(QOR::AchievEvent_ClassName))
            names.push_back(static_cast<const QOR::AchievEvent*>(event.get())->GetAchievement()->GetName().c_str());
    }
    std::vector<std::string> names;
};

// Gives each test its own mounted drive, with the definitions saved on it and a provider that has
// read them. Progress lives in files on that drive, so a test can replace the provider and see
// what was really stored.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        drive.Mount("qor-achievements");
        root = drive.root;
        Ptr<Brask::Config> definitions = Brask::Config::LoadFromYamlString(kDefinitions);
        ASSERT_TRUE(definitions);
        ASSERT_TRUE(Brask::ConfigLoader::Save(definitions.get(), "ram://defs/achi", ""));
        provider = Fresh();
    }
    void TearDown() override {
        // The provider is let go while its drive is still mounted, the reverse of the order in
        // SetUp.
        provider = nullptr;
        drive.Unmount();
    }
    // A provider with the fixture definitions and the progress of kFolder.
    Ptr<RecordingAchievements> Fresh() {
        Ptr<RecordingAchievements> fresh(new RecordingAchievements());
        fresh->SetDefinitionsPath("ram://defs/achi");
        // Reset builds the achievements from the definitions and puts progress back to 0, so it
        // has to run after the path is set and before the progress file is read. The other way
        // round the progress just read would be lost.
        fresh->Reset();
        fresh->UpdateProgressFromFile(kFolder);
        return fresh;
    }
    // The same for a profile with no progress file yet.
    Ptr<RecordingAchievements> FreshProfile() {
        std::error_code ignored;
        // Removes the folders of all profiles but leaves the definitions, which are under
        // ram/defs. With the error code overload a file system error does not throw, and a folder
        // that is not there yet is no error.
        fs::remove_all(root / "ram" / "profiles", ignored);
        return Fresh();
    }
    // The reference belongs to the provider held at the time of the call. After provider is
    // replaced, fetch the achievement again.
    QOR::Achievement& Get(const char* name) {
        QOR::Achievement* achievement = provider->GetAchievement(name);
        EXPECT_NE(achievement, nullptr) << name;
        return *achievement;
    }
    void WriteRamFile(const std::string& relative, const std::string& text) {
        fs::create_directories((root / "ram" / relative).parent_path());
        // The stream is a temporary, so the file is closed and complete when the statement ends.
        // Text from an earlier call is overwritten, not appended to.
        std::ofstream(root / "ram" / relative) << text;
    }
    bool RamFileExists(const std::string& relative) const { return fs::exists(root / "ram" / relative); }

    QORTest::TempRamDrive drive;
    fs::path root;
    Ptr<RecordingAchievements> provider;
};

TEST_F(AchievementsTest, DefinitionsGiveEveryFieldAndTheirDefaults) {
    ASSERT_EQ(provider->GetAllAchievements().size(), 4u);
    EXPECT_EQ(provider->GetTotalPoints(), 36);
    QOR::Achievement& wars = Get("n_wars");
    // Order is the place in the definitions file counted from 1, so the second record has 2.
    EXPECT_EQ(wars.GetOrder(), 2);
    EXPECT_EQ(wars.GetPreDesc(), "n_wars_desc");
    EXPECT_EQ(wars.GetPostDesc(), "n_wars_done");
    EXPECT_EQ(wars.GetPoints(), 20);
    EXPECT_EQ(wars.GetObjectivesCount(), 5);
    EXPECT_EQ(wars.GetCategory(), "feats");
    EXPECT_EQ(wars.GetCurrentImage(), "war_pre.png");
    // Hidden and visible are separate properties: n_wars is hidden and still counts as visible,
    // while feat_tactics is invisible because of its own key.
    EXPECT_TRUE(wars.IsHidden());
    EXPECT_TRUE(wars.IsRepeatable());
    EXPECT_TRUE(wars.ShowsProgressAfterAchieved());
    EXPECT_TRUE(wars.IsVisible());
    EXPECT_FALSE(Get("feat_tactics").IsVisible());

    QOR::Achievement& win = Get("first_win");
    // No image is named for first_win, so it shows the default for an achievement still open.
    // "plain" below is completed and gets the other default.
    EXPECT_EQ(win.GetCurrentImage(), "pach.png");
    EXPECT_FALSE(win.IsHidden());
    // Without a count an achievement answers completed at once.
    QOR::Achievement& plain = Get("plain");
    EXPECT_EQ(plain.GetObjectivesCount(), 0);
    EXPECT_TRUE(plain.IsCompleted());
    EXPECT_EQ(plain.GetCurrentImage(), "ach.png");
    // A count of 0 gives the full 100 percent instead of a division by zero.
    EXPECT_FLOAT_EQ(plain.GetProgressAsFloat(), 100.0f);

    // The category list includes the invisible feat_tactics, whereas the visible list below leaves
    // it out: 4 - 1 = 3.
    ASSERT_EQ(provider->GetAchievements("feats").size(), 2u);
    EXPECT_EQ(provider->GetVisibleAchievementsList().size(), 3u);
    // Hiding "feats" takes n_wars out as well, so first_win and plain remain.
    provider->HideCategory("feats");
    EXPECT_EQ(provider->GetVisibleAchievementsList().size(), 2u);
    EXPECT_EQ(provider->GetCompletedAchievementsList().size(), 1u); // "plain"
}

TEST_F(AchievementsTest, ProgressOnlyRisesAndCompletionIsToldBeforeTheChange) {
    struct Row {
        const char* what;
        int start;     // SetProgress before the step (0: none)
        int value;     // the SetProgress of the step
        int progress;  // expected afterwards
        bool completed;
        std::vector<std::string> told; // by the step alone
    };
    // n_wars needs 5 objectives. From 3 to 4 the reported increase is 1; from 3 to 5 it is 2, and
    // the completion is told ahead of it. A value that is not higher reports nothing.
    const std::vector<Row> rows = {
        {"lower value", 3, 2, 3, false, {}},
        {"same value", 3, 3, 3, false, {}},
        {"rise", 3, 4, 4, false, {"changed n_wars 1"}},
        {"completion", 3, 5, 5, true, {"completed n_wars", "changed n_wars 2"}},
    };
    for (const Row& row : rows) {
        // Each row needs an empty profile. Otherwise the progress saved by the row before would be
        // loaded, and since progress does not go down, the start value of 3 could not be set again
        // after a 4.
        provider = FreshProfile();
        QOR::Achievement& wars = Get("n_wars");
        wars.SetProgress(row.start);
        // Drops what the start value reported, so that the comparison sees the tested step alone.
        provider->told.clear();
        wars.SetProgress(row.value);
        EXPECT_EQ(wars.GetProgress(), row.progress) << row.what;
        EXPECT_EQ(wars.IsCompleted(), row.completed) << row.what;
        EXPECT_EQ(wars.GetAchievedAt() > 0, row.completed) << row.what;
        EXPECT_EQ(provider->told, row.told) << row.what;
        // n_wars is defined as hidden, but the start value has already revealed it, even in the
        // rows where the step itself changes nothing.
        EXPECT_FALSE(wars.IsHidden()) << row.what;
    }
    // A completed achievement no longer moves.
    QOR::Achievement& wars = Get("n_wars");
    // The provider is still the one from the last row, where n_wars reached 5. The completion row
    // therefore has to stay last in the table.
    provider->told.clear();
    wars.SetProgress(9);
    wars.ResetProgress();
    EXPECT_EQ(wars.GetProgress(), 5);
    EXPECT_TRUE(provider->told.empty());
}

// A reset goes through the game session as any change of progress does: a
// replay of a saved game swallows it as often as the log recorded one.
TEST_F(AchievementsTest, AResetEmptiesTheObjectivesAndIsCountedByTheSessionLikeAnyChange) {
    QOR::Achievement& wars = Get("n_wars");
    ASSERT_TRUE(wars.IsHidden());
    wars.ResetProgress();
    EXPECT_FALSE(wars.IsHidden()) << "recorded as progress 0";

    wars.AchieveObjective(Brask::String("ROME"));
    wars.SetProgress(3);
    // One recorded call is left to swallow, so the next change uses it up (1 to 0) instead of
    // altering the progress.
    provider->SetLoadedAchievementCalls(1);
    wars.ResetProgress();
    EXPECT_EQ(wars.GetProgress(), 3) << "counted in the first run of the game";
    EXPECT_EQ(provider->GetLoadedAchievementCalls(), 0);
    // The named objectives are emptied even by the swallowed reset; just the progress number waits
    // for the second one.
    EXPECT_FALSE(wars.HasObjective("ROME"));
    provider->told.clear();
    // With no recorded calls left, this reset does take the progress from 3 to 0.
    wars.ResetProgress();
    EXPECT_EQ(wars.GetProgress(), 0);
    EXPECT_EQ(wars.GetBestCompletedObjectivesCount(), 3) << "the best attempt stays";
    EXPECT_TRUE(provider->told.empty()) << "a lower value reports nothing";
}

TEST_F(AchievementsTest, AttemptsRaiseTheBestAndOnlyCompleteAtTheCount) {
    QOR::Achievement& wars = Get("n_wars");
    // Attempts of 2, 4 and 3 leave the best at 4, which is 80 percent of 5. The 3 is below the
    // best and reports nothing, hence two reports for three calls, both with an increase of 0
    // because the progress itself has not moved.
    wars.SetObjectivesAttempt(2);
    wars.SetObjectivesAttempt(4);
    wars.SetObjectivesAttempt(3);
    EXPECT_EQ(wars.GetBestCompletedObjectivesCount(), 4);
    EXPECT_EQ(wars.GetProgress(), 0);
    EXPECT_FLOAT_EQ(wars.GetBestProgressAsFloat(), 80.0f);
    EXPECT_EQ(provider->told, (std::vector<std::string>{"changed n_wars 0", "changed n_wars 0"}));
    // An attempt that reaches the count of 5 completes the achievement, and from then on its text
    // is the postDesc.
    wars.SetObjectivesAttempt(5);
    EXPECT_TRUE(wars.IsCompleted());
    EXPECT_EQ(wars.GetCurrentText(), "n_wars_done");

    // Named objectives count once each.
    QOR::Achievement& tactics = Get("feat_tactics");
    tactics.AchieveObjective(Brask::String("PHALANX"));
    tactics.AchieveObjective(Brask::String("PHALANX"));
    // With a count of 0 the name is remembered but adds nothing. PHALANX counted once, so the
    // progress stays at 1.
    tactics.AchieveObjectives(Brask::String("KNIGHTS"), 0);
    EXPECT_EQ(tactics.GetProgress(), 1);
    EXPECT_TRUE(tactics.HasObjective("KNIGHTS"));
}

TEST_F(AchievementsTest, MergeAndUpdateTakeTheLargerProgress) {
    struct Row {
        const char* what;
        bool update; // Update (reports) or Merge (silent)
        int progress;
        int bestProgress;
        int expectedProgress;
        int expectedBest;
        bool completed;
        std::vector<std::string> told;
    };
    // Each row starts from progress 3. Merge is silent even when it completes the achievement.
    // Update reports a rise in progress, but in "update lower" the best goes from 3 to 4 without a
    // report.
    const std::vector<Row> rows = {
        {"merge lower", false, 1, 1, 3, 3, false, {}},
        {"merge higher", false, 4, 4, 4, 4, false, {}},
        {"merge to the count", false, 5, 5, 5, 5, true, {}},
        {"update lower", true, 1, 4, 3, 4, false, {}},
        {"update higher", true, 4, 4, 4, 4, false, {"changed n_wars 1"}},
        {"update to the count", true, 5, 5, 5, 5, true, {"completed n_wars", "changed n_wars 2"}},
    };
    for (const Row& row : rows) {
        provider = FreshProfile();
        QOR::Achievement& wars = Get("n_wars");
        wars.SetProgress(3);
        provider->told.clear();
        // After the name come progress, best, named objectives and custom data, then the times
        // achievedAt, lastChange and claimedAt in that order.
        QOR::AchievementBrief brief("n_wars", row.progress, row.bestProgress, {}, nullptr, 0, 0, 0);
        if (row.update)
            wars.Update(brief, 77);
        else
            wars.Merge(brief, 77);
        EXPECT_EQ(wars.GetProgress(), row.expectedProgress) << row.what;
        EXPECT_EQ(wars.GetBestProgress(), row.expectedBest) << row.what;
        EXPECT_EQ(wars.IsCompleted(), row.completed) << row.what;
        // The time passed in becomes the last change even where the other copy was lower and no
        // progress was gained.
        EXPECT_EQ(wars.GetLastChange(), 77) << row.what;
        EXPECT_EQ(provider->told, row.told) << row.what;
    }
    // The other copy's named objectives are added; Update counts each new one.
    QOR::Achievement& tactics = Get("feat_tactics");
    tactics.AchieveObjective(Brask::String("A"));
    // Merge adds B to the names, but the progress is the larger of 1 and 1 and stays at 1.
    tactics.Merge(QOR::AchievementBrief("feat_tactics", 1, 1, {"A", "B"}, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(tactics.GetObjectives(), (std::set<Brask::String>{"A", "B"}));
    EXPECT_EQ(tactics.GetProgress(), 1);
    // B is known already and C is new, so Update counts one: 1 + 1 = 2.
    tactics.Update(QOR::AchievementBrief("feat_tactics", 1, 1, {"B", "C"}, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(tactics.GetProgress(), 2);
    // A brief for another achievement changes nothing.
    QOR::Achievement& win = Get("first_win");
    win.Merge(QOR::AchievementBrief("n_wars", 1, 1, {}, nullptr, 0, 0, 0), 5);
    EXPECT_EQ(win.GetProgress(), 0);
}

TEST_F(AchievementsTest, BriefRoundTripsThroughItsConfigForm) {
    Ptr<Brask::ConfigMapping> custom(new Brask::ConfigMapping());
    custom->Set("seen", 3);
    // The three times are all different, so two fields swapped while saving or loading would show
    // up below.
    QOR::AchievementBrief sent("n_wars", 2, 4, {"a", "b"}, Ptr<Brask::Config>(custom.get()), 30, 10, 20);
    Ptr<Brask::ConfigMapping> mapping(new Brask::ConfigMapping());
    sent.SaveToConfig(mapping);
    QOR::AchievementBrief read;
    read.LoadFromConfig(mapping);
    EXPECT_EQ(read.name, "n_wars");
    EXPECT_EQ(read.progress, 2);
    EXPECT_EQ(read.bestProgress, 4);
    EXPECT_EQ(read.params, (std::set<Brask::String>{"a", "b"}));
    EXPECT_EQ(read.lastChange, 10);
    EXPECT_EQ(read.claimedAt, 20);
    EXPECT_EQ(read.achievedAt, 30);
    ASSERT_TRUE(read.customData && read.customData->IsMap());
    EXPECT_EQ(read.customData->AsMapping().GetValueAsInt("seen", 0), 3);

    // Without "bestProgress" the best is the progress read.
    Ptr<Brask::Config> bare = Brask::Config::LoadFromYamlString("progress: 3");
    // The same brief is read into again on purpose. It still holds the name "n_wars", so the empty
    // name expected next shows that a missing key clears the old value.
    read.LoadFromConfig(Ptr<Brask::ConfigMapping>(&bare->AsMapping()));
    EXPECT_EQ(read.name, "");
    EXPECT_EQ(read.bestProgress, 3);
}

TEST_F(AchievementsTest, ProgressFileRoundTripsEveryAchievement) {
    // The attempt of 4 and the progress of 2 differ, so the file must carry the best separately
    // from the progress.
    Get("n_wars").SetObjectivesAttempt(4);
    Get("n_wars").SetProgress(2);
    Get("feat_tactics").AchieveObjective(Brask::String("PHALANX"));
    Get("first_win").AchieveObjective();
    Get("first_win").SetNew(false);
    // No test code asked for a save: the changes above wrote the file by themselves.
    EXPECT_TRUE(RamFileExists("profiles/anna/achsave/achievements.v2"));

    Ptr<RecordingAchievements> reloaded = Fresh();
    for (const Ptr<QOR::Achievement>& saved : provider->GetAllAchievements()) {
        const QOR::Achievement* loaded = reloaded->GetAchievement(saved->GetName().c_str());
        ASSERT_NE(loaded, nullptr);
        const char* name = saved->GetName().c_str();
        EXPECT_EQ(loaded->GetProgress(), saved->GetProgress()) << name;
        EXPECT_EQ(loaded->GetBestProgress(), saved->GetBestProgress()) << name;
        EXPECT_EQ(loaded->GetObjectives(), saved->GetObjectives()) << name;
        EXPECT_EQ(loaded->IsNew(), saved->IsNew()) << name;
        EXPECT_EQ(loaded->GetAchievedAt(), saved->GetAchievedAt()) << name;
        EXPECT_EQ(loaded->GetLastChange(), saved->GetLastChange()) << name;
        EXPECT_EQ(loaded->IsHidden(), saved->IsHidden()) << name;
    }
    // The loop would also pass if both providers had lost the same value, so two results are
    // checked against fixed expectations.
    EXPECT_EQ(reloaded->GetAchievement("n_wars")->GetBestProgress(), 4);
    EXPECT_TRUE(reloaded->GetAchievement("first_win")->IsCompleted());
    // Loading progress must not write the file back.
    EXPECT_EQ(reloaded->saves, 0);
}

TEST_F(AchievementsTest, ABatchOfChangesWritesTheFileOnce) {
    Heard heard;
    provider->RegisterListener(&heard);
    // These calls just collect changes; ApplyStoredProgresses applies them together and then saves
    // once.
    provider->StoreAchievementObjectives("n_wars", 2);
    provider->StoreAchievementObjectives("feat_tactics", "PHALANX", 1);
    provider->StoreAchievementObjectives("first_win", 1);
    provider->ApplyStoredProgresses();
    EXPECT_EQ(provider->saves, 1);
    // The events follow the names in alphabetical order, not the order of the calls. n_wars, the
    // one defined as hidden, is heard twice.
    EXPECT_EQ(heard.names, (std::vector<std::string>{"feat_tactics", "first_win", "n_wars", "n_wars"}));

    // Three more completed with their new marks ("plain" is completed from
    // the start); clearing the marks is one write.
    Get("n_wars").SetProgress(5);
    Get("feat_tactics").SetProgress(3);
    EXPECT_EQ(provider->GetNewCount(), 4);
    provider->saves = 0;
    provider->ClearNewMarks();
    EXPECT_EQ(provider->GetNewCount(), 0);
    EXPECT_EQ(provider->saves, 1);
    // With no marks left to clear, the second call does not write.
    provider->ClearNewMarks();
    EXPECT_EQ(provider->saves, 1);
    EXPECT_EQ(Fresh()->GetNewCount(), 0);
}

TEST_F(AchievementsTest, CountsReadFromTheFileRaiseTheProgressAndTakeTheBestAsStored) {
    struct Row {
        const char* entry;
        int progress;
        int best;
        float bestEver; // the larger of progress and the stored best
    };
    // Either key sets the progress. Nothing caps it at the count of 5, so 99 stays 99, while -4
    // cannot lower the initial 0. The stored best is taken as it stands, even -2, and the best
    // ever is then the larger of the two: max(0, -2) = 0.
    const std::vector<Row> rows = {
        {"{objectivesAchieved: 99, bestprogress: 40}", 99, 40, 99.0f},
        {"{progress: 7}", 7, 0, 7.0f},
        {"{progress: -4, bestprogress: -2}", 0, -2, 0.0f},
        {"{objectivesAchieved: 3, bestprogress: 4}", 3, 4, 4.0f},
        {"{objectivesAchieved: 4, bestprogress: 2}", 4, 2, 4.0f},
    };
    // The float comparison below would also accept a converted integer, so the return type is
    // pinned here.
    static_assert(std::is_same_v<decltype(std::declval<QOR::Achievement>().GetBestProgress()), float>);
    for (const Row& row : rows) {
        // This YAML file is read just because no achievements.v2 exists; a row that caused a
        // binary save would hide the rows after it.
        WriteRamFile("profiles/anna/achsave/achievements.save", std::string("n_wars: ") + row.entry + "\n");
        provider = Fresh();
        EXPECT_EQ(Get("n_wars").GetProgress(), row.progress) << row.entry;
        EXPECT_EQ(Get("n_wars").GetBestCompletedObjectivesCount(), row.best) << row.entry;
        EXPECT_FLOAT_EQ(Get("n_wars").GetBestProgress(), row.bestEver) << row.entry;
    }
}

TEST_F(AchievementsTest, TheYamlFormIsReadOnlyWithoutTheBinaryOne) {
    // "version" and "synchronization" sit beside the achievements at the top level, and "unknown"
    // matches no definition. None of them may stop feat_tactics from being read.
    WriteRamFile("profiles/anna/achsave/achievements.save",
                 "version: 3\nsynchronization: 1234\nunknown: {progress: 1}\n"
                 "feat_tactics: {objectivesAchieved: 2, params: [A, B], new: false, lastChange: 9}\n");
    provider = Fresh();
    EXPECT_EQ(provider->GetLastSync(), 1234);
    EXPECT_EQ(Get("feat_tactics").GetProgress(), 2);
    EXPECT_EQ(Get("feat_tactics").GetObjectives(), (std::set<Brask::String>{"A", "B"}));
    EXPECT_FALSE(Get("feat_tactics").IsNew());
    EXPECT_EQ(Get("feat_tactics").GetLastChange(), 9);

    // Once written, the binary file wins over the YAML one.
    Get("feat_tactics").SetProgress(3);
    // The YAML file still says 2, so a 3 can come from the binary file alone.
    EXPECT_EQ(Fresh()->GetAchievement("feat_tactics")->GetProgress(), 3);
}

TEST_F(AchievementsTest, BadFilesLeaveTheProgressAlone) {
    struct Row {
        const char* file;
        const char* text;
    };
    // The rows break the reading at three depths: bytes that are no binary configuration, a tree
    // that is not a mapping, and entries or values of the wrong type inside a valid mapping.
    const std::vector<Row> rows = {
        {"profiles/anna/achsave/achievements.v2", "not a binary configuration"},
        {"profiles/anna/achsave/achievements.save", "- a list\n- not a mapping\n"},
        {"profiles/anna/achsave/achievements.save", "n_wars: [1, 2]\nfirst_win: {progress: [x]}\n"},
    };
    for (const Row& row : rows) {
        // Called for its clearing of the folder; the provider it returns is dropped. The one under
        // test is made after the bad file is in place.
        FreshProfile();
        WriteRamFile(row.file, row.text);
        provider = Fresh();
        EXPECT_EQ(Get("n_wars").GetProgress(), 0) << row.text;
        EXPECT_EQ(Get("first_win").GetProgress(), 0) << row.text;
    }
    // A definitions file that does not read keeps the achievements held.
    provider->SetDefinitionsPath("ram://missing/achi");
    Get("n_wars").SetProgress(2);
    // The missing definitions leave the four achievements in place, but their progress is still
    // reset from 2 to 0.
    provider->Reset();
    EXPECT_EQ(provider->GetAllAchievements().size(), 4u);
    EXPECT_EQ(Get("n_wars").GetProgress(), 0);
}

} // namespace
