// The user's clock: elapsed time, the least allowed time, the device's time
// zone checked every 10 s of unpaused frames, and midnight.
#include "QORUserTimeController.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <string>

using QOR::UserTimeController;

namespace {

// Sets TZ for the test and puts the previous value back.
class TimeZoneGuard {
public:
    // The pointer from getenv may stop being valid after a later setenv, so the text is copied at
    // once. hadOld keeps an unset variable apart from an empty one, since both leave saved empty.
    TimeZoneGuard() {
        const char* old = getenv("TZ");
        hadOld = old != nullptr;
        saved = old ? old : "";
    }
    ~TimeZoneGuard() {
        if (hadOld)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library rereads TZ here; without it the restored variable would not reach the time
        // functions for the next test.
        tzset();
    }
    // The platform keeps its reading of the zone for a second.
    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }

private:
    bool hadOld = false;
    std::string saved;
};

int count(const std::vector<std::string>& names, const std::string& name) {
    return int(std::count(names.begin(), names.end(), name));
}

} // namespace

TEST(UserTimeController, ElapsedSecondsRoundHalfAwayAndTheLeastAllowedTimeBounds) {
    struct Row {
        float elapsedMs;
        int64_t seconds;
    };
    // Each row gets a clock of its own, so elapsed time does not add up across rows: 1499 ms gives
    // 1001 and 1500 ms gives 1002.
    for (const Row& row : {Row{1499, 1}, Row{1500, 2}, Row{0, 0}, Row{499, 0}}) {
        Brask::Ptr<UserTimeController> clock(new UserTimeController(1000, 0));
        clock->OnLogin();
        clock->Update(row.elapsedMs);
        EXPECT_EQ(clock->GetCurrentServerTimeInSeconds(), 1000 + row.seconds) << row.elapsedMs;
    }

    SocialTest::EventLog log;
    Brask::Ptr<UserTimeController> clock(new UserTimeController(1000, 3600, 0));
    clock->RegisterListener(&log);
    // The user's time is the server's 1000 plus the offset of 3600 seconds.
    EXPECT_EQ(clock->GetCurrentUserTimeInSeconds(), 4600);
    clock->OnLeastAllowedUserTimeChanged(9000);
    clock->OnLeastAllowedUserTimeChanged(9000);
    EXPECT_EQ(count(log.names, "OnLeastAllowedUserTimeChangedEvent"), 1) << "an equal value posts nothing";
    // The bound of 9000 lies above the computed 4600, so it is what callers get, while the
    // internal reading stays unbounded.
    EXPECT_EQ(clock->GetCurrentUserTimeInSeconds(), 9000);
    EXPECT_EQ(clock->GetCurrentUserTimeInSecondsInternal(), 4600);
}

TEST(UserTimeController, PausedClockStandsStill) {
    // Three equal updates run before login, while logged in and after the connection is lost. Only
    // the middle one counts, so 1000 becomes 1005 and not 1015.
    Brask::Ptr<UserTimeController> clock(new UserTimeController(1000, 0));
    clock->Update(5000);
    EXPECT_EQ(clock->GetCurrentServerTimeInSeconds(), 1000);
    clock->OnLogin();
    clock->Update(5000);
    clock->OnConnectionLost();
    clock->Update(5000);
    EXPECT_EQ(clock->GetCurrentServerTimeInSeconds(), 1005);
}

TEST(UserTimeController, MidnightArmedFromUserTimeAndAnnouncedOnce) {
    TimeZoneGuard zone;
    // In a POSIX TZ string a minus sign means east, so this is 7200 s ahead, the same as the
    // offset given to the clock. With the two in agreement, the midnight message is the only one
    // expected below.
    zone.Set("XYZ-2"); // the device agrees with the server's offset
    SocialTest::SentMessagesGame game;
    SocialTest::EventLog log;
    // 23:59:50 local time: 10 s to midnight.
    const int64_t server = 10 * 86400 + 86390 - 7200;
    // The server time is 943190, so the user's time is 950390, which is ten whole days and 86390
    // s. That leaves 86400 - 86390 = 10 s.
    Brask::Ptr<UserTimeController> clock(new UserTimeController(server, 7200));
    clock->RegisterListener(&log);
    EXPECT_EQ(clock->GetSecondsToUserMidnight(), 10);
    EXPECT_DOUBLE_EQ(clock->GetMidnightCountdownMs(), 10000.0);
    clock->OnLogin();
    // 9 s of the 10 s countdown pass here; the next 1000 ms reach it exactly.
    clock->Update(9000);
    EXPECT_EQ(count(log.names, "OnMidnightEvent"), 0);
    clock->Update(1000);
    EXPECT_EQ(count(log.names, "OnMidnightEvent"), 1);
    EXPECT_EQ(game.SentTypes(), std::vector<std::string>{"QOR_OnMidnightMessage"});
    EXPECT_EQ(clock->GetSecondsToUserMidnight(), 86400) << "re-armed for the next day";

    // This clock reports to the same log, so its single event raises the count from 1 to 2.
    Brask::Ptr<UserTimeController> fresh(new UserTimeController());
    fresh->RegisterListener(&log);
    fresh->OnLogin();
    fresh->Update(16);
    EXPECT_EQ(count(log.names, "OnMidnightEvent"), 2) << "without a server time the first frame is midnight";
}

TEST(UserTimeController, DeviceZoneChangeNoticedWithinTenSecondsOnce) {
    TimeZoneGuard zone;
    zone.Set("UTC0");
    SocialTest::SentMessagesGame game;
    SocialTest::EventLog log;
    Brask::Ptr<UserTimeController> clock(new UserTimeController(1000, 0));
    clock->RegisterListener(&log);
    clock->OnLogin();
    // One frame runs in the first zone, which matches the offset of 0, so the change that follows
    // is the only difference to notice.
    clock->Update(100);
    zone.Set("XYZ-3"); // three hours east of Greenwich
    for (int frame = 0; frame < 100; ++frame)
        clock->Update(100);
    EXPECT_EQ(count(log.names, "OnTimezoneChangedEvent"), 1);
    // The loop below checks nothing if no such message was sent, so the count is asserted first.
    ASSERT_EQ(count(game.SentTypes(), "QOR_TimezoneMessage"), 1);
    for (const auto& sent : game.sent) {
        if (sent.type == "QOR_TimezoneMessage") {
            EXPECT_EQ(sent.body().GetValueAsInt("offset", 0), 10800);
        }
    }
    // 300 frames of 100 ms are 30 s, long enough for several more of the ten-second checks.
    for (int frame = 0; frame < 300; ++frame)
        clock->Update(100);
    EXPECT_EQ(count(log.names, "OnTimezoneChangedEvent"), 1) << "no second notice while the zone stays";
}
