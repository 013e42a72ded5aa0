// The result screen of a challenge: reached from the end of the game's
// Continue, laid out from the result, and closed by OK, after which the
// game leaves for the card set's challenges.
#include "EndScreensWorld.h"

#include "VURNGame.h"

namespace {

using namespace EndScreensTest;

class ChallengeResult : public EndScreensWorld {
protected:
    void SetUp() override {
        EndScreensWorld::SetUp();
        // The marks [p] and [n] are kept in the texts that take a player's name or a number. A
        // dominance of 9 thus reads "chresult_dominance_basic 9", which shows both the line chosen
        // and the value put in.
        EchoTexts("common", {{"chresult_victory_title", "chresult_victory_title"},
                             {"chresult_congrats", "chresult_congrats"},
                             {"chresult_loss_title", "chresult_loss_title"},
                             {"chresult_loss_sorry", "chresult_loss_sorry [p] [n]"},
                             {"chresult_better_luck", "chresult_better_luck"},
                             {"chresult_dominance_basic", "chresult_dominance_basic [n]"},
                             {"chresult_dominace_highest", "chresult_dominace_highest [n]"},
                             {"chresult_dominance_explain", "chresult_dominance_explain"},
                             {"chresult_dominance_explain_moreplayers", "chresult_dominance_explain_moreplayers"}});
        // The banner's name is looked up as "sc-" plus the scenario plus "-name", so a new case in
        // the table needs its name here too.
        EchoTexts("challengeStrings", {{"sc-raiders-name", "sc-raiders-name"},
                                       {"sc-sailors_exp-name", "sc-sailors_exp-name"},
                                       {"sc-raiders_mix-name", "sc-raiders_mix-name"}});
    }
    void TearDown() override {
        // The recorder is set on the class, not on one game, and would otherwise stay in place for
        // tests that follow.
        EndOfGame::SetChallengeRecorder(nullptr);
        EndScreensWorld::TearDown();
    }

    // The challenge played to its end with the seats' culture; Continue
    // taps into the result, which is returned.
    VURN::BasicInfoDialog* PlayToResult(GameSession::CardSet cardSet, const char* scenario,
                                        std::vector<int> culture, int previous) {
        // Set before the game ends, and captures the number by value because the function outlives
        // this call. A previous of -1 stands for no best so far.
        EndOfGame::SetChallengeRecorder([previous](int, const Brask::String&, int) { return previous; });
        StartGame({.seats = (int)culture.size(), .cardSet = cardSet});
        game->SetHeadless(false);
        config->scenario = scenario;
        // Culture is set after the start and before the end is entered, since the result is worked
        // out from it. Seat 0 is the one whose win or loss is shown.
        for (int seat = 0; seat < (int)culture.size(); ++seat)
            SetCulture(seat, culture[(size_t)seat]);
        end = EnterEnd();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(RunToStep(EndOfGame::kChallengeResults));
        Tap(end->GetDialog()->GetContinueButton());
        // Gives null when the current state shows no information dialog, or one of another type,
        // so the caller has to check before using it.
        auto* shown = Current<GameSession::ShowInfoDialogState>();
        return shown ? dynamic_cast<VURN::BasicInfoDialog*>(shown->GetDialog()) : nullptr;
    }

    // Runs frames until the game has left or the time is used up; false means it was still there
    // after maxMs.
    bool RunUntilLeft(float maxMs) {
        for (float done = 0; done < maxMs && !end->HasLeftGame(); done += kFrameMs)
            Frame();
        return end->HasLeftGame();
    }

