// The board's router driven by the gesture engine at the components'
// screen positions: the tutorial's wait for a tap, the spectator's board,
// and a drag cut off by a change of state or an arriving event.
#include "BoardWorld.h"

#include "VURNActionButton.h"
#include "VURNGameEventsMilitary.h"
#include "VURNInGameControlArea.h"

#include <memory>

using BoardGesturesTest::BoardWorld;
using Brask::Ptr;

namespace {

CIwFVec2 CentreOf(QOR::Component& component) { return component.GetWorldPosOfCenter2(); }

TEST(BoardRouting, WhileTheTutorialWaitsForATapADragIsSwallowedAndATapMovesItOn) {
    BoardWorld world;
    Ptr<QOR::Area> piece = world.Piece(600, 600);
    Ptr<BoardGesturesTest::TapWaitingTutorial> tutorial(
        new BoardGesturesTest::TapWaitingTutorial(world.scene.get(), world.session.get()));
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    tutorial->WaitForTap();
    ASSERT_TRUE(tutorial->WaitsForTap());

    world.Drag(CentreOf(*piece), BoardGesturesTest::Offset(CentreOf(*piece), 300, 0));
    EXPECT_TRUE(world.state->dragSeen.empty()) << "the piece never saw the drag";
    EXPECT_EQ(0, tutorial->taps) << "a drag does not move the tutorial on";
    EXPECT_TRUE(tutorial->WaitsForTap());

    world.Tap(CentreOf(*piece));
    EXPECT_EQ(1, tutorial->taps) << "the tap ended the wait";
    EXPECT_FALSE(tutorial->WaitsForTap());
    world.session->SetTutorial(nullptr);
}


TEST(BoardRouting, TheSpectatePauseButtonPausesAndResumesTheReplay) {
    BoardWorld world;
    world.session->SetSpectate(true);
    world.session->SetThisPlayer(nullptr);
    world.scene->ShowSpectateControlArea();
    world.Tick();
    Ptr<VURN::Button> pause = world.scene->GetControlArea()->GetSpPauseButton();
    ASSERT_TRUE(pause);
    world.Tap(CentreOf(*pause));
    EXPECT_TRUE(world.session->IsSpectatePaused());
    world.Tap(CentreOf(*pause));
    EXPECT_FALSE(world.session->IsSpectatePaused());
}



} // namespace
