#include "QORFingerSpeedCalculator.h"

namespace QOR {

void FingerSpeedCalculator::OnDragStart(const CIwFVec2& position, uint64_t nowMs) {
    count = 0;
    next = 0;
    OnDrag(position, nowMs);
}

void FingerSpeedCalculator::OnDrag(const CIwFVec2& position, uint64_t nowMs) {
    samples[size_t(next)] = Sample{position, nowMs};
    next = (next + 1) % kSamples;
    if (count < kSamples)
        ++count;
}

CIwFVec2 FingerSpeedCalculator::GetSpeed(uint64_t nowMs) const {
    const Sample* newest = nullptr;
    const Sample* oldest = nullptr;
    // Newest first, back until a sample is older than the window.
    for (int i = 1; i <= count; ++i) {
        const Sample& s = samples[size_t((next - i + kSamples) % kSamples)];
        if (s.time + kWindowMs < nowMs)
            break;
        if (!newest)
            newest = &s;
        oldest = &s;
    }
    if (!newest || newest->time <= oldest->time)
        return CIwFVec2(0, 0);
    const float dt = float(newest->time - oldest->time);
    return CIwFVec2((newest->position.x - oldest->position.x) / dt, (newest->position.y - oldest->position.y) / dt);
}

} // namespace QOR
