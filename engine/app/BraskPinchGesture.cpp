// Pinch recognition as a state machine over the fingers.
#include "BraskPinchGesture.h"

#include <cmath>

#include "BraskGestureEngine.h"

namespace Brask {

float PinchGesture::distance() const
{
    const float dx = secondX - firstX;
    const float dy = secondY - firstY;
    return std::sqrt(dx * dx + dy * dy);
}

template <typename Event>
void PinchGesture::fill(Event& event) const
{
    event.centreX = (firstX + secondX) / 2.0f;
    event.centreY = (firstY + secondY) / 2.0f;
}

void PinchGesture::sendEnd()
{
    if (IsLive(accepter_)) {
        fill(endEvent);
        endEvent.distanceChange = distance() - startDistance;
        ProcessGestureEvent(accepter_.get(), endEvent);
    } else {
        accepter_.Reset();
    }
}

void PinchGesture::processChange(TouchTable&, TouchPoint& point, DispatcherList& dispatchers)
{
    float x = (float)point.x;
    float y = (float)point.y;
    engine->ScreenToVirtual(x, y);
    const bool press = point.state == TouchPoint::TOUCH_PRESSED;
    const bool move = point.state == TouchPoint::TOUCH_MOVED;
    const bool release = point.state == TouchPoint::TOUCH_RELEASED;

    switch (state) {
    case STATE_IDLE:
        if (press) {
            firstId = point.id;
            firstX = x;
            firstY = y;
            ++fingers;
            state = STATE_ONE_FINGER;
        }
        break;
    case STATE_ONE_FINGER:
        if (press) {
            ++fingers;
            secondId = point.id;
            secondX = x;
            secondY = y;
            startDistance = distance();
            state = STATE_WAIT_ALL_UP;
            if (GestureAccepter* found = FindAccepter(dispatchers, x, y, PinchGestureEvent_ClassName)) {
                accepter_.AssignPtr(found);
                fill(startEvent);
                if (ProcessGestureEvent(found, startEvent))
                    state = STATE_PINCHING;
            }
        } else if (move && point.id == firstId) {
            firstX = x;
            firstY = y;
        } else if (release) {
            if (fingers > 0)
                --fingers;
            state = STATE_IDLE;
        }
        break;
    case STATE_PINCHING:
        if (move && (point.id == firstId || point.id == secondId)) {
            if (point.id == firstId) {
                firstX = x;
                firstY = y;
            } else {
                secondX = x;
                secondY = y;
            }
            if (!IsLive(accepter_)) {
                accepter_.Reset();
                state = STATE_WAIT_ALL_UP;
                break;
            }
            fill(moveEvent);
            moveEvent.distanceChange = distance() - startDistance;
            if (!ProcessGestureEvent(accepter_.get(), moveEvent))
                state = STATE_WAIT_ALL_UP;
        } else if (release) {
            if (fingers > 0)
                --fingers;
            if (point.id == firstId) {
                firstId = secondId;
                firstX = secondX;
                firstY = secondY;
            }
            sendEnd();
            state = STATE_ONE_FINGER;
        } else if (press) {
            ++fingers;
            sendEnd();
            state = STATE_WAIT_ALL_UP;
        }
        break;
    case STATE_WAIT_ALL_UP:
        if (press) {
            ++fingers;
        } else if (release) {
            if (fingers > 0)
                --fingers;
            if (fingers == 0)
                state = STATE_IDLE;
        }
        break;
    default:
        state = STATE_IDLE;
        break;
    }
}

} // namespace Brask
