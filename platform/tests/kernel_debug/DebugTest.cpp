/*
 * Checks the debug module from the outside: which trace channels are on, what reaches the trace
 * file and the console, how secrets are masked, and what assertions and error boxes answer. The
 * fixture gives a test a running kernel, reset debug globals and a folder of its own, and many
 * tests run a table of cases in a loop. Trace tests follow one path: open a file, switch tracing
 * on, write, close, then read the file back. Channel answers are cached, so a changed channel
 * setting counts only after IwDebugClearConfigCache. Console output is caught with gtest's stdout
 * capture, and the debug module's initialised mark is set by hand where a test depends on it.
 */
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../kernel_support/KernelTestSupport.h"

namespace {

// The folder carries the process id, so test processes running at the same time do not share
// files. It is removed again after each test, together with the traces in it.
class DebugTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kerneltest::StartKernel(true);
        // Reset after the kernel start, so a test begins with known debug globals whatever the
        // start has left in them.
        s3eDebugResetGlobals();
        m_Folder = std::filesystem::temp_directory_path() / ("kernel_debug_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override
    {
        // Closed here as well as in the tests, because a failed ASSERT leaves a test early,
        // possibly with its trace file still open. The file has to be closed before its folder is
        // deleted below.
        s3eDebugTraceClose();
        s3eFreeGlobals(S3E_GLOBALS_DEBUG, &g_s3eDebugGlobals, sizeof g_s3eDebugGlobals);
        kerneltest::StopKernel();
        // With an error_code, a removal that fails does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    // Reads in binary mode, so line ends are compared as they were written. A file that cannot be
    // opened gives an empty string, so a check that some text is absent also passes for a missing
    // file.
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Traces into a fresh trace file and answers what it holds.
    std::string TraceToFile(void (*write)())
    {
        // The path is the same for each call. An existing file would be appended to, so the old
        // one is removed first.
        const std::filesystem::path path = m_Folder / "iwtrace.txt";
        std::filesystem::remove(path);
        EXPECT_EQ(S3E_RESULT_SUCCESS, s3eDebugTraceOpenFile(path.string().c_str()));
        s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
        // A plain function pointer: a lambda passed here must not capture anything.
        write();
        s3eDebugTraceClose();
        return ReadFile(path);
    }

    std::filesystem::path m_Folder;
};

// m_All and m_Loader are values for "all" and "LOADER" in the "trace" group, the two flags are the
// expected answers. DEVICE gets no setting of its own, so it shows what "all" alone does to a
// channel.
struct ChannelCase {
    const char* m_Name;
    const char* m_All;       // null: not set
    const char* m_Loader;    // null: not set
    bool m_LoaderOn;
    bool m_DeviceOn;
};

// A channel's own value goes before "all": with all=0 and LOADER=1 LOADER is on and DEVICE off,
// with all=1 and LOADER=0 it is the other way round. LOADER=2 does not switch the channel on while
// all is 0, yet all=7 still switches both on.
TEST_F(DebugTest, ChannelsFollowGroupTrace)
{
    const ChannelCase cases[] = {
        {"nothing set: every channel on", nullptr, nullptr, true, true},
        {"all 0, LOADER 1: only LOADER", "0", "1", true, false},
        {"all 0, LOADER 2: LOADER off too", "0", "2", false, false},
        {"all 1, LOADER 0", "1", "0", false, true},
        {"all out of range counts as 1", "7", nullptr, true, true},
    };
    for (const ChannelCase& c : cases) {
        // Starting the configuration afresh drops the values of the previous case, so that a null
        // in the table really means "not set". The cache has to be cleared too, or the previous
        // case's answers would be returned.
        s3eConfigTerminate();
        s3eConfigInit();
        if (c.m_All)
            s3eConfigSetString("trace", "all", c.m_All, S3E_TRUE);
        if (c.m_Loader)
            s3eConfigSetString("trace", "LOADER", c.m_Loader, S3E_TRUE);
        IwDebugClearConfigCache();
        EXPECT_EQ(c.m_LoaderOn, IwDebugTraceIsChannelOn("LOADER", 1) != 0) << c.m_Name;
        EXPECT_EQ(c.m_DeviceOn, IwDebugTraceIsChannelOn("DEVICE", 1) != 0) << c.m_Name;
    }
}

// The order of the steps is the point here. The stored all=0 has no effect on the first question,
// as the configuration has not been taken up yet; after the clear the same question is answered
// with off.
TEST_F(DebugTest, EveryChannelIsOnUntilTheConfigurationIsKnown)
{
    s3eConfigSetString("trace", "all", "0", S3E_TRUE);
    EXPECT_TRUE(IwDebugTraceIsChannelOn("DEVICE", 1));
    IwDebugClearConfigCache();
    EXPECT_FALSE(IwDebugTraceIsChannelOn("DEVICE", 1));
}

TEST_F(DebugTest, ChannelsAreCachedByTheAddressOfTheirName)
{
    IwDebugClearConfigCache();
    // Two arrays are two objects, so their addresses are sure to differ although the characters
    // are equal. Two equal string literals would not do, since a compiler may merge them into one.
    static const char kChannel[] = "CUSTOM";
    char sameCharacters[] = "CUSTOM";
    IwDebugTraceChannelOverride(kChannel, S3E_FALSE);
    EXPECT_FALSE(IwDebugTraceIsChannelOn(kChannel, 1));
    EXPECT_TRUE(IwDebugTraceIsChannelOn(sameCharacters, 1)) << "another text gets its own entry";
    // Taking the override back returns the channel to what the configuration says, which is on, as
    // nothing is set.
    IwDebugTraceChannelOverrideReset(kChannel);
    EXPECT_TRUE(IwDebugTraceIsChannelOn(kChannel, 1));
}

TEST_F(DebugTest, TraceFileKeepsItsLastHalfWhenTooLarge)
{
    const std::filesystem::path path = m_Folder / "big.txt";
    // Each thousandth byte is a digit that counts the blocks, so a tail cut at a wrong place would
    // not match. The kept part starts at 800000 - 375000 = 425000, where the digit is 425 % 10 =
    // 5.
    std::string content(800000, 'a');
    for (size_t i = 0; i < content.size(); i += 1000)
        content[i] = (char)('0' + (i / 1000) % 10);
    // The unnamed stream is destroyed at the end of the statement, so the content is on disk
    // before the trace opens the file.
    std::ofstream(path, std::ios::binary) << content;

    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eDebugTraceOpenFile(path.string().c_str()));
    // Nothing is traced between open and close, so the file holds just the part kept by the
    // opening.
    s3eDebugTraceClose();
    const std::string kept = ReadFile(path);
    ASSERT_EQ(375000u, kept.size());
    EXPECT_EQ(content.substr(800000 - 375000), kept);

    // A file under the limit is appended to.
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eDebugTraceOpenFile(path.string().c_str()));
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
    s3eDebugTraceLine("appended");
    s3eDebugTraceClose();
    // "appended" and its line end are 9 bytes, which makes 375009. The exact size also shows that
    // s3eDebugTraceLine adds the line end but neither a time nor a channel.
    EXPECT_EQ(375000u + strlen("appended\n"), ReadFile(path).size());
}

