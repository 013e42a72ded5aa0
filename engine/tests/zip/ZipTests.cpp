// Zip archives: unpacking from memory and files, refusing hostile entries,
// and zipping folders.
#include "BraskFile.h"
#include "BraskZip.h"
#include "BraskZipUtils.h"
#include "EngineDriveFixture.h"

#include <minizip/zip.h>

#include <cstring>
#include <sstream>

using namespace Brask;

namespace {

struct Entry {
    std::string name;
    std::string content;
};

class ZipTest : public EngineDriveTest {
protected:
    // An archive built with minizip on a host file, returned as bytes.
    std::string makeZip(const std::vector<Entry>& entries) {
        std::string path = host("build.zip");
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        EXPECT_NE(zip, nullptr);
        for (const Entry& e : entries) {
            zip_fileinfo info{};
            EXPECT_EQ(zipOpenNewFileInZip(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                          Z_DEFAULT_COMPRESSION),
                      ZIP_OK);
            // Skipping the write for empty content still leaves an entry of length zero, opened
            // above and closed below; folder entries such as "a/" are made this way.
            if (!e.content.empty())
                zipWriteInFileInZip(zip, e.content.data(), (unsigned)e.content.size());
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        std::string bytes = readHost("build.zip");
        // The scratch archive lies under the root that filesUnderRoot counts, so leaving it there
        // would raise the count above one taken earlier.
        std::filesystem::remove(path);
        return bytes;
    }

    bool unpack(const std::string& bytes, const char* folder) {
        return Unzip::Unpack(bytes.data(), (unsigned long)bytes.size(), String(folder));
    }

    // Every file below the host folder of "ram://", as relative paths.
    std::vector<std::string> ramFiles() {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root / "ram"))
            out.push_back(std::filesystem::relative(e.path(), root / "ram").string() +
                          (e.is_directory() ? "/" : ""));
        std::sort(out.begin(), out.end());
        return out;
    }

    // Every file anywhere below the temporary root.
    size_t filesUnderRoot() {
        size_t n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            if (e.is_regular_file())
                ++n;
        return n;
    }
};

// Overwrites the four bytes at `offset` from the start of each record that carries `signature`.
// Records can start at any byte, hence the step of one and the memcpy instead of a cast. Both
// words are in host byte order, which matches the zip format on a little-endian host.
void patch32(std::string& bytes, uint32_t signature, size_t offset, uint32_t value) {
    for (size_t at = 0; at + 4 <= bytes.size(); ++at) {
        uint32_t word;
        std::memcpy(&word, bytes.data() + at, 4);
        if (word == signature && at + offset + 4 <= bytes.size())
            std::memcpy(&bytes[at + offset], &value, 4);
    }
}

} // namespace

// "deep/x/y.txt" comes without entries for its folders, which must be created on the way, and the
// "." parts of "./dot/./z.txt" must vanish from the path.
TEST_F(ZipTest, UnpacksFoldersAndFilesFromMemory) {
    std::string bytes = makeZip({{"a/", ""}, {"a/b.txt", "bee"}, {"c.txt", "sea"}, {"deep/x/y.txt", "why"},
                                 {"./dot/./z.txt", "zed"}});
    ASSERT_TRUE(unpack(bytes, "langtemp/"));
    EXPECT_EQ(ramFiles(), (std::vector<std::string>{"langtemp/", "langtemp/a/", "langtemp/a/b.txt",
                                                    "langtemp/c.txt", "langtemp/deep/", "langtemp/deep/x/",
                                                    "langtemp/deep/x/y.txt", "langtemp/dot/", "langtemp/dot/z.txt"}));
    EXPECT_EQ(readHost("ram/langtemp/a/b.txt"), "bee");
    EXPECT_EQ(readHost("ram/langtemp/deep/x/y.txt"), "why");
    // Existing files are replaced.
    ASSERT_TRUE(unpack(makeZip({{"c.txt", "new"}}), "langtemp/"));
    EXPECT_EQ(readHost("ram/langtemp/c.txt"), "new");
}

