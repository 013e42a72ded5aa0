#include "ScrollViewFixture.h"

#include <cmath>

using Brask::Ptr;
using QOR::ScrollView;
using View = ScrollViewTest::Clocked<ScrollView>;

namespace {

class ScrollViews : public ScrollViewTest::Fixture {
protected:
    // A 200 x 200 view at the top left over content of the given size.
    Ptr<View> Make(float contentW, float contentH) {
        Ptr<View> view(new View());
        root->Add(Ptr<QOR::Component>(view.get()), 0, 0);
        view->SetSize(200, 200);
        content = new QOR::Area(QOR::Area::BgColor);
        content->SetSize(contentW, contentH);
        view->SetScrolledComponent(content.get());
        return view;
    }
    // Press at (100, 100), then moves of `dy` every 16 ms, then release.
    void Swipe(View& view, std::initializer_list<float> dys, bool release = true) {
        float y = 100;
        Touch<Brask::TouchStartGestureEvent>(view, 100, y);
        for (float dy : dys) {
            view.now += 16;
            y += dy;
            Touch<Brask::TouchMoveGestureEvent>(view, 100, y);
        }
        if (release)
            Touch<Brask::TouchEndGestureEvent>(view, 100, y);
    }
    Ptr<QOR::Area> content;
};

TEST_F(ScrollViews, ADragBeyondTheStartStretchesLogarithmicallyAndSettlesExactly) {
    Ptr<View> view = Make(200, 1000);
    Swipe(*view, {30}, false);
    EXPECT_FLOAT_EQ(-30, view->GetScrollOffset().y);
    EXPECT_NEAR(100 * std::log(1.31f), content->GetY(), 1e-3) << "shown only about 27 beyond";
    Touch<Brask::TouchEndGestureEvent>(*view, 100, 130);
    EXPECT_EQ(ScrollView::Settling, view->GetState());
    Step(*view);
    EXPECT_NEAR(-30 * std::exp(-20.0f * 16 / 1000), view->GetScrollOffset().y, 1e-3);
    Settle(*view);
    EXPECT_EQ(0.0f, view->GetScrollOffset().y) << "exactly at the start";
    EXPECT_EQ(0.0f, content->GetY());
}

TEST_F(ScrollViews, OnlyAReleaseFasterThan200UnitsPerSecondFlings) {
    struct Case {
        float perFrame; // finger movement every 16 ms
        bool flings;
    } cases[] = {{-3.0f, false}, {-1.0f, false}, {3.0f, false}, {-3.5f, true}, {4.0f, true}};
    for (const Case& c : cases) {
        Ptr<View> view = Make(200, 10000);
        view->ScrollTo(0, 500, 0, Brask::AnimEaseType(0));
        Swipe(*view, {c.perFrame, c.perFrame});
        EXPECT_EQ(c.flings ? ScrollView::Animating : ScrollView::Idle, view->GetState()) << c.perFrame;
        view->RemoveFromParent();
    }
}

TEST_F(ScrollViews, AFlingGlidesByTheFingersSpeed) {
    Ptr<View> view = Make(200, 10000);
    ASSERT_TRUE(view->ScrollTo(0, 1000, 0, Brask::AnimEaseType(0)));
    Swipe(*view, {-16, -16}); // 1000 units per second upwards
    const float start = 1032;
    ASSERT_EQ(ScrollView::Animating, view->GetState());
    EXPECT_NEAR(start + 230.34f, view->GetTargetOffset().y, 0.1f);
    EXPECT_NEAR(658.1f, view->GetAnimationDuration(), 0.5f);
    Step(*view, 329); // half the time: quadratic ease-out has gone three quarters
    EXPECT_NEAR(start + 0.75f * 230.34f, view->GetScrollOffset().y, 0.5f);
    Settle(*view);
    EXPECT_NEAR(start + 230.34f, view->GetScrollOffset().y, 0.1f);
    EXPECT_EQ(0, view->GetScrollOffset().x) << "no range across";
}

TEST_F(ScrollViews, AFlingNearTheEndOvershootsAtMost50AndSettlesBack) {
    Ptr<View> view = Make(200, 1000); // range 800
    view->ScrollTo(0, 700, 0, Brask::AnimEaseType(0));
    Swipe(*view, {-40, -40}); // 2500 units per second
    ASSERT_EQ(ScrollView::Animating, view->GetState());
    EXPECT_FLOAT_EQ(850, view->GetTargetOffset().y);
    float furthest = 0;
    while (view->GetState() != ScrollView::Idle) {
        Step(*view);
        furthest = std::max(furthest, view->GetScrollOffset().y);
    }
    EXPECT_LE(furthest, 850.0f);
    EXPECT_GT(furthest, 800.0f);
    EXPECT_EQ(800.0f, view->GetScrollOffset().y);
}

TEST_F(ScrollViews, AFlingWithNothingToMoveDoesNothing) {
    Ptr<View> view = Make(200, 1000); // no horizontal range
    Touch<Brask::TouchStartGestureEvent>(*view, 100, 100);
    for (float x : {80.0f, 60.0f}) { // 1250 units per second across
        view->now += 16;
        Touch<Brask::TouchMoveGestureEvent>(*view, x, 100);
    }
    Touch<Brask::TouchEndGestureEvent>(*view, 60, 100);
    EXPECT_EQ(ScrollView::Idle, view->GetState());
    EXPECT_EQ(0.0f, view->GetScrollOffset().x);
}

TEST_F(ScrollViews, TheWheelMoves100UnitsAt1000PerSecond) {
    Ptr<View> view = Make(200, 1000);
    EXPECT_TRUE(Wheel<Brask::ScrollDownGestureEvent>(*view));
    ASSERT_EQ(ScrollView::Animating, view->GetState());
    EXPECT_FLOAT_EQ(100, view->GetTargetOffset().y);
    EXPECT_FLOAT_EQ(100, view->GetAnimationDuration());
    Step(*view, 50);
    EXPECT_NEAR(50, view->GetScrollOffset().y, 1e-3) << "linear";
    Wheel<Brask::ScrollDownGestureEvent>(*view); // from the running target
    EXPECT_FLOAT_EQ(200, view->GetTargetOffset().y);
    Settle(*view);
    EXPECT_FLOAT_EQ(200, view->GetScrollOffset().y);

    Ptr<View> top = Make(200, 1000);
    Wheel<Brask::ScrollUpGestureEvent>(*top);
    EXPECT_EQ(ScrollView::Idle, top->GetState()) << "nothing above the start";
    Ptr<View> wide = Make(1000, 100);
    Wheel<Brask::ScrollDownGestureEvent>(*wide);
    EXPECT_FLOAT_EQ(100, wide->GetTargetOffset().x) << "no vertical range: across";
}

TEST_F(ScrollViews, ScrollToJumpsWithoutDurationAndRefusesTheCurrentOffset) {
    Ptr<View> view = Make(200, 1000);
    EXPECT_TRUE(view->ScrollTo(0, 300, 0, Brask::AnimEaseType(0)));
    EXPECT_EQ(ScrollView::Idle, view->GetState());
    EXPECT_FLOAT_EQ(300, view->GetScrollOffset().y);
    EXPECT_FLOAT_EQ(-300, content->GetY());
    EXPECT_FALSE(view->ScrollTo(0, 300, 0.5f, Brask::AnimEaseType(0)));
    EXPECT_TRUE(view->ScrollTo(0, 5000, 0.5f, Brask::AnimEaseType(2)));
    EXPECT_FLOAT_EQ(800, view->GetTargetOffset().y) << "clamped";
    Settle(*view);
    EXPECT_FLOAT_EQ(800, view->GetScrollOffset().y);
    EXPECT_TRUE(view->ScrollBy(0, -100, 0, Brask::AnimEaseType(0)));
    EXPECT_FLOAT_EQ(700, view->GetScrollOffset().y);
    EXPECT_TRUE(view->ScrollToShow({0, 100, 50, 50}, false, 0, Brask::AnimEaseType(0)));
    EXPECT_FLOAT_EQ(100, view->GetScrollOffset().y);
    EXPECT_TRUE(view->ScrollToShow({0, 500, 50, 50}, true, 0, Brask::AnimEaseType(0)));
    EXPECT_FLOAT_EQ(425, view->GetScrollOffset().y) << "centred";
}

TEST_F(ScrollViews, ASecondFingerIsIgnored) {
    Ptr<View> view = Make(200, 1000);
    view->ScrollTo(0, 400, 0, Brask::AnimEaseType(0));
    Touch<Brask::TouchStartGestureEvent>(*view, 100, 100, 1);
    Touch<Brask::TouchStartGestureEvent>(*view, 50, 50, 2);
    Touch<Brask::TouchMoveGestureEvent>(*view, 50, 10, 2);
    Touch<Brask::TouchEndGestureEvent>(*view, 50, 10, 2);
    EXPECT_FLOAT_EQ(400, view->GetScrollOffset().y);
    EXPECT_EQ(ScrollView::Touching, view->GetState());
    Touch<Brask::TouchMoveGestureEvent>(*view, 100, 90, 1);
    EXPECT_FLOAT_EQ(410, view->GetScrollOffset().y);
    view->CancelGesture(1);
    EXPECT_EQ(ScrollView::Idle, view->GetState());
}

TEST_F(ScrollViews, SmallContentIsAlignedAndDoesNotMove) {
    Ptr<View> view = Make(100, 100);
    view->SetScrolledComponentAlignment(CIwFVec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(50, content->GetX());
    EXPECT_FLOAT_EQ(50, content->GetY());
    EXPECT_FLOAT_EQ(0, view->GetMaxScroll().y);
    Swipe(*view, {-30});
    EXPECT_FLOAT_EQ(50, content->GetY());
}

TEST_F(ScrollViews, BarsTakeTheirSpanFromTheViewportAndThicknessZeroRemovesThem) {
    Ptr<View> view = Make(200, 1000);
    view->EnableScrollbar(ScrollView::Vertical, ScrollView::SideEnd, 10, Brask::String(""), Brask::String(""),
                          Brask::Insets{2, 0, 2, 0});
    EXPECT_FLOAT_EQ(186, view->GetViewport().width);
    EXPECT_FLOAT_EQ(0, view->GetViewport().x);
    const ScrollView::Scroll& bar = view->GetScroll(ScrollView::Vertical);
    ASSERT_TRUE(bar.track);
    EXPECT_FLOAT_EQ(188, bar.track->GetX());
    EXPECT_FLOAT_EQ(200, bar.track->GetHeight());
    EXPECT_FLOAT_EQ(200.0f / 1000, bar.visibleRatio);
    EXPECT_FLOAT_EQ(40, bar.handle->GetHeight()) << "the visible part of the track";
    view->ScrollTo(0, bar.start - bar.end, 0, Brask::AnimEaseType(0));
    EXPECT_FLOAT_EQ(160, bar.handle->GetY()) << "at the end of the track";

    // A touch on the track below the handle jumps there; dragging the handle scrolls.
    view->ScrollTo(0, 0, 0, Brask::AnimEaseType(0));
    Touch<Brask::TouchStartGestureEvent>(*view, 192, 120);
    EXPECT_NEAR(bar.Range() * (120 - 20) / 160, view->GetScrollOffset().y, 1e-2);
    Touch<Brask::TouchEndGestureEvent>(*view, 192, 120);

    view->EnableScrollbar(ScrollView::Vertical, ScrollView::SideEnd, 0, Brask::String(""), Brask::String(""),
                          Brask::Insets{2, 0, 2, 0});
    EXPECT_FALSE(bar.track);
    EXPECT_FLOAT_EQ(200, view->GetViewport().width);
}

TEST_F(ScrollViews, AFingerWhereBothBarsReachDragsBothHandles) {
    // Both bars at the start side with spans over half the view: each span is
    // capped at 100, so their touch areas overlap at [100, 120) on both axes.
    Ptr<View> view = Make(1000, 1000);
    view->EnableScrollbar(ScrollView::Vertical, ScrollView::SideStart, 10, Brask::String(""), Brask::String(""),
                          Brask::Insets{0, 0, 110, 0});
    view->EnableScrollbar(ScrollView::Horizontal, ScrollView::SideStart, 10, Brask::String(""), Brask::String(""),
                          Brask::Insets{0, 0, 0, 110});
    const ScrollView::Scroll& v = view->GetScroll(ScrollView::Vertical);
    const ScrollView::Scroll& h = view->GetScroll(ScrollView::Horizontal);
    ASSERT_TRUE(v.handle && h.handle);
    ASSERT_FLOAT_EQ(75, v.track->GetHeight() - v.handle->GetHeight());
    ASSERT_FLOAT_EQ(75, h.track->GetWidth() - h.handle->GetWidth());

    Touch<Brask::TouchStartGestureEvent>(*view, 110, 110);
    EXPECT_TRUE(v.dragging);
    EXPECT_TRUE(h.dragging);
    Touch<Brask::TouchMoveGestureEvent>(*view, 125, 125);
    EXPECT_NEAR(v.Range() * 15 / 75, view->GetScrollOffset().y, 1e-2);
    EXPECT_NEAR(h.Range() * 15 / 75, view->GetScrollOffset().x, 1e-2);
    Touch<Brask::TouchEndGestureEvent>(*view, 125, 125);
    EXPECT_FALSE(v.dragging || h.dragging);
}

TEST_F(ScrollViews, ContentIsClippedToTheViewportLessThePadding) {
    Ptr<View> view = Make(400, 400);
    view->ScrollTo(100, 100, 0, Brask::AnimEaseType(0));
    EXPECT_TRUE(content->clipEnabled);
    EXPECT_FLOAT_EQ(100, content->clipRect.x);
    EXPECT_FLOAT_EQ(200, content->clipRect.width);
    view->SetScissorPadding(Brask::Insets{5, 6, 7, 8});
    EXPECT_FLOAT_EQ(105, content->clipRect.x);
    EXPECT_FLOAT_EQ(106, content->clipRect.y);
    EXPECT_FLOAT_EQ(188, content->clipRect.width);
    EXPECT_FLOAT_EQ(186, content->clipRect.height);
    view->SetCanvasScissoring(false);
    EXPECT_FALSE(content->clipEnabled);
}

TEST_F(ScrollViews, AGrowingContentIsNoticedAtTheNextFrame) {
    Ptr<View> view = Make(200, 100);
    EXPECT_FLOAT_EQ(0, view->GetMaxScroll().y);
    content->SetSize(200, 700);
    Step(*view);
    EXPECT_FLOAT_EQ(500, view->GetMaxScroll().y);
}

} // namespace
