#pragma once
// Two-finger pinch: the centre of the two fingers and the change of their
// distance since the second finger touched down.
#include "BraskGesture.h"

namespace Brask {

class PinchGesture : public Gesture {
public:
    enum State { STATE_IDLE = 0, STATE_ONE_FINGER = 1, STATE_PINCHING = 2, STATE_WAIT_ALL_UP = 3 };

    explicit PinchGesture(GestureEngine* engine) : Gesture(engine) {}

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    // Only the link goes; the finger state follows the real fingers.
    void reset() override { accepter_.Reset(); }
    void resetAccepter(GestureAccepter* accepter) override { resetA(accepter_, accepter); }
    void resetScene(BaseScene* scene) override { resetS(accepter_, scene); }

    int GetState() const { return state; }
    int GetFingers() const { return fingers; }

private:
    template <typename Event>
    void fill(Event& event) const;
    float distance() const;
    // The end of a pinch goes to a live accepter, else the link is emptied.
    void sendEnd();

    SoftLinkPtr<GestureAccepter> accepter_;
    int firstId = 0;
    int secondId = 0;
    float firstX = 0.0f, firstY = 0.0f;
    float secondX = 0.0f, secondY = 0.0f;
    int fingers = 0;
    int state = STATE_IDLE;
    float startDistance = 0.0f;
    PinchStartGestureEvent startEvent;
    PinchMoveGestureEvent moveEvent;
    PinchEndGestureEvent endEvent;
};

} // namespace Brask
