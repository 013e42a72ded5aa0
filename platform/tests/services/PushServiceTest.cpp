// The push module of a device without the messaging service: local
// notifications kept in a table, the launch metadata and its length rules,
// the three callback kinds, the badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"
#include "s3eCallbacks.h"
#include "s3eFirebase.h"
#include "s3eFirebase_internal.h"
#include "s3eTimer.h"

namespace {

// The callbacks write here in the order in which they are called, so one comparison checks texts
// and order together.
std::vector<std::string>& Heard()
{
    static std::vector<std::string> heard;
    return heard;
}

// The user pointer must be a C string; it becomes the prefix that tells two registrations apart.
// Null data is written as "<null>", so it differs from an empty text.
int32 HearLaunch(void* data, void* user)
{
    Heard().push_back(std::string((const char*)user) + ":" + (data ? (const char*)data : "<null>"));
    return 0;
}

// Unregistering takes only the function, so two launch callbacks that are to be removed separately
// need two functions.
int32 HearLaunchLate(void* data, void* user)
{
    return HearLaunch(data, user);
}

int32 HearArrival(void* data, void*)
{
    Heard().push_back(std::string("arrived:") + (data ? (const char*)data : "<null>"));
    return 0;
}

// Records whether data came along, not its content; the token test expects the event to carry
// none.
int32 HearToken(void* data, void*)
{
    Heard().push_back(data ? "token:data" : "token");
    return 0;
}

class PushServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kerneltest::StartKernel());
        // The module's state outlives a test, so it is reset before the start and again in
        // TearDown. The test that expects the first id to be 0 depends on this.
        s3eFirebaseReset_internal();
        s3eFirebaseInit();
        Heard().clear();
    }
    void TearDown() override
    {
        s3eFirebaseReset_internal();
        kerneltest::StopKernel();
    }
    // Only the metadata and the fire time vary between tests; metadata may be null.
    static s3eFirebaseLocalNotification Notification(const char* metadata, uint64 fireTime)
    {
        return s3eFirebaseLocalNotification{"Your turn", "Rome moved", nullptr, metadata, fireTime, 0};
    }
};

TEST_F(PushServiceTest, TheServiceCallsOfADeviceWithoutItDoNothing)
{
    // An odd count on purpose: "b" is a key without a value.
    const char* pairs[] = {"a", "1", "b"};
    s3eFirebaseAskNotificationPermission();
    s3eFirebaseLogAnalyticEvent("OPEN", pairs, 3);
    s3eAdAnalyticsConsent(S3E_TRUE);
    s3eFirebaseSetCrashUser("ann");
    s3eFirebaseSetCustomCrashKey("sessionID", "42");
    s3eFirebaseLogCrashContextMessage("scene added");
    s3eFirebaseLogNonFatalError("textures", "missing");
    EXPECT_EQ(s3eFirebaseGetToken(), nullptr);
    // The length goes in as the number of characters that fit, without the terminator, hence the
    // buffer of 9. With no launch metadata held it comes back as 0 and the buffer is emptied.
    int32 length = 8;
    char buffer[9] = "x";
    EXPECT_EQ(s3eFirebaseGetLaunchNotificationMetadata(buffer, &length), S3E_FALSE);
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(buffer, "");

    s3eFirebaseSetBadgeNumber(3);
    EXPECT_EQ(s3eFirebaseGetBadgeNumber(), 3);
    s3eFirebaseSetBadgeNumber(0);
    EXPECT_EQ(s3eFirebaseGetBadgeNumber(), 0);
}

TEST_F(PushServiceTest, LocalNotificationsAreNumberedFromZeroAndCancelledById)
{
    const uint64 now = (uint64)s3eTimerGetUTC();
    EXPECT_EQ(s3eFirebaseScheduleLocalNotification(Notification("{\"sessionID\": 7}", now + 60000)), 0u);
    EXPECT_EQ(s3eFirebaseScheduleLocalNotification(Notification(nullptr, 1000)), 1u);

    uint64 due = 0;
    char buffer[8];
    // Seven characters and the terminator fill the buffer of 8. The metadata is longer, so it is
    // cut, and the length comes back as the 7 copied characters.
    int32 length = 7;
    ASSERT_EQ(s3eFirebaseGetLocalNotificationInfo(0, &due, buffer, &length), S3E_TRUE);
    EXPECT_STREQ(buffer, "{\"sessi");
    EXPECT_EQ(length, 7);
    EXPECT_EQ(due, now + 60000);
    // A moment in the past is taken as a millisecond from now.
    ASSERT_EQ(s3eFirebaseGetLocalNotificationInfo(1, &due, nullptr, nullptr), S3E_TRUE);
    EXPECT_GT(due, now);

    s3eFirebaseCancelLocalNotification(1);
    // Cancelling id 1 leaves id 0 in place, so ids do not shift when an entry goes.
    EXPECT_EQ(s3eFirebaseGetLocalNotificationInfo(0, nullptr, nullptr, nullptr), S3E_TRUE);
    length = 7;
    EXPECT_EQ(s3eFirebaseGetLocalNotificationInfo(1, nullptr, buffer, &length), S3E_FALSE);
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(buffer, "");

    // The next id is 2 although 1 has been cancelled: ids are not reused, so an old id cannot come
    // to mean a newer notification.
    EXPECT_EQ(s3eFirebaseScheduleLocalNotification(Notification(nullptr, 0)), 2u);
    s3eFirebaseCancelAllLocalNotifications();
    EXPECT_EQ(s3eFirebaseGetLocalNotificationInfo(0, nullptr, nullptr, nullptr), S3E_FALSE);
    EXPECT_EQ(s3eFirebaseGetLocalNotificationInfo(2, nullptr, nullptr, nullptr), S3E_FALSE);
}

