#pragma once
// Base of rotation gestures made by holding one finger and acting with a
// second one.
#include <cstdint>

#include "BraskGesture.h"

namespace Brask {

class DragAndSomethingRotateGesture : public Gesture {
public:
    enum Mode { MODE_IDLE = 0, MODE_FIRST_DOWN = 1, MODE_SECOND_DOWN = 2 };

    explicit DragAndSomethingRotateGesture(GestureEngine* engine) : Gesture(engine) {}

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    // Only the link goes; the mode follows the real fingers.
    void reset() override { accepter_.Reset(); }
    void resetAccepter(GestureAccepter* accepter) override { resetA(accepter_, accepter); }
    void resetScene(BaseScene* scene) override { resetS(accepter_, scene); }

    // The second contact was released.
    virtual void HandleGesture(TouchPoint& released) = 0;

    int GetMode() const { return mode; }

protected:
    SoftLinkPtr<GestureAccepter> accepter_;
    int mode = MODE_IDLE;
    TouchPoint first;    // device pixels
    TouchPoint second;   // device pixels, at its press
    int64_t secondPressMs = -1;
};

} // namespace Brask
