#pragma once
// Swipes: a quick straight movement, measured over the last 160 ms of a
// followed touch and sent on release when it covered more than 80 units.
#include <deque>

#include "BraskGesture.h"

namespace Brask {

class SwipeGesture : public Gesture {
public:
    static constexpr float kSampleAgeMs = 160.0f;
    static constexpr float kMinDistanceSquared = 6400.0f;

    struct Sample {
        float time;   // ms of the engine's clock
        float x;
        float y;
    };

    explicit SwipeGesture(GestureEngine* engine) : Gesture(engine) {}

    void processChange(TouchTable& touches, TouchPoint& point, DispatcherList& dispatchers) override;
    void reset() override;
    void resetAccepter(GestureAccepter* accepter) override { resetA(accepter_, accepter); }
    void resetScene(BaseScene* scene) override { resetS(accepter_, scene); }

    int GetFollowedId() const { return followedId; }
    size_t GetSampleCount() const { return samples.size(); }

private:
    void release(float now, float x, float y);

    int followedId = -1;
    SoftLinkPtr<GestureAccepter> accepter_;
    std::deque<Sample> samples;
    SwipeGestureEvent event;
};

} // namespace Brask
