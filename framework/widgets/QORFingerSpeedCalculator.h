#pragma once
// How fast a finger moves during a drag, so that a list can keep moving
// after the finger lifts. FingerSpeedCalculator keeps the last 16 finger
// positions with their platform times and averages the movement of those of
// the last 100 ms; DraggingSpeedCalculator is the older per-frame average.
#include "IwGeomFVec2.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace QOR {

class FingerSpeedCalculator {
public:
    static constexpr unsigned kSamples = 16;
    // Samples older than this at the moment of the question do not count.
    static constexpr int64_t kWindowMs = 100;

    // Starts a new measurement at `position`. The forms without a time read
    // the platform timer; callers with a clock of their own pass its time.
    void OnDragStart(CIwFVec2 position);
    void OnDragStart(CIwFVec2 position, int64_t nowMs);
    // Records a sample; a full ring overwrites its oldest one.
    void OnDrag(CIwFVec2 position);
    void OnDrag(CIwFVec2 position, int64_t nowMs);
    // Units per millisecond: the displacement over the accepted samples
    // divided by the time from the earliest of them to now, so that a
    // finger resting before it lifts gives a smaller speed. (0, 0) without
    // two recent samples.
    CIwFVec2 GetSpeed() const;
    CIwFVec2 GetSpeed(int64_t nowMs) const;

    static unsigned decrement(unsigned i) { return (i - 1) & (kSamples - 1); }

private:
    struct Sample {
        CIwFVec2 position{0, 0};
        int64_t time = 0;
    };
    Sample samples[kSamples];
    unsigned oldest = 0;
    unsigned next = 0;
};

class DraggingSpeedCalculator {
public:
    explicit DraggingSpeedCalculator(float factor) : factor(factor) {}
    virtual ~DraggingSpeedCalculator() = default;

    void OnDragStart(float x, float y);
    void OnDrag(float x, float y);
    // Appends the velocity of the last frame; a frame time of 0 changes
    // nothing.
    void OnUpdate(float dt);
    // The mean velocity times the last frame time and the factor; (0, 0)
    // before the first sample.
    CIwFVec2 GetSpeed() const;

private:
    static constexpr size_t kMaxSamples = 3;
    float factor;
    CIwFVec2 current{0, 0};
    CIwFVec2 previous{0, 0};
    std::deque<CIwFVec2> velocities;
    float lastFrameTime = 0;
};

} // namespace QOR