TEST_F(DebugTest, TraceLinesCarryTimeAndChannel)
{
    const std::string text = TraceToFile([] {
        IwDebugClearConfigCache();
        // The inner parentheses make the format and its arguments one macro argument, so their
        // commas do not split it.
        IwTrace(LOADER, ("loading %d", 42));
    });
    // "dd/mm/yy hh:mm:ss.mmm LOADER: loading 42"
    EXPECT_NE(std::string::npos, text.find("LOADER: loading 42\n"));
    // The time with its trailing blank takes 22 characters: the first slash is at index 2 and the
    // point before the milliseconds at 17. The check ends the test on a shorter text, before the
    // indexing below could leave it.
    ASSERT_GE(text.size(), 22u);
    EXPECT_EQ('/', text[2]);
    EXPECT_EQ('.', text[17]);
}

// Both texts of a case have the same length, since masking puts one asterisk in place of each
// hidden character.
struct RedactCase {
    const char* m_In;
    const char* m_Out;
};

// The key stays readable and only its value is masked, whatever the case of the key's letters. A
// value ends at a blank, ampersand, comma, semicolon or closing quote, but after "Authorization:"
// both words are hidden. A key word without a separator, as in "tokens are counted", changes
// nothing, and a value that already reads <redacted> is left as it is.
TEST_F(DebugTest, SecretsNeverReachTheTrace)
{
    const RedactCase cases[] = {
        {"login password=hunter2 ok", "login password=******* ok"},
        {"Authorization: Bearer abc", "Authorization: ****** ***"},
        {"GET /x?token=abc&page=2", "GET /x?token=***&page=2"},
        {"setting [s3e]  ApiKey=k3y", "setting [s3e]  ApiKey=***"},
        {"tokens are counted", "tokens are counted"},
        {"Phone Number : <redacted>", "Phone Number : <redacted>"},
        {"plain line", "plain line"},
        {"PASSWD=x", "PASSWD=*"},
        {"Cookie: sid=1; theme=dark", "Cookie: *****; theme=dark"},
        {"{\"session_key\": \"s3\"}", "{\"session_key\": \"**\"}"},
        {"unique_id=42 udid=7 UniqueID: 9", "unique_id=** udid=* UniqueID: *"},
        {"credentials=a,secret=b", "credentials=*,secret=*"},
        {"Authorization: Basic dXNlcjpwYXNz", "Authorization: ***** ************"},
        {"apikey=", "apikey="},
        {"tok", "tok"},
        {"api_key=k&x=2 password:p", "api_key=*&x=2 password:*"},
    };
    for (const RedactCase& c : cases) {
        char buffer[256];
        // Masking works in place, so the literal is first copied into an array that may be written
        // to.
        snprintf(buffer, sizeof buffer, "%s", c.m_In);
        s3eDebugRedactSecrets(buffer);
        EXPECT_STREQ(c.m_Out, buffer) << c.m_In;
    }
    const std::string text = TraceToFile([] {
        IwDebugClearConfigCache();
        // The options go through the real command line parser, so whatever it traces about them is
        // covered too, not just lines written by the test.
        ParseCommandLineData("\"--password=hunter2\" \"--s3e:AuthToken=abc123\"", S3E_TRUE);
        IwTrace(NET, ("login user=bob password=hunter2"));
    });
    EXPECT_EQ(std::string::npos, text.find("hunter2"));
    EXPECT_EQ(std::string::npos, text.find("abc123"));
    // Proves that something was traced at all. An empty file would pass the two checks before it.
    EXPECT_NE(std::string::npos, text.find("password="));
}

