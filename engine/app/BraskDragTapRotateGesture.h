#pragma once
// Hold one finger and tap or swipe with a second: a turn clockwise or
// anticlockwise, depending on the side and direction of the second finger.
#include "BraskDragAndSomethingRotateGesture.h"

namespace Brask {

class DragTapRotateGesture : public DragAndSomethingRotateGesture {
public:
    static const int64_t kMaxMs = 999;
    static const int kTapPixels = 26;

    explicit DragTapRotateGesture(GestureEngine* engine) : DragAndSomethingRotateGesture(engine) {}

    void HandleGesture(TouchPoint& released) override;

private:
    DragTapRotateGestureEvent event;
};

} // namespace Brask
