// The rank page: the count into the bar between the thresholds, a rank-up
// at each threshold up to the server's new rank, and a server table that
// cannot be counted through.
#include "RankPagesWorld.h"

#include "BraskConfig.h"
#include "BraskGestureEvent.h"
#include "QORGameCenter.h"
#include "QORGameSocialServices.h"
#include "QORLobbyData.h"
#include "QORMultiplayerSession.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace RankPagesTest;

namespace {

// A lobby that holds this game among its running sessions, as the server
// listed it before the game began; its running list shows the finished
// games too.
class RunningLobby : public QOR::LobbyData {
public:
    RunningLobby() : QOR::LobbyData(true, false, nullptr) {}
    // Files an empty record under the id, which is enough for the lobby to move that game to its
    // finished ones later.
    void HoldRunning(int32_t id) {
        Brask::Ptr<Brask::ConfigMapping> record(new Brask::ConfigMapping());
        OnNewRunningSession(Brask::SessionId(id), record.get());
    }
};

// Tests of the page that follows the experience page. Opening it leaves the dialog before its
// first rank step, so a test can check the starting state or step on by hand.
class RankPage : public RankPagesWorld {
protected:
    // The experience page run to its buttons, then the rank page built.
    void OpenRankPage() {
        // Does nothing if page 2's buttons are there already, so a test may run the experience
        // page itself before calling this.
        RunExperiencePage();
        dialog->EvaluateRankUp();
    }
};

// The total is 40 + 60 = 100, which passes 60 (rank 3) and 90 (rank 4) but not 120. A count stops
// at each threshold on the way, and the rank-up is a step of its own.
TEST_F(RankPage, AGainOverTwoThresholdsRanksUpTwiceWithTheBarStartingAnew) {
    Reply(40, 2, 4, "{name: finish, score: 60}", "{'2': 30, '3': 60, '4': 90, '5': 120}");
    OpenRankPage();
    EXPECT_EQ(dialog->GetRank(), 2);
    EXPECT_EQ(dialog->GetRankAvatar()->GetRankValue(), 2);
    EXPECT_EQ(dialog->GetProgressBar()->GetProgress(), 40);
    EXPECT_EQ(dialog->GetNextRankLabel()->GetText(), std::string("label-next-rank 60"));
    EXPECT_FLOAT_EQ(dialog->GetPauseMs(), 800);

    // 1.36 ms per unit at old rank 2.
    EXPECT_EQ(RunRankPage(), (std::vector<RankStep>{
                                 {2, 60, 27, 30, 60},
                                 {3, 60, 400, 60, 90},
                                 {3, 90, 41, 60, 90},
                                 {4, 90, 400, 90, 120},
                                 {4, 100, 14, 90, 120},
                                 {4, 100, 14, 90, 120},
                             }));
    EXPECT_EQ(dialog->GetRankUps(), 2);
    EXPECT_EQ(dialog->GetRankAvatar()->GetRankValue(), 4);
    EXPECT_EQ(dialog->GetProgressBar()->GetProgress(), 90) << "the bar restarted at the last threshold";
    EXPECT_EQ(dialog->GetNextRankLabel()->GetText(), std::string("label-next-rank 120"));
    EXPECT_EQ(dialog->GetNextRank(), 5);
    EXPECT_EQ(dialog->GetNextRankXp(), 120);
    EXPECT_EQ(CountParticles(), 2) << "one flare per rank-up";
    const auto& children = dialog->GetPageContainer()->GetChildren();
    // Children draw in list order, so a flare has to stand before the avatar in the list to appear
    // behind it.
    auto avatar = std::find_if(children.begin(), children.end(),
                               [&](const auto& child) { return child.get() == dialog->GetRankAvatar(); });
    ASSERT_NE(avatar, children.end());
    EXPECT_TRUE(dynamic_cast<QOR::Particle*>((avatar - 1)->get())) << "the flares draw behind the avatar";
    // Rank 4 is short of rank 10, where the superblitz label comes.
    EXPECT_EQ(dialog->GetSuperblitzLabel(), nullptr);

    // The three pages lie side by side in one container, so page 3's middle is two page widths
    // further right than the dialog's own.
    const float centre = dialog->GetWidth() / 2 + 2 * dialog->GetPageWidth();
    EXPECT_FLOAT_EQ(dialog->GetFinishButton()->GetX(), centre + 250);
    EXPECT_FLOAT_EQ(dialog->GetRankBackButton()->GetX(), centre - 250);
    EXPECT_EQ(dialog->GetFinishButton()->GetParent(), dialog->GetPageContainer());
    EXPECT_TRUE(ErrorLines().empty());
}

// A game centre that keeps the scores reported to it.
class RecordingCentre : public QOR::IGameSocialService {
public:
    explicit RecordingCentre(std::vector<std::pair<std::string, int>>& scores) : scores(scores) {}
    // Answers with the game centre's class name instead of one of its own, so code that tells
    // services apart by this name takes it for the game centre.
    const char* GetQORClassName() const override { return QOR::GameCenter::CLASS_NAME; }
    bool IsAvailable() const override { return true; }
    void SignIn() override {}
    void SignOut() override {}
    void SynchronizeAchievements(const AchievementMap&) override {}
    void ShowAchievementsGui() const override {}
    void ShowLeaderboardGui(const char*) const override {}
    void ShowAllLeaderboardsGui() const override {}
    void ReportAchievement(QOR::Achievement*, int) override {}
    void ReportScore(const char* leaderboard, int score) override { scores.emplace_back(leaderboard, score); }

private:
    // Not owned: the list belongs to the test and has to be alive whenever a score is reported.
    std::vector<std::pair<std::string, int>>& scores;
};

// The rank page hands the platform's leaderboard the experience the game
// brought, once, when it is built.
TEST_F(RankPage, TheLeaderboardGetsTheOldExperienceAndTheGain) {
    std::vector<std::pair<std::string, int>> scores;
    game->GetGameSocialServices().AddService(new RecordingCentre(scores));
    Reply(40, 2, 3, "{name: finish, score: 10}, {name: defeat, score: 5, userID: 7, rank: 1}",
          "{'2': 30, '3': 50, '4': 90}");
    RunExperiencePage();
    EXPECT_TRUE(scores.empty()) << "nothing before the rank page";
    dialog->EvaluateRankUp();
    // 40 old experience plus the gains of 10 and 5 make 55. The total is reported, not the gain of
    // 15, and it is known before the count has shown it.
    const std::vector<std::pair<std::string, int>> expected = {{game->GetLeaderboardName().c_str(), 55}};
    EXPECT_EQ(scores, expected);
    RunRankPage();
    EXPECT_EQ(scores, expected) << "the count adds nothing";
}

// Each page's pair of buttons comes when its count has ended: page 2's once
// its last line is in, page 3's once the experience has counted to the
// total; 400 wide, with the texts of the string tables, on their page.
TEST_F(RankPage, ThePageButtonsComeWhenTheirPagesCountEnds) {
    // The texts are replaced before any button exists, so the labels checked below can only match
    // if the buttons take their words from these tables.
    Brask::Ptr<QOR::StringManager> common = game->GetCommonTexts();
    ASSERT_TRUE(common);
    common->SetText("continue", "Go on");
    common->SetText("back", "Go back");
    texts->SetText("finish_btn", "Done");
    Reply(40, 2, 3, "{name: finish, score: 10}, {name: defeat, score: 5, userID: 7, rank: 1}",
          "{'2': 30, '3': 50, '4': 90}");
    // Checks all four buttons, so a pair that came too early on either page is caught.
    auto none = [&](const char* when) {
        EXPECT_EQ(dialog->GetXpContinueButton(), nullptr) << when;
        EXPECT_EQ(dialog->GetXpBackButton(), nullptr) << when;
        EXPECT_EQ(dialog->GetFinishButton(), nullptr) << when;
        EXPECT_EQ(dialog->GetRankBackButton(), nullptr) << when;
    };
    none("before the first line");
    // The first of two lines; the second is still to come, so page 2 must not offer its buttons
    // yet.
    dialog->RunExperienceStep();
    none("while the lines count");
    QOR::Component& pages = *dialog->GetPageContainer();
    auto expectButton = [&](VURN::ButtonRound* button, const char* text, float x, const char* which) {
        SCOPED_TRACE(which);
        // Inside a lambda a failed ASSERT leaves the lambda, not the test: a missing button is
        // reported without being dereferenced, and the remaining buttons are still checked.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetLabel(), nullptr);
        EXPECT_STREQ(button->GetLabel()->GetText(), text);
        EXPECT_FLOAT_EQ(button->GetWidth(), 400);
        EXPECT_EQ(button->GetParent(), &pages);
        EXPECT_FLOAT_EQ(button->GetX(), x);
        EXPECT_FLOAT_EQ(button->GetY(), pages.GetHeight() - button->GetHeight() / 2);
        EXPECT_TRUE(button->IsVisible());
        // The button has to take taps from the moment it appears, even though the next check finds
        // its fade still running.
        EXPECT_TRUE(button->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, button->GetX(), button->GetY()));
        EXPECT_TRUE(button->IsAnimating()) << "it fades in";
    };
    RunExperiencePage();
    const float middle = dialog->GetPageWidth() + dialog->GetWidth() / 2;
    expectButton(dialog->GetXpContinueButton(), "Go on", middle + 250, "experience continue");
    expectButton(dialog->GetXpBackButton(), "Go back", middle - 250, "experience back");
    EXPECT_EQ(dialog->GetFinishButton(), nullptr);
    EXPECT_EQ(dialog->GetRankBackButton(), nullptr);

