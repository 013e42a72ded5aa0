// Swipe recognition.
#include "BraskSwipeGesture.h"

#include "BraskGestureEngine.h"

namespace Brask {

void SwipeGesture::reset()
{
    accepter_.Reset();
    followedId = -1;
    samples.clear();
}

void SwipeGesture::processChange(TouchTable&, TouchPoint& point, DispatcherList& dispatchers)
{
    float x = (float)point.x;
    float y = (float)point.y;
    engine->ScreenToVirtual(x, y);
    const float now = (float)engine->GetTimeMs();

    switch (point.state) {
    case TouchPoint::TOUCH_PRESSED:
        if (followedId != -1) {
            // A second finger is no swipe; its samples age out on their own.
            followedId = -1;
            return;
        }
        if (GestureAccepter* found = FindAccepter(dispatchers, x, y, SwipeGestureEvent_ClassName)) {
            accepter_.AssignPtr(found);
            followedId = point.id;
            samples.push_back({now, x, y});
        }
        break;
    case TouchPoint::TOUCH_MOVED:
        if (point.id != followedId || followedId == -1 || !accepter_.get())
            return;
        if (samples.size() >= 2 && now - samples.front().time > kSampleAgeMs)
            samples.pop_front();
        samples.push_back({now, x, y});
        break;
    case TouchPoint::TOUCH_RELEASED:
        release(now, x, y);
        break;
    default:
        break;
    }
}

void SwipeGesture::release(float now, float x, float y)
{
    if (IsLive(accepter_) && !samples.empty()) {
        while (samples.size() >= 2 && now - samples.front().time >= kSampleAgeMs + 1.0f)
            samples.pop_front();
        const Sample& start = samples.front();
        const float dx = x - start.x;
        const float dy = y - start.y;
        if (dx * dx + dy * dy > kMinDistanceSquared) {
            event.startX = start.x;
            event.startY = start.y;
            event.endX = x;
            event.endY = y;
            event.duration = now > start.time ? (uint64_t)(now - start.time) : 0;
            ProcessGestureEvent(accepter_.get(), event);
        }
    }
    accepter_.Reset();
    followedId = -1;
}

} // namespace Brask
