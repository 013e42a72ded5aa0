// Listings, file management and property queries.
#include "FileTestFixture.h"

#include <vector>

namespace
{

// Drains a list from its current position to the end. The loop stops at the first result that is
// not success, so an error ends it just as running out of names does. The list stays open; closing
// it is left to the caller.
std::vector<std::string> listAll(s3eFileList* list)
{
    std::vector<std::string> names;
    // Has to hold the longest name in these tests, 255 characters and a terminator, because a name
    // that does not fit is cut without an error.
    char name[512];
    while (s3eFileListNext(list, name, sizeof(name)) == S3E_RESULT_SUCCESS)
        names.push_back(name);
    return names;
}

// Opens, drains and closes in one step, so no list handle stays taken between checks.
std::vector<std::string> listPath(const char* path)
{
    s3eFileList* list = s3eFileListDirectory(path);
    // A failed open becomes a one-entry marker, which keeps it apart from a folder that opens but
    // has no names, where the result is an empty vector.
    if (!list)
        return {"<null>"};
    std::vector<std::string> names = listAll(list);
    s3eFileListClose(list);
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST_F(FileTest, ListingsAreSortedWithoutDuplicatesAcrossDrives)
{
    // "a.txt" is put on both drives. A path without a drive must merge the two folders and still
    // give that name once.
    writeHost("rom/dir/a.txt", "rom");
    writeHost("rom/dir/c.txt", "rom");
    std::filesystem::create_directories(m_Root / "rom/dir/sub");
    writeHost("ram/dir/b.txt", "ram");
    writeHost("ram/dir/a.txt", "ram");
    writeHost("ram/only/x", "");

    // The drive-less "dir" expects the union of both folders, while a path with a drive expects
    // that drive's own names. Subfolders such as "sub" are listed beside files.
    struct
    {
        const char* path;
        Names expected;
    } cases[] = {
        {"dir", {"a.txt", "b.txt", "c.txt", "sub"}},
        {"ram://dir", {"a.txt", "b.txt"}},
        {"rom://dir", {"a.txt", "c.txt", "sub"}},
        {"only", {"x"}},  // missing in "rom://" but present in "ram://"
        {"missing", {"<null>"}},
        {"", {"<null>"}},
    };
    for (auto& c : cases)
        EXPECT_EQ(listPath(c.path), c.expected) << c.path;

    // The two extra drives must be mounted before the null path is listed, since their names are
    // part of the expected result.
    mountTmpAndCache();
    // A null path lists the mounted drives themselves, in sorted order. It differs from the empty
    // path, which is refused.
    EXPECT_EQ(listPath(nullptr), (Names{"cache://", "ram://", "rom://", "tmp://"}));

    // Called directly because listPath turns each failure into the same marker. The error code
    // tells a folder that is not there from a path that is not valid.
    EXPECT_EQ(s3eFileListDirectory("missing"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_NOT_FOUND);
    EXPECT_EQ(s3eFileListDirectory(""), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_INVALID_PATH);
}

TEST_F(FileTest, ListNextWithoutRoomPassesTheNameBy)
{
    for (const char* name : {"ram/e/a.txt", "ram/e/b.txt", "ram/e/c.txt"})
        writeHost(name, "");
    s3eFileList* list = s3eFileListDirectory("ram://e");
    ASSERT_NE(list, nullptr);
    char name[16] = "untouched";
    // A call with size zero succeeds and uses up "a.txt", and the negative size uses up "b.txt".
    // The third call therefore gets "c.txt", and the buffer keeps its old text until then.
    EXPECT_EQ(s3eFileListNext(list, name, 0), S3E_RESULT_SUCCESS);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(s3eFileListNext(list, name, -5), S3E_RESULT_SUCCESS);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(s3eFileListNext(list, name, sizeof(name)), S3E_RESULT_SUCCESS);
    EXPECT_STREQ(name, "c.txt");
    EXPECT_EQ(s3eFileListClose(list), S3E_RESULT_SUCCESS);
}

TEST_F(FileTest, ListHandlesAreLimitedAndListingsAreSnapshots)
{
    writeHost("ram/d/longname.txt", "");
    // Takes every list handle there is, so that the next open has to fail on the limit and not on
    // the path.
    s3eFileList* lists[S3E_FILE_MAX_LISTS];
    for (auto& list : lists)
    {
        list = s3eFileListDirectory("ram://d");
        ASSERT_NE(list, nullptr);
    }
    EXPECT_EQ(s3eFileListDirectory("ram://d"), nullptr);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_TOO_MANY);

    // Created after the lists were opened. lists[0] must still hold "longname.txt" alone, which
    // the second read below proves by finding no more names.
    writeHost("ram/d/added.txt", "");
    // Room for three characters and the terminator, so "longname.txt" arrives as "lon". The rest
    // of the name is lost: the next call moves on and does not return the remainder.
    char small[4];
    EXPECT_EQ(s3eFileListNext(lists[0], small, sizeof(small)), S3E_RESULT_SUCCESS);
    EXPECT_STREQ(small, "lon");
    EXPECT_EQ(s3eFileListNext(lists[0], small, sizeof(small)), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_NO_MORE);

    // Gives back all the handles. The listPath call further down needs a free one.
    for (auto& list : lists)
        EXPECT_EQ(s3eFileListClose(list), S3E_RESULT_SUCCESS);
    // A handle that has been closed is refused by both close and next.
    EXPECT_EQ(s3eFileListClose(lists[0]), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileListNext(lists[0], small, sizeof(small)), S3E_RESULT_ERROR);
    // A listing opened now does see the added file, in contrast to the older snapshots.
    EXPECT_EQ(listPath("ram://d"), (Names{"added.txt", "longname.txt"}));

    // Enumeration stops when the callback says so.
    int seen = 0;
    // The callback raises seen to 1 and returns 1 < 1, which is false, so the second of the two
    // names is not visited. Stopping early still counts as success.
    EXPECT_EQ(s3eFileEnumAllInDirectory(
                  "ram://d", [](const char*, void* n) { return ++*static_cast<int*>(n) < 1; }, &seen),
              S3E_RESULT_SUCCESS);
    EXPECT_EQ(seen, 1);
}

TEST_F(FileTest, LongNamesGrowTheListing)
{
    // Lengths of 200, 255 and 100 are created in the order b, a, c. The result must come back as
    // a, b, c with every name whole.
    std::string names[3] = {std::string(200, 'b'), std::string(255, 'a'), std::string(100, 'c')};
    for (auto& n : names)
        writeHost("ram/long/" + n, "");
    EXPECT_EQ(listPath("ram://long"), (Names{names[1], names[0], names[2]}));
}

TEST_F(FileTest, RenameStaysOnOneDriveAndNeverMovesFolders)
{
    writeHost("ram/a.txt", "a");
    writeHost("ram/b.txt", "b");
    writeHost("rom/romonly.txt", "r");
    std::filesystem::create_directories(m_Root / "ram/folder");

    struct
    {
        const char* from;
        const char* to;
        s3eResult result;
        s3eFileError error;
    } cases[] = {
        {"ram://a.txt", "ram://b.txt", S3E_RESULT_ERROR, S3E_FILE_ERR_EXISTS},
        {"ram://a.txt", "ram://folder", S3E_RESULT_ERROR, S3E_FILE_ERR_EXISTS},
        {"ram://folder", "ram://moved", S3E_RESULT_ERROR, S3E_FILE_ERR_NOT_FOUND},
        {"ram://none.txt", "ram://c.txt", S3E_RESULT_ERROR, S3E_FILE_ERR_NOT_FOUND},
        {"romonly.txt", "renamed.txt", S3E_RESULT_ERROR, S3E_FILE_ERR_ACCESS},
        {"ram://a.txt", "ram://nofolder/a.txt", S3E_RESULT_ERROR, S3E_FILE_ERR_NOT_FOUND},
        {"ram://a.txt", "ram://a.txt", S3E_RESULT_SUCCESS, S3E_FILE_ERR_NONE},
        {"ram://a.txt", "folder/c.txt", S3E_RESULT_SUCCESS, S3E_FILE_ERR_NONE},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(s3eFileRename(c.from, c.to), c.result) << c.from << " -> " << c.to;
        // Checked for the successful rows too, which must report no error although earlier rows
        // failed.
        EXPECT_EQ(s3eFileGetError(), c.error) << c.from << " -> " << c.to;
    }
    // The target "folder/c.txt" names no drive, yet the file has to end up on the drive it came
    // from.
    EXPECT_EQ(readHost("ram/folder/c.txt"), "a");
    EXPECT_FALSE(hostExists("ram/a.txt"));
    EXPECT_EQ(readHost("rom/romonly.txt"), "r");
}

TEST_F(FileTest, DeleteMakeDirectoryDeleteDirectoryAndTruncate)
{
    writeHost("ram/gone.txt", "x");
    writeHost("rom/fixed.txt", "fixed");
    writeHost("rom/levels/one.dat", "0123456789");

    EXPECT_EQ(s3eFileDelete("gone.txt"), S3E_RESULT_SUCCESS);
    EXPECT_FALSE(hostExists("ram/gone.txt"));
    // The file existed on one drive only, so a second delete finds nothing and fails.
    EXPECT_EQ(s3eFileDelete("gone.txt"), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileDelete("fixed.txt"), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileDelete("rom://fixed.txt"), S3E_RESULT_ERROR);
    // This is the error of the call just above, which names the read-only drive outright.
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_ACCESS);
    EXPECT_TRUE(hostExists("rom/fixed.txt"));

    EXPECT_EQ(s3eFileMakeDirectory("ram://made"), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileMakeDirectory("ram://made"), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_EXISTS);
    // Neither "x" nor "x/y" exists on any drive, so the call fails, and it must not leave a
    // half-made "x" behind.
    EXPECT_EQ(s3eFileMakeDirectory("ram://x/y/z"), S3E_RESULT_ERROR);
    EXPECT_FALSE(hostExists("ram/x"));
    // A parent that only "rom://" has is made in "ram://" first.
    EXPECT_EQ(s3eFileMakeDirectory("levels/new"), S3E_RESULT_SUCCESS);
    EXPECT_TRUE(std::filesystem::is_directory(m_Root / "ram/levels/new"));

    writeHost("ram/full/f", "");
    // A folder with a file in it is refused, while the empty "made" below can be removed.
    EXPECT_EQ(s3eFileDeleteDirectory("ram://full"), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_NOT_EMPTY);
    EXPECT_EQ(s3eFileDeleteDirectory("ram://made"), S3E_RESULT_SUCCESS);
    EXPECT_FALSE(hostExists("ram/made"));

    // Truncating a file only "rom://" has works on a copy.
    EXPECT_EQ(s3eFileTruncate("levels/one.dat", 4), S3E_RESULT_SUCCESS);
    // The first 4 of the 10 bytes remain in the copy, and the original keeps its full length.
    EXPECT_EQ(readHost("ram/levels/one.dat"), "0123");
    EXPECT_EQ(readHost("rom/levels/one.dat"), "0123456789");
    EXPECT_EQ(s3eFileTruncate("rom://fixed.txt", 1), S3E_RESULT_ERROR);
}

TEST_F(FileTest, FilePropertiesAndQueries)
{
    // The two copies differ in length, 8 bytes against 3, so a size shows which drive answered.
    writeHost("rom/both.txt", "rom copy");
    writeHost("ram/both.txt", "ram");
    writeHost("rom/romonly.txt", "r");
    std::filesystem::create_directories(m_Root / "ram/folder");

    // A value of -1 stands for no answer: the path is missing, or the property is text, as with
    // S3E_FILE_DRIVE. A plain no is 0, as for a folder asked whether it is a file.
    struct
    {
        const char* path;
        s3eFileStats property;
        int64 expected;
    } ints[] = {
        {"both.txt", S3E_FILE_ISFILE, 1},       {"folder", S3E_FILE_ISFILE, 0},
        {"folder", S3E_FILE_ISDIR, 1},          {"both.txt", S3E_FILE_ISDIR, 0},
        {"both.txt", S3E_FILE_SIZE, 3},         {"rom://both.txt", S3E_FILE_SIZE, 8},
        {"missing", S3E_FILE_SIZE, -1},         {"both.txt", S3E_FILE_ISUSER, 0},
        {"ram://both.txt", S3E_FILE_ISWRITABLE, 1}, {"rom://both.txt", S3E_FILE_ISWRITABLE, 0},
        {"missing", S3E_FILE_ISWRITABLE, -1},   {"rom://", S3E_FILE_DISK_FREE, 0},
        {"missing", S3E_FILE_MODIFIED_DATE, -1}, {"both.txt", S3E_FILE_DRIVE, -1},
    };
    for (auto& c : ints)
        EXPECT_EQ(s3eFileGetFileInt(c.path, c.property), c.expected) << c.path << " " << c.property;
    EXPECT_GT(s3eFileGetFileInt("ram://", S3E_FILE_DISK_FREE), 0);
    EXPECT_GT(s3eFileGetFileInt("ram://", S3E_FILE_DISK_SIZE), 0);
    EXPECT_GT(s3eFileGetFileInt("both.txt", S3E_FILE_MODIFIED_DATE), 0);
    // The date is a whole multiple of 1000, with no finer part.
    EXPECT_EQ(s3eFileGetFileInt("both.txt", S3E_FILE_MODIFIED_DATE) % 1000, 0);

    char text[1024];
    EXPECT_STREQ(s3eFileGetFileString("both.txt", S3E_FILE_DRIVE, text, sizeof(text)), "ram://");
    EXPECT_STREQ(s3eFileGetFileString("romonly.txt", S3E_FILE_DRIVE, text, sizeof(text)), "rom://");
    // A drive-less path present on both drives names the "ram://" copy.
    EXPECT_NE(s3eFileGetFileString("both.txt", S3E_FILE_REAL_PATH, text, sizeof(text)), nullptr);
    EXPECT_EQ(std::string(text), host("ram/both.txt"));
    EXPECT_NE(s3eFileGetFileString("folder", S3E_FILE_REAL_PATH, text, sizeof(text)), nullptr);
    EXPECT_EQ(std::string(text), host("ram/folder"));
    EXPECT_EQ(s3eFileGetFileString("missing", S3E_FILE_REAL_PATH, text, sizeof(text)), nullptr);
    // The reverse of asking for the drive as a number: a numeric property has no text form and
    // gives null.
    EXPECT_EQ(s3eFileGetFileString("both.txt", S3E_FILE_SIZE, text, sizeof(text)), nullptr);

    EXPECT_EQ(s3eFileCheckExists("both.txt"), 1);
    // The folder exists, but only files count here.
    EXPECT_EQ(s3eFileCheckExists("folder"), 0);
    EXPECT_EQ(s3eFileGetFileSize("romonly.txt"), 1);
    EXPECT_EQ(s3eFileIsReadOnly("ram://x"), 1);
    EXPECT_EQ(s3eFileIsReadOnly("rom://x"), 0);
    EXPECT_EQ(s3eFileGetInt(S3E_FILE_ROM_EXISTS), 1);
    EXPECT_GT(s3eFileGetInt(S3E_FILE_RAM_TOTAL), 0);
    EXPECT_GT(s3eFileGetInt(S3E_FILE_RAM_FREE), 0);
    EXPECT_EQ(s3eFileGetInt((s3eFileProperty)9), -1);
    EXPECT_GT(s3eFileGetFree(1), 0u);
    EXPECT_EQ(s3eFileGetFree(4), 0u);
    // Refused even though 1 is the value the property already has, so the property can only be
    // read.
    EXPECT_EQ(s3eFileSetInt(S3E_FILE_ROM_EXISTS, 1), S3E_RESULT_ERROR);
}
