#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"
#include "s3eFile.h"
#include "s3eOSExec.h"
#include "s3eWindow_internal.h"

namespace {

// Grows over every run in a test. SetUp empties it once, so a test that runs the platform in a
// loop has to clear it on each pass.
std::vector<std::string> s_Log;
// Holds the module names, spelled as in LOGGED_MODULE, whose start must fail. The "init" line is
// logged before this set is consulted, and the real init is then not called.
std::set<std::string> s_Failing;

void Note(const std::string& line)
{
    // The vector serves tests in this process. The exit test's run happens in a child process
    // whose memory is lost, so it can only be judged by what reached stderr.
    s_Log.push_back(line);
    fprintf(stderr, "%s\n", line.c_str());   // seen by the exit test
}

// Ok and Nothing fill the start and stop of the display modules, whose order matters here but
// whose real work does not.
s3eResult Ok()
{
    return S3E_RESULT_SUCCESS;
}

void Nothing() {}

// A start-up table entry that logs its start and stop around the real ones.
#define LOGGED_MODULE(NAME, INIT, TERMINATE)                               \
    s3eResult Init##NAME()                                                \
    {                                                                     \
        Note("init " #NAME);                                              \
        if (s_Failing.count(#NAME))                                       \
            return S3E_RESULT_ERROR;                                      \
        return INIT();                                                    \
    }                                                                     \
    void Terminate##NAME()                                                \
    {                                                                     \
        Note("stop " #NAME);                                              \
        TERMINATE();                                                      \
    }

// The device has no stop step of its own.
s3eResult InitDEVICE()
{
    // Written by hand instead of with LOGGED_MODULE, so s_Failing is not consulted and naming
    // DEVICE there has no effect.
    Note("init DEVICE");
    return s3eDeviceInit();
}

// The first argument forms both the function names and the log text: FILE gives InitFILE and
// TerminateFILE, which log "init FILE" and "stop FILE". The order of these lines has no influence
// on the start order; the kModules table and its phases do that.
LOGGED_MODULE(FILE, s3eFileInit, s3eFileTerminate)
LOGGED_MODULE(TIMER, s3eTimerInit, s3eTimerTerminate)
LOGGED_MODULE(CONFIG, s3eConfigInit, s3eConfigTerminate)
LOGGED_MODULE(CALLBACKS, s3eCallbacksInit, s3eCallbacksTerminate)
LOGGED_MODULE(DEBUG, s3eDebugInit, s3eDebugTerminate)
LOGGED_MODULE(ERROR, s3eErrorInit, s3eErrorTerminate)
LOGGED_MODULE(WINDOW, Ok, Nothing)
LOGGED_MODULE(SURFACE, Ok, Nothing)
LOGGED_MODULE(KEYBOARD, Ok, Nothing)
LOGGED_MODULE(POINTER, Ok, Nothing)
LOGGED_MODULE(ACCELEROMETER, Ok, Nothing)
LOGGED_MODULE(AUDIO, Ok, Nothing)

// A native service: starts once SDL's video runs, and stops with nothing.
s3eResult InitNATIVE()
{
    // SDL_WasInit returns the bits that are running, so a non-zero answer means video is up.
    // kStart expects video=1, which pins the rule that SDL's video comes up before the native
    // phase.
    Note(std::string("init NATIVE video=") + (SDL_WasInit(SDL_INIT_VIDEO) ? "1" : "0"));
    return S3E_RESULT_SUCCESS;
}

s3eResult DeviceSettings()
{
    // Needs the configuration loaded, hence a row in the settings phase, which runs after CONFIG
    // has started in the core phase.
    Note("settings DEVICE");
    s3eDeviceReadConfig();
    return S3E_RESULT_SUCCESS;
}

s3eResult DebugSettings()
{
    // DEBUG appears twice in the table: this row reads its settings, and only in the later
    // services phase does InitDEBUG start the module.
    Note("settings DEBUG");
    s3eDebugReadConfig(false);
    return S3E_RESULT_SUCCESS;
}

// Deliberately not in start order within a phase's neighbours, to show the
// phases decide.
const s3eModuleEntry kModules[] = {
    {"WINDOW", 0, InitWINDOW, TerminateWINDOW, false, S3E_MODULE_PHASE_DISPLAY},
    {"SURFACE", S3E_DEVICE_INIT_SURFACE, InitSURFACE, TerminateSURFACE, false, S3E_MODULE_PHASE_DISPLAY},
    {"KEYBOARD", S3E_DEVICE_INIT_KEYBOARD, InitKEYBOARD, TerminateKEYBOARD, true, S3E_MODULE_PHASE_DISPLAY},
    {"POINTER", S3E_DEVICE_INIT_POINTER, InitPOINTER, TerminatePOINTER, true, S3E_MODULE_PHASE_DISPLAY},
    {"ACCELEROMETER", S3E_DEVICE_INIT_ACCELEROMETER, InitACCELEROMETER, TerminateACCELEROMETER, true, S3E_MODULE_PHASE_DISPLAY},
    {"AUDIO", S3E_DEVICE_INIT_AUDIO, InitAUDIO, TerminateAUDIO, true, S3E_MODULE_PHASE_DISPLAY},
    {"NATIVE", 0, InitNATIVE, nullptr, true, S3E_MODULE_PHASE_NATIVE},
    {"CALLBACKS", S3E_DEVICE_INIT_CALLBACKS, InitCALLBACKS, TerminateCALLBACKS, false, S3E_MODULE_PHASE_SERVICES},
    {"DEBUG", S3E_DEVICE_INIT_DEBUG, InitDEBUG, TerminateDEBUG, false, S3E_MODULE_PHASE_SERVICES},
    {"ERROR", S3E_DEVICE_INIT_ERROR, InitERROR, TerminateERROR, false, S3E_MODULE_PHASE_SERVICES},
    {"DEVICE", 0, DeviceSettings, nullptr, true, S3E_MODULE_PHASE_SETTINGS},
    {"DEBUG", 0, DebugSettings, nullptr, true, S3E_MODULE_PHASE_SETTINGS},
    {"DEVICE", S3E_DEVICE_INIT_DEVICE, InitDEVICE, nullptr, false, S3E_MODULE_PHASE_CORE},
    {"FILE", S3E_DEVICE_INIT_FILE, InitFILE, TerminateFILE, false, S3E_MODULE_PHASE_CORE},
    {"TIMER", S3E_DEVICE_INIT_TIMER, InitTIMER, TerminateTIMER, false, S3E_MODULE_PHASE_CORE},
    {"CONFIG", S3E_DEVICE_INIT_CONFIG, InitCONFIG, TerminateCONFIG, false, S3E_MODULE_PHASE_CORE},
};
// Derived from the table, so an added row is run without a second edit. Rows of one phase start in
// table order, as DEVICE, FILE, TIMER, CONFIG show. The flag before the phase marks a module whose
// failure is tolerated: KEYBOARD has true and is skipped when it fails, SURFACE has false and ends
// the start.
const int kModuleCount = (int)(sizeof kModules / sizeof kModules[0]);

// What Entry answers to the platform. With 0 the modules are shut down after the entry, with 1
// they are left running.
int s_EntryResult = 0;
bool s_EntryCallsDisplay = false;
// Filled by Entry on each run and not reset by SetUp, so a value from an earlier test stays until
// the entry runs again.
std::string s_SeenLevel, s_SeenFromApp, s_SeenExtra;

std::string Setting(const char* key)
{
    // The buffer is local, but the result is converted to a std::string, which copies the text
    // before the buffer goes. A key that cannot be read becomes "<missing>", so a comparison fails
    // with a readable message.
    char value[S3E_CONFIG_STRING_MAX];
    return s3eConfigGetStringS3E(key, value) == S3E_RESULT_SUCCESS ? value : "<missing>";
}

int Entry()
{
    // Records the state at the moment the entry is reached: 1 and 1 after a normal start, 0 and 0
    // when the display modules are deferred.
    Note(std::string("entry running=") + (s3eDeviceAppIsRunning() ? "1" : "0") +
         " window=" + (s3eDeviceIsInitialised(S3E_DEVICE_INIT_SURFACE) ? "1" : "0"));
    s_SeenLevel = Setting("Level");
    s_SeenFromApp = Setting("FromApp");
    s_SeenExtra = Setting("FromExtra");
    if (s_EntryCallsDisplay) {
        s3eInitDisplaySubsystems();
        // Logged a second time so that a test can see the running state change from 0 to 1 across
        // the call above.
        Note(std::string("entry running=") + (s3eDeviceAppIsRunning() ? "1" : "0"));
    }
    return s_EntryResult;
}

// The platform's life with `args` as the command line.
int RunPlatform(std::vector<std::string> args, int (*entry)(), const s3eModuleEntry* modules, int count)
{
    // The pointers lead into the strings of args, which is taken by value and so stays alive and
    // writable for the whole run. Changing args after this loop could leave them dangling.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // The list ends with a null pointer as main's does. It is not counted, since the count passed
    // on is args.size().
    argv.push_back(nullptr);
    return s3ePlatformRun((int)args.size(), argv.data(), entry, modules, count);
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a driver already chosen by whoever runs the tests, while the
        // cache folder below is forced with 1. The dummy driver lets SDL's video start without a
        // display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("S3E_QUIET", "1", 0);
        // The process id keeps test programs running side by side out of each other's folders.
        // Tests in one process reuse the name, which works because TearDown removes the folder.
        m_Folder = std::filesystem::temp_directory_path() / ("kernel_startup_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Folder / "rom");
        std::filesystem::create_directories(m_Folder / "ram");
        // cache:// follows XDG_CACHE_HOME: keep it out of the user's home.
        setenv("XDG_CACHE_HOME", (m_Folder / "cache").string().c_str(), 1);
        // Three files set Level to 1, 2 and 3, so the value the entry reads tells which file was
        // applied last. FromApp and FromExtra each occur in one file only and show that this file
        // was read at all.
        Write("rom/app.icf", "[S3E]\nFromApp = 1\nLevel = 1\n[commandline]\napp-icf2 = " +
                                 (m_Folder / "extra.icf").string() + "\n");
        Write("ram/s3e.icf", "[S3E]\nLevel = 2\n");
        Write("extra.icf", "[S3E]\nFromExtra = yes\nLevel = 3\n");
        s_Log.clear();
        s_Failing.clear();
        s_EntryResult = 0;
        s_EntryCallsDisplay = false;
    }
    void TearDown() override
    {
        // The start-up entered the data folder, which is about to go.
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        // The error-code forms do not throw when the file system refuses, so a clean-up problem
        // does not turn into a test failure.
        std::filesystem::remove_all(m_Folder, ec);
    }

    void Write(const std::string& name, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the platform reads it. The folder must exist already, and an existing file is
        // replaced.
        std::ofstream(m_Folder / name) << text;
    }

    int Run(std::vector<std::string> extra = {}, const s3eModuleEntry* modules = kModules, int count = kModuleCount)
    {
        // Absolute data folders come first and the test's own options after them. Tests that need
        // other folders or another entry call RunPlatform directly.
        std::vector<std::string> args = {"vurn", "--s3e:RomPath=" + (m_Folder / "rom").string(),
                                         "--s3e:RamPath=" + (m_Folder / "ram").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // Non-zero covers a failed start as well as an entry that answered 1. In both cases
        // modules may still be up, and their stop lines are added to s_Log before Run returns.
        const int result = RunPlatform(args, Entry, modules, count);
        // A failed start leaves its modules running; stop them for the next test.
        if (result != 0)
            s3eDeviceTerminate();
        return result;
    }

    std::filesystem::path m_Folder;
};

// What kModules logs up to the display phase: core, settings, services, native. The display lines
// are left out because they differ between cases.
const std::vector<std::string> kStart = {
    "init DEVICE", "init FILE", "init TIMER", "init CONFIG", "settings DEVICE", "settings DEBUG",
    "init CALLBACKS", "init DEBUG", "init ERROR", "init NATIVE video=1",
};
// The stops that come first when the start breaks off at SURFACE. Shutdown is not the start
// reversed: TIMER starts before CONFIG and also stops before it, while FILE, started second, stops
// near the end.
const std::vector<std::string> kShutdownOfCore = {
    "stop TIMER", "stop CONFIG", "stop ERROR",
};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    // Flattens the blocks in the order given and keeps duplicates, so the result can be compared
    // with s_Log line by line.
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One row of the order test. m_Failing names the module made to fail, or is null for none;
// m_Expected is the platform's result and m_Log the complete log.
struct StartupCase {
    const char* m_Name;
    const char* m_Failing;
    int m_EntryResult;
    int m_Expected;
    std::vector<std::string> m_Log;
};

TEST_F(StartupTest, ModuleStartAndShutdownOrder)
{
    const std::vector<std::string> display = {"init WINDOW", "init SURFACE", "init KEYBOARD", "init POINTER",
                                              "init ACCELEROMETER", "init AUDIO"};
    const std::vector<std::string> entry = {"entry running=1 window=1"};
    // In the TIMER case DEVICE and FILE are up when TIMER fails. DEVICE has a null stop step and
    // CONFIG was never reached, so "stop FILE" is the only stop. The failing module logs its init
    // but no stop.
    const StartupCase cases[] = {
        {"everything starts", nullptr, 0, 0,
         Join({kStart, display, entry,
               {"stop AUDIO", "stop POINTER", "stop ACCELEROMETER", "stop TIMER", "stop CONFIG", "stop ERROR",
                "stop SURFACE", "stop KEYBOARD", "stop DEBUG", "stop FILE", "stop CALLBACKS", "stop WINDOW"}})},
        {"a failed optional module is left out and not stopped", "KEYBOARD", 0, 0,
         Join({kStart, display, entry,
               {"stop AUDIO", "stop POINTER", "stop ACCELEROMETER", "stop TIMER", "stop CONFIG", "stop ERROR",
                "stop SURFACE", "stop DEBUG", "stop FILE", "stop CALLBACKS", "stop WINDOW"}})},
        {"a failed display module ends the start", "SURFACE", 0, 1,
         Join({kStart, {"init WINDOW", "init SURFACE"}, kShutdownOfCore,
               {"stop DEBUG", "stop FILE", "stop CALLBACKS", "stop WINDOW"}})},
        {"a failed core module ends the start", "TIMER", 0, 1,
         {"init DEVICE", "init FILE", "init TIMER", "stop FILE"}},
        {"an entry answering 1 skips the shutdown", nullptr, 1, 1,
         Join({kStart, display, entry})},
    };
    for (const StartupCase& c : cases) {
        // All cases share one fixture, so SetUp does not run between them and the state is reset
        // here.
        s_Log.clear();
        s_Failing.clear();
        if (c.m_Failing)
            s_Failing.insert(c.m_Failing);
        s_EntryResult = c.m_EntryResult;
        const int result = Run();
        // The expected log has 10 + 6 + 1 = 17 lines, and the stops made by Run follow after them.
        // Taking the smaller size keeps resize from padding a short log with empty strings.
        if (c.m_EntryResult == 1) {
            // What the test's own clean-up stopped is not part of the start.
            s_Log.resize(c.m_Log.size() < s_Log.size() ? c.m_Log.size() : s_Log.size());
        }
        EXPECT_EQ(c.m_Expected, result) << c.m_Name;
        EXPECT_EQ(c.m_Log, s_Log) << c.m_Name;
        EXPECT_FALSE(s3eDeviceIsInitialised(0xffffffffu)) << c.m_Name << ": all modules stopped";
    }
}

TEST_F(StartupTest, SettingsComeFromFilesThenTheCommandLine)
{
    // Level is 1 in app.icf, 2 in ram/s3e.icf and 3 in extra.icf, so reading 3 shows that the file
    // named by app-icf2 is applied last.
    ASSERT_EQ(0, Run());
    EXPECT_EQ("1", s_SeenFromApp);
    EXPECT_EQ("yes", s_SeenExtra) << "file named by app-icf2";
    EXPECT_EQ("3", s_SeenLevel) << "later files override earlier ones";
    ASSERT_EQ(0, Run({"--s3e:Level=9"}));
    EXPECT_EQ("9", s_SeenLevel) << "the command line overrides every file";
}

TEST_F(StartupTest, RelativeDataFoldersStillFindTheirFiles)
{
    // The start-up enters the data folder; folders named relative to where
    // the program was started must keep pointing at the same place.
    std::filesystem::current_path(m_Folder);
    // An earlier test may have left "1" here, which would hide an entry that never ran.
    s_SeenFromApp.clear();
    const int result =
        RunPlatform({"vurn", "--s3e:RomPath=rom/", "--s3e:RamPath=./ram"}, Entry, kModules, kModuleCount);
    ASSERT_EQ(0, result);
    EXPECT_EQ("1", s_SeenFromApp) << "rom://app.icf was read";
}

TEST_F(StartupTest, AFolderTooLongForItsDriveStopsTheStart)
{
    // Relative, so the absolute folder is longer still: past the 1024 bytes
    // a drive's folder may hold.
    const std::string deep(1020, 'd');
    const std::string rom = (m_Folder / "rom").string(), ram = (m_Folder / "ram").string();
    // Each case makes one folder too long and keeps the other valid, so the failure can be traced
    // to that drive.
    const struct {
        const char* m_Name;
        std::string m_Rom, m_Ram;
    } cases[] = {{"rom", deep, ram}, {"ram", rom, deep}};
    for (const auto& c : cases) {
        // Created anew for each case, so a message from the first cannot satisfy the check of the
        // second.
        kerneltest::AssertRecorder asserts;
        s_Log.clear();
        const int result = RunPlatform({"vurn", "--s3e:RomPath=" + c.m_Rom, "--s3e:RamPath=" + c.m_Ram}, Entry,
                                       kModules, kModuleCount);
        if (result != 0)
            s3eDeviceTerminate();
        EXPECT_EQ(1, result) << c.m_Name;
        EXPECT_TRUE(asserts.Contains("Setting data paths failed")) << c.m_Name;
        // rfind with position 0 matches only at the start of the line, which makes it a prefix
        // test. Reaching the end means no line from the entry, so the entry did not run.
        EXPECT_EQ(s_Log.end(), std::find_if(s_Log.begin(), s_Log.end(),
                                            [](const std::string& l) { return l.rfind("entry", 0) == 0; }))
            << c.m_Name;
    }
    std::error_code ec;
    // The error-code form returns false instead of throwing when the system rejects a name this
    // long.
    EXPECT_FALSE(std::filesystem::exists(deep, ec)) << "no folder made for a path that does not fit";
}

std::string s_RamFileSeen;

int EntryLookingForTheKeptFile()
{
    s_RamFileSeen = s3eFileCheckExists("ram://kept.txt") ? "seen" : "absent";
    return 0;
}

// The user's folder may live in the cache folder, and what it held may be
// moved there first.
TEST_F(StartupTest, TheCacheOptionsMoveAndServeTheUserFolder)
{
    const std::filesystem::path cache = m_Folder / "cache" / "vurn";
    const struct {
        const char* m_Name;
        std::vector<std::string> m_Options;
        const char* m_Seen;
        bool m_Moved;
    } cases[] = {
        {"no option", {}, "seen", false},
        {"cache for ram", {"--s3e:IOSFileUseCacheForRam=1"}, "absent", false},
        {"both", {"--s3e:IOSFileUseCacheForRam=1", "--s3e:IOSFileMoveDataToCache=1"}, "seen", true},
        {"move only", {"--s3e:IOSFileMoveDataToCache=1"}, "absent", true},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        // Removes what an earlier case moved here; otherwise the file would be found in the cache
        // without a move.
        std::filesystem::remove_all(m_Folder / "cache", ec);
        Write("ram/kept.txt", "kept");
        std::vector<std::string> args = {"vurn", "--s3e:RomPath=" + (m_Folder / "rom").string(),
                                         "--s3e:RamPath=" + (m_Folder / "ram").string()};
        args.insert(args.end(), c.m_Options.begin(), c.m_Options.end());
        s_RamFileSeen.clear();
        ASSERT_EQ(0, RunPlatform(args, EntryLookingForTheKeptFile, kModules, kModuleCount)) << c.m_Name;
        EXPECT_EQ(c.m_Seen, s_RamFileSeen) << c.m_Name;
        // Together with the next check this demands a move and not a copy: the file must exist in
        // exactly one of the two folders.
        EXPECT_EQ(c.m_Moved, std::filesystem::exists(cache / "kept.txt")) << c.m_Name;
        EXPECT_EQ(!c.m_Moved, std::filesystem::exists(m_Folder / "ram" / "kept.txt")) << c.m_Name;
    }
}

TEST(DesktopTest, EnvironmentAttributesAndWorkingFolder)
{
    // Eight bytes leave room for seven characters and the zero, so "abcdefghij" comes back as
    // "abcdefg" and still counts as success with 0. A variable that is not set answers 1.
    char buffer[8] = "x";
    setenv("VURN_DESKTOP_TEST", "abcdefghij", 1);
    EXPECT_EQ(0, s3eDesktopGetEnvironmentVariable("VURN_DESKTOP_TEST", buffer, sizeof buffer));
    EXPECT_STREQ("abcdefg", buffer) << "cut to the buffer with its zero";
    unsetenv("VURN_DESKTOP_TEST");
    EXPECT_EQ(1, s3eDesktopGetEnvironmentVariable("VURN_DESKTOP_TEST", buffer, sizeof buffer));

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("desktop_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file") << "x";
    // The three answers tell the kinds apart: 16 for a folder, 0 for a plain file, 1 when nothing
    // is there.
    EXPECT_EQ(16, s3eDesktopGetFileAttributes(folder.string().c_str()));
    EXPECT_EQ(0, s3eDesktopGetFileAttributes((folder / "file").string().c_str()));
    EXPECT_EQ(1, s3eDesktopGetFileAttributes((folder / "none").string().c_str()));

    char cwd[4096] = "";
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    char answer[4096] = "x";
    // Success returns the caller's own buffer, so the pointer itself is compared.
    EXPECT_EQ(answer, s3eDesktopGetWorkingDirectory(answer, sizeof answer));
    EXPECT_STREQ(cwd, answer);
    // A path that does not fit is refused, not cut as an environment value is: the answer is null
    // and the buffer is emptied.
    char tooSmall[2] = "x";
    EXPECT_EQ(nullptr, s3eDesktopGetWorkingDirectory(tooSmall, sizeof tooSmall));
    EXPECT_STREQ("", tooSmall);
    std::filesystem::remove_all(folder);
}

TEST_F(StartupTest, DeferredDisplayStartsWhenTheEngineAsks)
{
    s_EntryCallsDisplay = true;
    ASSERT_EQ(0, Run({"--s3e:DeferredDisplaySubsystemLoading=1"}));
    // The init lines have to follow directly after the entry's first line, which shows that the
    // display modules start inside the entry's call and not before it.
    const std::vector<std::string> expected = {"entry running=0 window=0", "init WINDOW", "init SURFACE"};
    auto at = std::find(s_Log.begin(), s_Log.end(), expected[0]);
    ASSERT_NE(s_Log.end(), at);
    EXPECT_EQ(expected[1], *(at + 1));
    EXPECT_EQ(expected[2], *(at + 2));
    EXPECT_NE(s_Log.end(), std::find(s_Log.begin(), s_Log.end(), "entry running=1"));
}

std::vector<std::string> s_ErrorBoxes;

int32 RecordErrorBox(const char* text, char*)
{
    // Takes the place of a box on screen. A null text is stored as an empty string, and answering
    // "continue" lets the start go on to its own failure handling without a user.
    s_ErrorBoxes.push_back(text ? text : "");
    return IW_ASSERT_CONTINUE;
}

// The real window step, with a video driver that cannot start, so that SDL
// refuses to create the window.
s3eResult FailingWindowStartUp()
{
    Note("init WINDOW");
    IwDebugErrorRegisterCallback(RecordErrorBox);
    // SDL picks its driver when video starts, and video is already running by now. Without this
    // stop the changed variable would have no effect.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* previous = getenv("SDL_VIDEODRIVER");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string driver = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    const s3eResult result = s3eWindowStartUp();
    // Put back at once so that later tests can start video again; a variable that was unset or
    // empty becomes "dummy".
    setenv("SDL_VIDEODRIVER", driver.empty() ? "dummy" : driver.c_str(), 1);
    return result;
}

TEST_F(StartupTest, AWindowThatCannotBeCreatedShowsOneBox)
{
    std::vector<s3eModuleEntry> modules(kModules, kModules + kModuleCount);
    for (s3eModuleEntry& e : modules) {
        // Only WINDOW matches both conditions: the other display rows have an init bit, and NATIVE
        // has none but belongs to another phase. The change is made in a copy, so kModules stays
        // as it is for other tests.
        if (e.phase == S3E_MODULE_PHASE_DISPLAY && e.initBit == 0)
            e.init = FailingWindowStartUp;
    }
    s_ErrorBoxes.clear();
    EXPECT_EQ(1, Run({}, modules.data(), (int)modules.size()));
    // The callback was registered during the start and would otherwise stay in place for the tests
    // that follow.
    IwDebugErrorRegisterCallback(nullptr);
    EXPECT_EQ(1, std::count(s_ErrorBoxes.begin(), s_ErrorBoxes.end(), "Window creation failed."));
    EXPECT_EQ(s_Log.end(), std::find(s_Log.begin(), s_Log.end(), "init SURFACE")) << "the start ends at the window";
    EXPECT_EQ(s_Log.end(), std::find_if(s_Log.begin(), s_Log.end(),
                                        [](const std::string& l) { return l.rfind("entry", 0) == 0; }));
}

TEST_F(StartupTest, TerminateRunsOnce)
{
    s_EntryResult = 1;   // keep the modules running after the entry
    ASSERT_EQ(1, Run());
    // Run has seen the 1 and already called s3eDeviceTerminate, so the stop lines are in the log.
    // This is the size of the whole log, and a second call must add nothing to it.
    const size_t stops = s_Log.size();
    s3eDeviceTerminate();
    EXPECT_EQ(stops, s_Log.size());
}

int32 NoteAssertion(const char* channel, const char*, const char*, int32, const char* report, s3eBool)
{
    // Goes through Note so that the report also reaches stderr, where the exit test looks for it.
    Note(std::string("assertion ") + channel + ": " + (report ? report : ""));
    return IW_ASSERT_CONTINUE;
}

int ExitingEntry()
{
    IwAssertRegisterCallback(NoteAssertion);
    Note("exiting");
    // Ends the process, which is why no value is returned after it. The code 3 differs from the
    // expected status 1 on purpose of the check: the status must not depend on it.
    s3eDeviceExit(3);
}

void RunExiting(const std::string& rom, const std::string& ram)
{
    // Executed in the child process of the exit test. The result is dropped because the entry does
    // not come back.
    RunPlatform({"vurn", rom, ram}, ExitingEntry, kModules, kModuleCount);
}

TEST_F(StartupTest, ExitIsReportedAndEndsWithStatusOneAtOnce)
{
    // This style runs the test program afresh for the child instead of continuing from a plain
    // fork, which matters once libraries have started threads. The pattern below ends in "$" with
    // only newlines allowed before it, so a "stop" line after the report would make it fail.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string rom = "--s3e:RomPath=" + (m_Folder / "rom").string();
    const std::string ram = "--s3e:RamPath=" + (m_Folder / "ram").string();
    // Whatever the code, and with no module stopped after the report.
    EXPECT_EXIT(RunExiting(rom, ram), ::testing::ExitedWithCode(1),
                "exiting\nassertion S3E: (.|\n)*Message: s3eDeviceExit failed\n*$");
}

// The "Initialising" or "Terminating" names of a trace, in order.
std::vector<std::string> TracedNames(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> names;
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        const size_t start = at + prefix.size();
        // A name ends at the first space or newline: "Initialising FILE" followed by a newline
        // gives "FILE". If neither follows, the length becomes huge and substr stops at the end of
        // the text.
        names.push_back(text.substr(start, text.find_first_of(" \n", start) - start));
    }
    return names;
}

std::string s_TracePath;

int NoteTracePath()
{
    // Fetched while the platform is up, so that the test can open the file after the run.
    s_TracePath = s3eDebugTraceFilePath();
    return 0;
}

TEST_F(StartupTest, OnlyTheModulesOfTheInitMaskAreTraced)
{
    // The real table: the window, the native services, text input and web
    // view start and stop without lines of their own.
    std::filesystem::create_directories(m_Folder / "Documents");
    const char* home = getenv("HOME");
    // The text is copied before setenv can invalidate it. Afterwards home serves only to tell
    // whether the variable was set at all, so that an unset HOME is unset again and not left
    // empty.
    const std::string previousHome = home ? home : "";
    setenv("HOME", m_Folder.string().c_str(), 1);
    s_TracePath.clear();
    const int result = RunPlatform({"vurn", "--s3e:RomPath=" + (m_Folder / "rom").string(),
                                    "--s3e:RamPath=" + (m_Folder / "ram").string(), "--s3e:SysTrace=1",
                                    "--s3e:SysTraceToFile=1"},
                                   NoteTracePath, g_s3eModules, g_s3eModuleCount);
    if (home)
        setenv("HOME", previousHome.c_str(), 1);
    else
        unsetenv("HOME");
    // HOME is restored before this check because a failed ASSERT leaves the test at once.
    ASSERT_EQ(0, result);
    ASSERT_FALSE(s_TracePath.empty());
    std::ifstream in(s_TracePath);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(s_TracePath);
    const std::vector<std::string> started = TracedNames(text, "Initialising ");
    const std::vector<std::string> display = {"SURFACE", "KEYBOARD", "POINTER", "ACCELEROMETER", "AUDIO"};
    // Guards the subtraction below, which would step before the beginning if fewer than five names
    // were traced.
    ASSERT_GE(started.size(), display.size()) << text;
    EXPECT_EQ(display, std::vector<std::string>(started.end() - (long)display.size(), started.end())) << text;
    // The names allowed to appear in the trace. "Platform" is accepted only on the terminating
    // side.
    const std::set<std::string> mask = {"DEVICE", "FILE",    "TIMER", "CONFIG",  "CALLBACKS",     "DEBUG",
                                        "ERROR",  "SURFACE", "KEYBOARD", "POINTER", "ACCELEROMETER", "AUDIO"};
    for (const std::string& name : started)
        EXPECT_EQ(1u, mask.count(name)) << "Initialising " << name;
    for (const std::string& name : TracedNames(text, "Terminating "))
        EXPECT_TRUE(mask.count(name) || name == "Platform") << "Terminating " << name;
}

TEST(GlobalsTest, AMarkedBlockKeepsItsContents)
{
    int block[4] = {1, 2, 3, 4};
    // Clears a mark that may be left under number 30, so that the next call counts as the first
    // start and zeroes the block: block[2] goes from 3 to 0.
    s3eFreeGlobals(30, nullptr, 0);
    s3eInitGlobals(30, block, sizeof block);
    EXPECT_EQ(0, block[2]);
    block[2] = 7;
    s3eInitGlobals(30, block, sizeof block);
    EXPECT_EQ(7, block[2]) << "a second start must not wipe the state";
    // Freeing wipes the contents as well as the mark, so the 7 becomes 0.
    s3eFreeGlobals(30, block, sizeof block);
    EXPECT_EQ(0, block[2]);
}

// A null m_Fallback selects the plain call, anything else the call with a fallback address.
struct ExecCase {
    const char* m_Url;
    const char* m_Fallback;
    s3eResult m_Expected;
};

TEST(OSExecTest, RefusesWhatIsNotAWebAddress)
{
    // Each row expects a refusal, so running the test opens no browser.
    const ExecCase cases[] = {
        {nullptr, nullptr, S3E_RESULT_ERROR},
        {"", nullptr, S3E_RESULT_ERROR},
        {"https://example.org", "ftp://example.org", S3E_RESULT_ERROR},   // bad fallback: nothing opened
        {"file:///etc/passwd", nullptr, S3E_RESULT_ERROR},                 // only web addresses leave the program
        {"; rm -rf /", "", S3E_RESULT_ERROR},
        {"https://", nullptr, S3E_RESULT_ERROR},                            // no host
        {"http:///etc/passwd", nullptr, S3E_RESULT_ERROR},
    };
    for (const ExecCase& c : cases) {
        const s3eResult result = c.m_Fallback ? s3eOSExecExecuteWithFallbackURL(c.m_Url, c.m_Fallback, S3E_FALSE)
                                              : s3eOSExecExecute(c.m_Url, S3E_FALSE);
        EXPECT_EQ(c.m_Expected, result) << (c.m_Url ? c.m_Url : "null");
    }
    EXPECT_EQ(1, s3eOSExecAvailable());
}

TEST(OSExecTest, TheTraceShowsNoQueryOrFragmentOfALink)
{
    // Links the system refuses to open, so that no browser starts.
    const struct {
        const char* m_Url;
        // Includes the quotes around the address. The closing quote directly after the path proves
        // that nothing of the query or fragment follows: the first link is cut at "?", the second
        // at "#".
        const char* m_Traced;
    } cases[] = {
        {"ftp://example.org/reset?user=7&key=K7Q2Z9#P8X3W1", "'ftp://example.org/reset'"},
        {"ftp://example.org/account#P8X3W1", "'ftp://example.org/account'"},
        {"mailto:someone@example.org?body=K7Q2Z9", "'mailto:someone@example.org'"},
    };
    for (const auto& c : cases) {
        // A separate capture for each link, so the count below covers only this link's calls.
        const kerneltest::TraceCapture trace("kernel_startup_trace");
        ASSERT_TRUE(trace.Open());
        s3eOSExecExecute(c.m_Url, S3E_FALSE);
        s3eOSExecExecuteWithFallbackURL(c.m_Url, nullptr, S3E_FALSE);
        const std::string text = trace.Text();
        // One line from each of the two calls, which shows that both ways of opening a link
        // shorten it.
        EXPECT_EQ(2u, kerneltest::CountOf(text, c.m_Traced)) << c.m_Url << "\n" << text;
        EXPECT_EQ(std::string::npos, text.find("K7Q2Z9")) << c.m_Url;
        EXPECT_EQ(std::string::npos, text.find("P8X3W1")) << c.m_Url;
    }
}

}
