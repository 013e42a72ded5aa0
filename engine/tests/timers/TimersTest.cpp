// Timers and delayed calls in scaled game time, and calendar time.
#include "BraskTimeUtils.h"
#include "BraskTimer.h"
#include "TestGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace Brask;

namespace {

class Timers : public ::testing::Test {
protected:
    Ptr<BraskTest::TestGame> game{new BraskTest::TestGame()};
    TimerManager& manager() { return game->GetTimerManager(); }
};

TEST_F(Timers, OneShotFiresOnceAndRestartsFromZero) {
    Timer timer;
    int fired = 0;
    timer.function = [&] { ++fired; };
    timer.duration = 1000;
    timer.running = true;
    for (int i = 0; i < 3; ++i)
        manager().Update(400);
    EXPECT_EQ(fired, 1); // at 1200 ms, in the third update
    EXPECT_FLOAT_EQ(timer.elapsed, 0);
    EXPECT_FALSE(timer.running);
    manager().Update(5000);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, RepeatingTimerFiresAtMostOncePerUpdate) {
    Timer timer;
    int fired = 0;
    timer.function = [&] { ++fired; };
    timer.duration = 100;
    timer.repeat = true;
    timer.running = true;
    manager().Update(350);
    EXPECT_EQ(fired, 1);
    manager().Update(100);
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, DelayedCallsFireOnceInScaledTimeAndDeleteThemselves) {
    int fired = 0;
    CallWithDelay([&] { ++fired; }, 1.0f, "t");
    EXPECT_EQ(manager().GetCount(), 1u);
    game->timeScale = 0.5f;
    game->update(1000); // 500 ms of game time
    EXPECT_EQ(fired, 0);
    game->update(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(manager().GetCount(), 0u);
}

// A delayed call paused after it counted some time keeps that time; one
// paused before it counted any counts as finished and goes without firing.
TEST_F(Timers, PausedDelayedCallsKeepTheirTimeUnlessTheyCountedNone) {
    int early = 0, late = 0;
    CallWithDelay([&] { ++early; }, 0.3f, "early"); // paused before counting
    CallWithDelay([&] { ++late; }, 0.3f, "late");
    manager().PauseByTag("early");
    manager().Update(100);
    EXPECT_EQ(manager().GetCount(), 1u) << "the early call is deleted at the next update";
    manager().PauseByTag("late"); // after 100 ms
    manager().Update(1000);
    EXPECT_EQ(manager().GetCount(), 1u);
    manager().ResumeByTag("early");
    manager().ResumeByTag("late");
    manager().Update(199);
    EXPECT_EQ(late, 0);
    manager().Update(1);
    EXPECT_EQ(late, 1);
    manager().Update(300);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(manager().GetCount(), 0u);
}

// The time to the next due timer is the longest update after which no
// timer has fired yet: one more millisecond fires the first.
TEST_F(Timers, TheTimeToTheNextDueTimerIsExactlyWhenTheFirstFires) {
    EXPECT_LT(manager().GetTimeToNextDue(), 0) << "no timer";
    Timer stopped;
    stopped.duration = 50;
    EXPECT_LT(manager().GetTimeToNextDue(), 0) << "a stopped timer waits for a call, not for time";
    int first = 0, second = 0;
    CallWithDelay([&] { ++first; }, 0.3f, "a");
    CallWithDelay([&] { ++second; }, 0.5f, "b");
    manager().Update(100);
    struct Case {
        float expectedMs;
        int firstFired, secondFired;
    };
    for (const Case& c : {Case{200, 1, 0}, Case{200, 1, 1}}) {
        const float due = manager().GetTimeToNextDue();
        EXPECT_FLOAT_EQ(due, c.expectedMs);
        manager().Update(due - 1);
        EXPECT_EQ(first + second, c.firstFired + c.secondFired - 1) << "nothing fires before the due time";
        manager().Update(1);
        EXPECT_EQ(first, c.firstFired);
        EXPECT_EQ(second, c.secondFired);
    }
    EXPECT_LT(manager().GetTimeToNextDue(), 0) << "both calls are done";
    Timer late;
    late.duration = 100;
    late.elapsed = 250;
    late.running = true;
    EXPECT_FLOAT_EQ(manager().GetTimeToNextDue(), 0) << "overdue: the next update fires it";
}

TEST_F(Timers, FireByTagRunsNowAndStillFiresLater) {
    int fired = 0;
    CallWithDelay([&] { ++fired; }, 0.2f, "x");
    manager().FireByTag("x");
    EXPECT_EQ(fired, 1);
    manager().Update(200);
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, DueTimersFireInCreationOrder) {
    std::vector<int> order;
    std::vector<std::unique_ptr<Timer>> timers;
    for (int i = 0; i < 20; ++i) {
        timers.push_back(std::make_unique<Timer>());
        timers.back()->function = [&order, i] { order.push_back(i); };
        timers.back()->duration = 10;
        timers.back()->running = true;
    }
    // Reverse creation and heap addresses do not matter.
    std::reverse(timers.begin(), timers.end());
    manager().Update(10);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[(size_t)i], i);
}

TEST_F(Timers, CallbacksMayReleaseTheirOwnTimers) {
    int fired = 0;
    CallWithDelay(
        [&] {
            ++fired;
            manager().ReleaseByTag("self"); // its own timer, during the pass
        },
        0.1f, "self");
    CallWithDelay([&] { ++fired; }, 0.1f, "self");
    manager().Update(100);
    EXPECT_EQ(fired, 1); // the second one was released before its turn
    EXPECT_EQ(manager().GetCount(), 0u);
    // Creating timers from a callback is safe too.
    CallWithDelay([&] { CallWithDelay([&] { ++fired; }, 0.1f, "child"); }, 0.1f, "parent");
    manager().Update(100);
    EXPECT_EQ(manager().GetCount(), 1u);
    manager().Update(100);
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, TimersOutliveTheirGameSafely) {
    auto timer = std::make_unique<Timer>();
    CallWithDelay([] {}, 10.0f);
    game = nullptr; // the manager forgets the timer and frees the delayed call
    timer.reset();  // no manager to leave
    SUCCEED();
}

// A scene whose timer dies inside the game's destructor, while the manager
// still exists: the timer must leave it rather than stay as a dangling entry.
class TimerScene : public BaseScene {
public:
    struct Probe {
        BaseGame* game = nullptr;
        const Timer* timer = nullptr;
        bool* stillKnown = nullptr;
        // Runs after `timer` (declared later) has been destroyed.
        ~Probe() { *stillKnown = game->GetTimerManager().HasTimer(timer); }
    };
    TimerScene(BaseGame* owner, bool* stillKnown) {
        probe.game = owner;
        probe.timer = &timer;
        probe.stillKnown = stillKnown;
        timer.duration = 1000;
        timer.running = true;
    }
    Probe probe;
    Timer timer;
};

TEST_F(Timers, ATimerDyingDuringTheGamesTeardownLeavesTheManager) {
    bool stillKnown = true;
    BaseGame* raw = game.get();
    raw->AddScene(new TimerScene(raw, &stillKnown));
    ASSERT_EQ(manager().GetCount(), 1u);
    game = nullptr; // the stack, and with it the scene, goes in the destructor
    EXPECT_FALSE(stillKnown);
}

class CalendarTime : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved = tz ? tz : "";
        hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved;
    bool hadTz = false;
};

