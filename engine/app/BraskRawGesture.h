#pragma once
// Raw contacts: start, move and end of every contact for an accepter of raw
// events found at its touch-down.
#include "BraskGesture.h"

namespace Brask {

class RawGesture : public Gesture {
public:
    explicit RawGesture(GestureEngine* engine) : Gesture(engine) {}

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    void reset() override { accepters.clear(); }
    void resetAccepter(GestureAccepter* accepter) override;
    void resetScene(BaseScene* scene) override;

private:
    void dropEmptyLinks();

    RawStartGestureEvent startEvent;
    RawMoveGestureEvent moveEvent;
    RawEndGestureEvent endEvent;
    std::map<int, SoftLinkPtr<GestureAccepter>> accepters;
};

} // namespace Brask