struct OutputCase {
    const char* m_Name;
    bool m_Console;
    bool m_File;
};

// Runs the four combinations of console and file with two kinds of lines, one from IwTrace with a
// channel and one from s3eDebugTraceLinef without. Each must appear, masked, in just those outputs
// that are on.
TEST_F(DebugTest, LinesReachOnlyTheOutputsThatAreOnAndNeverWithTheirSecrets)
{
    const OutputCase cases[] = {
        {"no output", false, false},
        {"console only", true, false},
        {"file only", false, true},
        {"console and file", true, true},
    };
    const std::filesystem::path path = m_Folder / "outputs.txt";
    // The console flag decides only while the debug module counts as running, so it is marked as
    // initialised for the whole table.
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, true);
    IwDebugClearConfigCache();
    for (const OutputCase& c : cases) {
        std::filesystem::remove(path);
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eDebugTraceOpenFile(path.string().c_str()));
        // The file is open in each case, also when it is "off": what is tested is the switch, not
        // a missing file. The switch keeps its value from one case to the next and is therefore
        // written each time.
        s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, c.m_File);
        g_s3eDebugGlobals.m_TraceToConsole = c.m_Console;
        ::testing::internal::CaptureStdout();
        // The secret arrives through a format argument, so masking has to work on the finished
        // text; the format alone shows only "password=%s".
        IwTrace(NET, ("login user=bob password=%s", "hunter2"));
        s3eDebugTraceLinef("token=%s", "abc123");
        const std::string console = ::testing::internal::GetCapturedStdout();
        s3eDebugTraceClose();
        const std::string file = ReadFile(path);
        // Comparing the flag with the search result tests both directions: the line must be there
        // when the output is on and missing when it is off.
        EXPECT_EQ(c.m_Console, console.find("NET: login user=bob password=*******\n") != std::string::npos) << c.m_Name;
        EXPECT_EQ(c.m_Console, console.find("token=******\n") != std::string::npos) << c.m_Name;
        EXPECT_EQ(c.m_File, file.find("NET: login user=bob password=*******\n") != std::string::npos) << c.m_Name;
        EXPECT_EQ(c.m_File, file.find("token=******\n") != std::string::npos) << c.m_Name;
        for (const std::string& out : {console, file}) {
            EXPECT_EQ(std::string::npos, out.find("hunter2")) << c.m_Name;
            EXPECT_EQ(std::string::npos, out.find("abc123")) << c.m_Name;
        }
    }
    g_s3eDebugGlobals.m_TraceToConsole = 0;
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, false);
}

