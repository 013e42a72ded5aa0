// The set-up of a game as the program builds it: when it hands over to the
// first turn, the players overview marks the first seat as on turn.
#include "TurnFlowWorld.h"

#include "VURNPlayersOverview.h"

using TurnFlowTest::TurnFlowWorld;

namespace {

using SetUpScreens = TurnFlowWorld;

TEST_F(SetUpScreens, TheFirstTurnPlayerCarriesTheOverviewsMarker) {
    Start({.seats = 3});
    ASSERT_NE(scene->GetPlayersOverview(), nullptr);
    EXPECT_EQ(scene->GetPlayersOverview()->GetTurnPlayer(), nullptr) << "nobody is on turn while dealing";
    ASSERT_TRUE(RunUntil<VURN::GameSession::PoliticsAndActions>());
    EXPECT_EQ(scene->GetPlayersOverview()->GetTurnPlayer(), session->GetVURNPlayer(0));
}

} // namespace
