// The social-services hub: which adapters it keeps, the automatic sign-in
// rule of its two marker files, and calls passed on to every adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BraskConsoleLog.h"
#include "QORGameSocialServices.h"
#include "QORGamesServiceAdapter.h"
#include "QORGameStateLogger.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace {

// An adapter that records what it is asked, under one of two class names.
class FakeService : public QOR::IGameSocialService {
public:
    static const char* const STORE;
    static const char* const CENTRE;

    // The name pointer is kept as it is, not copied, because the class is identified by its
    // address. Pass STORE or CENTRE.
    FakeService(const char* name, bool available, std::vector<std::string>* log)
        : name(name), available(available), log(log) {}
    // The log entry makes deletion by the hub visible, so the log must outlive the hub that owns
    // the adapter.
    ~FakeService() override { log->push_back(std::string("deleted ") + name); }

    // Compares addresses, not characters: equal text stored elsewhere does not match. Other names
    // go to the base class.
    bool Is(const char* className) const override { return className == name || IGameSocialService::Is(className); }
    const char* GetQORClassName() const override { return name; }
    bool IsAvailable() const override { return available; }
    void SignIn() override { log->push_back(std::string("sign in ") + name); }
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap&) override {}
    void ShowAchievementsGui() const override { log->push_back(std::string("achievements ") + name); }
    void ShowLeaderboardGui(const char* board) const override {
        log->push_back(std::string("board ") + board + " " + name);
    }
    void ShowAllLeaderboardsGui() const override {}
    void ReportAchievement(QOR::Achievement*, int) override {}
    void ReportScore(const char* board, int score) override {
        log->push_back(std::string("score ") + board + " " + std::to_string(score) + " " + name);
    }

private:
    const char* name;
    bool available;
    std::vector<std::string>* log;
};

const char* const FakeService::STORE = "Store";
const char* const FakeService::CENTRE = "Centre";

class SocialServices : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/qor-social-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", root.c_str()), S3E_RESULT_SUCCESS);
    }
    void TearDown() override {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // tear-down.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Looks at the disk directly rather than through s3eFile, so it confirms that the marker
    // really reached the mapped directory.
    bool Marker(const char* name) const { return std::filesystem::exists(root / name); }

    std::filesystem::path root;
    // Being a fixture member, the log outlives the hubs in the test bodies, whose adapters still
    // write to it when they are deleted.
    std::vector<std::string> log;
};

TEST_F(SocialServices, KeepsOneAvailableAdapterPerClassAndDeletesTheRest) {
    {
        QOR::GameSocialServices hub;
        // Null is accepted and adds nothing.
        hub.AddService(nullptr);
        // The hub owns an adapter from this call on, even one it rejects: the second Store goes as
        // a duplicate and Centre as unavailable, both at once.
        hub.AddService(new FakeService(FakeService::STORE, true, &log));
        hub.AddService(new FakeService(FakeService::STORE, true, &log));
        hub.AddService(new FakeService(FakeService::CENTRE, false, &log));
        EXPECT_EQ((std::vector<std::string>{"deleted Store", "deleted Centre"}), log);
        EXPECT_EQ(1u, hub.GetServicesCount());
        ASSERT_NE(nullptr, hub.GetService(FakeService::STORE));
        // The string holds a copy of the text at another address, so the lookup by it finds
        // nothing.
        const std::string sameText = FakeService::STORE;
        EXPECT_EQ(nullptr, hub.GetService(sameText.c_str())) << "found by the constant, not by its text";
        log.clear();
    }
    EXPECT_EQ((std::vector<std::string>{"deleted Store"}), log) << "the hub deletes what it keeps";
}