    dialog->EvaluateRankUp();
    // Counts from 40 to the threshold at 50. The rank-up and the last 5 points up to 55 are still
    // ahead, so page 3 has no buttons yet.
    dialog->RunRankStep();
    EXPECT_FALSE(dialog->AreRankButtonsMade());
    EXPECT_EQ(dialog->GetFinishButton(), nullptr) << "while the experience counts";
    EXPECT_EQ(dialog->GetRankBackButton(), nullptr);
    RunRankPage();
    const float centre = dialog->GetWidth() / 2 + 2 * dialog->GetPageWidth();
    expectButton(dialog->GetFinishButton(), "Done", centre + 250, "finish");
    expectButton(dialog->GetRankBackButton(), "Go back", centre - 250, "rank back");
}

// The rank page files the game as finished in the lobby at once, and again
// at every step it takes, the count done too: each time it comes to the
// front of the finished games, where another game finished meanwhile stood.
TEST_F(RankPage, TheLobbyListsTheGameAsFinishedAtEveryStep) {
    session->SetSessionId(Brask::SessionId(4242));
    Brask::Ptr<RunningLobby> lobby(new RunningLobby());
    lobby->HoldRunning(4242);
    lobby->HoldRunning(5151);
    // The game is given a plain pointer while the test holds the lobby, hence the removal at the
    // end.
    game->AddDataProvider(lobby.get());
    Reply(40, 2, 2, "{name: finish, score: 5}", "{'2': 30, '3': 60}");
    OpenRankPage();
    // Building the page files nothing; the first rank step does.
    ASSERT_EQ(lobby->GetFinishedSessions().count(4242), 0u);
    // The id the lobby files the front one of its finished games under.
    auto front = [&] {
        const auto& finished = lobby->GetFinishedSessionsOrdered();
        for (const auto& [id, held] : lobby->GetFinishedSessions())
            if (!finished.empty() && held == finished.front())
                return int(id);
        return -1;
    };
    dialog->RunRankStep();
    EXPECT_EQ(lobby->GetFinishedSessions().count(4242), 1u);
    EXPECT_EQ(front(), 4242);
    for (const char* when : {"while it counts", "after the count"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "after the count") {
            RunRankPage();
            ASSERT_TRUE(dialog->AreRankButtonsMade());
        }
        // On the second pass 5151 is already among the finished games, so this call has to bring
        // it to the front again. Without that, 4242 would still be in front from the pass before
        // and the check after the next step would prove nothing.
        lobby->FinishRunningSession(Brask::SessionId(5151));
        ASSERT_EQ(front(), 5151);
        dialog->RunRankStep();
        EXPECT_EQ(front(), 4242) << "filed again";
        // Filing again must move the entry, not add another: after several filings there are still
        // just 4242 and 5151.
        EXPECT_EQ(lobby->GetFinishedSessionsOrdered().size(), 2u) << "each game once";
    }
    // Takes the lobby out of the game before the test's own pointer to it goes.
    game->EraseDataProvider(lobby.get());
}