TEST_F(DebugTest, ALongLineReachesTheTraceFileWhole)
{
    const std::filesystem::path path = m_Folder / "long.txt";
    std::filesystem::remove(path);
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, true);
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eDebugTraceOpenFile(path.string().c_str()));
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
    // The line has 1504 characters. The different ending makes a cut visible, as the searches
    // below want the whole line followed by its line end.
    const std::string line = std::string(1500, 'x') + " end";
    ::testing::internal::CaptureStdout();
    s3eDebugTraceLine(line.c_str());
    // The joined string lives until the call has returned, so its pointer is valid for the whole
    // call. The stdout capture around both calls just keeps the long lines out of the test's
    // output.
    s3eDebugOutputString(("out " + line).c_str());
    ::testing::internal::GetCapturedStdout();
    s3eDebugTraceClose();
    const std::string file = ReadFile(path);
    EXPECT_NE(std::string::npos, file.find(line + "\n"));
    EXPECT_NE(std::string::npos, file.find("out " + line + "\n"));
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, false);
}

// Sets an environment variable (or removes it, for null) for one scope.
class EnvironmentSetting {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a literal
    // does. The old value is copied before it is replaced, because changing the environment may
    // invalidate the pointer from getenv.
    EnvironmentSetting(const char* name, const char* value) : m_Name(name)
    {
        const char* old = getenv(name);
        // Tells a variable that was not set from one that was set to an empty text, so that the
        // destructor can restore either state.
        m_Had = old != nullptr;
        if (old)
            m_Old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentSetting()
    {
        if (m_Had)
            setenv(m_Name, m_Old.c_str(), 1);
        else
            unsetenv(m_Name);
    }

private:
    const char* m_Name;
    bool m_Had = false;
    std::string m_Old;
};

struct ConsoleCase {
    const char* m_Name;
    bool m_Started;     // the debug module is running
    bool m_Quiet;       // S3E_QUIET is set
    bool m_Flag;        // trace-to-console flag
    bool m_OnConsole;
};

// Before the start the flag has no say: with the flag off the line is printed, with the flag on
// and S3E_QUIET set it is not. While the module runs it is the reverse, and the flag alone
// decides: on prints in spite of S3E_QUIET, off is silent without it.
TEST_F(DebugTest, TraceLinesReachTheConsoleByTheModulesStateAndS3EQuiet)
{
    const ConsoleCase cases[] = {
        {"before the start", false, false, false, true},
        {"before the start, quiet", false, true, true, false},
        {"running with the flag", true, true, true, true},
        {"running without the flag", true, false, false, false},
    };
    for (const ConsoleCase& c : cases) {
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, c.m_Started);
        g_s3eDebugGlobals.m_TraceToConsole = c.m_Flag;
        EnvironmentSetting quiet("S3E_QUIET", c.m_Quiet ? "1" : nullptr);
        ::testing::internal::CaptureStdout();
        s3eDebugTraceLine("console probe");
        const std::string console = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.m_OnConsole, console.find("console probe\n") != std::string::npos) << c.m_Name;
    }

    // After the module has ended, lines reach the console unless quiet.
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, true);
    s3eDebugTerminate();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEBUG, false);
    EnvironmentSetting quiet("S3E_QUIET", nullptr);
    ::testing::internal::CaptureStdout();
    s3eDebugTraceLine("after the end");
    // Compared as a whole instead of searched: the bare line must be the only output, without a
    // time in front.
    EXPECT_EQ("after the end\n", ::testing::internal::GetCapturedStdout());
}

