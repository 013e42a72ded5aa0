// The experience page: one line per step with its pause, the counting speed
// from the old rank, the header number, and the buttons after the last line.
#include "RankPagesWorld.h"

using namespace RankPagesTest;

namespace {

// An empty alias of the shared world, so these tests are grouped under their own name. Its SetUp
// has started three seats with user ids 5, 7 and 9, set the age to 4 and made a fresh dialog.
class ExperiencePage : public RankPagesWorld {};

// The expected values follow speed = 1.4 - 0.02 * old rank in ms per point, and pause = 500 +
// score * speed. Rank 10 with 250 points gives 1.2, so 300 + 500 = 800; rank 100 with 100 points
// gives -0.6, so 500 - 60 = 440.
TEST_F(ExperiencePage, TheOldRankSetsTheCountingSpeedAndEachLinePausesAsItCounts) {
    struct Case {
        int oldRank;
        int finishScore;
        float speed;
        float pauseMs;
    };
    // Without a floor: from rank 70 on the speed is 0 or below, each count
    // lands at once and only the line's own 500 ms (or less) is left.
    const Case cases[] = {
        {10, 250, 1.2f, 800},
        {0, 100, 1.4f, 640},
        {65, 100, 0.1f, 510},
        {70, 100, 0.0f, 500},
        {100, 100, -0.6f, 440},
        {-5000, 10, 1.4f, 514}, // no rank below 0: counted as rank 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldRank);
        // Reply evaluates into whatever dialog is current, so the new one has to be in place
        // first; otherwise the step and header of the previous case would carry over.
        dialog = new EndOfGameDialog();
        Reply(0, c.oldRank, c.oldRank, "{name: finish, score: " + std::to_string(c.finishScore) + "}", "{}");
        EXPECT_NEAR(dialog->GetCountingSpeed(), c.speed, 1e-4);
        EXPECT_EQ(dialog->GetXpStep(), 0);
        dialog->RunExperienceStep();
        EXPECT_NEAR(dialog->GetPauseMs(), c.pauseMs, 1e-2);
        EXPECT_EQ(dialog->GetHeaderNumber()->targetValue, c.finishScore);
    }
}

TEST_F(ExperiencePage, OneLinePerOpponentThenTheButtons) {
    Seat(1)->SetName("<b>Bo</b>");
    Reply(40, 10, 10,
          "{name: finish, score: 250}, {name: defeat, score: 30, userID: 7, rank: 4},"
          "{name: tie, score: 20, userID: 9, rank: 12}",
          "{}");
    EXPECT_EQ(dialog->GetTitle(), "label-xp-gained");
    EXPECT_TRUE(dialog->GetHeaderNumber()->IsVisible());
    // Old rank 10 counts at 1.2 ms per point: 250 * 1.2 + 500 = 800, 30 * 1.2 + 500 = 536 and 20 *
    // 1.2 + 500 = 524.
    ExpectPauses(RunExperiencePage(), {800, 536, 524});
    EXPECT_EQ(dialog->GetXpStep(), -1);
    EXPECT_EQ(dialog->GetHeaderNumber()->targetValue, 300);
    // Sentence and gain alternate in the order they were added. User ids 7 and 9 are seats 1 and
    // 2, and a "defeat" entry reads as a win over that opponent.
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"label-xp-finish", "+250",
                                                      "label-xp-win <div color='f0e060'>&lt;b&gt;Bo&lt;/b&gt;</div>",
                                                      "+30", "label-xp-tie <div color='f06040'>P2</div>", "+20"}))
        << "the opponent's name is escaped";

    // Each opponent's avatar at the left of its line, 200 units high, with his rank.
    std::vector<VURN::Avatar*> avatars;
    for (const auto& child : dialog->GetPageContainer()->GetChildren())
        if (auto* avatar = dynamic_cast<VURN::Avatar*>(child.get()))
            avatars.push_back(avatar);
    // Stops the test here if an avatar is missing, since the loop below indexes both.
    ASSERT_EQ(avatars.size(), 2u);
    const float page = dialog->GetPageWidth();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(avatars[i]->GetX(), page - 25);
        EXPECT_FLOAT_EQ(avatars[i]->GetY(), 200.0f * float(i + 1));
        EXPECT_FLOAT_EQ(avatars[i]->GetScaledHeight(), 200);
    }
    EXPECT_EQ(avatars[0]->GetRankValue(), 4);
    EXPECT_EQ(avatars[1]->GetRankValue(), 12);
    EXPECT_EQ(avatars[1]->GetAvatarColor(), Seat(2)->GetPlayerColor());

    // The buttons sit either side of page 2's middle.
    const float middle = page + dialog->GetWidth() / 2;
    EXPECT_FLOAT_EQ(dialog->GetXpContinueButton()->GetX(), middle + 250);
    EXPECT_FLOAT_EQ(dialog->GetXpBackButton()->GetX(), middle - 250);
    EXPECT_EQ(dialog->GetXpContinueButton()->GetParent(), dialog->GetPageContainer());
    // A step taken after the buttons are there must leave the step at -1 and add no seventh label.
    dialog->RunExperienceStep();
    EXPECT_EQ(dialog->GetXpStep(), -1) << "nothing more happens on the page";
    EXPECT_EQ(LabelTexts().size(), 6u);
}