TEST_F(ZipTest, BytesThatAreNoArchiveUnpackToNothing) {
    std::string junk = "this is not a zip archive at all";
    EXPECT_FALSE(unpack(junk, "x/"));
    EXPECT_FALSE(Unzip::Unpack(nullptr, 10, String("x/")));
    std::string truncated = makeZip({{"a.txt", std::string(5000, 'a')}});
    // The end record that leads to the central directory is the last thing in an archive, so
    // cutting off the second half loses it.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(unpack(truncated, "x/"));
    EXPECT_TRUE(ramFiles().empty());
}

// The names cover absolute paths, drive letters, backslashes, URL schemes, ".." in several
// positions and the empty name. "a/../b.txt" is refused although it would resolve inside the
// target: a ".." part is enough.
TEST_F(ZipTest, HostileEntriesAreRefusedAndNothingIsWritten) {
    const char* hostile[] = {
        "/abs.txt",      "/etc/passwd",  "C:evil.txt",   "c:/evil.txt",  "a\\b.txt",     "..\\up.txt",
        "rom://x.txt",   "http://x/y",   "../up.txt",    "a/../../up.txt", "a/../b.txt", "a/..",
        "..",            "./../x",       "",
    };
    size_t before = filesUnderRoot();
    for (const char* name : hostile) {
        SCOPED_TRACE(name);
        // The good entry comes first, so an unpacker that wrote while still checking names would
        // leave ok.txt behind.
        std::string bytes = makeZip({{"ok.txt", "fine"}, {name, "bad"}});
        EXPECT_FALSE(unpack(bytes, "target/"));
        EXPECT_FALSE(hostExists("ram/target/ok.txt")); // refused whole
        EXPECT_EQ(filesUnderRoot(), before);
    }
    // A NUL inside a name would cut the written path short of the checked one.
    std::string withNul = makeZip({{"ok.txt", "fine"}, {"badXname.txt", "bad"}});
    // The name is stored twice, in the local header and in the central directory, and both copies
    // are changed. Putting NUL over the X keeps the length at 12, so the archive's layout stays
    // intact while a C string reads just "bad".
    for (size_t at = withNul.find("badXname"); at != std::string::npos; at = withNul.find("badXname", at + 1))
        withNul[at + 3] = '\0';
    EXPECT_FALSE(unpack(withNul, "target/"));
    EXPECT_EQ(filesUnderRoot(), before);

    String normalised;
    EXPECT_TRUE(Unzip::NormaliseEntryName("a//./b/", normalised));
    EXPECT_EQ(std::string(normalised.c_str()), "a/b/");
}

TEST_F(ZipTest, LongNamesAndCapsAreRefused) {
    // 300 characters are over the limit, while the 128 of "sub/" plus the long name in the
    // folder-zipping test still unpack.
    std::string longName(300, 'n');
    EXPECT_FALSE(unpack(makeZip({{longName, "x"}}), "t/"));

    // Sizes that claim more than the cap are refused before anything is written.
    std::string big = makeZip({{"big.bin", std::string(1000, 'z')}});
    // Both headers get the same claim, 4026531840 bytes for 1000 real ones, so they do not
    // contradict each other about the size.
    patch32(big, 0x04034b50, 22, 0xF0000000u); // local header: uncompressed size
    patch32(big, 0x02014b50, 24, 0xF0000000u); // central directory: uncompressed size
    EXPECT_FALSE(unpack(big, "t/"));

    // A central directory claiming more entries than the cap.
    std::string many = makeZip({{"one.txt", "1"}});
    // 22 bytes is the size of an end record without a comment; the loop stops where a whole one no
    // longer fits, which keeps the writes at 8 and 10 in bounds.
    for (size_t at = 0; at + 22 <= many.size(); ++at)
        if (std::memcmp(many.data() + at, "PK\x05\x06", 4) == 0) {
            // The record holds the entry count twice, for this disk and in total. 60000 stays
            // below 65535, the value that would point to a zip64 record instead.
            uint16_t count = 60000;
            std::memcpy(&many[at + 8], &count, 2);
            std::memcpy(&many[at + 10], &count, 2);
        }
    EXPECT_FALSE(unpack(many, "t/"));
    EXPECT_TRUE(ramFiles().empty());
}