struct StartCase {
    const char* m_Name;
    bool m_Quiet;
};

// Reading the settings opens the file before tracing is switched on, so its
// first lines go only to the console; the start then sets the console flag
// from S3E_QUIET and outputs the banner's first lines in any case.
TEST_F(DebugTest, TheTraceStartsAsTheSettingsAndS3EQuietSay)
{
    const StartCase cases[] = {{"quiet", true}, {"not quiet", false}};
    for (const StartCase& c : cases) {
        // Each pass needs a closed trace and fresh globals, or the second would start with the
        // file path and console flag left by the first.
        s3eDebugTraceClose();
        s3eFreeGlobals(S3E_GLOBALS_DEBUG, &g_s3eDebugGlobals, sizeof g_s3eDebugGlobals);
        s3eDebugResetGlobals();
        const std::filesystem::path documents = m_Folder / "Documents";
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        // The trace file is expected in the Documents folder below HOME, so HOME points into the
        // test's folder for this pass. That also keeps the test away from the real home folder.
        EnvironmentSetting home("HOME", m_Folder.string().c_str());
        EnvironmentSetting quiet("S3E_QUIET", c.m_Quiet ? "1" : nullptr);
        s3eConfigSetString("s3e", "SysTraceToFile", "1", S3E_TRUE);
        s3eConfigSetString("s3e", "SysTrace", "1", S3E_TRUE);
        s3eConfigSetString("s3e", "SysTraceToConsole", "1", S3E_TRUE);

        ::testing::internal::CaptureStdout();
        s3eDebugReadConfig(false);
        const std::string read = ::testing::internal::GetCapturedStdout();
        const std::string path = s3eDebugTraceFilePath();
        EXPECT_EQ((documents / "iwtrace.txt").string(), path) << c.m_Name;
        EXPECT_EQ("", ReadFile(path)) << c.m_Name << ": tracing was off while the file was opened";
        // This line is printed even when quiet. The start line and the system information below it
        // obey S3E_QUIET.
        EXPECT_NE(std::string::npos, read.find("tracing to: '" + path + "'\n")) << c.m_Name;
        EXPECT_EQ(!c.m_Quiet, read.find("-- START TRACE TO FILE --\n") != std::string::npos) << c.m_Name;
        EXPECT_EQ(!c.m_Quiet, read.find("System Info:\n") != std::string::npos) << c.m_Name;
        EXPECT_EQ(1, g_s3eDebugGlobals.m_TraceToConsole) << c.m_Name << ": the setting alone decides";
        EXPECT_EQ(1, s3eDebugGetInt(S3E_DEBUG_TRACE_ENABLED)) << c.m_Name;

        ::testing::internal::CaptureStdout();
        s3eDebugInit();
        const std::string started = ::testing::internal::GetCapturedStdout();
        // Reading the settings left the flag at 1 in both passes; it is the start that lowers it
        // to 0 when S3E_QUIET is set.
        EXPECT_EQ(c.m_Quiet ? 0 : 1, g_s3eDebugGlobals.m_TraceToConsole) << c.m_Name;
        EXPECT_NE(std::string::npos, started.find("\nVURN platform layer, ")) << c.m_Name;
        EXPECT_EQ(!c.m_Quiet, started.find("-- START TRACE --\n") != std::string::npos) << c.m_Name;
        EXPECT_EQ(!c.m_Quiet, started.find("System Info:\n") != std::string::npos) << c.m_Name;
        s3eDebugTraceClose();
        const std::string file = ReadFile(path);
        // The file gets the start line, the version line and the system information in both
        // passes, so S3E_QUIET holds back console output only.
        EXPECT_NE(std::string::npos, file.find("-- START TRACE --\n")) << c.m_Name;
        EXPECT_NE(std::string::npos, file.find("\nVURN platform layer, ")) << c.m_Name;
        EXPECT_NE(std::string::npos, file.find("System Info:\n")) << c.m_Name;
    }
}

