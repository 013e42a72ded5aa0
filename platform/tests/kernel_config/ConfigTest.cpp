/*
 * Checks the reader for ICF text, the typed getters and the command line parser. Many checks are
 * table rows that feed in a text and read one setting back through Get, which answers "<missing>"
 * so that an absent setting differs from an empty one. Reading problems show up as assertion
 * reports, so an AssertRecorder is created before the text is read. The ICF and command line
 * tables restart the configuration for each row, which keeps settings of one row from answering
 * for another.
 */
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../kernel_support/KernelTestSupport.h"
#include "s3eConfig_internal.h"

namespace {

// The device that the conditions in braces are compared with. The results in the table depend on
// these values: ID 1234 lies in 1000-2000, and the model matches "iphone14,2" because case is
// ignored.
s3eConfigDeviceIdentity Phone()
{
    s3eConfigDeviceIdentity id;
    id.m_OSName = "IPHONE";
    id.m_DeviceClass = "IPHONE";
    id.m_DeviceId = 1234;
    id.m_Runtime = "";
    id.m_ArchFamily = "AARCH64";
    id.m_Model = "iPhone14,2";
    // Major version in the upper 16 bits, minor in the lower, so versions compare as plain
    // numbers: 15.4 is 983044, above 9.0 (589824) and below 16.0 (1048576).
    id.m_OSVersion = (15 << 16) | 4;
    return id;
}

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { kerneltest::StartKernel(false); }
    void TearDown() override { kerneltest::StopKernel(); }

    // The name passed last is the one that reports give as the file.
    void Read(const std::string& text) { s3eConfigReadText(text.data(), text.size(), Phone(), "test.icf"); }

    static std::string Get(const char* group, const char* key)
    {
        char value[S3E_CONFIG_STRING_MAX];
        if (s3eConfigGetString(group, key, value) != S3E_RESULT_SUCCESS)
            return "<missing>";
        return value;
    }
};

// One text and the one setting read back from it. A null m_Assertion is a check too: the row then
// fails if anything at all is reported.
struct IcfCase {
    const char* m_Name;
    const char* m_Text;
    const char* m_Group;
    const char* m_Key;
    const char* m_Expected;      // "<missing>" when nothing is stored
    const char* m_Assertion;     // text of the expected report, or null
};

