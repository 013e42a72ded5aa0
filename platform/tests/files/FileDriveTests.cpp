// Drives: host paths, the drive-less search order, the copy into "ram://"
// before a write, opening rules, and paths that try to leave their drive.
#include "FileTestFixture.h"

#include <unistd.h>

#include <vector>

#include "s3eConfig.h"

namespace
{

// Folds the result and the text left in the buffer into one string, so that a table can hold both
// outcomes. A refused path leaves "<invalid path>" there; a drive without a folder leaves the
// buffer empty, which gives a bare "<failed>".
std::string systemPath(const char* path, int32 drive)
{
    char out[1024] = "";
    if (s3eFileGetSystemPathManual(out, path, drive, sizeof(out), S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return std::string("<failed>") + out;
    return out;
}

} // namespace

TEST_F(FileTest, DrivePathsTranslateToHostPaths)
{
    mountTmpAndCache();
    // The number is the drive's own and has to match the name in the path. Empty parts and "."
    // drop out, so "saves//one/./x" becomes "saves/one/x". A ".." that climbs above the drive and
    // a colon inside the path make it invalid.
    struct
    {
        const char* path;
        int32 drive;
        std::string expected;
    } cases[] = {
        {"rom://a/b.txt", 0, host("rom") + "/a/b.txt"},
        {"ram://", 1, host("ram")},
        {"ram://saves//one/./x", 1, host("ram") + "/saves/one/x"},
        // Paths fold to lower case unless "FileUseCase" says otherwise.
        {"rom://Cards/Civil.YAML", 0, host("rom") + "/cards/civil.yaml"},
        {"tmp://dl/x", 4, host("tmp") + "/dl/x"},
        {"cache://x", 5, host("cache") + "/x"},
        {"ram://../x", 1, "<failed> <invalid path>"},
        {"ram://..", 1, "<failed> <invalid path>"},
        {"ram://a/../..", 1, "<failed> <invalid path>"},
        {"ram://c:/x", 1, "<failed> <invalid path>"},
        {"rom://x", 2, "<failed>"},  // "rst://" has no folder
    };
    for (auto& c : cases)
        EXPECT_EQ(systemPath(c.path, c.drive), c.expected) << c.path;

    // The root folder applies to "rom://" and "ram://" only.
    ASSERT_EQ(s3eFileSetRoot("data"), S3E_RESULT_SUCCESS);
    EXPECT_EQ(systemPath("rom://a/b.txt", 0), host("rom") + "/data/a/b.txt");
    EXPECT_EQ(systemPath("tmp://a", 4), host("tmp") + "/a");
}

TEST_F(FileTest, TheInstalledAndUserFoldersAreTheDrivesOfRomAndRam)
{
    char buffer[1024] = "";
    // These two calls answer 0 for success and 1 for a failure.
    EXPECT_EQ(0, s3eFileGetInstalledLocation(buffer, sizeof buffer));
    EXPECT_EQ(host("rom"), buffer);
    EXPECT_EQ(0, s3eFileGetApplicationDataLocation(buffer, sizeof buffer));
    EXPECT_EQ(host("ram"), buffer);
    // The folder's length and one byte for the closing zero. One byte less must fail as a whole
    // instead of giving a shortened path.
    const int32 exact = (int32)host("ram").size() + 1;
    EXPECT_EQ(0, s3eFileGetApplicationDataLocation(buffer, exact)) << "the folder and its zero fit";
    EXPECT_EQ(1, s3eFileGetApplicationDataLocation(buffer, exact - 1));
    EXPECT_STREQ("", buffer) << "nothing half copied";
    EXPECT_EQ(1, s3eFileGetInstalledLocation(buffer, 0));
}

// Together the cases fix the search order: cache, tmp, ram, rom. Files that were downloaded or
// saved so take the place of the installed ones.
TEST_F(FileTest, DrivelessPathsReadFromTheFirstDriveThatHoldsIt)
{
    mountTmpAndCache();
    struct
    {
        std::vector<const char*> holders;
        const char* expected;
    } cases[] = {
        {{"rom"}, "rom"},
        {{"rom", "ram"}, "ram"},
        {{"rom", "ram", "tmp"}, "tmp"},
        {{"rom", "ram", "tmp", "cache"}, "cache"},
        {{"ram", "cache"}, "cache"},
        {{}, "<open failed>"},
    };
    int n = 0;
    for (auto& c : cases)
    {
        // Each case gets a name of its own, or files left by earlier cases would be found too.
        // What a file contains is the name of its drive, so reading it tells where it was found.
        std::string name = "f" + std::to_string(n++) + ".txt";
        for (const char* drive : c.holders)
            writeHost(std::string(drive) + "/" + name, drive);
        EXPECT_EQ(readAll(name.c_str()), c.expected) << name;
    }
    // A drive-less write always lands on "ram://".
    ASSERT_TRUE(writeAll("new.txt", "written"));
    EXPECT_EQ(readHost("ram/new.txt"), "written");
    EXPECT_FALSE(hostExists("cache/new.txt"));
}

TEST_F(FileTest, WritingAFileOnlyOnRomCopiesItAndLeavesRomUnchanged)
{
    writeHost("rom/levels/one.dat", "0123456789");

    s3eFile* f = s3eFileOpen("levels/one.dat", "r+b");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s3eFileWrite("AB", 1, 2, f), 2u);
    // Filled with zeros, so that the four bytes read form a closed string.
    char rest[8] = {};
    EXPECT_EQ(s3eFileSeek(f, 0, S3E_FILESEEK_SET), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileRead(rest, 1, 4, f), 4u);
    EXPECT_STREQ(rest, "AB23");
    EXPECT_EQ(s3eFileClose(f), S3E_RESULT_SUCCESS);

    EXPECT_EQ(readHost("ram/levels/one.dat"), "AB23456789");
    EXPECT_EQ(readHost("rom/levels/one.dat"), "0123456789");
    // The copy is built under this temporary name. It must be gone afterwards, and the file
    // appears under its own name only when complete.
    EXPECT_FALSE(hostExists("ram/levels/one.dat.s3ecopy"));
    // Reading now finds the copy.
    EXPECT_EQ(readAll("levels/one.dat"), "AB23456789");
    // With a drive no copy is made: "rom://" cannot be written.
    EXPECT_EQ(s3eFileOpen("rom://levels/one.dat", "r+b"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_ACCESS);
}

TEST_F(FileTest, AFailedCopyLeavesNoFileInRam)
{
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    writeHost("rom/save.dat", std::string(5000, 'x'));
    // No write mode may go on with a new "ram://" file that would hide the
    // original (an append would leave only the appended bytes).
    for (const char* mode : {"r+b", "ab", "a+b", "wb", "w+b"})
    {
        // Every write of the copy fails: its temporary name leads to a full device.
        std::filesystem::create_symlink("/dev/full", m_Root / "ram/save.dat.s3ecopy");
        s3eFile* f = s3eFileOpen("save.dat", mode);
        EXPECT_EQ(f, nullptr) << mode;
        // Should an open succeed against expectation, the handle is closed here so that it can't
        // block the following modes. The byte written would show up in the checks below.
        if (f)
        {
            s3eFileWrite("y", 1, 1, f);
            s3eFileClose(f);
        }
        EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_DATA) << mode;
        EXPECT_FALSE(hostExists("ram/save.dat")) << mode;
        // Asks about the link itself, as a plain check for existence would follow it to the
        // device. It also has to be gone for the next mode, which creates it again.
        EXPECT_FALSE(std::filesystem::is_symlink(m_Root / "ram/save.dat.s3ecopy")) << mode;
        EXPECT_EQ(s3eFileGetFileSize("save.dat"), 5000) << mode;
    }
    EXPECT_EQ(readHost("rom/save.dat"), std::string(5000, 'x'));
}

// Paths from data files, layouts and the network never leave their drive.
TEST_F(FileTest, PathsThatLeaveTheirDriveAreRefused)
{
    writeHost("secret.txt", "secret");
    writeHost("ram/a/keep.txt", "keep");
    const std::string secret = host("secret.txt");
    const std::string rawSecret = "raw://" + secret;
    const std::string upperRawSecret = "RAW://" + secret;
    // Paths that would leave the drive: a ".." left after normalisation,
    // and the host drive.
    const char* escaping[] = {
        "ram://..",
        "ram://../secret.txt",
        "ram://a/../..",
        "ram://a/../../secret.txt",
        "ram://.. ",  // trailing white space is trimmed later
        "ram://..\\secret.txt",
        "../secret.txt",
        rawSecret.c_str(),
        upperRawSecret.c_str(),
    };
    // Each call that takes a path is tried, because a check in the open alone would leave
    // deleting, renaming, truncating and listing uncovered.
    for (const char* path : escaping)
    {
        EXPECT_EQ(s3eFileOpen(path, "rb"), nullptr) << path;
        // Had this open been allowed, it would have emptied the file; the comparison with "secret"
        // further down would show it.
        EXPECT_EQ(s3eFileOpen(path, "wb"), nullptr) << path;
        EXPECT_EQ(s3eFileCheckExists(path), 0) << path;
        EXPECT_NE(s3eFileDelete(path), S3E_RESULT_SUCCESS) << path;
        EXPECT_NE(s3eFileMakeDirectory(path), S3E_RESULT_SUCCESS) << path;
        EXPECT_NE(s3eFileTruncate(path, 0), S3E_RESULT_SUCCESS) << path;
        // The source is a valid file, so a refusal can only be due to the target. The file must
        // still be there at the end.
        EXPECT_NE(s3eFileRename("ram://a/keep.txt", path), S3E_RESULT_SUCCESS) << path;
        EXPECT_EQ(s3eFileGetFileSize(path), -1) << path;
        s3eFileList* list = s3eFileListDirectory(path);
        EXPECT_EQ(list, nullptr) << path;
        if (list)
            s3eFileListClose(list);
    }
    // Paths that normalisation keeps inside the drive: a backslash is a
    // slash, a folded ".." and leading slashes name the drive's own files,
    // and a host's absolute path is looked for inside the drives.
    struct Inside
    {
        const char* path;
        const char* text;  // what reading it gives; null when nothing is there
    } const inside[] = {
        {"a\\keep.txt", "keep"},
        {"ram://a\\keep.txt", "keep"},
        {"a/../a/keep.txt", "keep"},
        {"/a/keep.txt", "keep"},
        {"/etc/passwd", nullptr},
        {"ram:///etc/passwd", nullptr},
        {secret.c_str(), nullptr},
    };
    // Either outcome is fine as long as it stays inside the drive. "/etc/passwd" is looked for as
    // "etc/passwd" within the drives and is not found there.
    for (const Inside& c : inside)
    {
        s3eFile* f = s3eFileOpen(c.path, "rb");
        EXPECT_EQ(f != nullptr, c.text != nullptr) << c.path;
        if (!f)
            continue;
        char text[8] = {};
        s3eFileRead(text, 1, 4, f);
        EXPECT_STREQ(text, c.text) << c.path;
        s3eFileClose(f);
    }
    EXPECT_EQ(readHost("secret.txt"), "secret");
    EXPECT_EQ(readHost("ram/a/keep.txt"), "keep");

    // The configuration loader's own route still reads host paths.
    s3eFile* f = s3eFileOpen_internal(rawSecret.c_str(), "rb", S3E_TRUE);
    ASSERT_NE(f, nullptr);
    char text[8] = {};
    EXPECT_EQ(s3eFileRead(text, 1, 6, f), 6u);
    EXPECT_STREQ(text, "secret");
    s3eFileClose(f);
    EXPECT_EQ(s3eFileGetFileSize(secret.c_str(), S3E_TRUE), 6);
}

// Fills the handle table, frees one place in the middle and takes it again, then passes values
// that name no open file.
TEST_F(FileTest, HandleLimitAndInvalidHandles)
{
    writeHost("ram/one.txt", "1");
    std::vector<s3eFile*> open;
    for (int i = 0; i < S3E_FILE_MAX_HANDLES; ++i)
    {
        s3eFile* f = s3eFileOpen("ram://one.txt", "rb");
        ASSERT_NE(f, nullptr) << i;
        open.push_back(f);
    }
    EXPECT_EQ(s3eFileOpen("ram://one.txt", "rb"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_TOO_MANY);
    // A place in the middle is freed, so the next open has to search the table for a gap and can't
    // just count on from the last handle.
    ASSERT_EQ(s3eFileClose(open[17]), S3E_RESULT_SUCCESS);
    open[17] = s3eFileOpen("ram://one.txt", "rb");
    EXPECT_NE(open[17], nullptr);
    for (s3eFile* f : open)
        s3eFileClose(f);

    // None of these may be used as an address. The module has to judge the value itself before it
    // touches anything behind it.
    for (uintptr_t bad : {(uintptr_t)0, (uintptr_t)999, (uintptr_t)1128, (uintptr_t)5000})
    {
        s3eFile* f = reinterpret_cast<s3eFile*>(bad);
        char c;
        EXPECT_EQ(s3eFileRead(&c, 1, 1, f), 0u);
        EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_PARAM);
        EXPECT_EQ(s3eFileClose(f), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eFileTell(f), -1);
        EXPECT_EQ(s3eFileGetChar(f), -1);
        // An invalid handle reads as being at its end, so a loop that runs until the end of file
        // stops.
        EXPECT_EQ(s3eFileEOF(f), 1);
    }
    // A closed handle is invalid too.
    s3eFile* f = s3eFileOpen("ram://one.txt", "rb");
    // Closing twice is an error and not a crash: the value no longer names an open file.
    s3eFileClose(f);
    EXPECT_EQ(s3eFileClose(f), S3E_RESULT_ERROR);
}

TEST_F(FileTest, OpenConflictsAndModes)
{
    writeHost("ram/doc.txt", "a\r\nb");
    // Any number of readers may share a file, but a writer needs it alone. The names are compared
    // after folding to lower case, so "DOC.txt" and "Doc.TXT" are the same file as "doc.txt".
    s3eFile* r1 = s3eFileOpen("ram://doc.txt", "rb");
    s3eFile* r2 = s3eFileOpen("ram://DOC.txt", "rb");
    EXPECT_NE(r1, nullptr);
    EXPECT_NE(r2, nullptr);
    EXPECT_EQ(s3eFileOpen("ram://Doc.TXT", "r+b"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_ACCESS);
    s3eFileClose(r1);
    s3eFileClose(r2);
    s3eFile* w = s3eFileOpen("ram://doc.txt", "ab");
    ASSERT_NE(w, nullptr);
    // The rule holds in the other direction too: while a writer is open, no reader gets in.
    EXPECT_EQ(s3eFileOpen("ram://doc.txt", "rb"), nullptr);
    s3eFileClose(w);

    // The file holds "\r\n", so what is read shows the kind of mode: four bytes in binary, three
    // in text. A "+" may stand before or after the "b", a "U" changes nothing here, and a mode
    // must begin with its main letter, so "br" is refused.
    struct
    {
        const char* mode;
        bool opens;
        const char* content;  // what a read of the first bytes gives
    } modes[] = {
        {"rb", true, "a\r\nb"}, {"r", true, "a\nb"},  {"rt", true, "a\nb"}, {"rb+", true, "a\r\nb"},
        {"rU", true, "a\nb"},   {"rbU", true, "a\r\nb"}, {"r+b", true, "a\r\nb"},
        {"x", false, ""},       {"rbx", false, ""},   {"rbbb", false, ""}, {"", false, ""},
        {"rR", false, ""},      {"br", false, ""},
    };
    for (auto& m : modes)
    {
        s3eFile* f = s3eFileOpen("ram://doc.txt", m.mode);
        EXPECT_EQ(f != nullptr, m.opens) << m.mode;
        if (!f)
        {
            EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_INVALID_MODE) << m.mode;
            continue;
        }
        char text[8] = {};
        s3eFileRead(text, 1, 4, f);
        EXPECT_STREQ(text, m.content) << m.mode;
        // Needed for the next mode in the table: a handle left open would make the modes with "+"
        // fail as a conflict.
        s3eFileClose(f);
    }
}

TEST_F(FileTest, OpenRulesForDrivesLengthsAndStartUp)
{
    // Writing needs the folder to exist on a drive path; no folder is made.
    EXPECT_EQ(s3eFileOpen("ram://missing/x.txt", "wb"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_NOT_FOUND);
    EXPECT_FALSE(hostExists("ram/missing"));

    // The limit is 512 bytes with the closing zero. 511 characters pass the length check and fail
    // only because there is no such file; 512 are refused as an invalid path.
    std::string longest(511, 'a');
    std::string tooLong(512, 'a');
    writeHost("ram/x", "");
    EXPECT_EQ(s3eFileCheckExists(tooLong.c_str()), 0);
    EXPECT_EQ(s3eFileOpen(tooLong.c_str(), "rb"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_INVALID_PATH);
    EXPECT_EQ(s3eFileOpen(longest.c_str(), "rb"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_NOT_FOUND);

    // Only the mark is taken away, not the module's state, so setting it again is enough for the
    // last open to work.
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    EXPECT_EQ(s3eFileOpen("ram://x", "rb"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_UNINITIALISED);
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
    EXPECT_NE(s3eFileOpen("ram://x", "rb"), nullptr);
}

TEST_F(FileTest, SettingADrivePrefixAgainMovesTheDrive)
{
    writeHost("ram/where.txt", "first");
    writeHost("other/where.txt", "second");
    EXPECT_EQ(readAll("ram://where.txt"), "first");
    // The drive's name is matched without regard to case, and a second call replaces the folder of
    // the drive instead of adding another one.
    EXPECT_EQ(s3eFileSetDrivePrefix("RAM://", host("other").c_str()), S3E_RESULT_SUCCESS);
    EXPECT_EQ(readAll("ram://where.txt"), "second");
    EXPECT_STREQ(s3eFileGetDrivePrefix(1), host("other").c_str());

    // Neither an unknown drive nor a name with an incomplete ending is accepted.
    EXPECT_NE(s3eFileSetDrivePrefix("data://", host("other").c_str()), S3E_RESULT_SUCCESS);
    EXPECT_NE(s3eFileSetDrivePrefix("ram:/", host("other").c_str()), S3E_RESULT_SUCCESS);
    // A null folder unmounts.
    EXPECT_EQ(s3eFileSetDrivePrefix("ram://", nullptr), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileGetDrivePrefix(1), nullptr);
    EXPECT_EQ(readAll("ram://where.txt"), "<open failed>");
    // Mounted again, the drive answers to its name.
    EXPECT_EQ(s3eFileSetDrivePrefix("ram://", host("ram").c_str()), S3E_RESULT_SUCCESS);
    EXPECT_STREQ(s3eFileGetDriveName(1), "ram://");
    EXPECT_EQ(readAll("ram://where.txt"), "first");
    EXPECT_EQ(readAll("where.txt"), "first");
    ASSERT_TRUE(writeAll("later.txt", "later"));
    EXPECT_EQ(readHost("ram/later.txt"), "later");
    EXPECT_STREQ(s3eFileGetDrivePrefix(3), "");
    EXPECT_STREQ(s3eFileGetDriveName(0), "rom://");
    EXPECT_STREQ(s3eFileGetDriveName(3), "");
    EXPECT_EQ(s3eFileGetDriveName(4), nullptr);
}

TEST_F(FileTest, ExtraDrivesServeOnlyTheirOwnPaths)
{
    std::filesystem::create_directories(m_Root / "extra");
    writeHost("extra/mod.txt", "mod");
    writeHost("plain.txt", "");
    // An extra drive needs its name in the path. It takes no part in the search for paths without
    // a drive, so "mod.txt" alone is not found, and ".." can't lead out of it.
    ASSERT_EQ(s3eFileMountDrive(host("extra").c_str(), "mods://"), S3E_RESULT_SUCCESS);
    EXPECT_EQ(readAll("mods://mod.txt"), "mod");
    EXPECT_EQ(readAll("MODS://mod.txt"), "mod");
    EXPECT_EQ(readAll("mod.txt"), "<open failed>");
    EXPECT_EQ(readAll("mods://../plain.txt"), "<open failed>");

    // A drive has to be a folder; this is a file. The refusal uses up no place, as the four mounts
    // below still fit.
    EXPECT_NE(s3eFileMountDrive(host("plain.txt").c_str(), "file://"), S3E_RESULT_SUCCESS);
    for (int i = 0; i < 4; ++i)
    {
        std::string name = "x" + std::to_string(i) + "://";
        EXPECT_EQ(s3eFileMountDrive(host("extra").c_str(), name.c_str()), S3E_RESULT_SUCCESS) << i;
    }
    EXPECT_NE(s3eFileMountDrive(host("extra").c_str(), "six://"), S3E_RESULT_SUCCESS);
    // Unmounting a drive that isn't there counts as success.
    EXPECT_EQ(s3eFileUnmountDrive("none://"), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileUnmountDrive("mods://"), S3E_RESULT_SUCCESS);
    EXPECT_EQ(readAll("mods://mod.txt"), "<open failed>");
    EXPECT_EQ(s3eFileMountDrive(host("extra").c_str(), "six://"), S3E_RESULT_SUCCESS);
}

// Adds the configuration module, for tests of the settings that s3eFileReadConfig reads. It starts
// after the file module and ends before it.
class FileConfigTest : public FileTest
{
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        s3eConfigInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, true);
    }
    void TearDown() override
    {
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, false);
        s3eConfigTerminate();
        FileTest::TearDown();
    }
};

namespace
{
// Texts of the assertion reports caught while RecordDriveSettingReport is registered.
std::vector<std::string> s_DriveSettingReports;

// Keeps the text and tells the module to continue, so that the test can look at what happens after
// the report. A null text is kept as an empty one, since a std::string can't be made from null.
int32 RecordDriveSettingReport(const char*, const char*, const char*, int32, const char* report, s3eBool)
{
    s_DriveSettingReports.push_back(report ? report : "");
    return IW_ASSERT_CONTINUE;
}
} // namespace

TEST_F(FileConfigTest, ADriveWithoutPrefixStopsTheSettings)
{
    std::filesystem::create_directories(m_Root / "second");
    writeHost("second/Mixed.txt", "second drive");
    // The first drive has a name but no folder, the second has both. So the second shows whether
    // reading the settings stopped at the first.
    s3eConfigSetString("s3e", "FileExtraDrive0ID", "first://", S3E_TRUE);
    s3eConfigSetString("s3e", "FileExtraDrive1ID", "second://", S3E_TRUE);
    s3eConfigSetString("s3e", "FileExtraDrive1Prefix", host("second").c_str(), S3E_TRUE);
    // This would keep upper and lower case apart if it were read. It comes after the drives, so
    // the stop leaves it without effect.
    s3eConfigSetString("s3e", "FileUseCase", "1", S3E_TRUE);
    s_DriveSettingReports.clear();
    // The earlier callback is kept and put back right after the call, so that other assertions, in
    // this test or a later one, are not caught here.
    IwAssertCallback previous = IwAssertRegisterCallback(RecordDriveSettingReport);
    s3eFileReadConfig();
    IwAssertRegisterCallback(previous);

    // Exactly one report: the complete second drive brings none, as the reading ends at the first.
    ASSERT_EQ(s_DriveSettingReports.size(), 1u);
    EXPECT_NE(s_DriveSettingReports[0].find("Extra drive specified without specifying prefix"), std::string::npos);
    // The drives after it are not mounted.
    EXPECT_EQ(readAll("second://Mixed.txt"), "<open failed>");
    // The case rule stays unread: names are folded to lower case.
    ASSERT_TRUE(writeAll("ram://Saved.TXT", "x"));
    EXPECT_TRUE(hostExists("ram/saved.txt"));
    EXPECT_FALSE(hostExists("ram/Saved.TXT"));
}

TEST_F(FileConfigTest, TheCaseRuleFoldsNamesToLowerCase)
{
    s3eConfigSetString("s3e", "FileUseCase", "0", S3E_TRUE);
    s3eFileReadConfig();
    // A write without a drive does not make missing folders either, so this one fails until the
    // folder has been made.
    ASSERT_TRUE(writeAll("Profiles/Player.DAT", "p") == false);  // no such folder yet
    ASSERT_EQ(s3eFileMakeDirectory("Profiles"), S3E_RESULT_SUCCESS);
    ASSERT_TRUE(writeAll("Profiles/Player.DAT", "p"));
    // The folder and the file are both stored in lower case, which is why the differently written
    // path below finds the same file.
    EXPECT_TRUE(hostExists("ram/profiles/player.dat"));
    EXPECT_EQ(readAll("PROFILES/player.dat"), "p");
}
