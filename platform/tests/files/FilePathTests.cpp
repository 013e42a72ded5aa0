// Path text helpers.
#include <gtest/gtest.h>

#include <string.h>

#include "IwPath.h"

namespace
{

// One table row. IwPathNorm takes a writable buffer, so the literal in `in` is copied into an
// array before the call.
struct NormCase
{
    const char* in;
    bool keepCase;
    const char* out;
};

TEST(IwPathNorm, Table)
{
    const NormCase cases[] = {
        {"/a/b/", true, "a/b"},
        {"rom://./x//y/../z", true, "rom://x/z"},
        {"RAM://Data\\X", false, "ram://data/x"},
        {"RAM://Data\\X", true, "RAM://Data/X"},
        {"/", true, "/"},
        {"", true, ""},
        {"rom://", true, "rom://"},
        {"./", true, "."},
        {"a/../..", true, ".."},
        {"..", true, ".."},
        {"../../a", true, "../../a"},
        {"a/b/./../c/", true, "a/c"},
        {"a/b/../c", true, "a/c"},
        {"a/..", true, "."},
        {"a/.", true, "a"},
        {"a/./b", true, "a/b"},
        {"c:/../x", true, "c:/../x"},
        {"ram://a/../..", true, "ram://.."},
        {"name \t\r\n", true, "name"},
    };
    for (const NormCase& c : cases)
    {
        char buffer[IW_PATH_MAX];
        // strcpy checks no bounds, so each input must be shorter than IW_PATH_MAX, terminator
        // included.
        strcpy(buffer, c.in);
        EXPECT_STREQ(IwPathNorm(buffer, c.keepCase), c.out) << "input '" << c.in << "'";
    }
}

TEST(IwPathGetDirname, Table)
{
    // The cut falls at the last separator, slash or backslash, and a doubled separator goes as a
    // whole: "a//b" gives "a". At the start of the text one slash survives from "//x" but none
    // from "/x".
    const char* cases[][2] = {
        {"a/b/c", "a/b"}, {"a//b", "a"}, {"ab/c", "ab"}, {"//x", "/"},
        {"/x", ""},       {"rom://x", "rom:"}, {"name", ""}, {"a\\b", "a"},
    };
    for (auto& c : cases)
    {
        char out[IW_PATH_MAX];
        EXPECT_STREQ(IwPathGetDirname(c[0], out), c[1]) << c[0];
    }
    // Input and output may be the same buffer.
    char same[IW_PATH_MAX] = "a/b/c";
    EXPECT_STREQ(IwPathGetDirname(same, same), "a/b");
}

TEST(IwPathGetExtensionAndFilename, Table)
{
    // The last dot in the whole text decides, even one inside a folder name, which is why
    // "dir.d/file" yields "d/file".
    const char* extensions[][2] = {{"name.", ""}, {"a.b.c", "c"}, {"a", ""}, {"", ""}, {"dir.d/file", "d/file"}};
    for (auto& c : extensions)
    {
        char out[IW_PATH_MAX];
        EXPECT_STREQ(IwPathGetExtension(c[0], out), c[1]) << c[0];
    }

    // Without `keep` the leaf ends at its first dot, not its last: "archive.tar.gz" becomes
    // "archive" and ".hidden" becomes empty.
    struct
    {
        const char* in;
        bool keep;
        const char* out;
    } leaves[] = {{"dir/file.txt", true, "file.txt"}, {"dir/file.txt", false, "file"},
                  {"dir/", true, ""},                 {"archive.tar.gz", false, "archive"},
                  {"d\\.hidden", false, ""},          {"plain", true, "plain"}};
    for (auto& c : leaves)
    {
        char out[IW_PATH_MAX];
        EXPECT_STREQ(IwPathGetFilename(c.in, out, c.keep), c.out) << c.in;
    }
}

TEST(IwPathDrive, GetHasStrip)
{
    char drive[IW_PATH_MAX];
    EXPECT_STREQ(IwPathGetDrive("rom://a/b", drive), "rom://");
    EXPECT_STREQ(IwPathGetDrive("a/b", drive), "");
    EXPECT_EQ(IwPathHasDrive("cache://x"), 1);
    // A single letter with a colon does not count as a drive here; the "://" form does.
    EXPECT_EQ(IwPathHasDrive("a:/x"), 0);
    char path[IW_PATH_MAX] = "ram://saves/one";
    EXPECT_STREQ(IwPathStripDrive(path), "saves/one");
}

TEST(IwPathJoin, Table)
{
    // Exactly one slash ends up between two non-empty parts, whichever side already brings one. If
    // either part is empty, no slash is added.
    struct
    {
        const char* path;
        const char* addition;
        const char* out;
    } cases[] = {{"/app", "data", "/app/data"}, {"/app/", "/data", "/app/data"}, {"", "x", "x"},
                 {"/app", "", "/app"},          {"/app/", "data", "/app/data"},  {"/app", "/data", "/app/data"}};
    for (auto& c : cases)
    {
        char buffer[IW_PATH_MAX];
        strcpy(buffer, c.path);
        EXPECT_STREQ(IwPathJoin(buffer, c.addition, sizeof(buffer)), c.out) << c.path << " + " << c.addition;
    }
}

TEST(IwPathJoin, NeverWritesPastTheBuffer)
{
    // A full buffer is left as it is.
    char full[8] = "abcdefg";
    // Seven characters and the terminator fill all eight bytes, so not even the separator fits.
    EXPECT_STREQ(IwPathJoin(full, "x", sizeof(full)), "abcdefg");

    // An addition that does not fit is cut, and the guard bytes stay.
    struct
    {
        char text[8];
        // Char arrays have no padding between them, so the first byte written past `text` would
        // land here and change "zzz".
        char guard[4];
    } box = {"ab", "zzz"};
    // "ab" plus the slash leaves room for four more characters before the terminator, so
    // "cdefghijk" is cut after "cdef".
    IwPathJoin(box.text, "cdefghijk", sizeof(box.text));
    EXPECT_STREQ(box.text, "ab/cdef");
    EXPECT_STREQ(box.guard, "zzz");
}

} // namespace
