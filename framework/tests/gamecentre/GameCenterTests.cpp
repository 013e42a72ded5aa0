// The game-centre adapter over a scripted bridge: sign-in and its answer,
// one report at a time (also when a call fails at once), synchronisation
// against the game centre's list, identifiers with a group prefix and the
// conversion table, scores; and the desktop's own bridge, which has no game
// centre, so that no adapter stays registered.
#include "QORGameCenter.h"
#include "QORGameSocialServices.h"
#include "QORGamesServiceAdapter.h"
#include "QORSteam.h"
#include "QORTestGame.h"
#include "TempRamDrive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using QOR::Achievement;
using QOR::GameCenter;

namespace {

// What the scripted game centre was asked and how it answers.
struct Script {
    // Flipping this only changes what the bridge would answer if asked. The adapter hears of it
    // when a test also runs authCallback.
    bool signedIn = false;
    int reportFailsAtOnce = 0; // the next n report calls answer 1
    bool loadFails = false;
    std::vector<std::string> calls;
    // The script stores the callbacks instead of running them, so the test decides when an answer
    // arrives and can look at the adapter while a request is still open. They are null until the
    // matching call was made.
    s3eIOSGameCenterAuthenticationCallbackFn authCallback = nullptr;
    void* authUserData = nullptr;
    s3eIOSGameCenterErrorCallbackFn reportCallback = nullptr;
    s3eIOSGameCenterLoadAchievementsCallbackFn loadCallback = nullptr;
    s3eIOSGameCenterLoadScoresCallbackFn scoresCallback = nullptr;
};
// The scripted functions below are plain functions without an object, so what they share has to
// live here. SetUp replaces it whole, so no log or callback of an earlier test survives.
Script script;

class ShownAchievement : public Achievement {
public:
    // In visible(visible) the outer name is the member and the inner one the parameter.
    ShownAchievement(const char* name, int count, bool visible) : Achievement(name, count), visible(visible) {}
    bool IsVisible() const override { return visible; }
    bool visible;
};

s3eBool ScriptAvailable() { return S3E_TRUE; }
s3eResult ScriptAuthenticate(s3eIOSGameCenterAuthenticationCallbackFn fn, void* userData, s3eBool) {
    script.calls.push_back("authenticate");
    script.authCallback = fn;
    script.authUserData = userData;
    return S3E_RESULT_SUCCESS;
}
int32 ScriptGetInt(s3eIOSGameCenterPlayerProperty property) {
    if (property == S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_AUTHENTICATED)
        return script.signedIn ? 1 : 0;
    // The condition groups as (signedIn && underage) ? 1 : -1. A signed-in player is therefore
    // underage, and anything else asked here gives -1.
    return script.signedIn && property == S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_UNDERAGE ? 1 : -1;
}
// The answers are string literals, so the pointers stay valid however long the caller holds them.
const char* ScriptGetString(s3eIOSGameCenterPlayerProperty property) {
    if (!script.signedIn)
        return "";
    return property == S3E_IOSGAMECENTER_PLAYER_ID ? "G:42" : property == S3E_IOSGAMECENTER_PLAYER_ALIAS ? "Ann" : "";
}
s3eResult ScriptInvite(s3eIOSGameCenterInviteCallbackFn) { return S3E_RESULT_SUCCESS; }
s3eResult ScriptShowAchievements() {
    script.calls.push_back("show achievements");
    return S3E_RESULT_SUCCESS;
}
s3eResult ScriptShowLeaderboard(const char* name, int32 scope) {
    // The quotes keep an empty name visible in the log. A null name must not get this far, because
    // building a std::string from a null pointer is undefined.
    script.calls.push_back("show leaderboard '" + std::string(name) + "' " + std::to_string(scope));
    return S3E_RESULT_SUCCESS;
}
s3eResult ScriptReportScore(int64 score, const char* name, s3eIOSGameCenterErrorCallbackFn) {
    script.calls.push_back("score " + std::string(name) + " " + std::to_string(score));
    return S3E_RESULT_SUCCESS;
}
s3eIOSGameCenterLeaderboard* ScriptCreateLeaderboard(const char**, int32) {
    // Just the address matters: it is a handle that is not null, and no scripted function looks
    // behind it.
    static int board;
    return reinterpret_cast<s3eIOSGameCenterLeaderboard*>(&board);
}
s3eResult ScriptLeaderboardSet(s3eIOSGameCenterLeaderboard*, int32, const char* text) {
    script.calls.push_back("query " + std::string(text));
    return S3E_RESULT_SUCCESS;
}
s3eResult ScriptLoadScores(s3eIOSGameCenterLeaderboard*, s3eIOSGameCenterLoadScoresCallbackFn fn) {
    script.scoresCallback = fn;
    return S3E_RESULT_SUCCESS;
}
void ScriptRelease(s3eIOSGameCenterLeaderboard*) {}
s3eResult ScriptLoadAchievements(s3eIOSGameCenterLoadAchievementsCallbackFn fn) {
    script.calls.push_back("load");
    script.loadCallback = fn;
    return script.loadFails ? S3E_RESULT_ERROR : S3E_RESULT_SUCCESS;
}
// The call is logged before its result is chosen, so a report that fails at once still appears in
// the log. With reportFailsAtOnce at 1 the first call answers with an error and brings the counter
// to 0, and the second succeeds.
s3eResult ScriptReport(const char* id, int32 percent, s3eIOSGameCenterErrorCallbackFn fn) {
    script.calls.push_back("report " + std::string(id) + " " + std::to_string(percent));
    script.reportCallback = fn;
    if (script.reportFailsAtOnce > 0) {
        --script.reportFailsAtOnce;
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}

// The functions are matched to the bridge's entries by position, not by name, so a change in the
// order of Bridge's members has to be repeated here.
const GameCenter::Bridge kScriptedBridge = {
    ScriptAvailable,       ScriptAuthenticate,       ScriptGetInt,     ScriptGetString,   ScriptInvite,
    ScriptShowAchievements, ScriptShowLeaderboard,   ScriptReportScore, ScriptCreateLeaderboard,
    ScriptLeaderboardSet,  ScriptLoadScores,         ScriptRelease,    ScriptLoadAchievements, ScriptReport};

class GameCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        script = Script();
        drive.Mount("qor-gamecentre");
        game = new QORTest::TestGame();
        config = new Brask::ConfigMapping();
        // The game gets a second Ptr to the object that config already holds. This works because
        // the count belongs to the object; the test can go on using config while the game has it.
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
    }
    // Taken down in the reverse order of SetUp: the adapter goes while the game still exists, and
    // the drive goes last.
    void TearDown() override {
        adapter.reset();
        game = nullptr;
        drive.Unmount();
    }
    // The answers reach the first adapter alive: the old one goes first.
    GameCenter& SignedIn() {
        // Assigning alone would not do: make_unique builds the new adapter before the old one is
        // released, so for a moment both would live. A reference from an earlier SignedIn is
        // dangling after this line.
        adapter.reset();
        adapter = std::make_unique<GameCenter>(kScriptedBridge);
        adapter->SignIn();
        // Must come before the callback, because ScriptGetInt and ScriptGetString answer from this
        // flag when the adapter asks who has signed in.
        script.signedIn = true;
        s3eIOSGameCenterError ok = {0};
        script.authCallback(&ok, script.authUserData);
        // Drops the "authenticate" entry, so a test compares its own calls from an empty log.
        script.calls.clear();
        return *adapter;
    }
    // `value` of `count` objectives.
    static Brask::Ptr<Achievement> At(const char* name, int value, int count = 100, bool visible = true) {
        // With the default count of 100 the value is also the percentage: At("a", 50) is reported
        // as 50. At("tiny", 9, 1000) stands at 0.9 percent, less than one whole percent.
        Brask::Ptr<Achievement> achievement(new ShownAchievement(name, count, visible));
        achievement->SetProgress(value);
        return achievement;
    }
    // Answers the latest report, since ScriptReport overwrites the callback on each call. A report
    // must have been made before, or the pointer is null. The adapter may send its next report
    // from inside this call, which sets the callback for the next Answer.
    static void Answer() {
        s3eIOSGameCenterError ok = {0};
        script.reportCallback(&ok);
    }

