// Scrolling widgets on the widget fixture, with a clock the test steps
// itself and helpers that play finger, wheel and tap gestures.
#pragma once

#include "WidgetFixture.h"

#include "BraskGestureEvent.h"
#include "QORUIScrollArea.h"

namespace ScrollTest {

// A widget whose clock is the test's.
template <typename Base> class Clocked : public Base {
public:
    using Base::Base;
    uint64_t NowMs() const override { return now; }
    uint64_t now = 10000;
};

using ClockedArea = Clocked<QOR::UIScrollArea>;

class Fixture : public WidgetTest::Fixture {
protected:
    template <typename Event> static bool Touch(QOR::UIScrollArea& area, int id, float x, float y) {
        Event event;
        event.id = id;
        event.x = x;
        event.y = y;
        return area.ProcessGesture(&event);
    }
    static bool Start(QOR::UIScrollArea& area, float x, float y, int id = 1) {
        return Touch<Brask::TouchStartGestureEvent>(area, id, x, y);
    }
    static bool Move(QOR::UIScrollArea& area, float x, float y, int id = 1) {
        return Touch<Brask::TouchMoveGestureEvent>(area, id, x, y);
    }
    static bool End(QOR::UIScrollArea& area, float x, float y, int id = 1) {
        return Touch<Brask::TouchEndGestureEvent>(area, id, x, y);
    }
    static bool Wheel(QOR::UIScrollArea& area, bool up) {
        Brask::ScrollUpGestureEvent upEvent;
        Brask::ScrollDownGestureEvent downEvent;
        return area.ProcessGesture(up ? static_cast<Brask::GestureEvent*>(&upEvent) : &downEvent);
    }
    static bool Tap(QOR::UIComponent& widget, float x, float y) {
        Brask::TapGestureEvent tap;
        tap.x = x;
        tap.y = y;
        return widget.ProcessGesture(&tap);
    }
    // The duration of the canvas's running animation, or 0.
    static float AnimationSeconds(const QOR::UIScrollArea& area) {
        Brask::AnimInstance* instance = area.GetCanvas()->GetLongestAnim();
        return instance ? instance->getAnimation()->getDuration() : 0.0f;
    }
    // A view 400 x 300 at the origin of the screen with a canvas `w` x `h`.
    static Brask::Ptr<ClockedArea> MakeArea(float w, float h) {
        Brask::Ptr<ClockedArea> area(new ClockedArea());
        area->SetSize(400, 300);
        area->SetCanvasSize(w, h);
        return area;
    }
};

} // namespace ScrollTest