// Arithmetic rows take the form reference * factor + number, or number + reference * factor: with
// H = 5, 2 + 5 * 3 gives 17. Results wrap at 32 bits, so 1073741824 * 2 becomes -2147483648, and
// 4294967298 and 4294967299 count as 2 and 3, giving 2 + 1 * 3 = 5. A condition in braces holds
// for the lines after it, and {} ends it, which is why m is stored after the ANDROID block.
const IcfCase kIcfCases[] = {
    {"section and key are case-insensitive", "[S3E]\nFoo = 1\n", "s3e", "foo", "1", nullptr},
    {"quoted value keeps leading spaces", "[a]\nk = \"  text  \"\n", "a", "k", "  text", nullptr},
    {"hash ends a plain value", "[a]\nPath = a#b\n", "a", "Path", "a", nullptr},
    {"quoted value keeps its hash", "[a]\nPath = \"a#b\"\n", "a", "Path", "a#b", nullptr},
    {"slashes end a plain value", "[a]\nk = x // note\n", "a", "k", "x", nullptr},
    {"empty quotes stay as two quotes", "[a]\nk = \"\"\n", "a", "k", "\"\"", nullptr},
    {"a word alone stores an empty value", "[a]\nWord\n", "a", "Word", "", nullptr},
    {"escapes become line feed and tab", "[a]\nk = one\\ntwo\\tthree\\x\n", "a", "k", "one\ntwo\tthree\\x", nullptr},
    {"comments and blank lines", "# c\n// c\n\n[a]\n  k=v\r\n", "a", "k", "v", nullptr},
    {"arithmetic reference times plus", "[s3e]\nH = 5\nW = [s3e] H * 2 + 1\n", "s3e", "W", "11", nullptr},
    {"arithmetic reference plus", "[s3e]\nH = 5\nW = [s3e]H + 3\n", "s3e", "W", "8", nullptr},
    {"arithmetic number plus reference", "[s3e]\nH = 5\nW = 2 + [s3e]H * 3\n", "s3e", "W", "17", nullptr},
    {"arithmetic with extra words", "[s3e]\nH = 5\nW = [s3e] H * 2 + 1 more\n", "s3e", "W", "<missing>",
     "Unexpected text after arithmetic assignment"},
    {"arithmetic on a missing setting", "[s3e]\nW = [s3e]Nope + 1\n", "s3e", "W", "<missing>",
     "Couldn't get value for [s3e]Nope"},
    {"arithmetic at the largest int", "[s3e]\nH = 1073741823\nW = [s3e]H * 2 + 1\n", "s3e", "W", "2147483647", nullptr},
    {"arithmetic at the smallest int", "[s3e]\nH = -1073741824\nW = [s3e]H * 2\n", "s3e", "W", "-2147483648", nullptr},
    // Settings are 32-bit ints: a result beyond one wraps around.
    {"arithmetic beyond an int wraps", "[s3e]\nH = 1073741824\nW = [s3e]H * 2\n", "s3e", "W", "-2147483648", nullptr},
    {"arithmetic on the largest int wraps", "[s3e]\nH = 2147483647\nBig = [s3e] H * 2147483647\n", "s3e", "Big", "1", nullptr},
    {"arithmetic with numbers beyond an int keeps their low 32 bits", "[s3e]\nH = 1\nW = 4294967298 + [s3e]H * 4294967299\n",
     "s3e", "W", "5", nullptr},
    {"a later line overwrites", "[a]\nk = 1\nk = 2\n", "a", "k", "2", nullptr},
    {"assignment without a group", "k = 1\n", "", "k", "<missing>", "no group set"},
    {"OS test on a newer version is active", "[a]\n{OS = IPHONE >= 9.0}\nk = on\n", "a", "k", "on", nullptr},
    {"OS test on an older version is inactive", "[a]\n{OS = IPHONE >= 16.0}\nk = on\n", "a", "k", "<missing>", nullptr},
    {"other OS until an empty condition", "[a]\n{OS = ANDROID}\nk = 1\nj = 1\n{}\nm = 1\n", "a", "m", "1", nullptr},
    {"other OS deactivates", "[a]\n{OS = ANDROID}\nk = 1\n", "a", "k", "<missing>", nullptr},
    {"unknown OS is reported and compared", "[a]\n{OS = BEOS}\nk = 1\n", "a", "k", "<missing>", "Unknown OS BEOS"},
    {"ID range", "[a]\n{ID = IPHONE 1000-2000}\nk = 1\n", "a", "k", "1", nullptr},
    {"ID list with model text", "[a]\n{ID = IPHONE 5, \"iphone14,2\"}\nk = 1\n", "a", "k", "1", nullptr},
    {"ID list without match", "[a]\n{ID = IPHONE 5, 6}\nk = 1\n", "a", "k", "<missing>", nullptr},
    {"class ANY", "[a]\n{CLASS = ANY}\nk = 1\n", "a", "k", "1", nullptr},
    {"unparsable condition", "[a]\n{FOO = 1}\nk = 1\n", "a", "k", "<missing>", "Error parsing line {FOO = 1}"},
    {"setting test on a missing setting", "[a]\n{[a]nothing == 1}\nk = 1\n", "a", "k", "<missing>", nullptr},
    {"setting test == ignores case", "[a]\nmode = Fast\n{[a]mode == FAST}\nk = 1\n", "a", "k", "1", nullptr},
    {"setting test >= on numbers", "[a]\nlevel = 0x10\n{[a]level >= 12}\nk = 1\n", "a", "k", "1", nullptr},
    {"setting test single = is inactive", "[a]\nmode = x\n{[a]mode = x}\nk = 1\n", "a", "k", "<missing>", nullptr},
};

TEST_F(ConfigTest, IcfFiles)
{
    for (const IcfCase& c : kIcfCases) {
        s3eConfigTerminate();
        s3eConfigInit();
        // Rows that expect no report follow rows that cause one, so each row gets its own
        // recorder.
        kerneltest::AssertRecorder asserts;
        Read(c.m_Text);
        EXPECT_EQ(c.m_Expected, Get(c.m_Group, c.m_Key)) << c.m_Name;
        if (c.m_Assertion)
            EXPECT_TRUE(kerneltest::AssertRecorder::Contains(c.m_Assertion)) << c.m_Name << ": "
                << (kerneltest::AssertRecorder::Reports().empty() ? "no report" : kerneltest::AssertRecorder::Reports()[0].m_Report);
        else
            EXPECT_EQ(0u, kerneltest::AssertRecorder::Reports().size()) << c.m_Name << ": "
                << (kerneltest::AssertRecorder::Reports().empty() ? "" : kerneltest::AssertRecorder::Reports()[0].m_Report);
    }
}