    QORTest::TempRamDrive drive;
    Brask::Ptr<QORTest::TestGame> game;
    Brask::Ptr<Brask::ConfigMapping> config;
    std::unique_ptr<GameCenter> adapter;
};

TEST_F(GameCenterTest, SignInAsksTheGameCentreAndItsAnswerFillsThePlayer) {
    adapter = std::make_unique<GameCenter>(kScriptedBridge);
    int notified = 0, fired = 0;
    // The delegates point at these two locals, so no sign-in answer may be played after the test
    // body has ended. Two separate counters show that the single delegate and the event list are
    // both served.
    struct Counter {
        int* count;
        void Count() { ++*count; }
    } notice{&notified}, event{&fired};
    adapter->signInNotification = fastdelegate::MakeDelegate(&notice, &Counter::Count);
    adapter->signInEvent.Subscribe(fastdelegate::MakeDelegate(&event, &Counter::Count));
    adapter->SignIn();
    ASSERT_EQ(script.calls, std::vector<std::string>{"authenticate"});
    // Asking is not enough: until the callback runs the player counts as not signed in.
    EXPECT_FALSE(adapter->IsAuthenticated());

    script.signedIn = true;
    s3eIOSGameCenterError ok = {0};
    script.authCallback(&ok, script.authUserData);
    EXPECT_TRUE(adapter->IsAuthenticated());
    EXPECT_EQ(std::string(adapter->GetPlayerId().c_str()), "G:42");
    EXPECT_EQ(std::string(adapter->GetDisplayName().c_str()), "Ann");
    EXPECT_TRUE(adapter->IsUnderage());
    EXPECT_TRUE(adapter->IsAuthenticatedPlayer("G:42"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(fired, 1);

    // A failed answer later keeps what the good one brought.
    s3eIOSGameCenterError cancelled = {1009};
    // script.signedIn is still true, so the change to not authenticated can come from nothing but
    // the error code.
    script.authCallback(&cancelled, script.authUserData);
    EXPECT_FALSE(adapter->IsAuthenticated());
    EXPECT_EQ(std::string(adapter->GetPlayerId().c_str()), "G:42");
    EXPECT_EQ(notified, 1);
}

TEST_F(GameCenterTest, ReportsGoOneAtATimeAndAFailureAtOnceCountsAsTheAnswer) {
    GameCenter& gc = SignedIn();
    Brask::Ptr<Achievement> a = At("a", 50), b = At("b", 20), c = At("c", 70);
    script.reportFailsAtOnce = 1;
    // This call fails at once, so no callback will follow for a. Had the adapter waited for one, b
    // would never be sent; instead a is finished here and b goes out directly on the next line.
    gc.ReportAchievement(a.get(), 0);
    gc.ReportAchievement(b.get(), 0);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"report a 50", "report b 20"}));
    gc.ReportAchievement(c.get(), 0);
    EXPECT_EQ(script.calls.size(), 2u) << "b is in flight; c waits";
    Answer();
    EXPECT_EQ(script.calls.back(), "report c 70");
    Answer();
    // The second answer belongs to c and finds nothing more to send, so both the flag and the
    // queue are cleared.
    EXPECT_FALSE(gc.IsReportInFlight());
    EXPECT_EQ(gc.GetQueuedReports(), 0u);
}

