// The scroll area: which axes scroll, finger drags with fling and
// spring-back, the wheel, and the scroll bar following the canvas.
#include "ScrollFixture.h"

using Brask::Ptr;
using QOR::UIScrollArea;
using ScrollTest::ClockedArea;

namespace {

// The tests step the area's own clock, so speeds and ages of moves are exact and do not depend on
// how fast the machine runs.
class ScrollAreas : public ScrollTest::Fixture {
protected:
    // Drags the canvas by `dy` in `moves` equal steps of `stepMs` each.
    static void Drag(ClockedArea& area, float dy, int moves, int stepMs) {
        // A failed assertion here leaves only this helper, not the test that called it. The finger
        // is still down when Drag returns, so a test that wants a release has to call End itself.
        ASSERT_TRUE(Start(area, 200, 150));
        for (int i = 1; i <= moves; ++i) {
            // The clock moves before the finger does, so each move is stamped with its new time. A
            // `stepMs` of 0 plays the whole drag in one instant.
            area.now += uint64_t(stepMs);
            Move(area, 200, 150 + dy * float(i) / float(moves));
        }
    }
};

// The speeds 600, 800 and 1000 come back in the release test below, which relies on these
// distances. A `seconds` of 0 means that the duration is not checked.
TEST_F(ScrollAreas, FlingFormulasInSinglePrecision) {
    const Ptr<UIScrollArea> area(new UIScrollArea());
    struct Case {
        float speed, distance, seconds;
    };
    const Case cases[] = {{1000, 230.36f, 0.6582f}, {2000, 767.49f, 1.0964f}, {600, 94.89f, 0}, {800, 156.37f, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(area->GetSwipeFlingDistance(c.speed), c.distance, 0.01f) << c.speed;
        EXPECT_NEAR(area->GetSwipeFlingDistance(-c.speed), c.distance, 0.01f) << "the sign does not count";
        if (c.seconds > 0) {
            EXPECT_NEAR(area->GetSwipeFlingDuration(c.speed), c.seconds, 0.0001f) << c.speed;
        }
    }
}

TEST_F(ScrollAreas, ReleaseFlingsByTheRecordedSpeedPerAxis) {
    // 100 units up in 100 ms: 1,000 units a second.
    Ptr<ClockedArea> area = MakeArea(400, 3000);
    area->MoveCanvasTo(0, -1000);
    // Five steps of 20 ms make up the 100 ms. The canvas may go down to 300 - 3000 = -2700, so the
    // bound does not cut this fling short.
    Drag(*area, -100, 5, 20);
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), -1100);
    EXPECT_TRUE(End(*area, 200, 50));
    EXPECT_NEAR(area->GetCanvas()->GetY(), -1100 - 230.36f, 0.01f) << "the target of the fling";
    EXPECT_NEAR(AnimationSeconds(*area), 0.6582f, 0.0001f);

    // Diagonal: 60 right and 80 down in 100 ms; each axis by its own speed,
    // the time by the combined 1,000.
    Ptr<ClockedArea> both = MakeArea(3000, 3000);
    both->MoveCanvasTo(-1000, -1000);
    ASSERT_TRUE(Start(*both, 100, 100));
    for (int i = 1; i <= 4; ++i) {
        both->now += 25;
        Move(*both, 100 + 15.0f * float(i), 100 + 20.0f * float(i));
    }
    End(*both, 160, 180);
    // The drag itself moved the canvas from -1000 to -940 and -920. On top come the distances for
    // 600 units a second across and 800 down, which combine to 1,000 because 60, 80 and 100 form a
    // right triangle.
    EXPECT_NEAR(both->GetCanvas()->GetX(), -940 + 94.89f, 0.02f);
    EXPECT_NEAR(both->GetCanvas()->GetY(), -920 + 156.37f, 0.02f);
    EXPECT_NEAR(AnimationSeconds(*both), 0.6582f, 0.0001f);
}

// Both cases drag as far as the flinging release above, so only the timing differs. With no time
// between the moves there is no speed to work out. Either way the canvas stays where the finger
// left it and the stamps are cleared.
TEST_F(ScrollAreas, LateOrInstantReleasesDoNotFling) {
    struct Case {
        int stepMs, waitMs;
        const char* what;
    };
    const Case cases[] = {{20, 101, "the last move is 101 ms old"}, {0, 0, "the moves took no time at all"}};
    for (const Case& c : cases) {
        Ptr<ClockedArea> area = MakeArea(400, 3000);
        area->MoveCanvasTo(0, -1000);
        Drag(*area, -100, 5, c.stepMs);
        area->now += uint64_t(c.waitMs);
        End(*area, 200, 50);
        EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), -1100) << c.what;
        EXPECT_FALSE(area->GetCanvas()->IsAnimating()) << c.what;
        EXPECT_TRUE(area->GetDistanceStamps().empty()) << c.what;
    }
    Ptr<ClockedArea> area = MakeArea(400, 3000);
    EXPECT_FALSE(area->Swipe(0)) << "no stamps";
}