TEST_F(ConfigTest, ParseReportsNameTheFileAndLine)
{
    kerneltest::AssertRecorder asserts;
    Read("[a]\nk = 1\nW = [a]nope + 1\n");
    // Lines are counted from 0: [a] is 0, k is 1 and the failing W is 2, although it is the third
    // line of the text.
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("In icf file: test.icf\nLine: 2"));
}

TEST_F(ConfigTest, LongLinesAreSplitAt1023Characters)
{
    kerneltest::AssertRecorder asserts;
    // 2000 characters: the first 1023 hold a value too long to store, the
    // rest is read as a line of its own.
    const std::string line = "k=" + std::string(1021, 'v') + "t=ok #" + std::string(971, 'c');
    // "k=" and 1021 letters fill the first 1023 characters, so the split falls just before "t".
    // The remaining 977 start with "t=ok #", where the hash turns the filler into a comment and
    // leaves a short, valid setting.
    ASSERT_EQ(2000u, line.size());
    Read("[a]\n" + line + "\n");
    EXPECT_EQ("<missing>", Get("a", "k"));
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("Warning: parse error reading config file"));
    EXPECT_EQ("ok", Get("a", "t"));
}

TEST_F(ConfigTest, KeysAreLimitedTo127Characters)
{
    kerneltest::AssertRecorder asserts;
    const std::string longest(127, 'k'), tooLong(128, 'k');
    Read("[a]\n" + longest + " = 1\n" + tooLong + " = 2\n");
    // The key of 128 characters costs only its own line; the setting read before it stays.
    EXPECT_EQ("1", Get("a", longest.c_str()));
    EXPECT_EQ("<missing>", Get("a", tooLong.c_str()));
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("Warning: parse error reading config file"));
}

// m_Value is what the caller's variable holds after the call, for failures as well.
struct NumberCase {
    const char* m_Text;
    s3eResult m_Result;
    int32 m_Value;
};

TEST_F(ConfigTest, NumbersAndTruthValues)
{
    // Numbers follow the C prefixes, so 0x10 is 16 and 010 is octal 8. Leading space and trailing
    // text are skipped, which makes " -5 apples" -5. Text without a number and empty text fail.
    const NumberCase cases[] = {
        {"online", S3E_RESULT_SUCCESS, 1}, {"TRUE", S3E_RESULT_SUCCESS, 1}, {"off", S3E_RESULT_SUCCESS, 0},
        {"false", S3E_RESULT_SUCCESS, 0},  {"0x10", S3E_RESULT_SUCCESS, 16}, {"010", S3E_RESULT_SUCCESS, 8},
        {" -5 apples", S3E_RESULT_SUCCESS, -5}, {"abc", S3E_RESULT_ERROR, 77}, {"", S3E_RESULT_ERROR, 77},
    };
    for (const NumberCase& c : cases) {
        s3eConfigSetString("n", "v", c.m_Text, S3E_TRUE);
        // A failed read must leave the variable alone, so it starts at 77, a value that no
        // successful row produces.
        int32 value = 77;
        EXPECT_EQ(c.m_Result, s3eConfigGetInt("n", "v", &value)) << c.m_Text;
        EXPECT_EQ(c.m_Value, value) << c.m_Text;
    }
    // 256 is 0x100 and its low byte is 0, so the answer is false although the number is not zero
    // and the default is 1.
    s3eConfigSetString("s3e", "Big", "256", S3E_TRUE);
    EXPECT_EQ(0, s3eConfigGetBool("Big", 1)) << "only the low byte counts";
    EXPECT_EQ(5, s3eConfigGet("Missing", 5));
}

TEST_F(ConfigTest, SetStringKeepsTheFirstValueUnlessOverwriting)
{
    s3eConfigSetString("g", "k", "first", S3E_FALSE);
    // Without the overwrite flag an existing setting wins and the new value is dropped.
    s3eConfigSetString("g", "k", "second", S3E_FALSE);
    EXPECT_EQ("first", Get("g", "k"));
    s3eConfigSetString("g", "k", "third", S3E_TRUE);
    // Reading with capitals shows that group and key ignore case here as well.
    EXPECT_EQ("third", Get("G", "K"));
}