TEST_F(GameCenterTest, EveryReportWaitsItsTurnAndNoneIsDropped) {
    GameCenter& gc = SignedIn();
    Brask::Ptr<Achievement> a = At("a", 10);
    const size_t reports = 300;
    for (size_t i = 0; i < reports; ++i)
        gc.ReportAchievement(a.get(), 0);
    // The report in flight is still counted: one of the 300 has been sent, yet the queue holds 300
    // until the first answer. Reports of the same achievement with the same progress are not
    // merged.
    EXPECT_EQ(gc.GetQueuedReports(), reports);
    const size_t before = script.calls.size();
    // Starts at 1 because the last answer has no successor: 299 answers send 299 further reports,
    // and the 300th, given after the loop, just ends the flight.
    for (size_t i = 1; i < reports; ++i)
        Answer();
    EXPECT_EQ(script.calls.size(), before + reports - 1) << "each answer sends the next";
    Answer();
    EXPECT_FALSE(gc.IsReportInFlight());
}

TEST_F(GameCenterTest, SynchronisationSendsOnlyProgressAboveTheGameCentres) {
    GameCenter& gc = SignedIn();
    // Against the list below, full is level at 100, ahead has 60 over 40, and tiny rounds down to
    // 0. newone is missing from the list and so counts as above it with 1, while hidden is left
    // out although it has 30.
    QOR::IGameSocialService::AchievementMap local = {
        {"full", At("full", 100)},      {"ahead", At("ahead", 60)},        {"tiny", At("tiny", 9, 1000)},
        {"newone", At("newone", 1)},    {"hidden", At("hidden", 30, 100, false)}};
    gc.SynchronizeAchievements(local);
    ASSERT_EQ(script.calls, std::vector<std::string>{"load"});
    // The list passed to the callback borrows this array, so it has to stay alive and unchanged
    // for the second delivery too.
    std::vector<s3eIOSGameCenterAchievement> held(2);
    std::strcpy(held[0].m_Identifier, "full");
    held[0].m_PercentComplete = 100;
    std::strcpy(held[1].m_Identifier, "ahead");
    held[1].m_PercentComplete = 40;
    s3eIOSGameCenterAchievementList list = {held.data(), 2, 0};
    script.loadCallback(&list);
    EXPECT_EQ(script.calls.back(), "report ahead 60");
    Answer();
    EXPECT_EQ(script.calls.back(), "report newone 1");
    Answer();
    // One load and two reports.
    EXPECT_EQ(script.calls.size(), 3u) << "nothing for full, tiny or hidden";
    // A late second list is ignored.
    script.loadCallback(&list);
    // In this list ahead still stands at 40 against 60 locally, so working through it again would
    // have added a report.
    EXPECT_EQ(script.calls.size(), 3u);

    // A list request that fails at once ends the synchronisation.
    script.loadFails = true;
    gc.SynchronizeAchievements(local);
    // No callback comes after a failed request, so the flag has to fall on the return value alone.
    EXPECT_FALSE(gc.IsLoadingAchievements());
}

