/*
 * Checks the callback registry and its event queue: which registrations are accepted, which events
 * are queued, in what order they arrive, and how both hold up when a second thread queues.
 * Listeners mostly append to one shared log, which the tests compare afterwards.
 * s3eCallbacksEnqueue leaves delivery to a later s3eCallbacksDispatch or s3eDeviceYield, while
 * s3eCallbacksNotifyEvent calls the listeners directly. The log and the counters are globals that
 * outlive a test, so they are reset before use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"

namespace {

const uint32 kModule = S3E_MODULE_SURFACE;
// Passed as the module's number of notifications, so 0 to 2 are in range and 3 is the first one
// refused.
const int32 kCount = 3;

// One listener call. m_Value is the data pointer taken as a number, except in RecordOnMain, which
// stores the int32 it points to. m_Instance stays null for listeners that are called without an
// instance.
struct Delivery {
    std::string m_Who;
    intptr_t m_Value;
    void* m_Instance;
};

// The log has no lock. The threaded tests depend on listeners running on the main thread, the same
// thread that reads the log.
std::vector<Delivery>& Log()
{
    static std::vector<Delivery> log;
    return log;
}

int32 CallbackA(void* data, void*)
{
    Log().push_back({"A", (intptr_t)data, nullptr});
    return 0;
}

int32 CallbackB(void* data, void*)
{
    Log().push_back({"B", (intptr_t)data, nullptr});
    return 0;
}

// Registered for an instance: called with three arguments.
int32 InstanceCallback(void* instance, void* data, void*)
{
    Log().push_back({"I", (intptr_t)data, instance});
    return 0;
}

// InstanceCallback takes three arguments but the registry stores the two-argument type, so the
// pointer is cast by way of a neutral function type. Such a listener may be called only with three
// arguments, so the tests that deliver to it use events that carry an instance.
s3eCallback InstanceCallbackAsPlain()
{
    return reinterpret_cast<s3eCallback>(reinterpret_cast<void (*)()>(InstanceCallback));
}

int s_Completed = 0;
// Counts completions apart from deliveries, which lets a test see that an event was completed
// although no listener received it.
void CountCompletion(uint32, int32, void*, void*, int32, void*)
{
    ++s_Completed;
}

class CallbacksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kerneltest::StartKernel(true);
        Log().clear();
        s_Completed = 0;
    }
    void TearDown() override { kerneltest::StopKernel(); }
};

struct RegisterCase {
    const char* m_Name;
    s3eCallback m_Callback;
    int32 m_Notification;
    s3eBool m_RequireUnique;
    void* m_Instance;
    s3eResult m_Expected;
};

TEST_F(CallbacksTest, RegistrationRules)
{
    // CallbackA is registered for notification 0 without instance first.
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksRegister(kModule, kCount, 0, CallbackA, nullptr, S3E_FALSE));
    int instanceX = 0, instanceY = 0;
    // The rows run in order against one registry and build on each other. "instance X again" fails
    // because X was registered two rows earlier, and "require unique on a free pair" leaves
    // CallbackB on notification 1 for the unregister checks below. Of the range, just the upper
    // end is refused: 3 fails, -1 is accepted.
    const RegisterCase cases[] = {
        {"null callback", nullptr, 1, S3E_FALSE, nullptr, S3E_RESULT_ERROR},
        {"notification out of range", CallbackB, kCount, S3E_FALSE, nullptr, S3E_RESULT_ERROR},
        {"negative notification", CallbackB, -1, S3E_FALSE, nullptr, S3E_RESULT_SUCCESS},
        {"same function, same pair", CallbackA, 0, S3E_FALSE, nullptr, S3E_RESULT_ERROR},
        {"other function, same pair", CallbackB, 0, S3E_FALSE, nullptr, S3E_RESULT_SUCCESS},
        {"require unique on a taken pair", CallbackB, 0, S3E_TRUE, &instanceX, S3E_RESULT_ERROR},
        {"require unique on a free pair", CallbackB, 1, S3E_TRUE, nullptr, S3E_RESULT_SUCCESS},
        {"same function, instance X", InstanceCallbackAsPlain(), 2, S3E_FALSE, &instanceX, S3E_RESULT_SUCCESS},
        {"same function, instance Y", InstanceCallbackAsPlain(), 2, S3E_FALSE, &instanceY, S3E_RESULT_SUCCESS},
        {"same function, instance X again", InstanceCallbackAsPlain(), 2, S3E_FALSE, &instanceX, S3E_RESULT_ERROR},
    };
    for (const RegisterCase& c : cases) {
        EXPECT_EQ(c.m_Expected, s3eCallbacksRegisterSpecific(kModule, kCount, c.m_Notification, c.m_Callback, nullptr,
                                                             c.m_RequireUnique, c.m_Instance))
            << c.m_Name;
    }
    // Failures record nothing: error recording is off in this system.
    EXPECT_EQ(0, s3eErrorGet(kModule));
    // CallbackA was registered for notification 0 alone, so there is nothing to remove under 1;
    // CallbackB is there from the unique row.
    EXPECT_EQ(S3E_RESULT_ERROR, s3eCallbacksUnRegister(kModule, kCount, 1, CallbackA, nullptr)) << "nothing to remove";
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksUnRegister(kModule, kCount, 1, CallbackB, nullptr));
}

TEST_F(CallbacksTest, ANegativeNotificationIsDeliveredAndRemovedWithItsModule)
{
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksRegister(kModule, kCount, -1, CallbackA, nullptr, S3E_FALSE));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksRegister(kModule, kCount, -2, CallbackB, nullptr, S3E_FALSE));
    EXPECT_TRUE(s3eCallbacksIsRegistered(kModule, -1, nullptr, nullptr));
    // With size 0 the pointer itself is the value: 5 goes in and the listener gets 5, with nothing
    // to copy or dereference.
    ASSERT_EQ(0, s3eCallbacksEnqueue(kModule, -1, (void*)5, 0, nullptr, S3E_FALSE, nullptr, nullptr));
    ASSERT_EQ(0, s3eCallbacksEnqueue(kModule, -2, (void*)6, 0, nullptr, S3E_FALSE, nullptr, nullptr));
    s3eCallbacksDispatch();
    ASSERT_EQ(2u, Log().size());
    EXPECT_EQ("A", Log()[0].m_Who);
    EXPECT_EQ(5, Log()[0].m_Value);
    EXPECT_EQ("B", Log()[1].m_Who);
    // Notification -1 of an unregistration means every registration of the
    // module.
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksUnRegister(kModule, kCount, -1, nullptr, nullptr));
    // A listener for -1 therefore cannot be taken away on its own by this call; the one for -2
    // goes with it.
    EXPECT_FALSE(s3eCallbacksIsRegistered(kModule, -1, nullptr, nullptr));
    EXPECT_FALSE(s3eCallbacksIsRegistered(kModule, -2, nullptr, nullptr));
}

TEST_F(CallbacksTest, InstanceRegistrationsSeeOnlyTheirInstance)
{
    int instanceX = 0, instanceY = 0;
    ASSERT_EQ(0, s3eCallbacksRegisterSpecific(kModule, kCount, 0, InstanceCallbackAsPlain(), nullptr, S3E_FALSE, &instanceX));
    // The same function is registered twice for the pair, once bound to X and once without an
    // instance, which matches events of any instance.
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, InstanceCallbackAsPlain(), nullptr, S3E_FALSE));

    s3eEvent forY = s3eEventMake(kModule, 0);
    forY.m_Instance = &instanceY;
    forY.m_Data = (void*)7;
    s3eCallbacksNotifyEvent(&forY);
    // Only the registration without instance hears Y, with three arguments.
    ASSERT_EQ(1u, Log().size());
    EXPECT_EQ(&instanceY, Log()[0].m_Instance);
    EXPECT_EQ(7, Log()[0].m_Value);

    Log().clear();
    s3eEvent forX = s3eEventMake(kModule, 0);
    forX.m_Instance = &instanceX;
    s3eCallbacksNotifyEvent(&forX);
    // An event for X matches both registrations, so it is logged twice.
    EXPECT_EQ(2u, Log().size());
}

TEST_F(CallbacksTest, EventsWithoutListenerOrBeforeRunningAreNotQueued)
{
    // No registration: not queued, completion at once, success.
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksEnqueue(kModule, 0, nullptr, 0, nullptr, S3E_FALSE, CountCompletion, nullptr));
    // Nothing has been dispatched yet, so the completion ran inside the enqueue call itself.
    EXPECT_EQ(1, s_Completed);

    // Before the application runs (start-up): dropped, answered 1.
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, CallbackA, nullptr, S3E_FALSE));
    // A listener exists now, which leaves the cleared running flag as the sole reason for the
    // refusal. The completion is still called, so the count goes to 2.
    s3eDeviceSetRunning(false);
    EXPECT_EQ(S3E_RESULT_ERROR, s3eCallbacksEnqueue(kModule, 0, nullptr, 0, nullptr, S3E_FALSE, CountCompletion, nullptr));
    EXPECT_EQ(2, s_Completed);
    s3eDeviceSetRunning(true);
    // Dispatching after the flag is set again shows that the event was dropped and not held back
    // for later.
    s3eCallbacksDispatch();
    EXPECT_TRUE(Log().empty());
}

TEST_F(CallbacksTest, QueuedDataIsCopiedAndDeliveredWithCompletionAfterCallbacks)
{
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 1, CallbackA, nullptr, S3E_FALSE));
    int32 value = 41;
    // A size above 0 makes the queue copy the bytes, so the caller may reuse its variable as soon
    // as the call returns.
    ASSERT_EQ(0, s3eCallbacksEnqueue(kModule, 1, &value, sizeof value, nullptr, S3E_FALSE, CountCompletion, nullptr));
    value = 99;   // the queue holds its own copy
    EXPECT_TRUE(Log().empty());
    s3eCallbacksDispatch();
    ASSERT_EQ(1u, Log().size());
    EXPECT_EQ(1, s_Completed);
}

TEST_F(CallbacksTest, UnregisteringPurgesQueuedEventsOfThePair)
{
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, CallbackA, nullptr, S3E_FALSE));
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, CallbackB, nullptr, S3E_FALSE));
    ASSERT_EQ(0, s3eCallbacksEnqueue(kModule, 0, (void*)1, 0, nullptr, S3E_FALSE, nullptr, nullptr));
    // The purge goes by module and notification, not by listener: removing A also costs B the
    // event that was waiting for both. Code that shares a pair has to reckon with that.
    ASSERT_EQ(0, s3eCallbacksUnRegister(kModule, kCount, 0, CallbackA, nullptr));
    s3eCallbacksDispatch();
    EXPECT_TRUE(Log().empty()) << "B must not receive the purged event";
}

int32 EnqueueFollowUp(void* data, void*)
{
    Log().push_back({"F", (intptr_t)data, nullptr});
    // Only the value 1 queues a follow-up. Queuing on every call would never end, since a dispatch
    // runs until the queue is empty.
    if ((intptr_t)data == 1)
        s3eCallbacksEnqueue(kModule, 0, (void*)2, 0, nullptr, S3E_FALSE, nullptr, nullptr);
    return 0;
}

TEST_F(CallbacksTest, EventsQueuedByACallbackArriveInTheSameDispatch)
{
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, EnqueueFollowUp, nullptr, S3E_FALSE));
    ASSERT_EQ(0, s3eCallbacksEnqueue(kModule, 0, (void*)1, 0, nullptr, S3E_FALSE, nullptr, nullptr));
    s3eCallbacksDispatch();
    ASSERT_EQ(2u, Log().size());
    EXPECT_EQ(2, Log()[1].m_Value);
}

int32 RemoveB(void*, void*)
{
    Log().push_back({"R", 0, nullptr});
    s3eCallbacksUnRegister(kModule, kCount, 0, CallbackB, nullptr);
    return 0;
}

TEST_F(CallbacksTest, ARegistrationRemovedDuringDeliveryIsNotCalled)
{
    // RemoveB has to be registered first so that it runs before CallbackB. The event is notified
    // directly, so the purge of queued events plays no part and the result shows how the running
    // delivery treats a removed registration.
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, RemoveB, nullptr, S3E_FALSE));
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 0, CallbackB, nullptr, S3E_FALSE));
    s3eEvent e = s3eEventMake(kModule, 0);
    s3eCallbacksNotifyEvent(&e);
    ASSERT_EQ(1u, Log().size());
    EXPECT_EQ("R", Log()[0].m_Who);
}

std::thread::id s_MainThread;
std::atomic<bool> s_WrongThread{false};

// A call on the wrong thread is noted in an atomic flag, which the test checks at the end. The
// value is read through the pointer because this event carries copied data.
int32 RecordOnMain(void* data, void*)
{
    if (std::this_thread::get_id() != s_MainThread)
        s_WrongThread = true;
    Log().push_back({"T", (intptr_t)*(int32*)data, nullptr});
    return 0;
}

TEST_F(CallbacksTest, HundredEventsFromAnotherThreadArriveInOrderOnTheMainThreadInsideTheYield)
{
    s_MainThread = std::this_thread::get_id();
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 2, RecordOnMain, nullptr, S3E_FALSE));
    std::atomic<bool> queued{false};
    std::thread producer([&] {
        for (int32 i = 0; i < 100; ++i) {
            // The address of the loop variable is passed each time while its value keeps changing,
            // so the order check below also depends on the copy made by the queue.
            EXPECT_EQ(S3E_RESULT_SUCCESS, s3eCallbacksEnqueue(kModule, 2, &i, sizeof i, nullptr, S3E_FALSE, nullptr, nullptr));
            if (i % 10 == 0)
                std::this_thread::yield();
        }
        queued = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for both the hundredth delivery and the producer's end. The ten-second deadline turns
    // a lost event into a failed count instead of an endless loop.
    while ((Log().size() < 100 || !queued) && std::chrono::steady_clock::now() < deadline) {
        EXPECT_TRUE(Log().size() <= 100);
        s3eDeviceYield(0);
        SDL_Delay(1);
    }
    producer.join();
    // Picks up whatever was queued after the last yield in the loop, now that the producer is
    // done.
    s3eDeviceYield(0);
    ASSERT_EQ(100u, Log().size());
    for (int32 i = 0; i < 100; ++i)
        EXPECT_EQ(i, Log()[(size_t)i].m_Value);
    EXPECT_FALSE(s_WrongThread);
}

std::atomic<int> s_Deliveries{0};
std::atomic<bool> s_SecondBatchQueued{false};

// The first delivery waits until the producer has queued its second batch,
// so that batch is queued while the dispatch runs.
int32 WaitForSecondBatch(void*, void*)
{
    // The post-increment lets only the first call see 0 and wait. The producer watches the same
    // counter, so it starts its batch while that delivery is in progress. Queuing must not block
    // during a listener call, or both threads would wait for each other.
    if (s_Deliveries++ == 0) {
        while (!s_SecondBatchQueued)
            std::this_thread::yield();
    }
    return 0;
}

TEST_F(CallbacksTest, WhatAnotherThreadQueuesDuringADispatchArrivesInTheSameDispatch)
{
    ASSERT_EQ(0, s3eCallbacksRegister(kModule, kCount, 1, WaitForSecondBatch, nullptr, S3E_FALSE));
    s_Deliveries = 0;
    s_SecondBatchQueued = false;
    int32 v = 0;
    // These 50 are queued before the dispatch and the producer adds 200 during it. A dispatch that
    // took only what was there at its start would stop at 50 and not 250.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(0, s3eCallbacksEnqueue(kModule, 1, &v, sizeof v, nullptr, S3E_FALSE, nullptr, nullptr));
    std::thread producer([&] {
        while (s_Deliveries == 0)
            std::this_thread::yield();
        for (int i = 0; i < 200; ++i)
            s3eCallbacksEnqueue(kModule, 1, &v, sizeof v, nullptr, S3E_FALSE, nullptr, nullptr);
        s_SecondBatchQueued = true;
    });
    s3eCallbacksDispatch();
    producer.join();
    EXPECT_EQ(250, s_Deliveries.load()) << "a dispatch runs until the queue is empty";
    s3eCallbacksUnRegister(kModule, kCount, 1, WaitForSecondBatch, nullptr);
}

TEST_F(CallbacksTest, RegistryStaysConsistentWhileAnotherThreadQueues)
{
    // The main thread registers and unregisters while a producer queues:
    // lookups must never change the registry and never crash.
    std::atomic<bool> stop{false};
    // The producer keeps looking up a pair that appears and disappears 2000 times, so its events
    // meet both a registered and an unregistered pair.
    std::thread producer([&] {
        int32 v = 0;
        while (!stop)
            s3eCallbacksEnqueue(kModule, 1, &v, sizeof v, nullptr, S3E_FALSE, nullptr, nullptr);
    });
    for (int i = 0; i < 2000; ++i) {
        s3eCallbacksRegister(kModule, kCount, 1, CallbackA, nullptr, S3E_FALSE);
        s3eCallbacksDispatch();
        s3eCallbacksUnRegister(kModule, kCount, 1, CallbackA, nullptr);
    }
    stop = true;
    producer.join();
    // The producer has ended, so this empties the queue for good; the many lookups must not have
    // left an entry for the pair.
    s3eCallbacksDispatch();
    EXPECT_FALSE(s3eCallbacksIsRegistered(kModule, 1, nullptr, nullptr));
    // Looking up a pair never registered adds nothing either.
    EXPECT_FALSE(s3eCallbacksIsRegistered(kModule, 2, nullptr, nullptr));
}

}
