// The views fixture with a root area covering the screen, for widgets that
// take gestures; for scroll and list views also a clock the test steps
// itself and helpers that play touch and wheel gestures in fixed frames.
#pragma once

#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "QORScrollView.h"

namespace ScrollViewTest {

using WidgetTest::Clocked;

class Fixture : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        root = Root();
    }
    void TearDown() override {
        root = nullptr;
        ViewsTest::Fixture::TearDown();
    }
    template <typename Event> static bool Touch(QOR::ScrollView& view, float x, float y, int id = 1) {
        Event e;
        e.id = id;
        e.x = x;
        e.y = y;
        return view.ProcessGesture(&e);
    }
    template <typename Event> static bool Wheel(QOR::ScrollView& view) {
        Event e;
        return view.ProcessGesture(&e);
    }
    // A frame of `ms` milliseconds; the view's clock moves with it.
    template <typename View> void Step(View& view, float ms = 16.0f) {
        view.now += uint64_t(ms);
        Frame(Brask::Ptr<QOR::Component>(root.get()), ms);
    }
    // Frames of 16 ms until the view rests (at most `limit`).
    template <typename View> int Settle(View& view, int limit = 1000) {
        int frames = 0;
        while (view.GetState() != QOR::ScrollView::Idle && frames < limit) {
            Step(view);
            ++frames;
        }
        return frames;
    }
    Brask::Ptr<QOR::Area> root;
};

} // namespace ScrollViewTest
