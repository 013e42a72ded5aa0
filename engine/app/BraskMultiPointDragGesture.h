#pragma once
// Drag with any number of fingers, following their centroid; every new
// finger restarts the drag and any finger lifting ends it.
#include "BraskStandardDynamicGesture.h"

namespace Brask {

class MultiPointDragGesture : public StandardDynamicGesture {
public:
    explicit MultiPointDragGesture(GestureEngine* engine) : StandardDynamicGesture(engine) {}

    // Only the link goes; the contacts follow the real fingers.
    void reset() override { accepter_.Reset(); }
    void resetAccepter(GestureAccepter* accepter) override { resetA(accepter_, accepter); }
    void resetScene(BaseScene* scene) override { resetS(accepter_, scene); }

    void processBirth(TouchData* data, DispatcherList& dispatchers) override;
    void processMove(TouchData* data, DispatcherList& dispatchers) override;
    void processDeath(TouchData* data, DispatcherList& dispatchers) override;

private:
    bool started = false;
    float offsetX = 0.0f, offsetY = 0.0f;
    float anchorX = 0.0f, anchorY = 0.0f;
    SoftLinkPtr<GestureAccepter> accepter_;
    MultiPointDragStartGestureEvent startEvent;
    MultiPointDragMoveGestureEvent moveEvent;
    MultiPointDragEndGestureEvent endEvent;
};

} // namespace Brask