TEST_F(ConfigTest, AlternativeNamesReportDeprecatedOnes)
{
    kerneltest::AssertRecorder asserts;
    s3eConfigSetString("old", "key", "v", S3E_TRUE);
    char value[S3E_CONFIG_STRING_MAX];
    // The setting exists only under the second group, so the call still succeeds but reports the
    // old name. If neither group has it, as in the last check, the call fails.
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eConfigGetString2("new", "old", "key", value));
    EXPECT_STREQ("v", value);
    EXPECT_TRUE(kerneltest::AssertRecorder::Contains("ICF setting 'old:key' is depricated"));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eConfigGetString2("new", "other", "key", value));
}

TEST_F(ConfigTest, GettersFailQuietlyBeforeTheModuleStarts)
{
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, false);
    char value[S3E_CONFIG_STRING_MAX];
    EXPECT_EQ(S3E_RESULT_ERROR, s3eConfigGetString("a", "b", value));
    // The flag is set again so that the second read reaches the running module, where it fails
    // because the setting does not exist. Neither failure leaves an error code behind.
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, true);
    EXPECT_EQ(S3E_RESULT_ERROR, s3eConfigGetString("a", "b", value));
    EXPECT_EQ(0, s3eConfigGetError()) << "error recording is off";
}

struct CommandLineCase {
    const char* m_Line;
    const char* m_Group;
    const char* m_Key;
    const char* m_Expected;
};

TEST_F(ConfigTest, CommandLineSettings)
{
    // Quotes around a whole argument keep its spaces, as in "two words"; quotes that start after
    // the equals sign do not, so that value ends at "quoted". A name with a group prefix goes to
    // that group, other options go to "commandline". Plain words are stored as argv[n], counted
    // from 1, and "--x" does not become one of them.
    const CommandLineCase cases[] = {
        {"\"--s3e:RomPath=/data/rom\" ", "s3e", "RomPath", "/data/rom"},
        {"\"--s3e:Title=two words\" ", "s3e", "Title", "two words"},
        {"--level=3", "commandline", "level", "3"},
        {"--name=\"quoted value\"", "commandline", "name", "quoted"},
        {"-db:1", "commandline", "db", "1"},
        {"\"-key: spaced\" ", "commandline", "key", "spaced"},
        {"first \"second one\"", "commandline", "argv[2]", "second one"},
        {"first", "commandline", "argv[1]", "first"},
        {"--x", "commandline", "argv[1]", "<missing>"},
    };
    for (const CommandLineCase& c : cases) {
        s3eConfigTerminate();
        s3eConfigInit();
        ParseCommandLineData(c.m_Line, S3E_TRUE);
        EXPECT_EQ(c.m_Expected, Get(c.m_Group, c.m_Key)) << c.m_Line;
    }
}

TEST_F(ConfigTest, TheCommandLineTraceShowsNoSecret)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kernel_config_trace_" + std::to_string(getpid()) + ".txt");
    std::filesystem::remove(path);
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eDebugTraceOpenFile(path.string().c_str()));
    // Tracing is on only around the parse. The file is closed before it is read, so that buffered
    // text is in it.
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
    ParseCommandLineData("\"--password=hunter2\" \"--s3e:AuthToken=abc123\" --level=3", S3E_TRUE);
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 0);
    s3eDebugTraceClose();
    std::ifstream in(path, std::ios::binary);
    const std::string trace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);

    // A secret's value is traced as three stars, whatever its length.
    EXPECT_NE(std::string::npos, trace.find("setting [commandline]  password=***\n"));
    EXPECT_NE(std::string::npos, trace.find("setting [s3e]  AuthToken=***\n"));
    // An ordinary setting must still be traced with its value, which shows that hiding depends on
    // the name and is not applied to all settings.
    EXPECT_NE(std::string::npos, trace.find("setting [commandline]  level=3\n"));
    EXPECT_EQ(std::string::npos, trace.find("hunter2"));
    EXPECT_EQ(std::string::npos, trace.find("abc123"));
    // The settings themselves keep their values.
    EXPECT_EQ("hunter2", Get("commandline", "password"));
    EXPECT_EQ("abc123", Get("s3e", "AuthToken"));
}

TEST_F(ConfigTest, TheCommandLineOverridesFiles)
{
    Read("[s3e]\nLevel = 1\nKeep = yes\n");
    // The file is read first and the command line parsed after it. Level goes from 1 to 7, while
    // Keep, which the command line does not mention, stays as the file set it.
    ParseCommandLineData("\"--s3e:Level=7\" ", S3E_TRUE);
    EXPECT_EQ("7", Get("s3e", "Level"));
    EXPECT_EQ("yes", Get("s3e", "Keep"));
}

}