TEST_F(DebugTest, TheBannerLeavesOutPersonalIdentifiers)
{
    std::filesystem::create_directories(m_Folder / "Documents");
    EnvironmentSetting home("HOME", m_Folder.string().c_str());
    s3eConfigSetString("s3e", "SysTraceToFile", "1", S3E_TRUE);
    s3eConfigSetString("s3e", "SysTrace", "1", S3E_TRUE);
    ::testing::internal::CaptureStdout();
    s3eDebugReadConfig(false);
    s3eDebugInit();
    const std::string console = ::testing::internal::GetCapturedStdout();
    const std::string path = s3eDebugTraceFilePath();
    s3eDebugTraceClose();
    const std::string text = ReadFile(path);
    EXPECT_NE(std::string::npos, text.find("System Info:"));
    EXPECT_NE(std::string::npos, text.find(" Phone Number : <redacted>"));
    EXPECT_NE(std::string::npos, text.find(" Unique ID    : <redacted>"));
    EXPECT_NE(std::string::npos, text.find(" Device Name  : <redacted>"));
    // The array is zeroed and its last byte withheld from the call, because gethostname need not
    // terminate a name that it cuts. The length check below skips very short names, which could
    // turn up at a line's end by chance.
    char host[128] = "";
    gethostname(host, sizeof host - 1);
    if (strlen(host) > 3) {
        EXPECT_EQ(std::string::npos, text.find(std::string(" ") + host + "\n"));
        EXPECT_EQ(std::string::npos, console.find(std::string(" ") + host + "\n"));
    }
}

// Each call is one assertion site.
void SiteA()
{
    IwAssertMsg(S3E, false, ("site A"));
}
// A second site, whose reports do not depend on the answer given for the first.
void SiteB()
{
    IwAssertMsg(S3E, false, ("site B"));
}

// The count is 1 after two calls of SiteA, because the ignore answer silences the site after its
// first report. SiteB is answered with continue and reports both times, which makes 1 + 2 = 3.
TEST_F(DebugTest, AnIgnoredSiteIsNeverReportedAgain)
{
    kerneltest::AssertRecorder asserts(IW_ASSERT_IGNORE);
    SiteA();
    SiteA();
    EXPECT_EQ(1u, kerneltest::AssertRecorder::Reports().size());
    kerneltest::AssertRecorder::Answer() = IW_ASSERT_CONTINUE;
    SiteB();
    SiteB();
    EXPECT_EQ(3u, kerneltest::AssertRecorder::Reports().size()) << "continue keeps reporting";
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("Message: site B"));
}

struct AssertChannelCase {
    const char* m_Value;
    size_t m_Reports;    // seen by the callback
};

