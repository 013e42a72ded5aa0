// The finger speed of a drag on a clock the test drives: only the samples
// of the last 100 ms count, the oldest slot of the ring never does, and the
// time runs to the question, not to the newest sample.
#include "QORFingerSpeedCalculator.h"
#include "s3eDevice_internal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using QOR::DraggingSpeedCalculator;
using QOR::FingerSpeedCalculator;

namespace {

int64 g_sampleNow = 0;
int64 SampleClock() { return g_sampleNow; }

class SpeedCalculators : public ::testing::Test {
protected:
    void SetUp() override {
        g_sampleNow = 10000;
        s3eTimerSetClockOverride_internal(&SampleClock);
    }
    void TearDown() override { s3eTimerSetClockOverride_internal(nullptr); }

    // Starts at the first (time, x) and drags through the others.
    static void Feed(FingerSpeedCalculator& calculator, const std::vector<std::pair<int64, float>>& samples) {
        for (size_t i = 0; i < samples.size(); ++i) {
            g_sampleNow = samples[i].first;
            if (i == 0)
                calculator.OnDragStart(CIwFVec2(samples[i].second, 0));
            else
                calculator.OnDrag(CIwFVec2(samples[i].second, 0));
        }
    }
};

TEST_F(SpeedCalculators, FingerSpeedOverTheRecentSamplesUpToTheQuestion) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64, float>> samples;
        int64 askedAt;
        float speed;
    };
    const Case cases[] = {
        {"start and one move", {{1000, 0}, {1020, 10}}, 1030, 0},
        {"time runs to the question", {{1000, 0}, {1020, 10}, {1040, 30}}, 1050, 20.0f / 30},
        {"a sample exactly 100 ms old counts", {{1000, 0}, {1000, 5}, {1100, 15}}, 1100, 0.1f},
        {"the sample before the newest is too old", {{1000, 0}, {1010, 5}, {1200, 95}}, 1200, 0},
        {"older samples stop the sum", {{1000, 0}, {1010, -500}, {1150, 10}, {1160, 30}}, 1170, 20.0f / 20},
        {"a finger at rest is slower", {{1000, 0}, {1010, 10}, {1020, 30}}, 1110, 20.0f / 100},
        {"moving left", {{1000, 0}, {1010, -10}, {1020, -40}}, 1020, -3},
    };
    for (const Case& c : cases) {
        FingerSpeedCalculator calculator;
        Feed(calculator, c.samples);
        g_sampleNow = c.askedAt;
        const CIwFVec2 speed = calculator.GetSpeed();
        EXPECT_NEAR(speed.x, c.speed, 1e-5) << c.what;
        EXPECT_EQ(speed.y, 0) << c.what;
    }
}

TEST_F(SpeedCalculators, AFullRingNeverUsesItsOldestSample) {
    // 21 samples in 16 slots: the newest 16 stay, the sample of move 5 in
    // the oldest slot only marks where the ring ends.
    FingerSpeedCalculator calculator;
    g_sampleNow = 0;
    calculator.OnDragStart(CIwFVec2(0, 0));
    for (int move = 1; move <= 20; ++move) {
        g_sampleNow = move;
        calculator.OnDrag(CIwFVec2(move == 5 ? 1000.0f : move * 10.0f, move * 2.0f));
    }
    const CIwFVec2 speed = calculator.GetSpeed();
    EXPECT_FLOAT_EQ(speed.x, (200.0f - 60.0f) / (20 - 6)) << "from move 6 to move 20";
    EXPECT_FLOAT_EQ(speed.y, (40.0f - 12.0f) / (20 - 6));
}

TEST_F(SpeedCalculators, DraggingSpeedAveragesTheLastThreeFrames) {
    DraggingSpeedCalculator calculator(0.5f);
    EXPECT_EQ(calculator.GetSpeed().x, 0) << "nothing before the first frame";
    calculator.OnDragStart(0, 0);
    calculator.OnDrag(10, 0);
    calculator.OnUpdate(10); // 1 per ms
    EXPECT_FLOAT_EQ(calculator.GetSpeed().x, 1 * 10 * 0.5f);
    calculator.OnDrag(50, 0);
    calculator.OnUpdate(0);
    EXPECT_FLOAT_EQ(calculator.GetSpeed().x, 5) << "a frame of 0 ms changes nothing";
    calculator.OnUpdate(20); // 2 per ms
    calculator.OnDrag(50, 0);
    calculator.OnUpdate(20); // 0
    calculator.OnDrag(110, 0);
    calculator.OnUpdate(20); // 3 per ms; the first frame drops out
    EXPECT_FLOAT_EQ(calculator.GetSpeed().x, (2 + 0 + 3) / 3.0f * 20 * 0.5f);
}

} // namespace
