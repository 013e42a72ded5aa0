// Multi-finger drag.
#include "BraskMultiPointDragGesture.h"

namespace Brask {

void MultiPointDragGesture::processBirth(TouchData*, DispatcherList& dispatchers)
{
    if (started) {
        offsetX = centroidX - prevCentroidX;
        offsetY = centroidY - prevCentroidY;
    } else {
        started = true;
        anchorX = anchorY = 0.0f;
        offsetX = offsetY = 0.0f;
    }
    // A further finger keeps the accepter already being dragged, even if the centroid now lies
    // elsewhere. The search runs only when there is none, which includes the case of a refused
    // start or move.
    if (!accepter_.get())
        accepter_.AssignPtr(FindAccepter(dispatchers, centroidX, centroidY, MultiPointDragGestureEvent_ClassName));
    startEvent.fingerCount = (int)contacts.size();
    startEvent.x = centroidX;
    startEvent.y = centroidY;
    if (!ProcessGestureEvent(accepter_.get(), startEvent))
        accepter_.Reset();
}

void MultiPointDragGesture::processMove(TouchData*, DispatcherList&)
{
    // With the previous centroid at 100 and the new one at 110, the offset is 10 and the anchor is
    // 110 - 10 = 100.
    offsetX = centroidX - prevCentroidX;
    offsetY = centroidY - prevCentroidY;
    anchorX = centroidX - offsetX;
    anchorY = centroidY - offsetY;
    moveEvent.fingerCount = (int)contacts.size();
    moveEvent.x = anchorX;
    moveEvent.y = anchorY;
    moveEvent.dx = offsetX;
    moveEvent.dy = offsetY;
    if (!ProcessGestureEvent(accepter_.get(), moveEvent))
        accepter_.Reset();
}

void MultiPointDragGesture::processDeath(TouchData*, DispatcherList&)
{
    // The link is emptied before the handler runs, and the remaining fingers drag nothing until
    // another finger arrives and searches again.
    SoftLinkPtr<GestureAccepter> previous = accepter_;
    accepter_.Reset();
    if (IsLive(previous)) {
        endEvent.fingerCount = (int)contacts.size();
        endEvent.x = anchorX;
        endEvent.y = anchorY;
        ProcessGestureEvent(previous.get(), endEvent);
    }
    // This has to follow the end event, which still reads the anchor that is cleared here.
    if (!contacts.empty()) {
        offsetX = centroidX - prevCentroidX;
        offsetY = centroidY - prevCentroidY;
    } else {
        started = false;
        anchorX = anchorY = offsetX = offsetY = 0.0f;
    }
}

} // namespace Brask
