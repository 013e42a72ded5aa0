// The installation identifier: made once in its form, kept in
// "ram://device_id" for the owner only, found again by a later run, and
// answered by device property 25; and the review prompt this desktop lacks.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "../kernel_support/KernelTestSupport.h"
#include "s3eDevice.h"
#include "s3eFile.h"
#include "s3eHWUDID.h"
#include "s3eHWUDID_internal.h"
#include "s3eInAppReview.h"

namespace {

class InstallationIdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this array, so it must be writable and not a string
        // literal. Each test gets a directory of its own.
        char pattern[] = "/tmp/s3e-hwudid-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "ram");
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);
        // Drops the identifier held in memory, so that the next read goes to the new drive and not
        // to a value from an earlier test.
        s3eHWUDIDForget_internal();
    }
    void TearDown() override
    {
        s3eHWUDIDForget_internal();
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        // The overload with an error code does not throw, so a failed removal cannot disturb the
        // test's result.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string Stored() const
    {
        std::ifstream in(root / "ram" / "device_id", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Read(int32 size)
    {
        // The marker text survives when nothing is copied, which tells a refusal from an empty
        // identifier. The size passed in must not exceed 512.
        char buffer[512] = "untouched";
        GetHWUDID(buffer, size);
        return buffer;
    }
    std::filesystem::path root;
};

TEST_F(InstallationIdTest, MadeOnceKeptForTheOwnerAndFoundAgainByTheNextRun)
{
    EXPECT_EQ(hwudidAvailable(), S3E_TRUE);
    const std::string first = Read(512);
    // The form is 32 lower-case hex digits followed by one to ten decimal digits, so 33 to 42
    // characters.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}[0-9]{1,10}"))) << first.size();
    EXPECT_EQ(Stored(), first);
    struct stat info;
    ASSERT_EQ(stat((root / "ram" / "device_id").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(root / "ram" / "device_id.tmp"));

    // Forgetting stands in for a new run: the value can now come only from the file.
    s3eHWUDIDForget_internal();
    EXPECT_EQ(Read(512), first);
    EXPECT_STREQ(s3eDeviceGetString(S3E_DEVICE_UNIQUE_ID), first.c_str());

    // Another installation makes another identifier.
    std::filesystem::remove(root / "ram" / "device_id");
    s3eHWUDIDForget_internal();
    EXPECT_NE(Read(512), first);
}

TEST_F(InstallationIdTest, ABrokenFileIsReplacedByAFreshIdentifier)
{
    // Empty, too short, upper case and not hex. The third has a fitting length of 35 and fails
    // only because of its capital letters.
    for (const char* broken : {"", "0123", "ABCDEF0123456789abcdef0123456789123", "zz"}) {
        std::ofstream(root / "ram" / "device_id", std::ios::binary | std::ios::trunc) << broken;
        s3eHWUDIDForget_internal();
        const std::string made = Read(512);
        EXPECT_TRUE(std::regex_match(made, std::regex("[0-9a-f]{32}[0-9]{1,10}"))) << broken;
        EXPECT_EQ(Stored(), made) << broken;
    }
}

TEST_F(InstallationIdTest, CopiedOnlyWhenShorterThanTheBuffer)
{
    const std::string id = Read(512);
    const int32 length = (int32)id.size();
    // A size equal to the length leaves no room for the terminator: an identifier of 40 characters
    // needs a buffer of 41.
    EXPECT_EQ(Read(length), "untouched");
    EXPECT_EQ(Read(length + 1), id);
    EXPECT_EQ(Read(0), "untouched");
    int32 size = 512;
    // A null buffer is accepted, and the size variable keeps its value.
    GetHWUDID(nullptr, size);
    EXPECT_EQ(size, 512);
}

TEST(ReviewPrompt, ADesktopWithoutAPromptAnswersZeroAndNeverCallsBack)
{
    s3eInAppReviewInit();
    // Registering succeeds although the dialog calls below answer false, so the result of
    // registering does not tell whether a prompt exists.
    EXPECT_EQ(s3eInAppReviewRequestResultCallbackRegister([](void*, void*) -> int32 { return 0; }, nullptr),
              S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eInAppReviewShowRateUsDialog(), S3E_FALSE);
    EXPECT_EQ(s3eInAppReviewShowRateUsDialog(), S3E_FALSE);
}

}
