#pragma once
// The speed of a finger from its recent drag samples: the last 16 positions
// with their times, averaged over the samples of the last 100 ms. Times are
// milliseconds of the caller's clock.
#include "IwGeomFVec2.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace QOR {

class FingerSpeedCalculator {
public:
    // Starts a new measurement at `position`.
    void OnDragStart(const CIwFVec2& position, uint64_t nowMs);
    void OnDrag(const CIwFVec2& position, uint64_t nowMs);
    // Units per millisecond on each axis; zero without two samples in the
    // last 100 ms.
    CIwFVec2 GetSpeed(uint64_t nowMs) const;

private:
    struct Sample {
        CIwFVec2 position{0, 0};
        uint64_t time = 0;
    };
    static constexpr int kSamples = 16;
    static constexpr uint64_t kWindowMs = 100;
    std::array<Sample, kSamples> samples{};
    int count = 0; // samples recorded, at most kSamples
    int next = 0;  // slot of the next sample
};

} // namespace QOR