TEST_F(GameCenterTest, IdentifiersTakeTheGroupPrefixAndTheConversionTable) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // an adapter reads it. The table has one key with the prefix and one without, which shows the
    // order of the two steps.
    std::ofstream(drive.root / "ram" / "gcmap.yaml")
        << "GooglePlayMapping:\n  achievements:\n    grp.a: CgkA\n    b: CgkB\n";
    // The prefix is added first and the result is looked up; a name without an entry passes
    // unchanged. With both set, a becomes grp.a and then CgkA, while b becomes grp.b and stays so,
    // as the table knows just the bare b.
    const struct {
        bool prefix, table;
        const char* a;
        const char* b;
    } cases[] = {{false, false, "a", "b"}, {true, false, "grp.a", "grp.b"}, {true, true, "CgkA", "grp.b"},
                 {false, true, "a", "CgkB"}};
    for (const auto& c : cases) {
        // A fresh mapping, so that a prefix or table set in one case does not reach the next.
        config = new Brask::ConfigMapping();
        if (c.prefix)
            config->Set("GCGroupPrefix", "grp.");
        if (c.table)
            config->Set("GCMapping", "ram://gcmap.yaml");
        game->SetConfig(Brask::Ptr<Brask::Config>(config.get()));
        GameCenter& gc = SignedIn();
        Brask::Ptr<Achievement> a = At("a", 5), b = At("b", 6);
        gc.ReportAchievement(a.get(), 0);
        // Without this answer b would stay in the queue and the log would hold one report.
        Answer();
        gc.ReportAchievement(b.get(), 0);
        EXPECT_EQ(script.calls, (std::vector<std::string>{std::string("report ") + c.a + " 5",
                                                          std::string("report ") + c.b + " 6"}))
            << c.prefix << c.table;
    }
}

