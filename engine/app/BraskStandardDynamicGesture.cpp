// Contact records, running sums and the centroid of all contacts.
#include "BraskStandardDynamicGesture.h"

#include "BraskGestureEngine.h"

namespace Brask {

StandardDynamicGesture::~StandardDynamicGesture()
{
    for (auto& entry : contacts)
        delete entry.second;
}

void StandardDynamicGesture::processChange(TouchTable&, TouchPoint& point, DispatcherList& dispatchers)
{
    switch (point.state) {
    case TouchPoint::TOUCH_PRESSED: handleBirth(point, dispatchers); break;
    case TouchPoint::TOUCH_MOVED: handleMove(point, dispatchers); break;
    case TouchPoint::TOUCH_RELEASED: handleDeath(point, dispatchers); break;
    default: break;
    }
}

void StandardDynamicGesture::virtualPosition(const TouchPoint& point, float& x, float& y) const
{
    x = (float)point.x;
    y = (float)point.y;
    engine->ScreenToVirtual(x, y);
}

StandardDynamicGesture::TouchData* StandardDynamicGesture::createTouchData(TouchPoint& point)
{
    auto* data = new TouchData();
    virtualPosition(point, data->x, data->y);
    return data;
}

void StandardDynamicGesture::recomputeCentroid()
{
    prevCentroidX = centroidX;
    prevCentroidY = centroidY;
    const double n = (double)contacts.size();
    centroidX = (float)(sumX / n);
    centroidY = (float)(sumY / n);
}

void StandardDynamicGesture::handleBirth(TouchPoint& point, DispatcherList& dispatchers)
{
    // A press of a contact that is already down replaces its record, so
    // the sums never count it twice.
    auto old = contacts.find(point.id);
    if (old != contacts.end()) {
        sumX -= old->second->x;
        sumY -= old->second->y;
        delete old->second;
        contacts.erase(old);
    }
    TouchData* data = createTouchData(point);
    contacts[point.id] = data;
    sumX += data->x;
    sumY += data->y;
    recomputeCentroid();
    processBirth(data, dispatchers);
}

void StandardDynamicGesture::handleMove(TouchPoint& point, DispatcherList& dispatchers)
{
    if (point.id < 0)
        return;
    auto it = contacts.find(point.id);
    if (it == contacts.end())
        return;
    TouchData* data = it->second;
    data->prevX = data->x;
    data->prevY = data->y;
    virtualPosition(point, data->x, data->y);
    sumX += data->x - data->prevX;
    sumY += data->y - data->prevY;
    recomputeCentroid();
    processMove(data, dispatchers);
}

void StandardDynamicGesture::handleDeath(TouchPoint& point, DispatcherList& dispatchers)
{
    auto it = contacts.find(point.id);
    if (it == contacts.end())
        return;
    TouchData* data = it->second;
    data->prevX = data->x;
    data->prevY = data->y;
    virtualPosition(point, data->x, data->y);
    sumX -= data->prevX;
    sumY -= data->prevY;
    contacts.erase(it);
    if (!contacts.empty()) {
        recomputeCentroid();
    } else {
        sumX = sumY = 0.0;
        centroidX = centroidY = prevCentroidX = prevCentroidY = 0.0f;
    }
    processDeath(data, dispatchers);
    delete data;
}

} // namespace Brask
