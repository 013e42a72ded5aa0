/*
 * Checks the kernel timer module: its clocks, its table of pending timers and the order in which
 * they fire. The fixture starts the kernel and empties a shared log, the tests set timers whose
 * callbacks append to that log, and s3eDeviceYield or a direct s3eTimerTick makes them fire. A
 * timer is identified by its function together with its user pointer, which here carries a small
 * number as an id. The last test runs without the fixture, because it needs the module not to be
 * started.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <type_traits>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"

namespace {

struct Fired {
    intptr_t m_Id;
    uint64 m_At;
};

std::vector<Fired>& Log()
{
    static std::vector<Fired> log;
    return log;
}

// Stamps the time at the moment of firing, so a test can compare it with the due time afterwards.
int32 Record(void*, void* user)
{
    Log().push_back({(intptr_t)user, s3eTimerGetMs()});
    return 0;
}

// A second function makes a pair that differs from every Record pair. With a null user, Record
// would equal the pair with id 0 and replace it instead of asking for a new slot.
int32 Other(void*, void*)
{
    return 0;
}

// Bounds the chain of Rearm: firings one and two set the timer again, the third does not, so a
// tick that keeps serving due timers comes to an end.
int s_Rearms = 0;
int32 Rearm(void*, void* user)
{
    Log().push_back({(intptr_t)user, s3eTimerGetMs()});
    if (++s_Rearms < 3)
        s3eTimerSetTimer(0, Rearm, user);
    return 0;
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kerneltest::StartKernel(true);
        Log().clear();
        s_Rearms = 0;
    }
    void TearDown() override { kerneltest::StopKernel(); }
};

TEST_F(TimerTest, TheClockIsSixtyFourBit)
{
    // A 32-bit millisecond clock wraps after 49.7 days.
    static_assert(std::is_same_v<decltype(s3eTimerGetMs()), uint64>);
    static_assert(std::is_same_v<decltype(s3eTimerGetMs_internal()), int64>);
    const uint64 a = s3eTimerGetMs();
    SDL_Delay(2);
    EXPECT_GT(s3eTimerGetMs(), a);
}

TEST_F(TimerTest, TheNanosecondClockIsTheMonotonicClock)
{
    struct timespec before, after;
    clock_gettime(CLOCK_MONOTONIC, &before);
    // Read between two readings of the system's monotonic clock, so the value must lie between
    // them whatever the scheduling.
    const uint64 ns = s3eTimerGetUSTNanoseconds();
    clock_gettime(CLOCK_MONOTONIC, &after);
    EXPECT_GE(ns, (uint64)before.tv_sec * 1000000000u + (uint64)before.tv_nsec);
    EXPECT_LE(ns, (uint64)after.tv_sec * 1000000000u + (uint64)after.tv_nsec);
    SDL_Delay(2);
    EXPECT_GE(s3eTimerGetUSTNanoseconds() - ns, 2000000u);
}

TEST_F(TimerTest, TheClockKeepsRisingAcrossAnSDLRestart)
{
    // SDL's own tick counter starts again from 0 with every SDL_Init; the
    // platform clock, the UTC time and a timer's wait must not notice.
    SDL_Delay(30);
    const uint64 beforeMs = s3eTimerGetMs();
    const int64 beforeUtc = s3eTimerGetUTC();
    // Set before the restart, so its due time comes from the clock as it was then. Both a clock
    // that jumps back (late firing) and one that jumps ahead (early firing) would show below.
    ASSERT_EQ(0, s3eTimerSetTimer(40, Record, (void*)1));
    SDL_Quit();
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_TIMER));
    const uint64 afterMs = s3eTimerGetMs();
    EXPECT_GE(afterMs, beforeMs);
    EXPECT_LT(afterMs - beforeMs, 1000u);
    EXPECT_GE(s3eTimerGetUTC(), beforeUtc);
    EXPECT_GT(s3eTimerGetTimeToNextActivation((int32)afterMs), 0) << "the timer is not suddenly overdue";
    // The deadline ends the loop when a timer is lost, so the test fails on the log size instead
    // of hanging.
    const uint64 deadline = afterMs + 2000;
    while (Log().empty() && s3eTimerGetMs() < deadline)
        s3eDeviceYield(20);
    ASSERT_EQ(1u, Log().size());
    EXPECT_GE(Log()[0].m_At, beforeMs + 40) << "fired early";
    EXPECT_LT(Log()[0].m_At, beforeMs + 1000) << "waited across the restart";
}

TEST_F(TimerTest, TimersFireInDueOrderInsideTheYield)
{
    const struct {
        uint32 m_Ms;
        intptr_t m_Id;
    } timers[] = {{30, 3}, {10, 1}, {20, 2}, {10, 11}};   // 11 after 1: equal due times keep set order
    // Taken before any timer is set, so start plus the delay is a lower bound for each firing,
    // even if setting them is slow.
    const uint64 start = s3eTimerGetMs();
    for (const auto& t : timers)
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eTimerSetTimer(t.m_Ms, Record, (void*)t.m_Id));
    const uint64 deadline = start + 2000;
    while (Log().size() < 4 && s3eTimerGetMs() < deadline)
        s3eDeviceYield(40);
    ASSERT_EQ(4u, Log().size());
    const intptr_t order[] = {1, 11, 2, 3};
    const uint64 due[] = {10, 10, 20, 30};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(order[i], Log()[i].m_Id);
        EXPECT_GE(Log()[i].m_At, start + due[i]) << "fired early";
    }
}

TEST_F(TimerTest, SettingAPendingPairAgainReplacesIt)
{
    ASSERT_EQ(0, s3eTimerSetTimer(1000, Record, (void*)1));
    ASSERT_EQ(0, s3eTimerSetTimer(5, Record, (void*)1));
    const int32 now = (int32)s3eTimerGetMs();
    // With the first entry still in force the answer would be close to 1000.
    EXPECT_LE(s3eTimerGetTimeToNextActivation(now), 5);
    ASSERT_EQ(0, s3eTimerCancelTimer(Record, (void*)1));
    // 0x7fffffff is the answer for an empty table. A leftover 1000 ms entry would give a smaller
    // number.
    EXPECT_EQ(0x7fffffff, s3eTimerGetTimeToNextActivation(now)) << "one entry only";
}

TEST_F(TimerTest, TableHoldsThirtyTwoTimers)
{
    // Fills the table with distinct user values; the long delay keeps the entries pending during
    // the test.
    for (intptr_t i = 0; i < S3E_TIMER_MAX_TIMERS; ++i)
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eTimerSetTimer(1000, Record, (void*)i));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eTimerSetTimer(1000, Other, nullptr));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eTimerCancelTimer(Record, (void*)5));
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eTimerSetTimer(1000, Other, nullptr));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eTimerCancelTimer(Record, (void*)5)) << "not pending any more";
    EXPECT_EQ(S3E_RESULT_ERROR, s3eTimerSetTimer(10, nullptr, nullptr));
}

TEST_F(TimerTest, TimeToNextActivation)
{
    const int32 now = (int32)s3eTimerGetMs();
    EXPECT_EQ(0x7fffffff, s3eTimerGetTimeToNextActivation(now));
    ASSERT_EQ(0, s3eTimerSetTimer(0, Record, nullptr));
    // Asked about a moment 50 ms after the due time, the answer is 0 and not a negative number.
    EXPECT_EQ(0, s3eTimerGetTimeToNextActivation(now + 50)) << "overdue";
}

TEST_F(TimerTest, ACallbackSettingItselfWithZeroFiresAgainInTheSameTick)
{
    ASSERT_EQ(0, s3eTimerSetTimer(0, Rearm, (void*)9));
    // The tick is told a time 5 ms ahead, so timers set with 0 while it runs are already due by
    // its measure. Ids are logged three times in one call.
    s3eTimerTick(s3eTimerGetMs() + 5);
    EXPECT_EQ(3u, Log().size());
}

TEST_F(TimerTest, LocalTimeOffsetMatchesTheSystemAndIsCached)
{
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    const int64 first = s3eTimerGetLocaltimeOffset(nullptr);
    // tm_gmtoff is in seconds and the module answers in milliseconds: one hour east is 3600 and
    // must read 3600000.
    EXPECT_EQ((int64)local.tm_gmtoff * 1000, first);
    EXPECT_EQ(first, s3eTimerGetLocaltimeOffset(nullptr));
    const int64 utc = s3eTimerGetUTC();
    // time() drops the fraction of the second, so up to 1000 ms of difference is normal.
    EXPECT_NEAR((double)(int64)now * 1000, (double)utc, 2000.0);
}

TEST_F(TimerTest, UtcTimeFollowsTheWallClockToTheMillisecond)
{
    // Times stamped here are compared with a server's: a whole-second
    // reading of the wall clock is not enough.
    for (int i = 0; i < 3; ++i) {
        struct timespec wall;
        clock_gettime(CLOCK_REALTIME, &wall);
        const int64 wallMs = (int64)wall.tv_sec * 1000 + (int64)wall.tv_nsec / 1000000;
        EXPECT_NEAR((double)wallMs, (double)s3eTimerGetUTC(), 20.0) << i;
        SDL_Delay(7);
    }
}

TEST(TimerNotStarted, ListOperationsFailWithErrorFive)
{
    // Answers "continue" to the failed assertions, so the calls go on and return their error
    // values.
    kerneltest::AssertRecorder asserts;
    s3eErrorEnable();   // recording on, to see the code
    EXPECT_EQ(S3E_RESULT_ERROR, s3eTimerSetTimer(10, Record, nullptr));
    EXPECT_EQ(S3E_ERROR_UNINITIALISED, s3eTimerGetError());
    // -1 means the module is not running, as distinct from 0x7fffffff for no pending timer.
    EXPECT_EQ(-1, s3eTimerGetTimeToNextActivation(0));
    s3eErrorDisable();
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("s3eDeviceIsInitialised(S3E_DEVICE_INIT_TIMER)"));
}

}