TEST_F(PushServiceTest, AnOpenedNotificationReachesTheLaunchCallbacksNowAndLater)
{
    const std::string metadata = "{\"user_id\": 17, \"sessionID\": 42}";
    char first[] = "first";
    char late[] = "late";
    ASSERT_EQ(s3eFirebaseNotificationLaunchRegister(HearLaunch, first), S3E_RESULT_SUCCESS);
    // Notifying only queues the event; the callback runs inside s3eCallbacksDispatch below.
    s3eFirebaseNotifyLaunchThroughNotification(metadata.c_str(), (int32)metadata.size());
    EXPECT_TRUE(Heard().empty()) << "delivered on the main thread's dispatch only";
    s3eCallbacksDispatch();
    ASSERT_EQ(Heard(), std::vector<std::string>{"first:" + metadata});

    // Registered after the launch: called at once with the held text, once.
    ASSERT_EQ(s3eFirebaseNotificationLaunchRegister(HearLaunchLate, late), S3E_RESULT_SUCCESS);
    EXPECT_EQ(Heard().back(), "late:" + metadata);
    // A function that is already registered is refused, and the refused call does not deliver the
    // held text again.
    EXPECT_NE(s3eFirebaseNotificationLaunchRegister(HearLaunchLate, late), S3E_RESULT_SUCCESS);
    EXPECT_EQ(Heard().size(), 2u);

    // With both callbacks removed, the second launch is heard by no one and the count stays at 2,
    // yet its metadata still replaces the held one.
    ASSERT_EQ(s3eFirebaseNotificationLaunchUnRegister(HearLaunch), S3E_RESULT_SUCCESS);
    ASSERT_EQ(s3eFirebaseNotificationLaunchUnRegister(HearLaunchLate), S3E_RESULT_SUCCESS);
    s3eFirebaseNotifyLaunchThroughNotification("", 0);
    s3eCallbacksDispatch();
    EXPECT_EQ(Heard().size(), 2u);
    // The empty metadata is held: result 1, length 0.
    int32 length = 4;
    char buffer[5];
    EXPECT_EQ(s3eFirebaseGetLaunchNotificationMetadata(buffer, &length), S3E_TRUE);
    EXPECT_EQ(length, 0);
}

TEST_F(PushServiceTest, LaunchMetadataLengthRules)
{
    // This text has 16 characters, and 16 is the length reported for each count below, even when
    // only 5 characters are copied. The local notification call differs: it reports the copied
    // number.
    const std::string metadata = "{\"sessionID\":42}";
    s3eFirebaseNotifyLaunchThroughNotification(metadata.c_str(), (int32)metadata.size());
    const struct {
        int32 count;
        const char* copied;  // null: nothing copied
    } cases[] = {{0, nullptr}, {-3, nullptr}, {5, "{\"ses"}, {64, "{\"sessionID\":42}"}};
    for (const auto& c : cases) {
        // The largest count, 64, needs one more byte for the terminator.
        char buffer[65] = "untouched";
        int32 length = c.count;
        EXPECT_EQ(s3eFirebaseGetLaunchNotificationMetadata(buffer, &length), S3E_TRUE) << c.count;
        EXPECT_EQ(length, (int32)metadata.size()) << c.count;
        EXPECT_STREQ(buffer, c.copied ? c.copied : "untouched") << c.count;
    }
    // Both pointers may be null; the result then just tells whether metadata is held.
    EXPECT_EQ(s3eFirebaseGetLaunchNotificationMetadata(nullptr, nullptr), S3E_TRUE);
}

TEST_F(PushServiceTest, ATokenRaisesTheTokenEventAndGreetsLaterArrivalCallbacks)
{
    ASSERT_EQ(s3eFirebaseTokenChangeRegister(HearToken, nullptr), S3E_RESULT_SUCCESS);
    ASSERT_EQ(s3eFirebaseNotificationReceivedRegister(HearArrival, nullptr), S3E_RESULT_SUCCESS);
    EXPECT_TRUE(Heard().empty()) << "no token yet";

    // One character more than 4096 is refused, as is null, and neither leaves a token behind.
    EXPECT_NE(s3eFirebaseSetToken(std::string(4097, 'a').c_str()), S3E_RESULT_SUCCESS);
    EXPECT_NE(s3eFirebaseSetToken(nullptr), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFirebaseGetToken(), nullptr);
    ASSERT_EQ(s3eFirebaseSetToken("tok-1"), S3E_RESULT_SUCCESS);
    EXPECT_STREQ(s3eFirebaseGetToken(), "tok-1");
    // The length of 13 ends just after the closing brace, so "xyz" must not reach the callback:
    // the text is taken by length and not up to its terminator.
    s3eFirebaseNotifyNotificationArrived("{\"user_id\":3}xyz", 13);
    s3eCallbacksDispatch();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"token", "arrived:{\"user_id\":3}"}));

    ASSERT_EQ(s3eFirebaseNotificationReceivedUnRegister(HearArrival), S3E_RESULT_SUCCESS);
    ASSERT_EQ(s3eFirebaseNotificationReceivedRegister(HearArrival, nullptr), S3E_RESULT_SUCCESS);
    // With a token already held, registering an arrival callback calls it at once with null data.
    // The first registration, made before there was a token, heard nothing.
    EXPECT_EQ(Heard().back(), "arrived:<null>");
    s3eFirebaseTokenChangeUnRegister(HearToken);
    s3eFirebaseNotificationReceivedUnRegister(HearArrival);
}

}
