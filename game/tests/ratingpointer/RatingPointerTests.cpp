// The rating question on this desktop, which has no store page: a won game
// asks once the player leaves its results, and "yes", clicked as a person
// clicks (mouse events through SDL's queue), opens nothing but is kept in
// the profile, so that it is not asked again.
#include <gtest/gtest.h>

#include "MovePointer.h"
#include "PointerGame.h"
#include "QORUITextButton.h"
#include "VURNEndOfGameDialog.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayerImage.h"
#include "VURNProfile.h"
#include "VURNRateUsDialog.h"

namespace {

using PointerTest::PointerGame;
using EndOfGame = VURN::GameSession::EndOfGame;

EndOfGame* Ending(PointerGame& game) {
    VURN::GameSession* session = game.Session();
    return session ? dynamic_cast<EndOfGame*>(session->GetCurrentState().get()) : nullptr;
}

// A click at the middle of where the component is drawn.
void Click(PointerGame& game, QOR::Component& target) {
    const CIwFVec2 at = PointerTest::OnScreen(target);
    PointerGame::PushMotion(int(at.x), int(at.y));
    PointerGame::PushButton(true, int(at.x), int(at.y));
    game.Frame();
    PointerGame::PushButton(false, int(at.x), int(at.y));
    game.Frame();
}

TEST(RatingPointer, AWonGameAsksAndAClickedYesIsKeptInTheProfile) {
    PointerGame game(11);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.RunUntil([&] {
        VURN::GameSession* session = game.Session();
        return session && dynamic_cast<VURN::GameSession::PoliticsAndActions*>(session->GetCurrentState().get());
    }));
    Brask::Ptr<VURN::Profile> profile = game.App().GetActiveVURNProfile();
    ASSERT_TRUE(profile);
    ASSERT_FALSE(profile->RatedAlready());

    // The game ends with this device's seat ahead.
    game.Seat(0)->GetPlayerImage()->culturePoints = 70;
    game.Seat(1)->GetPlayerImage()->culturePoints = 20;
    game.Session()->SetState(Brask::Ptr<QOR::State>(new EndOfGame(game.Scene())), true);
    ASSERT_TRUE(game.RunUntil([&] { return Ending(game) && Ending(game)->GetStep() == EndOfGame::kOfflineResults; }));
    for (int frame = 0; frame < 60; ++frame)
        game.Frame();
    EndOfGame* end = Ending(game);
    Click(game, *end->GetDialog()->GetContinueButton());
    ASSERT_TRUE(game.RunUntil([&] { return end->GetRatingDialog() != nullptr; }, 30));
    EXPECT_FALSE(end->HasLeftGame()) << "the question comes first";

    VURN::RateUsDialog* question = end->GetRatingDialog();
    for (int frame = 0; frame < 60; ++frame)
        game.Frame();
    ASSERT_TRUE(question->IsShown());
    Click(game, *question->GetYesButton());
    EXPECT_TRUE(profile->GetCustomDataBool("has_rated", false));
    EXPECT_TRUE(profile->RatedAlready());
    // Its closing moves on, out of the game.
    EXPECT_TRUE(game.RunUntil([&] {
        EndOfGame* still = Ending(game);
        return !still || still->HasLeftGame();
    }, 200));
}

} // namespace