TEST_F(GameCenterTest, ScreensScoresAndErrorNames) {
    {
        // The block ends this adapter before SignedIn makes its own, which would otherwise not be
        // the first one alive.
        GameCenter notSignedIn(kScriptedBridge);
        notSignedIn.ShowAchievementsGui();
        notSignedIn.ReportScore("board", 5);
        EXPECT_TRUE(script.calls.empty()) << "nothing before sign-in";
    }

    GameCenter& gc = SignedIn();
    gc.ShowLeaderboardGui(nullptr);
    gc.ShowAllLeaderboardsGui();
    gc.ShowAchievementsGui();
    gc.ReportScore("board", 1234);
    // Four calls leave three entries: one of the two leaderboard calls does not reach the bridge.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"show leaderboard '' 2", "show achievements", "score board 1234"}));

    std::vector<std::pair<int, int>> heard;
    struct Listener {
        std::vector<std::pair<int, int>>* heard;
        void Hear(int rank, int value) { heard->push_back({rank, value}); }
    } listener{&heard};
    gc.scoreLoaded = fastdelegate::MakeDelegate(&listener, &Listener::Hear);
    gc.GetScore("board");
    std::vector<s3eIOSGameCenterScore> scores(3);
    std::strcpy(scores[0].m_PlayerID, "G:4");  // a cut identifier is somebody else
    std::strcpy(scores[1].m_PlayerID, "G:42");
    scores[1].m_Rank = 3;
    scores[1].m_Value = 900;
    s3eIOSGameCenterLoadScoresResult result = {3, scores.data(), nullptr, 0};
    // The listener is called once, for the entry whose whole identifier equals G:42. Comparing by
    // the length of the shorter text would also have accepted G:4.
    script.scoresCallback(&result);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 900}}));

    // The last two codes have no name of their own. 1005 lies between the named 1004 and 1014, so
    // a code must be matched exactly and not by range.
    const struct {
        int code;
        const char* name;
    } names[] = {{0, "NONE"}, {3, "ALREADY_REG"}, {1004, "UNDERAGE"}, {1014, "INVALID_MATCH_REQUEST"},
                 {6, "DEVICE/UNKNOWN"}, {1005, "DEVICE/UNKNOWN"}};
    for (const auto& n : names)
        EXPECT_STREQ(GameCenter::ErrorAsString(n.code), n.name);
}

TEST_F(GameCenterTest, ThisDesktopKeepsNoGameCentreOrStoreAdapter) {
    EXPECT_EQ(s3eIOSGameCenterAvailable(), S3E_FALSE);
    // Not signed in is a plain 0, while the age question gives -1, so a caller must not treat that
    // answer as a yes because it is not zero.
    EXPECT_EQ(s3eIOSGameCenterGetInt(S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_AUTHENTICATED), 0);
    EXPECT_EQ(s3eIOSGameCenterGetInt(S3E_IOSGAMECENTER_LOCAL_PLAYER_IS_UNDERAGE), -1);
    EXPECT_STREQ(s3eIOSGameCenterGetString(S3E_IOSGAMECENTER_PLAYER_ID), "");
    EXPECT_EQ(s3eIOSGameCenterLoadAchievements(nullptr), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eIOSGameCenterCreateLeaderboard(nullptr, 0), nullptr);
    s3eIOSGameCenterAchievement entry = {"first_win", 100, 1};
    const s3eIOSGameCenterAchievementList list = {&entry, 1, 0};
    EXPECT_EQ(s3eIOSGameCenterReportAchievements(&list, nullptr), S3E_RESULT_ERROR) << "nobody is signed in";
    EXPECT_EQ(s3eIOSGameCenterReportAchievement("first_win", 100, nullptr), S3E_RESULT_ERROR);

    QOR::GameSocialServices hub;
    // Made without a bridge argument, unlike the adapters above, so it works on the desktop
    // functions just checked.
    hub.AddService(new GameCenter());
    hub.AddService(new QOR::GamesServiceAdapter());
    hub.AddService(new QOR::GamesServiceAdapter2());
    hub.AddService(new QOR::Steam());
    EXPECT_EQ(hub.GetServicesCount(), 0u);
    EXPECT_EQ(hub.GetService(GameCenter::CLASS_NAME), nullptr);
    // GetInstance is static and outlives the adapter, so a pointer that was not cleared would
    // dangle here.
    EXPECT_EQ(GameCenter::GetInstance(), nullptr) << "the deleted adapter left no pointer behind";
}

} // namespace
