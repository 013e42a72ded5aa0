// The board's router driven by the gesture engine at the components'
// screen positions: the tutorial's wait for a tap, the spectator's board,
// and a drag cut off by a change of state or an arriving event.
#include "BoardWorld.h"

#include "VURNActionButton.h"
#include "VURNGameEventsMilitary.h"
#include "VURNInGameControlArea.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using BoardGesturesTest::BoardWorld;
using Brask::Ptr;

namespace {

CIwFVec2 CentreOfComponent(QOR::Component& component) { return component.GetWorldPosOfCenter2(); }

TEST(BoardRouting, WhileTheTutorialWaitsForATapADragIsSwallowedAndATapMovesItOn) {
    BoardWorld world;
    Ptr<QOR::Area> piece = world.Piece(600, 600);
    Ptr<BoardGesturesTest::TapWaitingTutorial> tutorial(
        new BoardGesturesTest::TapWaitingTutorial(world.scene.get(), world.session.get()));
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    tutorial->WaitForTap();
    ASSERT_TRUE(tutorial->WaitsForTap());

    world.Drag(CentreOfComponent(*piece), BoardGesturesTest::Offset(CentreOfComponent(*piece), 300, 0));
    EXPECT_TRUE(world.state->dragSeen.empty()) << "the piece never saw the drag";
    EXPECT_EQ(0, tutorial->taps) << "a drag does not move the tutorial on";
    EXPECT_TRUE(tutorial->WaitsForTap());

    world.Tap(CentreOfComponent(*piece));
    EXPECT_EQ(1, tutorial->taps) << "the tap ended the wait";
    EXPECT_FALSE(tutorial->WaitsForTap());
    world.session->SetTutorial(nullptr);
}

// The state offers the scene's own widgets the board's gestures after its
// gates: while the tutorial waits for a tap, a tap on the short hint's or
// the rating details' backdrop moves the tutorial on and leaves them up.
TEST(BoardRouting, WhileTheTutorialWaitsForATapTheScenesOwnWidgetsStayUp) {
    struct Case {
        const char* name;
        std::function<void(BoardWorld&)> open;
        std::function<bool(BoardWorld&)> shown;
    };
    const Case cases[] = {
        {"short hint", [](BoardWorld& w) { w.scene->ShowFastHintForArea(800, 700, 100, 100, "A hint"); },
         [](BoardWorld& w) { return w.scene->GetFastHint() != nullptr; }},
        {"rating details",
         [](BoardWorld& w) {
             w.scene->CreatePlayersOverview();
             w.scene->DoZoomInPlayer(w.players[0].get());
             w.scene->ShowRatingDetails('c');
         },
         [](BoardWorld& w) { return w.scene->IsRatingDetailsShown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardWorld world;
        Ptr<BoardGesturesTest::TapWaitingTutorial> tutorial(
            new BoardGesturesTest::TapWaitingTutorial(world.scene.get(), world.session.get()));
        world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
        c.open(world);
        world.Ticks(40);
        ASSERT_TRUE(c.shown(world));
        tutorial->WaitForTap();
        world.Tap(CIwFVec2(200, 1300)); // on the backdrop, away from the box
        EXPECT_EQ(1, tutorial->taps) << "the tap is the tutorial's";
        EXPECT_TRUE(c.shown(world));

        // Waiting no more, the same tap closes them.
        world.Tap(CIwFVec2(200, 1300));
        world.Ticks(20);
        EXPECT_FALSE(c.shown(world));
        world.session->SetTutorial(nullptr);
    }
}

// A tap beside the rating details closes them: the tutorial is told
// "details-hide", and its answer does not keep them open.
TEST(BoardRouting, TheRatingDetailsCloseWhateverTheTutorialAnswers) {
    BoardWorld world;
    Ptr<BoardGesturesTest::TapWaitingTutorial> tutorial(
        new BoardGesturesTest::TapWaitingTutorial(world.scene.get(), world.session.get()));
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    tutorial->refused = "details-hide";
    world.scene->CreatePlayersOverview();
    world.scene->DoZoomInPlayer(world.players[0].get());
    world.scene->ShowRatingDetails('c');
    world.Ticks(40);
    ASSERT_TRUE(world.scene->IsRatingDetailsShown());
    world.Tap(CIwFVec2(200, 1300));
    EXPECT_FALSE(world.scene->IsRatingDetailsShown());
    EXPECT_NE(std::find(tutorial->asked.begin(), tutorial->asked.end(), "details-hide"), tutorial->asked.end());
    world.session->SetTutorial(nullptr);
}

// The tutorial's "anything" on the bare board is asked before its wait for a
// tap: while it refuses, a tap there does not move the tutorial on. The
// gesture is handed over as the scene hands it: the special-event hook
// first, then the router.
TEST(BoardRouting, ARefusedAnythingOnTheBareBoardKeepsTheTutorialWaiting) {
    BoardWorld world;
    Ptr<BoardGesturesTest::TapWaitingTutorial> tutorial(
        new BoardGesturesTest::TapWaitingTutorial(world.scene.get(), world.session.get()));
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    tutorial->WaitForTap();
    Ptr<QOR::Component> bare(world.scene->GetRootArea());
    Brask::TapGestureEvent tap;
    auto handOver = [&] {
        return world.state->ProcessSpecialEvent(bare, &tap) || world.state->ProcessEvent(bare, &tap);
    };

    tutorial->refused = "anything";
    EXPECT_TRUE(handOver());
    EXPECT_EQ(std::vector<std::string>{"anything"}, tutorial->asked);
    EXPECT_EQ(0, tutorial->taps) << "the refusal ended the gesture";
    EXPECT_TRUE(tutorial->WaitsForTap());

    tutorial->refused.clear();
    EXPECT_TRUE(handOver());
    EXPECT_EQ(1, tutorial->taps) << "allowed, the tap ends the wait";
    world.session->SetTutorial(nullptr);
}

// The resign menu's "do_resign" asks for a confirmation on this device's
// seat; a spectator's tap on the same button does nothing at all.
TEST(BoardRouting, ASpectatorsTapsSendNothingAndOpenNothing) {
    for (bool spectating : {false, true}) {
        BoardWorld world;
        world.session->SetSpectate(spectating);
        if (spectating)
            world.session->SetThisPlayer(nullptr);
        Ptr<VURN::ActionButton> resign(new VURN::ActionButton());
        resign->id = "do_resign";
        resign->AcceptTap(false);
        resign->SetSize(300, 150);
        world.scene->GetRootArea()->Add(resign, 700, 500);
        world.Tick();
        const int eventsBefore = world.session->GetEventsNum();

        world.Tap(CentreOfComponent(*resign));
        EXPECT_EQ(!spectating, world.scene->GetForfeitWindow() != nullptr) << "spectating " << spectating;
        if (!spectating && world.scene->GetForfeitWindow()) {
            EXPECT_EQ(Brask::String("resign"), world.scene->GetForfeitWindow()->name);
        }
        EXPECT_EQ(eventsBefore, world.session->GetEventsNum()) << "no event leaves the board";
        EXPECT_EQ(spectating ? 0 : 1, world.Tagged("PMRESRES")) << "only the seat's tap is counted";
    }
}

TEST(BoardRouting, TheSpectatePauseButtonPausesAndResumesTheReplay) {
    BoardWorld world;
    world.session->SetSpectate(true);
    world.session->SetThisPlayer(nullptr);
    world.scene->ShowSpectateControlArea();
    world.Tick();
    Ptr<VURN::Button> pause = world.scene->GetControlArea()->GetSpPauseButton();
    ASSERT_TRUE(pause);
    world.Tap(CentreOfComponent(*pause));
    EXPECT_TRUE(world.session->IsSpectatePaused());
    world.Tap(CentreOfComponent(*pause));
    EXPECT_FALSE(world.session->IsSpectatePaused());
}

// A drag cut off by a new state or by an event that arrived puts its piece
// back once, and the rest of that drag reaches nobody.
TEST(BoardRouting, ADragCutOffByANewStateOrAnArrivingEventPutsItsPieceBack) {
    enum Cut { NewState, ArrivingEvent };
    for (Cut cut : {NewState, ArrivingEvent}) {
        BoardWorld world;
        Ptr<QOR::Area> piece = world.Piece(600, 600);
        Ptr<BoardGesturesTest::WatchingState> dragging = world.state;
        const CIwFVec2 from = CentreOfComponent(*piece);
        world.Press(from);
        world.Tick();
        world.MoveTo(from, BoardGesturesTest::Offset(from, 200, 0), 5);
        ASSERT_FALSE(dragging->dragSeen.empty());
        ASSERT_EQ(Brask::String(Brask::DragStartGestureEvent_ClassName), dragging->dragSeen.front().c_str());
        const size_t seenBeforeCut = dragging->dragSeen.size();

        Ptr<BoardGesturesTest::WatchingState> next;
        if (cut == NewState) {
            next = world.Watch();
            next->piece = piece.get();
        } else {
            world.session->ProcessEvent(Ptr<Brask::BaseEvent>(new VURN::EventPassPolitic(world.players[1].get())));
        }
        world.MoveTo(BoardGesturesTest::Offset(from, 200, 0), BoardGesturesTest::Offset(from, 400, 0), 5);
        world.Release(BoardGesturesTest::Offset(from, 400, 0));

        EXPECT_EQ(1, dragging->putBack) << "cut " << cut;
        EXPECT_EQ(seenBeforeCut, dragging->dragSeen.size()) << "the dragging state saw nothing more, cut " << cut;
        EXPECT_FALSE(dragging->IsDragInProgress());
        if (next) {
            EXPECT_TRUE(next->dragSeen.empty()) << "nor did the new state";
        }
    }
}

TEST(BoardRouting, AFinishedDragPutsNothingBack) {
    BoardWorld world;
    Ptr<QOR::Area> piece = world.Piece(600, 600);
    world.Drag(CentreOfComponent(*piece), BoardGesturesTest::Offset(CentreOfComponent(*piece), 300, 0));
    ASSERT_FALSE(world.state->dragSeen.empty());
    EXPECT_EQ(Brask::String(Brask::DragEndGestureEvent_ClassName), world.state->dragSeen.back().c_str());
    world.session->ProcessEvent(Ptr<Brask::BaseEvent>(new VURN::EventPassPolitic(world.players[1].get())));
    world.Tap(CentreOfComponent(*piece));
    EXPECT_EQ(0, world.state->putBack);
}

} // namespace
