#pragma once
// Base of recognisers that follow every contact and their centroid.
#include <unordered_map>

#include "BraskGesture.h"

namespace Brask {

class StandardDynamicGesture : public Gesture {
public:
    // One contact, in virtual coordinates.
    struct TouchData {
        float x = 0.0f;
        float y = 0.0f;
        float prevX = 0.0f;
        float prevY = 0.0f;
    };

    explicit StandardDynamicGesture(GestureEngine* engine) : Gesture(engine) {}
    ~StandardDynamicGesture() override;

    // Presses, moves and releases; wheel steps are ignored.
    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;

    virtual TouchData* createTouchData(TouchPoint& point);
    virtual void processBirth(TouchData* data, DispatcherList& dispatchers) = 0;
    virtual void processMove(TouchData* data, DispatcherList& dispatchers) = 0;
    virtual void processDeath(TouchData* data, DispatcherList& dispatchers) = 0;
    virtual void handleBirth(TouchPoint& point, DispatcherList& dispatchers);
    virtual void handleMove(TouchPoint& point, DispatcherList& dispatchers);
    virtual void handleDeath(TouchPoint& point, DispatcherList& dispatchers);

    int GetContactCount() const { return (int)contacts.size(); }

protected:
    void virtualPosition(const TouchPoint& point, float& x, float& y) const;
    void recomputeCentroid();

    std::unordered_map<int, TouchData*> contacts;
    float centroidX = 0.0f, centroidY = 0.0f;
    float prevCentroidX = 0.0f, prevCentroidY = 0.0f;
    double sumX = 0.0;
    double sumY = 0.0;
};

} // namespace Brask