TEST_F(ScrollAreas, AFlingPastTheBoundStopsThereAfterItsShareOfTheTime) {
    Ptr<ClockedArea> area = MakeArea(400, 1300); // lowest canvas position -1000
    area->MoveCanvasTo(0, -890);
    Drag(*area, -10, 1, 10); // leaves a stamp, the canvas at -900
    // From -900 the request is 300 units, but only 100 are left before the bound at -1000. The
    // time shrinks in proportion, 0.9 x 100 / 300 = 0.3, so the canvas keeps its pace up to the
    // bound.
    area->ScrollTo(0, -1200, 0.9f, Brask::AnimEaseType(17));
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), -1000);
    EXPECT_NEAR(AnimationSeconds(*area), 0.3f, 1e-5f) << "100 of the 300 requested units";

    // A request that is already where it is but lies outside the bounds
    // keeps its duration instead of dividing by zero.
    Ptr<ClockedArea> past = MakeArea(400, 1300);
    // Pulling down by 50 from the top leaves the canvas at 50, beyond its upper bound of 0. The
    // request for 50 then covers no distance, yet the canvas still has to return to 0.
    Drag(*past, 50, 1, 10);
    past->ScrollTo(0, 50, 0.4f, Brask::AnimEaseType(17));
    EXPECT_FLOAT_EQ(past->GetCanvas()->GetY(), 0);
    EXPECT_NEAR(AnimationSeconds(*past), 0.4f, 1e-5f);
}

// The finger is moving at release, but a canvas past its bound goes back to 0 instead of flinging
// on. The drag of 150 gets a longer return than the drag of 60.
TEST_F(ScrollAreas, OverscrollSpringsBackByItsDistance) {
    struct Case {
        float drag, seconds;
    };
    for (const Case& c : {Case{60, 0.2f}, Case{150, 0.4f}}) {
        Ptr<ClockedArea> area = MakeArea(400, 1000);
        Drag(*area, c.drag, 3, 20);
        EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), c.drag) << "dragged past the top";
        End(*area, 200, 150 + c.drag);
        EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), 0) << c.drag;
        EXPECT_NEAR(AnimationSeconds(*area), c.seconds, 1e-5f) << c.drag;
    }
    // With the block flag the drag stops at the bound: nothing to spring.
    Ptr<ClockedArea> blocked = MakeArea(400, 1000);
    // The finger travels the same 60 units as in the first case, but the canvas does not follow it
    // past 0.
    blocked->SetVerticalScrollBlock(true);
    Drag(*blocked, 60, 3, 200);
    EXPECT_FLOAT_EQ(blocked->GetCanvas()->GetY(), 0);
    End(*blocked, 200, 210);
    EXPECT_FALSE(blocked->GetCanvas()->IsAnimating());
}

// Each move is one unit longer than the one before, so a stamp's length tells which move it came
// from. Of the lengths 1 to 11, the ten kept run from 2 to 11, oldest first.
TEST_F(ScrollAreas, StampsKeepTheTenLatestMoves) {
    Ptr<ClockedArea> area = MakeArea(400, 3000);
    area->MoveCanvasTo(0, -1500);
    ASSERT_TRUE(Start(*area, 200, 150));
    float y = 150;
    for (int i = 1; i <= 11; ++i) {
        area->now += 10;
        y -= float(i);
        Move(*area, 200, y);
    }
    ASSERT_EQ(area->GetDistanceStamps().size(), 10u);
    EXPECT_FLOAT_EQ(area->GetDistanceStamps().front().dy, -2) << "the first move was dropped";
    EXPECT_FLOAT_EQ(area->GetDistanceStamps().back().dy, -11);
}

