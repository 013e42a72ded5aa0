// Reading, writing and positioning through the shared buffer.
#include "FileTestFixture.h"

#include <unistd.h>

namespace
{

// Neighbouring bytes differ and the place of each follows from its index, so a block that is lost,
// doubled or shifted shows up in a comparison.
std::string pattern(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += (char)('a' + i % 26);
    return s;
}

// Asks the host's file system, past the module's buffer, and so tells what has really been written
// out.
size_t hostSize(const std::filesystem::path& p)
{
    return (size_t)std::filesystem::file_size(p);
}

} // namespace

TEST_F(FileTest, TextModeReadsCarriageReturnLineFeedAsLineFeed)
{
    // In text mode "\r\n" becomes "\n", a '\r' before another character stays, and a '\r' at the
    // very end of the file is dropped. Binary mode gives all seven bytes.
    writeHost("ram/lines.txt", std::string("a\r\nb\rc\r", 7));
    EXPECT_EQ(readAll("ram://lines.txt", "r"), "a\nb\rc");
    EXPECT_EQ(readAll("ram://lines.txt", "rb"), std::string("a\r\nb\rc\r", 7));

    s3eFile* f = s3eFileOpen("ram://lines.txt", "r");
    ASSERT_NE(f, nullptr);
    std::string chars;
    for (int c; (c = s3eFileGetChar(f)) != -1;)
        chars += (char)c;
    EXPECT_EQ(chars, "a\nb\rc");
    // -1 alone does not tell the end from a failure; the error code does.
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_EOF);
    s3eFileClose(f);

    // Asking for the size keeps a held-back byte.
    writeHost("ram/cr.txt", "a\rb");
    f = s3eFileOpen("ram://cr.txt", "r");
    EXPECT_EQ(s3eFileGetChar(f), 'a');
    // Whether a '\r' is kept depends on the byte behind it, so 'b' has already been read from the
    // file when the '\r' is handed out.
    EXPECT_EQ(s3eFileGetChar(f), '\r');
    EXPECT_EQ(s3eFileGetSize(f), 3);
    EXPECT_EQ(s3eFileGetChar(f), 'b');
    s3eFileClose(f);
}

TEST_F(FileTest, ShortReadsCountWholeElementsAndSetEndOfFile)
{
    writeHost("ram/ten.bin", "0123456789");
    s3eFile* f = s3eFileOpen("ram://ten.bin", "rb");
    ASSERT_NE(f, nullptr);
    char buffer[16];
    // Ten bytes hold two whole elements of 4. The third can't be filled, which sets the end of
    // file although two bytes were left; the seek then clears it.
    EXPECT_EQ(s3eFileRead(buffer, 4, 3, f), 2u);
    EXPECT_EQ(s3eFileEOF(f), 1);
    EXPECT_EQ(s3eFileSeek(f, 0, S3E_FILESEEK_SET), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileEOF(f), 0);

    // Exactly up to the end: no end of file yet.
    EXPECT_EQ(s3eFileRead(buffer, 1, 10, f), 10u);
    EXPECT_EQ(s3eFileEOF(f), 0);
    // The end is noticed by the first read that finds nothing, not by the one that takes the last
    // byte.
    EXPECT_EQ(s3eFileRead(buffer, 1, 1, f), 0u);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_EOF);
    EXPECT_EQ(s3eFileEOF(f), 1);
    EXPECT_EQ(s3eFileRead(nullptr, 1, 1, f), 0u);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_PARAM);
    EXPECT_EQ(s3eFileRead(buffer, 0, 5, f), 0u);
    s3eFileClose(f);
}