TEST_F(ExperiencePage, TheFirstLineTellsHowTheGameEndedForThisPlayer) {
    struct Case {
        const char* name;
        bool resigned;
        int age;
        std::vector<std::string> lines;
    };
    // The cases share one session and nothing in the loop takes a resignation back, so the case
    // that plays to the end has to come first.
    const Case cases[] = {
        {"finished", false, 4, {"label-xp-finish", "+10", "label-xp-win <div color='f0e060'>P1</div>", "+5"}},
        {"resigned in age II", true, 2,
         {"label-xp-resign-age II", "+10", "label-xp-outlast-player <div color='f0e060'>P1</div>", "+5"}},
        {"resigned in the last age", true, 4,
         {"label-xp-finish", "+10", "label-xp-outlast-player <div color='f0e060'>P1</div>", "+5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->SetCurrentAge(c.age);
        if (c.resigned)
            Seat(0)->SetResigned();
        // The game goes on to age 4 after the resignation. "age II" in the second case can
        // therefore come only from the age at which the player resigned, not from the session's
        // current age.
        session->SetCurrentAge(4);
        dialog = new EndOfGameDialog();
        Reply(0, 1, 1, "{name: finish, score: 10}, {name: defeat, score: 5, userID: 7, rank: 1}", "{}");
        RunExperiencePage();
        EXPECT_EQ(LabelTexts(), c.lines);
    }
}

TEST_F(ExperiencePage, AComputerOpponentIsNamedByItsLevelAndShownWithoutRank) {
    texts->SetText("label-xp-win-ai1", "label-xp-win-ai1 [p]");
    Seat(2)->CreateAI(1);
    Reply(0, 1, 1, "{name: finish, score: 10}, {name: defeat, score: 5, userID: 9, rank: 6}", "{}");
    RunExperiencePage();
    // Index 2 is the opponent's sentence, after the finishing sentence and its "+10".
    EXPECT_EQ(LabelTexts()[2], "label-xp-win-ai1 <div color='f06040'>P2</div>");
    VURN::Avatar* avatar = nullptr;
    for (const auto& child : dialog->GetPageContainer()->GetChildren())
        if (auto* found = dynamic_cast<VURN::Avatar*>(child.get()))
            avatar = found;
    ASSERT_NE(avatar, nullptr);
    EXPECT_FALSE(avatar->GetRankLabel()->IsVisible()) << "no rank for a computer opponent";
}

TEST_F(ExperiencePage, WithoutOpponentsTheFinishingLineIsFollowedByTheButtons) {
    Reply(0, 1, 1, "{name: finish, score: 7}", "{}");
    // Old rank 1 gives 1.4 - 0.02 = 1.38 ms per point, so 7 points pause for 509.66 ms.
    ExpectPauses(RunExperiencePage(), {7 * 1.38f + 500});
    EXPECT_TRUE(dialog->AreXpButtonsMade());
}

} // namespace
