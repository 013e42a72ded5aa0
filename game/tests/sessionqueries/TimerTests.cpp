// The computer opponents' profiling timer: the report of a round of known
// section times, averages over rounds (kept even while the report is off),
// and the tables' life with the opponents.
#include <gtest/gtest.h>

#include <string>

#include "VURNAITimer.h"

using Timer = VURN::AI::Timer;

namespace {

uint64_t now = 0;
uint64_t FakeClock() { return now; }
std::string report;
void Capture(const char* line) { report += line; }

// The sink the program starts with, before any test installs its own.
const Timer::Sink kSinkAtStart = Timer::GetSink();

TEST(ProfilingTimerStart, TheReportGoesToTheStandardOutput) { EXPECT_EQ(kSinkAtStart, &Timer::StdoutSink); }

class ProfilingTimer : public ::testing::Test {
protected:
    void SetUp() override {
        now = 1000;
        report.clear();
        Timer::SetClock(FakeClock);
        Timer::SetSink(Capture);
        Timer::Init();
    }
    void TearDown() override {
        Timer::Destroy();
        Timer::SetSink(nullptr);
        Timer::SetClock(nullptr);
    }
    // A section of `ms` milliseconds.
    static void Section(Timer::Type type, uint64_t ms) {
        Timer::Start(type);
        now += ms;
        Timer::Stop(type);
    }
};

} // namespace

TEST_F(ProfilingTimer, ARoundOfKnownSectionsPrintsItsReportExactly) {
    Timer::Start(Timer::TOTAL);
    Section(Timer::EXPAND, 30);
    Section(Timer::EVALUATE, 50);
    Section(Timer::POT_GAINS_LEADER, 20);
    // A second section of a type adds to its round.
    Section(Timer::EXPAND, 10);
    now += 90;
    Timer::Stop(Timer::TOTAL);
    Timer::EndRound();
    EXPECT_EQ(report, "Expand: 40ms (20.0%)\n"
                      "Select: 0ms (0.0%)\n"
                      "Evaluate: 50ms (25.0%)\n"
                      "- Pot.gains/cards: 0ms (0.0%)\n"
                      "- Pot.gains/science: 0ms (0.0%)\n"
                      "- Pot.gains/building: 0ms (0.0%)\n"
                      "- Pot.gains/food: 0ms (0.0%)\n"
                      "- Pot.gains/leader: 20ms (10.0%)\n"
                      "- Pot.gains/tactics: 0ms (0.0%)\n"
                      "- Event evaluation: 0ms (0.0%)\n"
                      "- Single event evaluation: 0ms (0.0%)\n"
                      "Copy player image: 0ms (0.0%)\n"
                      "Create transaction: 0ms (0.0%)\n"
                      "Check consistency: 0ms (0.0%)\n"
                      "Perform transaction: 0ms (0.0%)\n"
                      "Cleanup: 0ms (0.0%)\n"
                      "AVERAGE ROUND TIME: 200ms\n"
                      "AVG. Expand: 40ms (20.0%)\n"
                      "AVG. Select: 0ms (0.0%)\n"
                      "AVG. Evaluate: 50ms (25.0%)\n"
                      "AVG. - Pot.gains/cards: 0ms (0.0%)\n"
                      "AVG. - Pot.gains/science: 0ms (0.0%)\n"
                      "AVG. - Pot.gains/building: 0ms (0.0%)\n"
                      "AVG. - Pot.gains/food: 0ms (0.0%)\n"
                      "AVG. - Pot.gains/leader: 20ms (10.0%)\n"
                      "AVG. - Pot.gains/tactics: 0ms (0.0%)\n"
                      "AVG. - Event evaluation: 0ms (0.0%)\n"
                      "AVG. - Single event evaluation: 0ms (0.0%)\n"
                      "AVG. Copy player image: 0ms (0.0%)\n"
                      "AVG. Create transaction: 0ms (0.0%)\n"
                      "AVG. Check consistency: 0ms (0.0%)\n"
                      "AVG. Perform transaction: 0ms (0.0%)\n"
                      "AVG. Cleanup: 0ms (0.0%)\n");
}

TEST_F(ProfilingTimer, AveragesCountRoundsReportedWhileTheSinkWasOff) {
    Timer::SetSink(nullptr);
    Section(Timer::TOTAL, 300);
    Section(Timer::SELECT, 60);
    Timer::EndRound();
    EXPECT_TRUE(report.empty());

    Timer::SetSink(Capture);
    Section(Timer::TOTAL, 100);
    Section(Timer::SELECT, 30);
    Timer::EndRound();
    // This round's times are its own; the averages cover both rounds.
    EXPECT_NE(report.find("\nSelect: 30ms (30.0%)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("AVERAGE ROUND TIME: 200ms\n"), std::string::npos) << report;
    EXPECT_NE(report.find("AVG. Select: 45ms (22.5%)\n"), std::string::npos) << report;
    // An empty round reports shares of 0, not a division by zero.
    report.clear();
    Timer::EndRound();
    EXPECT_EQ(report.rfind("Expand: 0ms (0.0%)\n", 0), 0u) << report;
}

TEST_F(ProfilingTimer, TablesLiveWhileAnOpponentDoes) {
    EXPECT_TRUE(Timer::IsActive());
    {
        Brask::Ptr<VURN::AI> opponent(new VURN::AI(nullptr, 1));
        Timer::Destroy();
        EXPECT_TRUE(Timer::IsActive());
    }
    EXPECT_FALSE(Timer::IsActive());
    // Without tables nothing is measured or reported.
    Section(Timer::EXPAND, 10);
    Timer::EndRound();
    EXPECT_TRUE(report.empty());
    Timer::Init();
    EXPECT_STREQ(Timer::TypeToString(Timer::TOTAL), "TOTAL");
    EXPECT_STREQ(Timer::TypeToString(17), "");
    EXPECT_STREQ(Timer::TypeToString(-1), "");
}