TEST_F(FileTest, SmallWritesStayInTheBufferUntilItOverflows)
{
    const std::string data = pattern(600);
    s3eFile* f = s3eFileOpen("ram://out.bin", "wb");
    ASSERT_NE(f, nullptr);
    // The buffer holds 512 bytes. The first 300 fit and stay there; 300 more would make 600, so
    // the first part is written out and the second takes its place.
    EXPECT_EQ(s3eFileWrite(data.data(), 1, 300, f), 300u);
    EXPECT_EQ(hostSize(m_Root / "ram/out.bin"), 0u);
    EXPECT_EQ(s3eFileWrite(data.data() + 300, 1, 300, f), 300u);
    EXPECT_EQ(hostSize(m_Root / "ram/out.bin"), 300u);
    // The position counts the bytes still in the buffer.
    EXPECT_EQ(s3eFileTell(f), 600);
    EXPECT_EQ(s3eFileFlush(f), S3E_RESULT_SUCCESS);
    EXPECT_EQ(hostSize(m_Root / "ram/out.bin"), 600u);
    s3eFileClose(f);
    EXPECT_EQ(readHost("ram/out.bin"), data);

    struct
    {
        size_t length;
        size_t onDiskBeforeFlush;
    } cases[] = {{512, 0}, {513, 513}, {1, 0}, {2000, 2000}};
    // Up to 512 bytes wait in the buffer, while a longer write goes to the file at once and whole.
    // The size given by the module includes the waiting bytes, so it is right before any flush.
    for (auto& c : cases)
    {
        // Opening with "wb" empties the file, so the cases can share one name.
        f = s3eFileOpen("ram://size.bin", "wb");
        const std::string bytes = pattern(c.length);
        EXPECT_EQ(s3eFileWrite(bytes.data(), 1, (uint32)c.length, f), (uint32)c.length);
        EXPECT_EQ(hostSize(m_Root / "ram/size.bin"), c.onDiskBeforeFlush) << c.length;
        EXPECT_EQ(s3eFileGetSize(f), (int32)c.length) << c.length;
        s3eFileClose(f);
        EXPECT_EQ(readHost("ram/size.bin"), bytes) << c.length;
    }
}

TEST_F(FileTest, TheSharedBufferChangesHandsWithoutLosingData)
{
    const std::string one = pattern(1500);
    const std::string two(1300, 'z');
    writeHost("ram/one.bin", one);
    writeHost("ram/two.bin", two);
    s3eFile* a = s3eFileOpen("ram://one.bin", "rb");
    s3eFile* b = s3eFileOpen("ram://two.bin", "rb");
    std::string readA, readB;
    // Taking turns byte by byte makes the buffer change owner at every call. The second file is
    // 200 bytes shorter, so its end is met while the first still has data.
    for (int c; (c = s3eFileGetChar(a)) != -1;)
    {
        readA += (char)c;
        int d = s3eFileGetChar(b);
        if (d != -1)
            readB += (char)d;
    }
    EXPECT_EQ(readA, one);
    EXPECT_EQ(readB, two);
    s3eFileClose(a);
    s3eFileClose(b);

    // A buffered write is written back when a read of another file takes
    // the buffer; the writer's position is kept.
    s3eFile* w = s3eFileOpen("ram://w.bin", "wb");
    s3eFile* r = s3eFileOpen("ram://one.bin", "rb");
    EXPECT_EQ(s3eFileWrite("hello", 1, 5, w), 5u);
    EXPECT_EQ(s3eFileGetChar(r), 'a');
    EXPECT_EQ(readHost("ram/w.bin"), "hello");
    EXPECT_EQ(s3eFileTell(w), 5);
    // The writer has lost the buffer to the reader and must go on at position 5, behind "hello".
    EXPECT_EQ(s3eFilePutChar('!', w), '!');
    // The reader's position is the one byte it was given, however much was read ahead into the
    // buffer.
    EXPECT_EQ(s3eFileTell(r), 1);
    s3eFileClose(w);
    s3eFileClose(r);
    EXPECT_EQ(readHost("ram/w.bin"), "hello!");
}

TEST_F(FileTest, SeekTellAndReadBackOnOneFile)
{
    const std::string data = pattern(1000);
    writeHost("ram/data.bin", data);
    s3eFile* f = s3eFileOpen("ram://data.bin", "r+b");
    ASSERT_NE(f, nullptr);
    char buffer[16] = {};
    EXPECT_EQ(s3eFileRead(buffer, 1, 10, f), 10u);
    EXPECT_EQ(s3eFileTell(f), 10);
    EXPECT_EQ(s3eFileSeek(f, 5, S3E_FILESEEK_CUR), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileTell(f), 15);
    // 10 bytes read and a step of 5 lead to byte 15. The step counts from what the caller has
    // consumed, not from where reading ahead has left the host file.
    EXPECT_EQ(s3eFileGetChar(f), data[15]);
    // 1000 - 10 = 990.
    EXPECT_EQ(s3eFileSeek(f, -10, S3E_FILESEEK_END), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileGetChar(f), data[990]);

    // Write in the middle, seek back, read it.
    EXPECT_EQ(s3eFileSeek(f, 100, S3E_FILESEEK_SET), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileWrite("XYZ", 1, 3, f), 3u);
    EXPECT_EQ(s3eFileSeek(f, 99, S3E_FILESEEK_SET), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileRead(buffer, 1, 5, f), 5u);
    // Bytes 99 to 103: one old byte, the three new ones still fresh from the write, and one old
    // byte again.
    EXPECT_EQ(std::string(buffer, 5), std::string(1, data[99]) + "XYZ" + data[103]);
    EXPECT_EQ(s3eFileGetSize(f), 1000);

    // Targets before the start of the file and an origin that does not exist. From the end, -1001
    // in a file of 1000 bytes would be -1; from the current position of 104, -2000 would be -1896.
    struct
    {
        int32 offset;
        int32 origin;
    } refused[] = {{-1, S3E_FILESEEK_SET}, {-1001, S3E_FILESEEK_END}, {0, 3}, {-2000, S3E_FILESEEK_CUR}};
    for (auto& c : refused)
    {
        EXPECT_EQ(s3eFileSeek(f, c.offset, (s3eFileSeekOrigin)c.origin), S3E_RESULT_ERROR) << c.offset;
        EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_PARAM);
    }
    s3eFileClose(f);
    std::string expected = data;
    expected.replace(100, 3, "XYZ");
    EXPECT_EQ(readHost("ram/data.bin"), expected);
}

