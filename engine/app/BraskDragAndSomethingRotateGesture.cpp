// The finger bookkeeping shared by hold-and-act rotation gestures.
#include "BraskDragAndSomethingRotateGesture.h"

#include "BraskGestureEngine.h"

namespace Brask {

// Counting fingers by touches.size() works because the engine adds a contact before it feeds the
// press and removes it only after feeding the release.
void DragAndSomethingRotateGesture::processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers)
{
    const bool press = point.state == TouchPoint::TOUCH_PRESSED;
    const bool release = point.state == TouchPoint::TOUCH_RELEASED;

    if (point.state == TouchPoint::TOUCH_MOVED) {
        // The held finger may drift, so HandleGesture gets its latest position, while second stays
        // where it was pressed.
        if (mode != MODE_IDLE && point.id == first.id)
            first = point;
        return;
    }
    if (!press && !release)
        return;   // wheel steps

    switch (mode) {
    case MODE_IDLE:
        if (press && touches.size() == 1) {
            float x = (float)point.x;
            float y = (float)point.y;
            engine->ScreenToVirtual(x, y);
            if (GestureAccepter* found = FindAccepter(dispatchers, x, y, DragTapRotateGestureEvent_ClassName)) {
                accepter_.AssignPtr(found);
                first = point;
                mode = MODE_FIRST_DOWN;
            }
        }
        break;
    case MODE_FIRST_DOWN:
        if (press && touches.size() == 2) {
            second = point;
            secondPressMs = (int64_t)engine->GetTimeMs();
            mode = MODE_SECOND_DOWN;
        } else if (press || point.id == first.id) {
            // Either the first finger was lifted or a press made the count something other than
            // two. The release of another id changes nothing.
            accepter_.Reset();
            mode = MODE_IDLE;
        }
        break;
    case MODE_SECOND_DOWN:
        if (press) {
            // A further finger cancels the tap without an event, yet the hold and its accepter
            // stay.
            mode = MODE_FIRST_DOWN;
        } else if (point.id == second.id) {
            // Set before the call, because HandleGesture may put the mode back to MODE_IDLE and
            // that has to last.
            mode = MODE_FIRST_DOWN;
            HandleGesture(point);
        } else {
            accepter_.Reset();
            mode = MODE_IDLE;
        }
        break;
    default:
        mode = MODE_IDLE;
        break;
    }
}

} // namespace Brask