// The value 0 keeps the report from the callback, while 1 and 5 let it through. The value 2 is
// tested apart, since there the answer itself matters.
TEST_F(DebugTest, AssertGroupSwitchesChannels)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_AssertMode = 1;   // never a box in a test
    g.m_AssertEnabled = 1;
    const AssertChannelCase cases[] = {{"0", 0}, {"1", 1}, {"5", 1}};
    for (const AssertChannelCase& c : cases) {
        s3eConfigSetString("Assert", "CORE", c.m_Value, S3E_TRUE);
        IwDebugClearConfigCache();
        // A new recorder for each case starts with an empty list, so the expected counts do not
        // add up over the loop.
        kerneltest::AssertRecorder asserts;
        IwAssertMsg(CORE, false, ("switched"));
        EXPECT_EQ(c.m_Reports, kerneltest::AssertRecorder::Reports().size()) << c.m_Value;
    }
    // 2: the report becomes a trace line and the answer is "continue".
    s3eConfigSetString("Assert", "CORE", "2", S3E_TRUE);
    IwDebugClearConfigCache();
    const char* channel = "CORE";
    // IwDebugAssertShow takes no channel, so the question about CORE comes directly before it.
    // Keep the two calls in this order.
    ASSERT_TRUE(IwDebugAssertIsChannelOn(channel));
    EXPECT_EQ(IW_ASSERT_CONTINUE, IwDebugAssertShow("x", "f.cpp", 1, S3E_TRUE));
}

struct ReportCase {
    const char* m_File;
    const char* m_Shown;
};

// The name starts after the last slash or backslash, so a Windows path is shortened on this
// platform too. A path without either is shown as it is.
TEST_F(DebugTest, ReportsNameTheFileWithoutItsFolders)
{
    const ReportCase cases[] = {
        {"/src/platform/x.cpp", "File: x.cpp\n"},
        {"C:\\src\\y.cpp", "File: y.cpp\n"},
        {"plain.cpp", "File: plain.cpp\n"},
    };
    for (const ReportCase& c : cases) {
        kerneltest::AssertRecorder asserts;
        IwDebugAssertIsChannelOn("S3E");
        IwDebugAssertShow("a == b", c.m_File, 12, S3E_TRUE);
        EXPECT_TRUE(kerneltest::AssertRecorder::Contains(c.m_Shown)) << c.m_File;
        EXPECT_TRUE(kerneltest::AssertRecorder::Contains("Line: 12\nExpression: a == b\n"));
    }
}

// An empty format is one of the cases.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
TEST_F(DebugTest, MessagesAndSolutionsFillTheirBuffers)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    // A format that yields nothing still gives a message line, whereas an empty format, tried
    // next, empties the buffer.
    IwDebugAssertSetMessage("%s", "");
    EXPECT_STREQ("Message: \n", g.m_Message) << "a format that gives nothing";
    IwDebugAssertSetMessage("");
    EXPECT_STREQ("", g.m_Message);
    const std::string longText(3000, 'x');
    IwDebugAssertSetMessage("%s", longText.c_str());
    // Prefix 9, text 2037 and line end 1 make 2047 characters, or 2048 with the terminator. The
    // long text is cut so that the line end still fits.
    EXPECT_EQ("Message: " + std::string(2037, 'x') + "\n", std::string(g.m_Message));
    IwDebugAssertSetSolution("%s", longText.c_str());
    // The solution is cut the same way: 11 + 1011 + 1 = 1023 characters before the terminator.
    EXPECT_EQ("\nSolution: " + std::string(1011, 'x') + "\n", std::string(g.m_Solution));
    IwDebugAssertSetSolution("");
    EXPECT_EQ(1023u, strlen(g.m_Solution)) << "an empty solution leaves the buffer";
    // Emptied by hand so that the long texts do not show up in the report checked below.
    g.m_Message[0] = 0;
    g.m_Solution[0] = 0;

    // Every plain assertion's report has its message line.
    kerneltest::AssertRecorder asserts;
    IwAssert(S3E, 1 + 1 == 3);
    ASSERT_EQ(1u, kerneltest::AssertRecorder::Reports().size());
    const std::string& report = kerneltest::AssertRecorder::Reports()[0].m_Report;
    // Skips what comes before the expression, such as the file and line, which would change
    // whenever this file is edited.
    EXPECT_EQ("Expression: 1 + 1 == 3\nMessage: \n", report.substr(report.find("Expression: ")));
}
#pragma GCC diagnostic pop