TEST_F(FileTest, ReadStringPrintfAndPutChar)
{
    writeHost("ram/lines.txt", "abc\ndef");
    s3eFile* f = s3eFileOpen("ram://lines.txt", "rb");
    char line[10];
    // The size includes the closing zero. A size of 1 leaves no room for a character, so nothing
    // is taken from the file and the next call still finds "abc"; a size of 3 gives two
    // characters.
    EXPECT_STREQ(s3eFileReadString(line, 1, f), "");
    EXPECT_STREQ(s3eFileReadString(line, 10, f), "abc\n");
    EXPECT_STREQ(s3eFileReadString(line, 3, f), "de");
    EXPECT_STREQ(s3eFileReadString(line, 10, f), "f");
    // Null means that nothing was left to read, which differs from the empty string given for a
    // size of 1.
    EXPECT_EQ(s3eFileReadString(line, 10, f), nullptr);
    EXPECT_EQ(s3eFileReadString(line, 0, f), nullptr);
    s3eFileClose(f);

    f = s3eFileOpen("ram://printed.txt", "wb");
    EXPECT_EQ(s3eFilePrintf(f, "%d-%s", 42, "x"), 4u);
    const std::string longText(300, 'q');
    // One call puts out at most 126 characters; the rest of the 300 is cut off, and the count
    // returned is what was written.
    EXPECT_EQ(s3eFilePrintf(f, "%s", longText.c_str()), 126u);
    s3eFileClose(f);
    EXPECT_EQ(readHost("ram/printed.txt"), "42-x" + std::string(126, 'q'));

    // A read-only drive takes no bytes.
    writeHost("rom/fixed.txt", "fixed");
    f = s3eFileOpen("rom://fixed.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s3eFilePutChar('x', f), -1);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_UNSUPPORTED);
    EXPECT_EQ(s3eFileWrite("x", 1, 1, f), 0u);
    s3eFileClose(f);
    EXPECT_EQ(readHost("rom/fixed.txt"), "fixed");
}

TEST_F(FileTest, DataThatNeverReachesTheFileIsReported)
{
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    std::filesystem::create_symlink("/dev/full", m_Root / "ram/full.bin");

    s3eFile* f = s3eFileOpen("ram://full.bin", "wb");
    ASSERT_NE(f, nullptr);
    // Eight bytes fit into the buffer, so the write itself succeeds and the failure appears when
    // the buffer is written out, here by the flush and below by the close.
    EXPECT_EQ(s3eFileWrite("buffered", 1, 8, f), 8u);
    EXPECT_EQ(s3eFileFlush(f), S3E_RESULT_ERROR);
    s3eFileClose(f);

    f = s3eFileOpen("ram://full.bin", "wb");
    EXPECT_EQ(s3eFileWrite("buffered", 1, 8, f), 8u);
    EXPECT_EQ(s3eFileClose(f), S3E_RESULT_ERROR);

    f = s3eFileOpen("ram://full.bin", "wb");
    const std::string big = pattern(600);
    // 600 bytes don't fit the buffer and go to the device at once, so this write reports the
    // failure itself.
    EXPECT_EQ(s3eFileWrite(big.data(), 1, (uint32)big.size(), f), 0u);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_DATA);
    s3eFileClose(f);
}
