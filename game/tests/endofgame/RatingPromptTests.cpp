// The rating question after a won game: this desktop has no store page, so
// the profile is never asked and nothing about rating is recorded.
#include "EndOfGameWorld.h"

#include "VURNRatingDialog.h"

using namespace EndOfGameTest;

namespace {

class RatingPrompt : public EndOfGameWorld {};

TEST_F(RatingPrompt, AWonGameOnThisDesktopLeavesWithoutTheRatingQuestion) {
    ASSERT_FALSE(VURN::RatingDialog::StoreAvailable());
    VURN::Profile& profile = SignIn();
    StartGame({.seats = 2});
    SetCulture(0, 60);
    SetCulture(1, 10);
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToStep(EndOfGame::kOfflineResults));
    Tap(end->GetDialog()->GetContinueButton());
    end->MoveOn();
    Frame();
    EXPECT_EQ(profile.GetGamesWon(), 1);
    EXPECT_EQ(end->GetRatingDialog(), nullptr);
    EXPECT_TRUE(end->HasLeftGame());
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_MAIN_MENU);
    // A fresh profile after its first won game would be due: it was not asked.
    for (const char* key : {"has_rated", "rate_attempt_timestamp", "rate_attempt_limit", "rate_days_limit"})
        EXPECT_EQ(profile.GetCustomDataItem(key), nullptr) << key;
}

} // namespace