// Events of the second finger return true, so they count as handled, but they neither move the
// canvas nor take over the active touch. The last check gives -50, the first finger's way from 150
// to 100, with nothing added from the second finger's 60 units.
TEST_F(ScrollAreas, ASecondFingerChangesNothing) {
    Ptr<ClockedArea> area = MakeArea(400, 3000);
    ASSERT_TRUE(Start(*area, 200, 150, 1));
    EXPECT_TRUE(Start(*area, 100, 100, 2)) << "consumed";
    EXPECT_TRUE(Move(*area, 100, 40, 2));
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), 0);
    EXPECT_TRUE(End(*area, 100, 40, 2));
    EXPECT_EQ(area->GetActiveTouch(), 1);
    EXPECT_TRUE(Wheel(*area, false)) << "the wheel waits for the finger too";
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), 0);
    Move(*area, 200, 100, 1);
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), -50) << "the first finger still drags";
}

// An axis scrolls only when the canvas is strictly larger than the view: a height of 300 in a view
// of 300 does not scroll, 301 does.
TEST_F(ScrollAreas, AxesScrollOnlyForALargerCanvas) {
    Ptr<ClockedArea> area = MakeArea(400, 300);
    EXPECT_FALSE(area->IsVerticalScroll()) << "as tall as the view";
    EXPECT_FALSE(area->IsHorizontalScroll());
    area->SetValignCenter(true);
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), 0);
    area->SetCanvasSize(200, 100);
    // The view's 300 less the canvas's 100 leaves 200, half of it above.
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), 100) << "a lower canvas is centred";
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetX(), 0) << "horizontally it is not";
    area->SetCanvasSize(400, 301);
    EXPECT_TRUE(area->IsVerticalScroll());
    EXPECT_FALSE(area->IsHorizontalScroll());

    // The wheel steps 15 units and stops at the bounds.
    Ptr<ClockedArea> wheel = MakeArea(400, 1000);
    // The wheel event is consumed even when the canvas cannot move any further.
    EXPECT_TRUE(Wheel(*wheel, true));
    EXPECT_FLOAT_EQ(wheel->GetCanvas()->GetY(), 0) << "already at the top";
    Wheel(*wheel, false);
    EXPECT_FLOAT_EQ(wheel->GetCanvas()->GetY(), -15);
    wheel->MoveCanvasTo(0, -690);
    Wheel(*wheel, false);
    // A full step would reach -705, past the bound of 300 - 1000 = -700.
    EXPECT_FLOAT_EQ(wheel->GetCanvas()->GetY(), -700) << "only up to the bound";
}

TEST_F(ScrollAreas, ClearCanvasKeepsSizeAndScrolling) {
    Ptr<ClockedArea> area = MakeArea(400, 1000);
    area->Add(Ptr<QOR::Component>(new QOR::Area(QOR::Area::BgNone)));
    area->Add(Ptr<QOR::Component>(new QOR::Area(QOR::Area::BgNone)));
    ASSERT_EQ(area->GetCanvas()->GetChildren().size(), 2u) << "content goes on the canvas";
    // The animation is started so that the last check can show that clearing also stops it.
    area->ScrollTo(0, -500, 0.4f, Brask::AnimEaseType(0));
    area->ClearCanvas();
    EXPECT_TRUE(area->GetCanvas()->GetChildren().empty());
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetWidth(), 400);
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetHeight(), 1000);
    EXPECT_TRUE(area->IsVerticalScroll());
    EXPECT_FALSE(area->GetCanvas()->IsAnimating());
}