struct BoxAnswerCase {
    int m_Pressed;
    int32 m_Answer;
};

// The numbers 0 to 3 and -1 come back unchanged, while 7 is answered as 3.
TEST_F(DebugTest, ABoxAnswersTheButtonPressed)
{
    const BoxAnswerCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-1, -1}};
    for (const BoxAnswerCase& c : cases)
        EXPECT_EQ(c.m_Answer, s3eDebugBoxAnswer(c.m_Pressed)) << c.m_Pressed;
}

int32 s_NestedAnswer = -1;
// Runs as the assert callback of the outer report and raises a second one from inside it. The
// inner answer is kept in s_NestedAnswer, because the return value belongs to the outer report.
int32 RaiseNested(void*, void*)
{
    s_NestedAnswer = s3eDebugAssertShow(2, "nested");
    return 0;
}

// The outer call enters RaiseNested, which calls s3eDebugAssertShow again. That inner call must
// return at once with continue; if it entered the callback again, the two would call each other
// without end.
TEST_F(DebugTest, AReportRaisedWhileABoxIsHandledAnswersContinue)
{
    s3eDebugGlobals& g = g_s3eDebugGlobals;
    g.m_AssertMode = 1;
    g.m_AssertEnabled = 1;
    ASSERT_EQ(0, s3eDebugRegister(S3E_DEBUG_ASSERT, RaiseNested, nullptr));
    EXPECT_EQ(IW_ASSERT_CONTINUE, s3eDebugAssertShow(2, "outer"));
    EXPECT_EQ(IW_ASSERT_CONTINUE, s_NestedAnswer);
    s3eDebugUnRegister(S3E_DEBUG_ASSERT, RaiseNested);
}

TEST_F(DebugTest, ErrorBoxesAreSilentUnlessAsked)
{
    // "SysErrorDontStop" missing: after the settings are read, boxes go on
    // silently.
    s3eDebugReadConfig(false);
    EXPECT_EQ(1, g_s3eDebugGlobals.m_ErrorMode);
    // With error mode 1 the call comes back with 0 straight away, so the test does not wait for a
    // button.
    EXPECT_EQ(0, IwDebugErrorShow("should not show %d", 1));
    s3eConfigSetString("s3e", "SysErrorDontStop", "0", S3E_TRUE);
    s3eDebugReadConfig(false);
    EXPECT_EQ(0, g_s3eDebugGlobals.m_ErrorMode);
}

// A failed call still returns S3E_RESULT_ERROR, but the error code stays 0 until s3eErrorEnable is
// called. An unknown device id such as 40 also gives 0 and raises an assertion.
TEST_F(DebugTest, ErrorsAreNeverRecorded)
{
    kerneltest::AssertRecorder asserts;
    char value[S3E_CONFIG_STRING_MAX];
    EXPECT_EQ(S3E_RESULT_ERROR, s3eConfigGetString("no", "such", value));
    EXPECT_EQ(0, s3eConfigGetError());
    EXPECT_EQ(0, s3eErrorGet(40));
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("unknown deviceid: 40"));
    // With recording switched on the code would be kept.
    s3eErrorEnable();
    EXPECT_EQ(S3E_RESULT_ERROR, s3eConfigGetString("no", "such", value));
    EXPECT_EQ(S3E_ERROR_NOT_FOUND, s3eConfigGetError());
    // Switched off again, so that the recording does not stay on for tests that expect the
    // default.
    s3eErrorDisable();
}

}
