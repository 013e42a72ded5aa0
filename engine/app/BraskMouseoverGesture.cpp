// Mouse-over tracking.
#include "BraskMouseoverGesture.h"

#include "BraskGestureEngine.h"

namespace Brask {

void MouseoverGesture::processChange(TouchTable&, TouchPoint& point, DispatcherList& dispatchers)
{
    // Presses and releases leave the current accepter as it is.
    if (point.state != TouchPoint::TOUCH_MOVED)
        return;
    float x = (float)point.x;
    float y = (float)point.y;
    engine->ScreenToVirtual(x, y);

    SoftLinkPtr<GestureAccepter> now(FindAccepter(dispatchers, x, y, MouseoverGestureEvent_ClassName));
    // An accepter that has lost its dispatcher is forgotten here and gets no end event.
    if (current.get() && !current->GetGestureDispatcher())
        current.Reset();
    GestureAccepter* previous = current.get();

    if (now.get() && now.get() == previous) {
        moveEvent.id = point.id;
        moveEvent.x = x;
        moveEvent.y = y;
        ProcessGestureEvent(previous, moveEvent);
        return;
    }
    // End goes out before start, so crossing directly between two accepters never shows the
    // pointer over both.
    if (previous) {
        endEvent.id = point.id;
        endEvent.x = x;
        endEvent.y = y;
        ProcessGestureEvent(previous, endEvent);
    }
    if (now.get()) {
        startEvent.id = point.id;
        startEvent.x = x;
        startEvent.y = y;
        ProcessGestureEvent(now.get(), startEvent);
    }
    // This also empties the link when nothing was found, so the end event is not repeated.
    current = now;
}

} // namespace Brask