TEST_F(ScrollAreas, ThumbRunsOverTheViewsLengthWithTheCanvas) {
    // H 300, margins 10 and 10: track 280; canvas 1200: thumb 70, free 210.
    // The scroll fraction is measured over H - thumb, 230: a move keeps the
    // thumb on the track, laying the bar out does not.
    Ptr<ClockedArea> area = MakeArea(400, 1200);
    area->SetVerticalScrollbar(200, 200, 200, 255, 8, true, false);
    area->SetVerticalScrollbarMargin(10, 10);
    QOR::Area* track = area->GetVerticalTrack();
    QOR::Area* thumb = area->GetVerticalThumb();
    EXPECT_FLOAT_EQ(track->GetX(), 392);
    EXPECT_FLOAT_EQ(track->GetY(), 10);
    EXPECT_FLOAT_EQ(track->GetHeight(), 280);
    EXPECT_FLOAT_EQ(thumb->GetHeight(), 70);
    EXPECT_EQ(track->GetParent(), area.get()) << "beside the content, not on the canvas";

    struct Case {
        float canvasY, moved, laidOut;
    };
    // The canvas can travel 900, so at -450 the fraction is 0.5 and the thumb stands at 0.5 x 230
    // = 115. At -800 it is 204.44, still within the free 210. Only at -900 do the two ways differ:
    // the move stops at 210, the layout goes to 230.
    for (const Case c : {Case{-450, 115, 115}, Case{-800, 204.44444f, 204.44444f}, Case{-900, 210, 230}}) {
        area->MoveCanvasTo(0, c.canvasY);
        EXPECT_FLOAT_EQ(thumb->GetY(), c.moved) << c.canvasY;
        area->SetVerticalBarSize();
        EXPECT_FLOAT_EQ(thumb->GetY(), c.laidOut) << "laid out at " << c.canvasY;
    }
    area->ScrollTo(0, -450, 0.3f, Brask::AnimEaseType(0));
    EXPECT_FLOAT_EQ(thumb->GetY(), 115) << "in its place at once while the canvas animates";
    EXPECT_TRUE(area->GetCanvas()->IsAnimating());
    area->ScrollTo(0, 0, 0, Brask::AnimEaseType(0));
    EXPECT_FLOAT_EQ(thumb->GetY(), 0);

    // Dragging the thumb drags the canvas.
    Frame(Ptr<QOR::Component>(area.get()));
    // The thumb is dragged over the free length of 210, not 230: 105 / 210 x 900 = 450. So the
    // canvas is at -450 with the thumb at 105 here, while moving the canvas to -450 put the thumb
    // at 115 above.
    ASSERT_TRUE(Start(*area, 396, 20));
    Move(*area, 396, 125);
    EXPECT_FLOAT_EQ(thumb->GetY(), 105);
    EXPECT_FLOAT_EQ(area->GetCanvas()->GetY(), -450);
    End(*area, 396, 125);
    // Letting go of the thumb starts no fling, unlike letting go of the content.
    EXPECT_FALSE(area->GetCanvas()->IsAnimating());

    // A canvas that stops scrolling hides the bar.
    area->SetCanvasSize(400, 200);
    EXPECT_FALSE(track->IsVisible());
    area->DisableVerticalScrollbar();
    EXPECT_EQ(area->GetVerticalTrack(), nullptr);
    EXPECT_EQ(track->GetParent(), nullptr);
}

// Without margins the track is as long as the view, so the fraction is measured over the same 300
// that the thumb can travel. At -600 of 1200 that gives 150, and 60 past the edge gives -60 / 1200
// x 300 = -15, which only a canvas move holds at 0.
TEST_F(ScrollAreas, AHorizontalThumbStaysOnItsTrackOnlyWhenTheCanvasMoves) {
    // W 400, canvas 1600: thumb 100, free 300; pulled 60 past its left edge.
    Ptr<ClockedArea> area = MakeArea(1600, 300);
    area->SetHorizontalScrollbar(200, 200, 200, 255, 8, true, false);
    QOR::Area* thumb = area->GetHorizontalThumb();
    EXPECT_FLOAT_EQ(thumb->GetWidth(), 100);
    area->MoveCanvasTo(-600, 0);
    EXPECT_FLOAT_EQ(thumb->GetX(), 150);
    area->MoveCanvasTo(60, 0);
    EXPECT_FLOAT_EQ(thumb->GetX(), 0) << "kept on the track";
    area->SetHorizontalBarSize();
    EXPECT_FLOAT_EQ(thumb->GetX(), -15) << "laid out by the fraction alone";
}

// A finger drag sends one move event per move and no scroll event. ScrollTo sends its scroll event
// at once, and the move events follow as frames advance the animation. The list is cleared between
// steps so that each check sees only its own events.
TEST_F(ScrollAreas, TellsListenersOfScrollsAndMoves) {
    Ptr<ClockedArea> area = MakeArea(400, 1000);
    Ptr<WidgetTest::Recorder> recorder(new WidgetTest::Recorder());
    area->RegisterListener(QOR::UIOnScrollEvent::CLASS_NAME, recorder.get());
    area->RegisterListener(QOR::UIOnScrollMoveEvent::CLASS_NAME, recorder.get());
    Drag(*area, -40, 2, 20);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"UIOnScrollMoveEvent", "UIOnScrollMoveEvent"}));
    recorder->heard.clear();
    // The drag above already left the canvas at -40.
    area->ScrollTo(0, -40, 0.4f, Brask::AnimEaseType(0));
    EXPECT_TRUE(recorder->heard.empty()) << "a scroll that does not move sends nothing";
    area->ScrollTo(0, -300, 0.4f, Brask::AnimEaseType(0));
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnScrollEvent"});
    recorder->heard.clear();
    Frame(Ptr<QOR::Component>(area.get()));
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnScrollMoveEvent"}) << "each animated frame";
}

} // namespace