    // Null until PlayToResult sets it, and set anew for each game played.
    EndOfGame* end = nullptr;
};

TEST_F(ChallengeResult, WonAndLostResultsShowTheirPicturesAndLinesAndOkLeavesForTheCardSetsList) {
    struct Case {
        GameSession::CardSet cardSet;
        const char* scenario;
        std::vector<int> culture;
        int previous;
        const char* background; // none for a loss
        std::vector<std::string> lines;
        std::vector<std::string> absent;
        VURN::Game::ChangeSceneType next;
    };
    // Dominance is seat 0's culture less the best of the others: 40 - 31 = 9 wins, 30 - 30 = 0
    // still wins, and 20 - 35 loses. The card set decides the list the game leaves for, so the
    // three sets each have a case.
    const Case cases[] = {
        {GameSession::CS_ORIGINAL, "raiders", {40, 31}, -1, "scenarios/UI_imgs/challenge_bg_river.jpg",
         {"chresult_congrats", "chresult_dominance_basic 9", "chresult_dominace_highest 9",
          "chresult_dominance_explain"},
         {"chresult_better_luck", "moreplayers"}, VURN::Game::CST_CHALLENGES},
        // A tie is a won challenge of dominance 0: with no best before it
        // there is no best line.
        {GameSession::CS_EXPANSION, "sailors_exp", {30, 30, 12}, -1, "scenarios/UI_imgs/challenge_bg_sea_exp.jpg",
         {"chresult_congrats", "chresult_dominance_basic 0"},
         {"chresult_dominace_highest", "chresult_dominance_explain"}, VURN::Game::CST_CHALLENGES_EXP},
        // A loss records nothing and knows no best before it; its line
        // names the three players of the game.
        {GameSession::CS_MIX, "raiders_mix", {20, 35, 10}, 4, nullptr,
         {"chresult_loss_sorry P0 3", "chresult_better_luck"},
         {"chresult_congrats", "chresult_dominance_basic", "chresult_dominace_highest"}, VURN::Game::CST_CHALLENGES_MIX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        VURN::BasicInfoDialog* result = PlayToResult(c.cardSet, c.scenario, c.culture, c.previous);
        ASSERT_NE(result, nullptr) << "Continue shows the result in an information dialog";
        EXPECT_FALSE(end->GetDialog()->IsShown()) << "the end-of-game dialog steps back";
        // The step has already moved on while the result is still open; leaving waits for OK.
        EXPECT_EQ(end->GetStep(), EndOfGame::kAfterChallengeDialog);
        EXPECT_EQ(result->GetDarkeningLayer(), 5);
        EXPECT_FLOAT_EQ(result->GetDarkeningOpacity(), 0.75f) << "darker behind it than an ordinary notice";

        // The table marks a loss by having no background, and the checks below branch on that.
        const bool won = c.background != nullptr;
        ASSERT_NE(result->GetTitleBar(), nullptr);
        EXPECT_TRUE(HasText(*result->GetTitleBar(), won ? "chresult_victory_title" : "chresult_loss_title"));
        EXPECT_TRUE(HasText(*result, std::string("sc-") + c.scenario + "-name")) << "the name on the banner";
        for (const std::string& line : c.lines)
            EXPECT_TRUE(HasWords(*result, line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(HasText(*result, line)) << line;

        EXPECT_EQ(WithPicture(*result, "common/title.png").size(), 1u) << "the banner";
        EXPECT_EQ(WithPicture(*result, "scenarios/UI_imgs/slot_for_title.png").size(), 1u);
        // The veil and the trophies exclude each other: a loss has one veil and neither plate nor
        // cups, a win has the plate with two cups and no veil.
        EXPECT_EQ(WithPicture(*result, "common/frames/beige_middle.png").size(), won ? 0u : 1u) << "the veil";
        EXPECT_EQ(WithPicture(*result, "common/challenge_dominance_rounded_box.png").size(), won ? 1u : 0u);
        EXPECT_EQ(WithPicture(*result, "common/challenge_trophy_golden_cup.png").size(), won ? 2u : 0u);
        if (won) {
            ASSERT_NE(Picture(c.background), nullptr) << c.background;
            EXPECT_EQ(WithPicture(*result, c.background).size(), 1u);

        }

        // OK closes it; the game leaves for the card set's list.
        Brask::TapGestureEvent tap;
        EXPECT_TRUE(result->ProcessGesture(result->GetOkButton(), &tap));
        // Leaving takes some frames after the tap, so up to 2000 ms are allowed before the pending
        // scene is read.
        EXPECT_TRUE(RunUntilLeft(2000));
        EXPECT_EQ(game->GetPendingSceneChange(), c.next);
        TearDown();
        SetUp();
    }
}

// Needs no fixture, as the picture's path is worked out from the group's name alone.
TEST(ChallengeBackground, GroupsNameTheirPictureAndGodsShareTheClassicOne) {
    struct Case {
        const char* group;
        const char* picture;
    };
    // A group's name normally goes straight into the file name, while "gods" is mapped to the
    // classic picture. A name with path parts such as "../river" gives an empty string instead of
    // a path.
    for (const Case& c : {Case{"river", "scenarios/UI_imgs/challenge_bg_river.jpg"},
                          Case{"sea_mix", "scenarios/UI_imgs/challenge_bg_sea_mix.jpg"},
                          Case{"gods", "scenarios/UI_imgs/challenge_bg_classic.jpg"}, Case{"../river", ""}})
        EXPECT_EQ(VURN::BasicInfoDialog::ChallengeBackground(c.group), c.picture) << c.group;
}

} // namespace