TEST_F(SocialServices, SignsInAtTheFirstStartAndLaterOnlyWhileSignedIn) {
    QOR::GameSocialServices hub;
    hub.AddService(new FakeService(FakeService::STORE, true, &log));
    QOR::IGameSocialService* store = hub.GetService(FakeService::STORE);
    // The steps share one hub and one directory, so their order matters: each starts from the
    // markers that the step before it left.
    struct Step {
        const char* what;
        std::function<void()> action;
        int signIns; // adapter sign-ins so far
        bool firstMarker, signedInMarker;
    } steps[] = {
        {"first start", [&] { hub.SignIn(); }, 1, true, false},
        {"later start, never signed in", [&] { hub.SignIn(); }, 1, true, false},
        {"the platform reports a sign-in", [&] { store->signInNotification(); }, 1, true, true},
        {"later start, signed in", [&] { hub.SignIn(); }, 2, true, true},
        {"the platform reports a sign-out", [&] { store->signOutNotification(); }, 2, true, false},
        {"later start, signed out", [&] { hub.SignIn(); }, 2, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        EXPECT_EQ(step.signIns, (int)std::count(log.begin(), log.end(), "sign in Store"));
        EXPECT_EQ(step.firstMarker, Marker("gssfrst.check"));
        EXPECT_EQ(step.signedInMarker, Marker("gss.check"));
    }
}

TEST_F(SocialServices, PassesCallsToEveryAdapterOrToTheNamedOne) {
    QOR::GameSocialServices hub;
    hub.AddService(new FakeService(FakeService::STORE, true, &log));
    hub.AddService(new FakeService(FakeService::CENTRE, true, &log));
    hub.ReportScore("wins", 3);
    hub.ShowLeaderboardGui(FakeService::CENTRE, "wins");
    hub.ShowAchievementsGui("Unknown");
    // Two entries come from the score, one from the leaderboard of Centre and none from the
    // unknown name.
    EXPECT_EQ(3u, log.size());
    // Counting the lines leaves the order in which the hub calls its adapters open.
    EXPECT_EQ(1, (int)std::count(log.begin(), log.end(), "score wins 3 Store"));
    EXPECT_EQ(1, (int)std::count(log.begin(), log.end(), "score wins 3 Centre"));
    EXPECT_EQ("board wins Centre", log.back());
}

// The phone's games service is made from the configuration's mapping text;
// this system has no such service, so the hub keeps neither variant.
TEST_F(SocialServices, TheGamesServiceTakesTheMappingTextAndIsNotKeptWhereItIsMissing) {
    QOR::GameSocialServices hub;
    QOR::GamesServiceAdapter* made = new QOR::GamesServiceAdapter(Brask::String("gpgs_mapping.yaml"));
    // These checks have to come before AddService, which deletes an adapter that is not available;
    // the pointer must not be used after that.
    EXPECT_TRUE(made->Is(QOR::GamesServiceAdapter::CLASS_NAME));
    EXPECT_FALSE(made->IsAvailable());
    EXPECT_EQ(0u, made->GetPendingCount()) << "the mapping is never loaded";
    hub.AddService(made);
    hub.AddService(new QOR::GamesServiceAdapter2());
    EXPECT_EQ(0u, hub.GetServicesCount());
    EXPECT_EQ(nullptr, hub.GetService(QOR::GamesServiceAdapter::CLASS_NAME));
    EXPECT_EQ(nullptr, hub.GetService(QOR::GamesServiceAdapter2::CLASS_NAME));
}

// Global because the sink is a plain function, with no parameter through which a test could pass
// its own list.
std::vector<std::string> gHookLogLines;
void KeepHookLogLine(bool, const Brask::String& category, const Brask::String& text) {
    gHookLogLines.push_back(std::string(category.c_str()) + ": " + text.c_str());
}

// The achievement hook of the game-state log records nothing, whatever the value.
TEST(GameStateLoggerHook, AnAchievementIsTakenAndNothingIsRecorded) {
    // The sink is shared by the whole process, so the earlier one is kept and put back before the
    // check, and later tests log as before.
    const Brask::ConsoleLog::Sink previous = Brask::ConsoleLog::GetSink();
    Brask::ConsoleLog::SetSink(&KeepHookLogLine);
    for (int32_t value : {-1, 0, 1, 100})
        QOR::GameStateLogger::LogAchievement("first_win", value);
    Brask::ConsoleLog::SetSink(previous);
    EXPECT_TRUE(gHookLogLines.empty());
}

} // namespace
