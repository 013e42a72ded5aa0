// Wheel steps.
#include "BraskScrollGesture.h"

#include "BraskGestureEngine.h"

namespace Brask {

void ScrollGesture::processChange(TouchTable&, TouchPoint& point, DispatcherList& dispatchers)
{
    if (point.state != TouchPoint::TOUCH_WHEEL_UP && point.state != TouchPoint::TOUCH_WHEEL_DOWN)
        return;
    float x = (float)point.x;
    float y = (float)point.y;
    engine->ScreenToVirtual(x, y);
    GestureAccepter* accepter = FindAccepter(dispatchers, x, y, ScrollGestureEvent_ClassName);
    if (!accepter)
        return;
    ScrollGestureEvent& event = point.state == TouchPoint::TOUCH_WHEEL_UP ? (ScrollGestureEvent&)upEvent
                                                                          : (ScrollGestureEvent&)downEvent;
    event.x = x;
    event.y = y;
    ProcessGestureEvent(accepter, event);
}

} // namespace Brask
