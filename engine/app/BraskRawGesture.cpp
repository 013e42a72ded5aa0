// Raw contact events.
#include "BraskRawGesture.h"

#include "BraskGestureEngine.h"

namespace Brask {

void RawGesture::processChange(TouchTable&, TouchPoint& point, DispatcherList& dispatchers)
{
    float x = (float)point.x;
    float y = (float)point.y;
    engine->ScreenToVirtual(x, y);

    if (point.state == TouchPoint::TOUCH_PRESSED) {
        GestureAccepter* accepter = FindAccepter(dispatchers, x, y, RawGestureEvent_ClassName);
        if (!accepter)
            return;
        startEvent.id = point.id;
        startEvent.x = x;
        startEvent.y = y;
        if (ProcessGestureEvent(accepter, startEvent))
            accepters[point.id] = SoftLinkPtr<GestureAccepter>(accepter);
        return;
    }

    auto it = accepters.find(point.id);
    if (it == accepters.end())
        return;
    if (point.state == TouchPoint::TOUCH_MOVED) {
        moveEvent.id = point.id;
        moveEvent.x = x;
        moveEvent.y = y;
        if (!IsLive(it->second) || !ProcessGestureEvent(it->second.get(), moveEvent))
            accepters.erase(point.id);
    } else if (point.state == TouchPoint::TOUCH_RELEASED) {
        endEvent.id = point.id;
        endEvent.x = x;
        endEvent.y = y;
        if (IsLive(it->second))
            ProcessGestureEvent(it->second.get(), endEvent);
        accepters.erase(point.id);
    }
}

void RawGesture::dropEmptyLinks()
{
    for (auto it = accepters.begin(); it != accepters.end();) {
        if (!it->second.get())
            it = accepters.erase(it);
        else
            ++it;
    }
}

void RawGesture::resetAccepter(GestureAccepter* accepter)
{
    for (auto& entry : accepters)
        resetA(entry.second, accepter);
    dropEmptyLinks();
}

void RawGesture::resetScene(BaseScene* scene)
{
    for (auto& entry : accepters)
        resetS(entry.second, scene);
    dropEmptyLinks();
}

} // namespace Brask