// From rank 70 on the counting speed is 0 or below: the count and its
// pause end in the frame they begin, and the buttons follow.
TEST_F(RankPage, AtRankSeventyAndAboveTheCountLandsAtOnce) {
    // Speed is 1.4 - 0.02 * 70 = 0 for the first rank and 1.4 - 0.02 * 90 = -0.4 for the second,
    // so both the zero and the negative case are covered.
    for (int oldRank : {70, 90}) {
        SCOPED_TRACE(oldRank);
        dialog = new EndOfGameDialog();
        // 1000 + 300 = 1300 stays below the next threshold of 2000, so a single count with no
        // rank-up leads to the buttons.
        Reply(1000, oldRank, oldRank, "{name: finish, score: 300}",
              "{'" + std::to_string(oldRank) + "': 900, '" + std::to_string(oldRank + 1) + "': 2000}");
        ASSERT_LE(dialog->GetCountingSpeed(), 0.0f);
        OpenRankPage();
        dialog->RunRankStep();
        EXPECT_EQ(dialog->GetXpNumber()->targetValue, 1300);
        // 300 units give 300 * 0 = 0 ms at rank 70 and 300 * -0.4 = -120 ms at rank 90.
        EXPECT_LE(dialog->GetPauseMs(), 0.0f) << "no wait before the next step";
        // One frame of 16 ms must show the full total; a duration of zero or less may not stall
        // the number or run it backwards.
        dialog->GetXpNumber()->Update(16);
        EXPECT_STREQ(dialog->GetXpNumber()->GetText(), "1300") << "counted in one frame";
        dialog->RunRankStep();
        EXPECT_TRUE(dialog->AreRankButtonsMade());
        EXPECT_EQ(dialog->GetRank(), oldRank);
        EXPECT_TRUE(ErrorLines().empty());
    }
}