TEST_F(ZipTest, UnpacksAnOpenFileWithItsOwnPaths) {
    std::string bytes = makeZip({{"pack/strings.yaml", "a: b"}});
    writeHost("rom/lang.zip", bytes);
    File file;
    EXPECT_FALSE(Unzip::Unpack(file)); // not open
    ASSERT_TRUE(file.open("rom://lang.zip", "rb", true));
    EXPECT_TRUE(Unzip::Unpack(file));
    EXPECT_EQ(readHost("ram/pack/strings.yaml"), "a: b");
}

TEST_F(ZipTest, ZipsFoldersFilesFirstThenSubfoldersWithLongNames) {
    std::string longName(120, 'l');
    longName += ".txt";
    writeHost("ram/zroot/x.txt", "ex");
    writeHost("ram/zroot/sub/y.txt", "why");
    writeHost("ram/zroot/sub/" + longName, "long");

    Zipper zipper;
    zipper.root = "ram://zroot/";
    zipper.AddDir("", true);
    std::vector<std::string> names;
    for (const auto& e : zipper.entries)
        names.push_back(e.first.c_str());
    // Files of a folder come before its sub-folders, so x.txt precedes sub/; within sub/ the names
    // are in order, l before y.
    EXPECT_EQ(names, (std::vector<std::string>{"x.txt", "sub/" + longName, "sub/y.txt"}));
    EXPECT_EQ(std::string(zipper.entries[0].second.c_str()), "ram://zroot/x.txt");

    Zipper flat;
    flat.root = "ram://zroot/";
    flat.AddDir("", false);
    ASSERT_EQ(flat.entries.size(), 2u); // the sub-folder as if it were a file
    flat.ClearFiles();
    EXPECT_TRUE(flat.entries.empty());

    // AddDir has already listed x.txt; adding it again must spoil neither the archive nor its
    // unpacking.
    zipper.AddFile("x.txt");
    ASSERT_TRUE(zipper.CreateZipFile("ram://out.zip"));
    std::string archive = readHost("ram/out.zip");
    ASSERT_TRUE(unpack(archive, "check/"));
    EXPECT_EQ(readHost("ram/check/x.txt"), "ex");
    EXPECT_EQ(readHost("ram/check/sub/" + longName), "long");
    EXPECT_EQ(readHost("ram/check/sub/y.txt"), "why");
}

TEST_F(ZipTest, WrappersWriteAndReadEntries) {
    {
        ziputils::zipper zip;
        ASSERT_TRUE(zip.open("ram://wrapped.zip", false));
        // The leading slash is dropped: the entry is listed and opened below as "profile/data".
        ASSERT_TRUE(zip.addEntry("/profile/data"));
        std::istringstream content("profile bytes");
        zip << content;
        ASSERT_TRUE(zip.addEntry("folder/"));
        // Closing writes the central directory, which the reader below needs to find the entries.
        zip.close();
        EXPECT_FALSE(zip.isOpen());
    }
    ziputils::unzipper unzip;
    ASSERT_TRUE(unzip.open("ram://wrapped.zip"));
    EXPECT_EQ(unzip.getFilenames(), (std::vector<std::string>{"profile/data"}));
    EXPECT_EQ(unzip.getFolders(), (std::vector<std::string>{"folder/"}));
    // A failed open leaves no current entry, so the size reads 0.
    EXPECT_FALSE(unzip.openEntry("missing"));
    EXPECT_EQ(unzip.getEntrySize(), 0u);
    ASSERT_TRUE(unzip.openEntry("profile/data"));
    EXPECT_EQ(unzip.getEntrySize(), 13u);
    std::ostringstream out;
    unzip >> out;
    EXPECT_EQ(out.str(), "profile bytes");
    unzip.close();
    EXPECT_TRUE(unzip.getFilenames().empty());

    // A name longer than the listing buffer is listed cut, not read past it.
    std::string longName(1500, 'n');
    writeHost("ram/longname.zip", makeZip({{longName, "x"}}));
    ASSERT_TRUE(unzip.open("ram://longname.zip"));
    ASSERT_EQ(unzip.getFilenames().size(), 1u);
    EXPECT_EQ(unzip.getFilenames()[0], longName.substr(0, 1024));
    unzip.close();
    EXPECT_FALSE(unzip.open("ram://none.zip"));
}