TEST_F(CalendarTime, ParsesAndFormatsByPattern) {
    struct Case {
        const char* value;
        const char* pattern;
        const char* formatPattern;
        const char* formatted;
    } cases[] = {
        {"30:5 12/31/1999", "%S:%M %m/%d/%y", "%d.%m.%y %H:%M:%S", "31.12.1999 0:5:30"},
        // Leading zeros keep the fields in place.
        {"07/01/2024", "%m/%d/%y", "%d.%m.%y", "1.7.2024"},
        {"0:0 1/1/1970", "%S:%M %m/%d/%y", "%y", "1970"},
        // Carried over: 70 seconds and 25 hours.
        {"70:0:25 1/1/2020", "%S:%M:%H %m/%d/%y", "%d %H:%M:%S", "2 1:1:10"},
        // A field without digits reads 0 and still takes one character.
        {"x:5 1/1/2020", "%S:%M %m/%d/%y", "%S:%M", "0:5"},
    };
    for (const Case& c : cases) {
        Time t(c.value, c.pattern);
        EXPECT_EQ(t.GetFormated(c.formatPattern), c.formatted) << c.value;
    }
    Time t("30:5 12/31/1999", "%S:%M %m/%d/%y");
    EXPECT_EQ(t.GetMonth(), 12);
    EXPECT_EQ(t.GetYear(), 1999);
    EXPECT_TRUE(t.IsWeekend() == false);
    Time epoch;
    epoch.SetEpoch1970();
    EXPECT_EQ(epoch.GetSecondsFromEpoch1970(), 0);
    Time later;
    later.SetByTimestamp(86400 * 3 + 5);
    EXPECT_EQ(later.GetSecondsFromEpoch1970(), 86400 * 3 + 5);
    EXPECT_TRUE(epoch < later);
    EXPECT_EQ(later.DiffSeconds(epoch), 86400 * 3 + 5);
}

TEST_F(CalendarTime, DayArithmetic) {
    Time feb28("0:0:12 2/28/2023", "%S:%M:%H %m/%d/%y");
    Time mar1("0:0:8 3/1/2023", "%S:%M:%H %m/%d/%y");
    EXPECT_TRUE(TimeUtils::IsNextDay(mar1, feb28));
    EXPECT_FALSE(TimeUtils::IsNextDay(feb28, mar1));
    EXPECT_TRUE(TimeUtils::IsNewerDay(mar1, feb28));
    EXPECT_FALSE(TimeUtils::IsTheSameDay(mar1, feb28));
    EXPECT_EQ(TimeUtils::GetTimeDiffInDays(mar1, feb28), 1);
    Time leapFeb28("0:0:12 2/28/2024", "%S:%M:%H %m/%d/%y");
    Time leapMar1("0:0:8 3/1/2024", "%S:%M:%H %m/%d/%y");
    EXPECT_FALSE(TimeUtils::IsNextDay(leapMar1, leapFeb28));

    long long day = 86400;
    EXPECT_TRUE(TimeUtils::IsNextDay(day * 10 + 5, day * 9 + 80000));
    EXPECT_FALSE(TimeUtils::IsNextDay(day * 9, day * 10));
    EXPECT_TRUE(TimeUtils::IsTheSameDay(day * 4 + 1, day * 4 + 86399));
    EXPECT_EQ(TimeUtils::GetTimeDiffInDays(day * 7, day * 2 + 5), 5);
    EXPECT_FALSE(TimeUtils::IsNewerDay(day * 4 + 10, day * 4 + 1));
}

} // namespace