TEST_F(RankPage, ReachingRankTenOpensSuperblitzOnce) {
    // 100 + 45 = 145 passes 110 (rank 10) and 130 (rank 11) but not 150. Going on to rank 11 shows
    // that the label comes with reaching rank 10 and is not added again by the next rank-up.
    Reply(100, 9, 11, "{name: finish, score: 45}", "{'9': 90, '10': 110, '11': 130, '12': 150}");
    OpenRankPage();
    RunRankPage();
    EXPECT_EQ(dialog->GetRank(), 11);
    ASSERT_NE(dialog->GetSuperblitzLabel(), nullptr);
    std::vector<std::string> labels = LabelTexts();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "label-unlock-superblitz"), 1);
    // Y grows downwards, so the label starts below the next rank's line.
    EXPECT_GT(dialog->GetSuperblitzLabel()->GetY(), dialog->GetNextRankLabel()->GetBottom());
}

TEST_F(RankPage, CountingStopsAtTheServersNewRankAndTheGainIsClamped) {
    struct Case {
        const char* name;
        int newRank;
        const char* finishScore;
        int rank;
        int finalXp;
    };
    // In the first case 40 + 100 = 140 passes the thresholds of ranks 4 and 5, yet the rank stays
    // at the server's 3 while the number still counts to 140. The huge score fits a 32-bit int and
    // is cut to the dialog's limit, and the negative one counts as no gain, leaving 40.
    const Case cases[] = {
        {"a gain past the new rank's end", 3, "100", 3, 140},
        {"a gain beyond any game", 2, "2000000000", 2, 40 + EndOfGameDialog::kMaxGainedXp},
        {"a negative gain", 2, "-500", 2, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = new EndOfGameDialog();
        Reply(40, 2, c.newRank, std::string("{name: finish, score: ") + c.finishScore + "}",
              "{'2': 30, '3': 60, '4': 90, '5': 120}");
        OpenRankPage();
        const std::vector<RankStep> steps = RunRankPage();
        // Also guards the last check: the buttons are made by a rank step, so once they exist the
        // list of steps has a last entry.
        ASSERT_TRUE(dialog->AreRankButtonsMade());
        EXPECT_EQ(dialog->GetRank(), c.rank);
        EXPECT_EQ(steps.back().target, c.finalXp);
    }
}

// With a rising table the total of 40 + 50 + 10 = 100 could lead to rank-ups. When the thresholds
// between the old and the new rank cannot be followed, the dialog keeps the old rank and counts
// straight to 100.
TEST_F(RankPage, ATableThatDoesNotRiseShowsTheLinesWithoutRankUps) {
    struct Case {
        const char* name;
        int oldRank, newRank;
        const char* limits;
    };
    // The first three tables break between ranks 2 and 4. In the last two cases the table itself
    // rises, but the new rank lies below the old one or far beyond the last entry.
    const Case cases[] = {
        {"a threshold repeated", 2, 4, "{'2': 30, '3': 60, '4': 60, '5': 120}"},
        {"falling thresholds", 2, 4, "{'2': 30, '3': 20, '4': 10, '5': 5}"},
        {"a threshold missing", 2, 4, "{'2': 30, '3': 60, '5': 120}"},
        {"no table", 2, 4, "{}"},
        {"a rank down", 4, 2, "{'2': 30, '3': 60, '4': 90, '5': 120}"},
        {"a jump over many ranks", 1, 500, "{'1': 1, '2': 2, '3': 3}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error list is static and shared by all cases, so it is emptied before the reply is
        // read; the count of one at the end then belongs to this case alone.
        ErrorLines().clear();
        dialog = new EndOfGameDialog();
        Reply(40, c.oldRank, c.newRank, "{name: finish, score: 50}, {name: defeat, score: 10, userID: 7, rank: 3}",
              c.limits);
        // Decided as soon as the reply is evaluated, before either page has run.
        EXPECT_FALSE(dialog->AreRankUpsCountable());
        EXPECT_EQ(RunExperiencePage().size(), 2u) << "both lines are still counted";
        EXPECT_EQ(dialog->GetHeaderNumber()->targetValue, 60);
        dialog->EvaluateRankUp();
        const std::vector<RankStep> steps = RunRankPage();
        EXPECT_TRUE(dialog->AreRankButtonsMade());
        // One step for the whole count and one for the buttons, with no stop at a threshold.
        EXPECT_LE(steps.size(), 2u);
        EXPECT_EQ(dialog->GetRank(), c.oldRank);
        EXPECT_EQ(dialog->GetRankUps(), 0);
        EXPECT_EQ(steps.back().target, 100);
        EXPECT_EQ(CountParticles(), 0);
        // Checked after both pages have run, so neither the experience lines nor the rank steps
        // may log the bad table a second time.
        EXPECT_EQ(ErrorLines().size(), 1u) << "logged once";
    }
}

} // namespace
