#pragma once
// Mouse-over: start, move and end as the pointer enters, crosses and leaves
// accepters of mouse-over events.
#include "BraskGesture.h"

namespace Brask {

class MouseoverGesture : public Gesture {
public:
    explicit MouseoverGesture(GestureEngine* engine) : Gesture(engine) {}

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    void reset() override { current.Reset(); }
    void resetAccepter(GestureAccepter* accepter) override { resetA(current, accepter); }
    void resetScene(BaseScene* scene) override { resetS(current, scene); }

private:
    MouseoverStartGestureEvent startEvent;
    MouseoverMoveGestureEvent moveEvent;
    MouseoverEndGestureEvent endEvent;
    SoftLinkPtr<GestureAccepter> current;
};

} // namespace Brask
