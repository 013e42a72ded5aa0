// Drag-tap-rotate.
#include "BraskDragTapRotateGesture.h"

#include <cstdlib>

#include "BraskGestureEngine.h"

namespace Brask {

void DragTapRotateGesture::HandleGesture(TouchPoint& released)
{
    // Exactly 999 ms still counts. A slower tap leaves the mode at MODE_FIRST_DOWN, so the held
    // finger can take another.
    if ((int64_t)engine->GetTimeMs() - secondPressMs > kMaxMs)
        return;
    // Device pixels, so the tap tolerance does not depend on the canvas.
    const bool tap = std::abs(released.y - second.y) < kTapPixels && std::abs(released.x - second.x) < kTapPixels;
    const bool downwards = tap || released.y > second.y;
    // With first.x 100 and second.x 300, a tap or downward swipe gives true != false, so
    // clockwise; an upward swipe gives anticlockwise. With the second finger on the left both
    // answers flip.
    const bool clockwise = downwards != (first.x >= second.x);

    float x1 = (float)first.x, y1 = (float)first.y;
    float x2 = (float)second.x, y2 = (float)second.y;
    engine->ScreenToVirtual(x1, y1);
    engine->ScreenToVirtual(x2, y2);
    event.clockwise = clockwise ? 1 : 0;
    event.x1 = x1;
    event.y1 = y1;
    event.x2 = x2;
    event.y2 = y2;
    // A refused event ends the hold; the next one needs a press with no other contact down.
    if (!ProcessGestureEvent(accepter_.get(), event)) {
        accepter_.Reset();
        mode = MODE_IDLE;
    }
}

} // namespace Brask
