/*
 * Measures finger speed in two independent ways. FingerSpeedCalculator writes timed positions into
 * a ring and, when asked, walks back from the newest until it meets the ring's end or a sample
 * that is too old. DraggingSpeedCalculator only notes positions in OnDrag and turns them into
 * velocities in OnUpdate, so its GetSpeed has nothing to average until OnUpdate has run.
 */
#include "QORFingerSpeedCalculator.h"

#include "s3eTimer.h"

namespace QOR {

void FingerSpeedCalculator::OnDragStart(CIwFVec2 position) { OnDragStart(position, s3eTimerGetUST()); }

void FingerSpeedCalculator::OnDragStart(CIwFVec2 position, int64_t nowMs) {
    samples[0] = Sample{position, nowMs};
    oldest = 0;
    next = 1;
}

void FingerSpeedCalculator::OnDrag(CIwFVec2 position) { OnDrag(position, s3eTimerGetUST()); }

void FingerSpeedCalculator::OnDrag(CIwFVec2 position, int64_t nowMs) {
    samples[next] = Sample{position, nowMs};
    // After a start and 15 drags next is back at 0, where oldest still is. The following sample
    // overwrites slot 0, so oldest moves on to 1.
    if (next == oldest)
        oldest = (oldest + 1) & (kSamples - 1);
    // The mask wraps 15 to 0, which works only while kSamples is a power of two.
    next = (next + 1) & (kSamples - 1);
}

CIwFVec2 FingerSpeedCalculator::GetSpeed() const { return GetSpeed(s3eTimerGetUST()); }

CIwFVec2 FingerSpeedCalculator::GetSpeed(int64_t now) const {
    const int64_t limit = now - kWindowMs;
    // The oldest slot is never used: it only marks where the ring ends.
    unsigned i = decrement(decrement(next));
    if (i == oldest || samples[i].time < limit)
        return CIwFVec2(0, 0);
    CIwFVec2 newer = samples[decrement(next)].position;
    CIwFVec2 sum(0, 0);
    int64_t earliest = samples[i].time;
    for (;;) {
        // The steps add up to the newest position minus the earliest accepted one. With x 0, 10
        // and 40 at 0, 20 and 50 ms, the first is the oldest slot and is left out; asked at 70 ms,
        // the sum is 30 over 50 ms, a speed of 0.6.
        sum.x += newer.x - samples[i].position.x;
        sum.y += newer.y - samples[i].position.y;
        earliest = samples[i].time;
        newer = samples[i].position;
        i = decrement(i);
        if (i == oldest || samples[i].time < limit)
            break;
    }
    const int64_t dt = now - earliest;
    // Guards the division when the earliest sample bears the same time as now.
    if (dt <= 0)
        return CIwFVec2(0, 0);
    return CIwFVec2(sum.x / float(dt), sum.y / float(dt));
}

void DraggingSpeedCalculator::OnDragStart(float x, float y) {
    current = CIwFVec2(x, y);
    previous = current;
}

void DraggingSpeedCalculator::OnDrag(float x, float y) {
    previous = current;
    current = CIwFVec2(x, y);
}

void DraggingSpeedCalculator::OnUpdate(float dt) {
    if (dt == 0)
        return;
    lastFrameTime = dt;
    velocities.push_back(CIwFVec2((current.x - previous.x) / dt, (current.y - previous.y) / dt));
    // Without a further drag the next update then records a velocity of 0, so a resting finger
    // pulls the mean down.
    previous = current;
    if (velocities.size() > kMaxSamples)
        velocities.pop_front();
}

CIwFVec2 DraggingSpeedCalculator::GetSpeed() const {
    if (velocities.empty())
        return CIwFVec2(0, 0);
    CIwFVec2 sum(0, 0);
    for (const CIwFVec2& v : velocities) {
        sum.x += v.x;
        sum.y += v.y;
    }
    const float n = float(velocities.size());
    const float k = lastFrameTime * factor;
    return CIwFVec2(sum.x / n * k, sum.y / n * k);
}

} // namespace QOR
