/*
 * Drives the device module with real SDL events and checks its frames, notifications, properties,
 * network monitor and volume keys. Events pushed into SDL's queue are handed out when
 * s3eDeviceYield runs a full frame, so the event tests push, call FullYield and then compare. The
 * event handlers and RecordNotification append to one shared log, whose order shows who was called
 * and when. Properties are compared with what the system itself reports, or with files laid out by
 * the test. Tests that provoke a pause or a quit register callbacks first, as these are how the
 * module tells an application about it.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"
#include "s3eAudio.h"

namespace {

// The handlers and callbacks are plain functions without an object, so they share this one list.
// SetUp empties it, and tests that compare twice clear it in between.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// When true, the handler with order 20 reports the event as consumed and ends its way through the
// handlers.
bool s_ConsumeAt20 = false;

bool Handler10(const SDL_Event* e)
{
    // SDL may queue events of its own, so only user events are logged and the expected lists stay
    // exact.
    if (e->type == SDL_USEREVENT)
        Log().push_back("10");
    return false;
}

bool Handler20(const SDL_Event* e)
{
    if (e->type == SDL_USEREVENT)
        Log().push_back("20");
    return s_ConsumeAt20;
}

bool Handler30(const SDL_Event* e)
{
    if (e->type == SDL_USEREVENT)
        Log().push_back("30");
    return false;
}

// The user pointer is a text label and must not be null; the data pointer carries a number, not an
// address. With the label "exit" and data 0 the log gets "exit:0".
int32 RecordNotification(void* data, void* user)
{
    Log().push_back(std::string((const char*)user) + ":" + std::to_string((intptr_t)data));
    return 0;
}

void PushUserEvent()
{
    SDL_Event e = {};
    e.type = SDL_USEREVENT;
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 kind)
{
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    SDL_PushEvent(&e);
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL counts the starts of a subsystem. This one is matched by the quit at the end of
        // TearDown, after the kernel has stopped, so events are available for the kernel's whole
        // life.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        kerneltest::StartKernel(true);
        Log().clear();
        s_ConsumeAt20 = false;
        // Registered out of order on purpose: a log of 10, 20, 30 then proves that the number
        // decides, not the order of registration.
        s3eDeviceRegisterSDLEventHandler(30, Handler30);
        s3eDeviceRegisterSDLEventHandler(10, Handler10);
        s3eDeviceRegisterSDLEventHandler(20, Handler20);
        // Start from a full frame in the past.
        SDL_Delay(12);
        s3eDeviceYield(0);
    }
    void TearDown() override
    {
        s3eDeviceUnregisterSDLEventHandler(Handler10);
        s3eDeviceUnregisterSDLEventHandler(Handler20);
        s3eDeviceUnregisterSDLEventHandler(Handler30);
        kerneltest::StopKernel();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // A full frame: more than 10 ms after the last one.
    static void FullYield()
    {
        SDL_Delay(11);
        s3eDeviceYield(0);
    }
};

TEST_F(DeviceTest, HandlersSeeEventsInOrderUntilOneConsumesIt)
{
    PushUserEvent();
    FullYield();
    EXPECT_EQ((std::vector<std::string>{"10", "20", "30"}), Log());
    Log().clear();
    // Handler 20 still logs the event itself, but handler 30 must no longer see it.
    s_ConsumeAt20 = true;
    PushUserEvent();
    FullYield();
    EXPECT_EQ((std::vector<std::string>{"10", "20"}), Log());
}

TEST_F(DeviceTest, ShortYieldsSoonAfterAFrameDoNotPump)
{
    FullYield();
    PushUserEvent();
    s3eDeviceYield(5);   // within 10 ms of the last full frame
    EXPECT_TRUE(Log().empty());
    FullYield();
    // The event was held back, not lost: the next full frame gives it to the three handlers, with
    // one entry each.
    EXPECT_EQ(3u, Log().size());
}

TEST_F(DeviceTest, NegativeYieldIsReportedAndTreatedAsZero)
{
    kerneltest::AssertRecorder asserts;
    // Brings the following yield close to a full frame, so the time measured is the yield's own
    // wait. A -1 taken as an unsigned number would be a huge wait and break the 10 ms limit.
    FullYield();
    const uint64 before = s3eTimerGetMs();
    s3eDeviceYield(-1);
    EXPECT_LT(s3eTimerGetMs() - before, 10u);
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("negative number of milliseconds (-1)"));
}

TEST_F(DeviceTest, QuitEventRequestsQuitAndLeavesLaterEventsQueued)
{
    ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_EXIT, RecordNotification, (void*)"exit"));
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Queued behind the quit event, so it shows whether the frame goes on handing out events after
    // a quit.
    PushUserEvent();
    FullYield();
    EXPECT_TRUE(s3eDeviceCheckQuitRequest());
    EXPECT_EQ(S3E_DEVICE_STATE_QUITTING, s3eDeviceGetInt(S3E_DEVICE_STATE));
    EXPECT_EQ((std::vector<std::string>{"exit:0"}), Log()) << "the user event stays in SDL's queue";
    // Clears the user event left behind, which a later full frame would otherwise hand to the
    // handlers.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    s3eDeviceUnRegister(S3E_DEVICE_EXIT, RecordNotification);
}

TEST_F(DeviceTest, MinimisingPausesTheYieldUntilRestored)
{
    ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_PAUSE, RecordNotification, (void*)"pause"));
    ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_UNPAUSE, RecordNotification, (void*)"unpause"));
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The yield does not return while the device is paused, so the restoring event has to come
    // from another thread. SDL allows events to be pushed from any thread.
    std::thread restorer([] {
        SDL_Delay(100);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    const uint64 start = s3eTimerGetMs();
    FullYield();
    restorer.join();
    // The clock is started after the thread, so a little of its 100 ms may have passed already.
    // The limit of 90 allows for that.
    EXPECT_GE(s3eTimerGetMs() - start, 90u) << "the yield must hold while paused";
    EXPECT_EQ(S3E_DEVICE_STATE_RUNNING, s3eDeviceGetInt(S3E_DEVICE_STATE));
    EXPECT_EQ((std::vector<std::string>{"pause:0", "unpause:0"}), Log());
    EXPECT_TRUE(s3eDeviceCheckPauseRequest());
    EXPECT_FALSE(s3eDeviceCheckPauseRequest()) << "read and cleared";
}

TEST_F(DeviceTest, LosingFocusDoesNotFreezeTheLoop)
{
    // A pause would hold the yield until a focus-gained event that may
    // never come, with the window still on screen.
    ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_PAUSE, RecordNotification, (void*)"pause"));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const uint64 start = s3eTimerGetMs();
    FullYield();
    // The limit is far above the 11 ms of a normal frame, so a slow machine passes while a yield
    // that holds does not.
    EXPECT_LT(s3eTimerGetMs() - start, 500u);
    EXPECT_EQ(S3E_DEVICE_STATE_RUNNING, s3eDeviceGetInt(S3E_DEVICE_STATE));
    EXPECT_TRUE(Log().empty()) << "no pause notification";
    s3eDeviceUnRegister(S3E_DEVICE_PAUSE, RecordNotification);
}

// A quit while paused brings the unpause notification first and the exit after it. No callback is
// registered for the pause itself, so the log starts with "unpause:0".
TEST_F(DeviceTest, QuitWhilePausedUnpausesThenExits)
{
    ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_UNPAUSE, RecordNotification, (void*)"unpause"));
    ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_EXIT, RecordNotification, (void*)"exit"));
    s3eDeviceNotify(S3E_DEVICE_PAUSE, 0);
    s3eDeviceRequestQuit();
    s3eCallbacksDispatch();
    EXPECT_EQ((std::vector<std::string>{"unpause:0", "exit:0"}), Log());
    EXPECT_EQ(S3E_DEVICE_STATE_QUITTING, s3eDeviceGetInt(S3E_DEVICE_STATE));
}

TEST_F(DeviceTest, SleepWaitsWithoutSpinning)
{
    // clock() counts processor time and the kernel timer elapsed time. A real sleep lets the
    // second grow by 200 ms and leaves the first nearly still.
    const clock_t cpuBefore = clock();
    const uint64 start = s3eTimerGetMs();
    s3eDeviceSleep(200);
    const uint64 waited = s3eTimerGetMs() - start;
    const double cpuMs = (double)(clock() - cpuBefore) * 1000.0 / CLOCKS_PER_SEC;
    EXPECT_GE(waited, 200u);
    EXPECT_LT(cpuMs, 50.0) << "a busy wait would burn the whole 200 ms";
}

TEST_F(DeviceTest, ExitCodeIsTheOnlySettableProperty)
{
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eDeviceSetInt(S3E_DEVICE_EXIT_CODE, 7));
    EXPECT_EQ(7, s3eDeviceGetInt(S3E_DEVICE_EXIT_CODE));
    // The other property tried is refused with an error.
    EXPECT_EQ(S3E_RESULT_ERROR, s3eDeviceSetInt(S3E_DEVICE_OS, 1));
    EXPECT_EQ(0x042800, s3eDeviceGetInt(S3E_DEVICE_S3E_VERSION));
    EXPECT_STREQ("9.0.0 []", s3eDeviceGetString(S3E_DEVICE_SDK_VERSION));
    EXPECT_GE(s3eDeviceGetInt(S3E_DEVICE_NUM_CPU_CORES), 1);
    EXPECT_STREQ("LINUX", s3eDeviceGetString(S3E_DEVICE_OS));
    EXPECT_EQ(1.0, getIPhoneScaleFactor()) << "no window: no scaling";
}

TEST_F(DeviceTest, PropertiesAnswerFromThisMachine)
{
    struct utsname u;
    ASSERT_EQ(0, uname(&u));
    const std::string machine = u.machine;
    // A property that is a text by nature answers the integer question with the hash of that text.
    EXPECT_EQ(s3eDeviceGetHash(machine.c_str()), s3eDeviceGetInt(S3E_DEVICE_ID));
    EXPECT_EQ(machine, s3eDeviceGetString(S3E_DEVICE_ID));
    // SDL reports -1 when it cannot tell the charge, so the expected value follows the machine and
    // the test also runs without a battery.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    EXPECT_EQ(percent >= 0 ? percent : -100, s3eDeviceGetInt(10)) << "battery level, -100 while unknown";
    EXPECT_EQ(1, s3eDeviceGetInt(11)) << "abstract key 210 is the left soft key";
    EXPECT_EQ(machine == "x86_64" || machine == "i386" ? 1 : 3, s3eDeviceGetInt(S3E_DEVICE_FPU));
    EXPECT_EQ(-1, s3eDeviceGetInt(24)) << "proximity is never watched";
    EXPECT_EQ(0, s3eDeviceIsAnIPhone() + s3eDeviceIsAnIPad() + s3eDeviceIsAnAppleTV()) << "a desktop";
    EXPECT_EQ(2.0f, s3eIOSGetBackingScaleFactor()) << "no window";
    // The unique id is the installation's, whatever string was asked before.
    const std::string id = s3eDeviceGetString(S3E_DEVICE_UNIQUE_ID);
    EXPECT_FALSE(id.empty());
    for (int32 before : {S3E_DEVICE_ID, S3E_DEVICE_OS_VERSION}) {
        s3eDeviceGetString(before);
        EXPECT_EQ(id, s3eDeviceGetString(S3E_DEVICE_UNIQUE_ID)) << "after string " << before;
    }
    EXPECT_EQ(s3eDeviceGetHash(id.c_str()), s3eDeviceGetInt(S3E_DEVICE_UNIQUE_ID));
}

// Starts at 5381 and takes hash * 33 + byte for each character: "a" gives 177573 + 97 = 177670.
// Bytes count as signed, so \xff subtracts 1 and gives 177572. Longer texts wrap at 32 bits, a
// null counts as empty, and a result of 0 is replaced by 1.
TEST(DeviceHash, TimesThirtyThreePlusEachSignedByteNeverZero)
{
    const struct {
        const char* m_Text;
        int32 m_Hash;
    } cases[] = {
        {"", 5381},
        {nullptr, 5381},
        {"a", 5381 * 33 + 'a'},
        {"\xff", 5381 * 33 - 1},
        {"x86_64", 601793588},
        {"wixbbe\xf9\x84\x9d", 1}, // hashes to 0
        {"qevdsql\x9f\x9d", 1},     // hashes to 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.m_Hash, s3eDeviceGetHash(c.m_Text)) << (c.m_Text ? c.m_Text : "(null)");
}

TEST_F(DeviceTest, VersionTextsAndNumbersAgree)
{
    EXPECT_STREQ("Oskel v9.0.0 []", s3eDeviceGetFullVersionString());
    // The number holds one part per byte: 0x042800 is 4, 0x28 = 40 and 0, hence "4.40.0". In the
    // same way 0x090000 stands for 9.0.0.
    EXPECT_STREQ("4.40.0", s3eDeviceGetString(S3E_DEVICE_S3E_VERSION));
    EXPECT_EQ(0x090000, s3eDeviceGetInt(S3E_DEVICE_SDK_VERSION));
    // The full text is the SDK's name followed by device string 19.
    EXPECT_EQ(std::string("Oskel v") + s3eDeviceGetString(S3E_DEVICE_SDK_VERSION), s3eDeviceGetFullVersionString());
}

TEST_F(DeviceTest, MemoryInBytesStopsAtTheLargestInt)
{
    // Bytes do not fit an int32 on a machine with 2 GiB or more: the answer
    // must saturate, never wrap to a negative or small number.
    const int32 totalKiB = s3eDeviceGetInt(S3E_DEVICE_MEM_TOTAL);
    ASSERT_GT(totalKiB, 0);
    // Multiplied in 64 bits so that the expected value cannot overflow itself. 2 GiB are 2097152
    // KiB or 2147483648 bytes, one more than an int32 holds, so from there on 0x7fffffff is
    // expected.
    const int64 totalBytes = (int64)totalKiB * 1024;
    EXPECT_EQ(totalBytes > 0x7fffffff ? 0x7fffffff : (int32)totalBytes, s3eDeviceGetInt(S3E_DEVICE_TOTAL_RAM));
    const int32 freeBytes = s3eDeviceGetInt(S3E_DEVICE_FREE_RAM);
    EXPECT_GT(freeBytes, 0);
    // Holds on large machines as well, where both numbers may stand at the limit.
    EXPECT_LE(freeBytes, s3eDeviceGetInt(S3E_DEVICE_TOTAL_RAM));
}

TEST_F(DeviceTest, AutoStopCutsTheWaitShortAndRequestsQuit)
{
    const struct {
        const char* m_Name;
        int64 m_StopAfter;   // ms from now
        int32 m_Yield;
        uint64 m_AtLeast;
    } cases[] = {
        {"a stop inside the wait ends it at the stop time", 60, 5000, 55},
        {"a stop already reached ends the next frame at once", -5, 5000, 0},
    };
    for (const auto& c : cases) {
        // The previous case ends with a quit request, so each case gets a newly started kernel.
        kerneltest::StopKernel();
        kerneltest::StartKernel(true);
        Log().clear();
        ASSERT_EQ(0, s3eDeviceRegister(S3E_DEVICE_EXIT, RecordNotification, (void*)"exit"));
        SDL_Delay(11);
        const uint64 start = s3eTimerGetMs();
        // The stop is a point on the kernel's clock, not a duration. Soon after the start the
        // clock may read less than 5 ms: 3 - 5 would be -2, so 0 is passed instead.
        s3eDeviceSetAutoStop((int64)start + c.m_StopAfter < 0 ? 0 : (int64)start + c.m_StopAfter);
        s3eDeviceYield(c.m_Yield);
        const uint64 waited = s3eTimerGetMs() - start;
        EXPECT_GE(waited, c.m_AtLeast) << c.m_Name;
        // The yield asks for 5000 ms, so returning within 1000 proves that the stop cut it short.
        // The lower limit of the first case, 55 for a stop after 60, leaves room for rounding.
        EXPECT_LT(waited, 1000u) << c.m_Name;
        EXPECT_TRUE(s3eDeviceCheckQuitRequest()) << c.m_Name;
        s3eCallbacksDispatch();
        EXPECT_EQ((std::vector<std::string>{"exit:0"}), Log()) << c.m_Name;
        // Disarmed once reached: later frames do not quit again.
        Log().clear();
        SDL_Delay(11);
        s3eDeviceYield(0);
        s3eCallbacksDispatch();
        EXPECT_TRUE(Log().empty()) << c.m_Name;
        s3eDeviceUnRegister(S3E_DEVICE_EXIT, RecordNotification);
    }
}

// A second function, so that two different callbacks can be registered for the same notification.
int32 OtherNotification(void*, void*)
{
    return 0;
}

// Three registrations succeed and the fourth, a repeat, returns 1. After two removals one callback
// is left and the monitor must go on; the third removal stops it. Had the refused one been
// counted, the stop line would not appear. One start line shows that later registrations do not
// start it again.
TEST_F(DeviceTest, TheNetworkMonitorRunsWhileAnyNetworkCallbackIsRegistered)
{
    const kerneltest::TraceCapture trace("kernel_device_trace");
    ASSERT_TRUE(trace.Open());
    EXPECT_EQ(0, s3eDeviceRegister(S3E_DEVICE_NETWORK_ONLINE, RecordNotification, (void*)"online"));
    EXPECT_EQ(0, s3eDeviceRegister(S3E_DEVICE_NETWORK_ONLINE, OtherNotification, nullptr));
    EXPECT_EQ(0, s3eDeviceRegister(S3E_DEVICE_NETWORK_OFFLINE, RecordNotification, (void*)"offline"));
    // A refused registration is not counted.
    EXPECT_EQ(1, s3eDeviceRegister(S3E_DEVICE_NETWORK_ONLINE, OtherNotification, nullptr));
    EXPECT_EQ(0, s3eDeviceUnRegister(S3E_DEVICE_NETWORK_ONLINE, RecordNotification));
    EXPECT_EQ(0, s3eDeviceUnRegister(S3E_DEVICE_NETWORK_OFFLINE, RecordNotification));
    EXPECT_EQ(0u, kerneltest::CountOf(trace.Text(), "Stopping network checker"))
        << "one online callback is still registered";
    EXPECT_EQ(0, s3eDeviceUnRegister(S3E_DEVICE_NETWORK_ONLINE, OtherNotification));
    const std::string text = trace.Text();
    EXPECT_EQ(1u, kerneltest::CountOf(text, "Starting network checker")) << text;
    EXPECT_EQ(1u, kerneltest::CountOf(text, "Stopping network checker")) << text;
}

// For the hook true means "let it through", the reverse of the event handlers, where true consumes
// the event.
bool DropUserEvents(const SDL_Event* e)
{
    return e->type != SDL_USEREVENT;
}

TEST_F(DeviceTest, OnlyWhatTheHookLetsThroughIsTracedAsAUserEvent)
{
    const kerneltest::TraceCapture trace("kernel_device_trace");
    ASSERT_TRUE(trace.Open());
    s3eSetHandleEventHook(DropUserEvents);
    PushUserEvent();
    FullYield();
    s3eSetHandleEventHook(nullptr);
    EXPECT_EQ(0u, kerneltest::CountOf(trace.Text(), "got SDL_USEREVENT")) << "dropped by the hook";
    EXPECT_TRUE(Log().empty());
    // The same event without the hook, as a counter-check: the trace line does appear, so its
    // absence above was due to the hook.
    PushUserEvent();
    FullYield();
    EXPECT_EQ(1u, kerneltest::CountOf(trace.Text(), "got SDL_USEREVENT"));
}

// A CPU topology as the system lays it out: one folder per processor with
// its package and core id.
void WriteCpu(const std::filesystem::path& root, const std::string& name, int package, int core)
{
    const std::filesystem::path topology = root / name / "topology";
    std::filesystem::create_directories(topology);
    // Each unnamed stream is closed at the end of its statement, so the ids are on disk when the
    // function returns.
    std::ofstream(topology / "physical_package_id") << package << "\n";
    std::ofstream(topology / "core_id") << core << "\n";
}

// Cores are counted as different pairs of package and core id. cpu2 and cpu3 repeat the pairs of
// cpu0 and cpu1, while cpu10 has core 0 again but in package 1, so five processors give 3 cores.
TEST_F(DeviceTest, CpuCoresCountPhysicalCoresNotHardwareThreads)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kernel_device_cpus_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    const std::filesystem::path smt = root / "smt";
    // Two packages; package 0 runs two threads on each of its two cores.
    WriteCpu(smt, "cpu0", 0, 0);
    WriteCpu(smt, "cpu1", 0, 1);
    WriteCpu(smt, "cpu2", 0, 0);
    WriteCpu(smt, "cpu3", 0, 1);
    WriteCpu(smt, "cpu10", 1, 0);
    std::filesystem::create_directories(smt / "cpu4");          // offline: no topology
    // The name starts like a processor's but has no number, and there are no id files inside. It
    // must not add to the count.
    std::filesystem::create_directories(smt / "cpufreq" / "topology");
    std::filesystem::create_directories(root / "empty");
    const struct {
        const char* m_Name;
        std::filesystem::path m_Folder;
        int32 m_Cores;
    } cases[] = {
        {"threads of one core count once, per package", smt, 3},
        {"no processor has a topology", root / "empty", -1},
        {"no topology folder", root / "missing", -1},
    };
    for (const auto& c : cases) {
        const kerneltest::TraceCapture trace("kernel_device_trace");
        ASSERT_TRUE(trace.Open());
        EXPECT_EQ(c.m_Cores, s3eDeviceGetNumCpuCores_internal(c.m_Folder.string().c_str())) << c.m_Name;
        const std::string text = trace.Text();
        EXPECT_EQ(c.m_Cores < 0 ? 1u : 0u, kerneltest::CountOf(text, "Failed to get number of CPU cores, errno: "))
            << c.m_Name;
        // The internal function answers a failure with -1 and an errno line. It does not trace a
        // default of one core itself.
        EXPECT_EQ(0u, kerneltest::CountOf(text, "defaulting to 1 core")) << c.m_Name;
    }
    std::filesystem::remove_all(root);
    const int32 cores = s3eDeviceGetInt(S3E_DEVICE_NUM_CPU_CORES);
    EXPECT_GE(cores, 1);
    // A core has at least one hardware thread, so there cannot be more cores than configured
    // processors.
    EXPECT_LE(cores, (int32)sysconf(_SC_NPROCESSORS_CONF));
}

// The data pointer leads to a structure that the callback may write to. Setting m_Handled tells
// the module to leave out its own volume step.
int32 MarkVolumeHandled(void* data, void*)
{
    static_cast<s3eDeviceVolumeChangeData*>(data)->m_Handled = 1;
    return 0;
}

int32 LeaveVolumeAlone(void*, void*)
{
    return 0;
}

class VolumeTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        // A failed ASSERT in SetUp makes gtest skip the test body, but TearDown still runs.
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioInit()) << "OpenAL Soft needs ALSOFT_DRIVERS=null without a sound card";
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, true);
    }
    void TearDown() override
    {
        // Audio was started last and is ended first, while the kernel is still up.
        s3eAudioTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, false);
        DeviceTest::TearDown();
    }
};

// A step is 256 divided by the configured count: 8 steps give 32, so 200 becomes 232, 250 is
// capped at 256 and 10 falls to 0; 4 steps give 64, so 100 becomes 164. A count of 0 changes
// nothing. With a callback registered the step waits for the dispatch, and then runs only if the
// key was not handled: 100 - 32 = 68.
TEST_F(VolumeTest, VolumeKeysStepTheMusicVolume)
{
    const struct {
        const char* m_Name;
        const char* m_Steps;         // "DevVolNumSteps", null: default 8
        s3eCallback m_Callback;      // registered for the key's notification
        int32 m_Start;
        int32 m_Up;
        int32 m_BeforeDispatch;
        int32 m_AfterDispatch;
    } cases[] = {
        {"up without a callback steps at once", nullptr, nullptr, 200, 1, 232, 232},
        {"up is capped at 256", nullptr, nullptr, 250, 1, 256, 256},
        {"down stops at 0", nullptr, nullptr, 10, 0, 0, 0},
        {"the step follows the configured count", "4", nullptr, 100, 1, 164, 164},
        {"zero steps change nothing", "0", nullptr, 100, 0, 100, 100},
        {"a callback that handles the key keeps the volume", nullptr, MarkVolumeHandled, 100, 1, 100, 100},
        {"the default step runs after the application's callback", nullptr, LeaveVolumeAlone, 100, 0, 100, 68},
    };
    for (const auto& c : cases) {
        // Written on each pass, or the 4 or 0 of an earlier case would still apply.
        s3eConfigSetString("s3e", "DevVolNumSteps", c.m_Steps ? c.m_Steps : "8", S3E_TRUE);
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_VOLUME, c.m_Start)) << c.m_Name;
        const int32 notification = c.m_Up ? S3E_DEVICE_VOL_UP : S3E_DEVICE_VOL_DOWN;
        if (c.m_Callback) {
            ASSERT_EQ(0, s3eDeviceRegister(notification, c.m_Callback, nullptr)) << c.m_Name;
        }
        s3eDeviceVolumeChange(c.m_Up);
        // Read before the dispatch to tell a step taken at once from one that waits for the
        // callbacks.
        EXPECT_EQ(c.m_BeforeDispatch, s3eAudioGetInt(S3E_AUDIO_VOLUME)) << c.m_Name;
        s3eCallbacksDispatch();
        EXPECT_EQ(c.m_AfterDispatch, s3eAudioGetInt(S3E_AUDIO_VOLUME)) << c.m_Name;
        if (c.m_Callback)
            s3eDeviceUnRegister(notification, c.m_Callback);
    }
}

struct LocaleCase {
    const char* m_Locale;
    int32 m_Lang;
};

// Case does not matter, both separators work and an encoding suffix is ignored. Chinese gives 25
// with Hant or TW and 24 otherwise, both codes for Hebrew give 47, and an unknown or empty locale
// gives 0.
TEST(DeviceTables, LocaleToLanguage)
{
    const LocaleCase cases[] = {
        {"zh-Hant-TW", 25}, {"zh_TW", 25}, {"zh-Hans", 24}, {"zh", 24}, {"EN_us", 1}, {"de_DE.UTF-8", 3},
        {"he", 47}, {"iw", 47}, {"zu", 78}, {"xx", 0}, {"", 0},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(c.m_Lang, s3eDeviceLocaleToLang(c.m_Locale)) << c.m_Locale;
    // The country comes from the language part alone, so "en_US" still gives GB. An unknown
    // language gives an empty text, not null.
    EXPECT_STREQ("GB", s3eDeviceLangCodeToCountryCode("en_US"));
    EXPECT_STREQ("ES", s3eDeviceLangCodeToCountryCode("CA"));
    EXPECT_STREQ("", s3eDeviceLangCodeToCountryCode("xx"));
}

// The id -1 has an entry of its own, named UNKNOWN. The ids 13, 17 and -2 have an empty name, yet
// their family is still UNKNOWN, so a caller gets a text in either case.
TEST(DeviceTables, Architectures)
{
    const struct {
        int32 m_Id;
        const char* m_Name;
        const char* m_Family;
    } cases[] = {
        {-1, "UNKNOWN", "UNKNOWN"}, {11, "AMD64", "X86_64"}, {15, "ARMv8-A_AARCH64", "AARCH64"},
        {13, "", "UNKNOWN"}, {17, "", "UNKNOWN"}, {-2, "", "UNKNOWN"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.m_Name, s3eDeviceArchitectureToString(c.m_Id)) << c.m_Id;
        EXPECT_STREQ(c.m_Family, s3eDeviceGetArchFamily(c.m_Id)) << c.m_Id;
    }
}

}
