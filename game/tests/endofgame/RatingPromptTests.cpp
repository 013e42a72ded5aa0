// The rating question after a won game: asked on this desktop too, though
// it has no store page; a lost game never asks.
#include "EndOfGameWorld.h"

#include "VURNRateUsDialog.h"

using namespace EndOfGameTest;

namespace {

class RatingPrompt : public EndOfGameWorld {};

TEST_F(RatingPrompt, AWonGameOnThisDesktopAsksAndALostOneLeaves) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        VURN::Profile& profile = SignIn();
        StartGame({.seats = 2});
        SetCulture(0, won ? 60 : 10);
        SetCulture(1, won ? 10 : 60);
        EndOfGame* end = EnterEnd();
        ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
        Tap(end->GetDialog()->GetContinueButton());
        end->MoveOn();
        Frame();
        EXPECT_EQ(won ? 1 : 0, profile.GetGamesWon());
        EXPECT_EQ(won, end->GetRatingDialog() != nullptr);
        EXPECT_NE(won, end->HasLeftGame()) << "the question is answered first";
        // A fresh profile after its first won game is due, and its limits grow.
        EXPECT_EQ(won ? 2 : 1, profile.GetCustomDataInt("rate_attempt_limit", 1));
        EXPECT_EQ(won ? 2 : 1, profile.GetCustomDataInt("rate_days_limit", 1));
        EXPECT_FALSE(profile.RatedAlready());
        TearDown();
        SetUp();
    }
}

} // namespace
