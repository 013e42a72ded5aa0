#pragma once
// Wheel steps, sent to the accepter of scroll events under the mouse.
#include "BraskGesture.h"

namespace Brask {

class ScrollGesture : public Gesture {
public:
    explicit ScrollGesture(GestureEngine* engine) : Gesture(engine) {}

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    // Keeps nothing between steps.
    void reset() override {}
    void resetAccepter(GestureAccepter*) override {}
    void resetScene(BaseScene*) override {}

private:
    ScrollUpGestureEvent upEvent;
    ScrollDownGestureEvent downEvent;
};

} // namespace Brask
