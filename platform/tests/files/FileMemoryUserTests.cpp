// Memory files and user-registered file systems.
#include "FileTestFixture.h"
#include "s3eDebug_internal.h"
#include "s3eDeviceGlobals_internal.h"
#include "s3eFile_internal.h"

#include <map>
#include <string>
#include <vector>

namespace
{

// ---- A small user file system over a map of names ----

struct UserFile
{
    // Points into g_UserFiles and owns nothing. A std::map does not move its entries when others
    // are added, so the pointer holds as long as the entry itself exists.
    std::string* data;
    int64 position;
};

struct UserList
{
    std::vector<std::string> names;
    // Index of the name to hand out next. The list is used up when it equals names.size().
    size_t next;
};

std::map<std::string, std::string> g_UserFiles;
int g_UserOpens = 0;

// Read modes need an existing entry, while "w" makes one or empties the one that is there. The
// returned object belongs to the caller and is freed by userClose.
void* userOpen(const char* path, const char* mode)
{
    g_UserOpens++;
    auto it = g_UserFiles.find(path);
    if (mode[0] == 'r' && it == g_UserFiles.end())
        return nullptr;
    if (mode[0] == 'w')
        it = g_UserFiles.insert_or_assign(path, std::string()).first;
    return new UserFile{&it->second, 0};
}

// Cuts the request down to what is left. At position 5 of the 9 bytes in "from user", a request
// for 8 copies 4.
size_t userRead(void* buffer, size_t size, size_t count, void* file)
{
    UserFile* f = static_cast<UserFile*>(file);
    size_t n = std::min(size * count, f->data->size() - (size_t)f->position);
    memcpy(buffer, f->data->data() + f->position, n);
    f->position += (int64)n;
    return n;
}

size_t userWrite(const void* buffer, size_t size, size_t count, void* file)
{
    UserFile* f = static_cast<UserFile*>(file);
    // Overwrites what lies under the new bytes and appends the rest. Three bytes written at
    // position 8 of a 9-byte string replace one, add two and leave 11.
    f->data->replace((size_t)f->position, size * count, static_cast<const char*>(buffer), size * count);
    f->position += (int64)(size * count);
    return count;
}

// Origin 0 counts from the start, 1 from the current position and other values from the end. A
// target below zero returns 1 and leaves the position as it was.
int32 userSeek(void* file, int64 offset, int32 origin)
{
    UserFile* f = static_cast<UserFile*>(file);
    int64 base = origin == 0 ? 0 : origin == 1 ? f->position : (int64)f->data->size();
    if (base + offset < 0)
        return 1;
    f->position = base + offset;
    return 0;
}

int64 userTell(void* file)
{
    return static_cast<UserFile*>(file)->position;
}

int32 userClose(void* file)
{
    // Frees the open-file object only. The contents stay in the map for later opens.
    delete static_cast<UserFile*>(file);
    return 0;
}

// A folder lists the names below "<path>/".
void* userListDir(const char* path)
{
    // Both "/" and "." mean the root and give an empty prefix. Names with a further slash after
    // the prefix are skipped, so the root shows "pack.txt" but not "packs/a", and "packs" shows
    // "a" and "b".
    std::string prefix = std::string(path) == "/" || std::string(path) == "." ? "" : std::string(path) + "/";
    UserList* list = new UserList{{}, 0};
    // "empty" is a folder without entries.
    for (auto& [name, data] : g_UserFiles)
        if (name.compare(0, prefix.size(), prefix) == 0 && name.find('/', prefix.size()) == std::string::npos)
            list->names.push_back(name.substr(prefix.size()));
    // Must come before the check for no names. This one path yields a valid list with nothing in
    // it, where other paths without names yield null, meaning there is no such folder.
    if (prefix == "empty/")
        return list;
    if (list->names.empty())
    {
        delete list;
        return nullptr;
    }
    return list;
}

int32 userListNext(void* list, char* buffer, int32 size)
{
    UserList* l = static_cast<UserList*>(list);
    if (l->next >= l->names.size())
        return 1;
    // A name too long for the buffer is cut and still terminated, and the index moves on either
    // way.
    snprintf(buffer, (size_t)size, "%s", l->names[l->next++].c_str());
    return 0;
}

int32 userListClose(void* list)
{
    delete static_cast<UserList*>(list);
    return 0;
}

// Only its address is used. The callbacks here never read it.
int g_Marker;

s3eUserFileSysCallbacks userCallbacks(bool writable, void* marker = &g_Marker)
{
    // Starts with every callback null, so a member not set below stays null, including m_Write for
    // a read-only file system.
    s3eUserFileSysCallbacks cb = {};
    cb.m_Open = userOpen;
    cb.m_Read = userRead;
    cb.m_Reserved4 = marker;
    cb.m_Seek = userSeek;
    cb.m_Tell = userTell;
    cb.m_Close = userClose;
    cb.m_ListDir = userListDir;
    cb.m_ListNext = userListNext;
    cb.m_ListClose = userListClose;
    if (writable)
        cb.m_Write = userWrite;
    return cb;
}

} // namespace

// No public call makes a handle over memory; the memory file system is
// reached through its own operation table.
TEST_F(FileTest, MemoryFilesReadAndWriteInPlaceAndNeverGrow)
{
    // Ten digits and a terminator. Only 10 bytes are handed over as the file, so the terminator
    // lies outside it and the array can still be compared as a string.
    char memory[11] = "0123456789";
    // A valid buffer is refused just like the null one below.
    EXPECT_EQ(s3eFileOpenFromMemory(memory, 10), nullptr);
    EXPECT_EQ(s3eFileOpenFromMemory(nullptr, 4), nullptr);
    s3eFile* disk = s3eFileOpen("ram://after.txt", "wb");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(disk), 1000u) << "no handle was taken by the memory opens";
    s3eFileClose(disk);

    s3eFS* fs = &S3E_FILE_GLOBALS->m_MemoryFS;
    // For the memory file system the path argument carries the buffer's address and the mode
    // argument carries its length, 10, cast to a pointer.
    s3eUsrFile* f = s3eFileInvokeFn(fs, &s3eFSFuncs::m_Open, nullptr, (const char*)memory,
                                    (const char*)(uintptr_t)10, (uint32)S3E_FILE_ACCESS_RPB);
    ASSERT_NE(f, nullptr);
    char out[32] = {};
    // Asks for 20 bytes and gets the 10 there are. The zeroed buffer supplies the terminator for
    // the comparison.
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Read, (size_t)0, (void*)out, (size_t)20, f), 10u);
    EXPECT_STREQ(out, "0123456789");
    // Seeking past the end stops at the end; writing there writes nothing.
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Seek, (int64)-1, f, (int64)15, (int32)S3E_FILESEEK_SET), 10);
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Write, (size_t)1, (const void*)"x", (size_t)1, f), 0u);
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Seek, (int64)-1, f, (int64)2, (int32)S3E_FILESEEK_SET), 2);
    // Written at position 2, the three bytes replace "234" directly in the caller's array, with no
    // copy in between.
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Write, (size_t)0, (const void*)"ABC", (size_t)3, f), 3u);
    EXPECT_STREQ(memory, "01ABC56789");
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Seek, (int64)-1, f, (int64)-2, (int32)S3E_FILESEEK_END), 8);
    // Two bytes are left after position 8 and three are offered. The write is refused as a whole;
    // it does not store the part that would fit.
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Write, (size_t)1, (const void*)"xyz", (size_t)3, f), 0u);
    EXPECT_STREQ(memory, "01ABC56789") << "a memory file never grows";
    EXPECT_EQ(s3eFileInvokeFn(fs, &s3eFSFuncs::m_Close, 1, f), 0);
}

// Adds a known set of user files to the common fixture. Registering callbacks is left to each
// test, since the tests need different tables.
class UserFileTest : public FileTest
{
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        // These are globals that outlive a single test, so they are filled anew each time.
        // Otherwise a write in one test would show up in the next.
        g_UserFiles = {{"pack.txt", "from user"}, {"packs/a", "A"}, {"packs/b", "B"}, {"ram.txt", "user"}};
        g_UserOpens = 0;
    }
};

TEST_F(UserFileTest, UserFileSystemsAnswerAfterEveryHostDrive)
{
    // The same name exists on the host and in the user file system with different contents, so the
    // text read shows which was asked first.
    writeHost("ram/ram.txt", "host");
    writeHost("rom/packs/c", "C");
    s3eUserFileSysCallbacks cb = userCallbacks(true);
    ASSERT_EQ(s3eFileAddUserFileSys(&cb), S3E_RESULT_SUCCESS);

    EXPECT_EQ(readAll("pack.txt"), "from user");
    EXPECT_EQ(readAll("ram.txt"), "host");
    // The "U" in the mode keeps user file systems out of the search. The file exists nowhere else,
    // so the open fails.
    EXPECT_EQ(readAll("pack.txt", "rbU"), "<open failed>");
    EXPECT_EQ(s3eFileGetFileSize("pack.txt"), 9);
    EXPECT_EQ(s3eFileGetFileInt("pack.txt", S3E_FILE_ISUSER), 1);
    EXPECT_EQ(s3eFileGetFileInt("ram.txt", S3E_FILE_ISUSER), 0);
    EXPECT_EQ(s3eFileGetFileInt("packs", S3E_FILE_ISDIR), 1);
    char text[32];
    EXPECT_STREQ(s3eFileGetFileString("pack.txt", S3E_FILE_DRIVE, text, sizeof(text)), "user");
    // The user drive's name is copied with one byte less than the others.
    char five[5];
    // Five bytes could hold four characters and the terminator, as "ram:" shows below, but the
    // user name stops after three.
    EXPECT_STREQ(s3eFileGetFileString("pack.txt", S3E_FILE_DRIVE, five, sizeof(five)), "use");
    EXPECT_STREQ(s3eFileGetFileString("ram.txt", S3E_FILE_DRIVE, five, sizeof(five)), "ram:");
    // No room, or a size that would run past the buffer: nothing is written.
    for (int32 size : {0, -1}) {
        // The buffer is filled beforehand so that even a lone terminator written to it would show.
        char guard[4] = {'g', 'g', 'g', 0};
        EXPECT_EQ(s3eFileGetFileString("pack.txt", S3E_FILE_DRIVE, guard, size), nullptr) << size;
        EXPECT_STREQ(guard, "ggg") << size;
    }

    // Seek and tell go to the callbacks; reads bypass the shared buffer.
    s3eFile* f = s3eFileOpen("pack.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s3eFileSeek(f, 5, S3E_FILESEEK_SET), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileTell(f), 5);
    char rest[8] = {};
    // From position 5 of 9 only 4 bytes remain, although 8 are asked for.
    EXPECT_EQ(s3eFileRead(rest, 1, 8, f), 4u);
    EXPECT_STREQ(rest, "user");
    s3eFileClose(f);

    // A drive-less write never reaches a user file system.
    ASSERT_TRUE(writeAll("pack.txt", "host copy"));
    EXPECT_EQ(readHost("ram/pack.txt"), "host copy");
    EXPECT_EQ(g_UserFiles["pack.txt"], "from user");

    // Listings merge the user file system's names.
    s3eFileList* list = s3eFileListDirectory("packs");
    ASSERT_NE(list, nullptr);
    std::string names;
    char name[64];
    while (s3eFileListNext(list, name, sizeof(name)) == S3E_RESULT_SUCCESS)
        names += std::string(name) + ",";
    s3eFileListClose(list);
    EXPECT_EQ(names, "a,b,c,");

    EXPECT_EQ(s3eFileRemoveUserFileSys(&cb), S3E_RESULT_SUCCESS);
    // Uses "packs/a" because "pack.txt" now has a host copy and would still open after the
    // removal.
    EXPECT_EQ(readAll("packs/a"), "<open failed>");
    EXPECT_EQ(s3eFileRemoveUserFileSys(&cb), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_NOT_FOUND);
}

TEST_F(UserFileTest, RegistrationTracesTheVersionThatIsCompared)
{
    const std::string trace = host("trace.txt");
    ASSERT_EQ(s3eDebugTraceOpenFile(trace.c_str()), S3E_RESULT_SUCCESS);
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 1);
    const uint8 major = g_s3eDeviceGlobals.m_AppVersionMajor;
    // A value of its own makes the traced number recognisable. The old one is put back right after
    // the registration, since the global is shared with other tests.
    g_s3eDeviceGlobals.m_AppVersionMajor = 2;
    s3eUserFileSysCallbacks cb = userCallbacks(true);
    // A failure here does not end the test, unlike with ASSERT_EQ, so the version and the trace
    // setting are still restored.
    EXPECT_EQ(s3eFileAddUserFileSys(&cb), S3E_RESULT_SUCCESS);
    g_s3eDeviceGlobals.m_AppVersionMajor = major;
    s3eDebugSetInt(S3E_DEBUG_TRACE_ENABLED, 0);
    // Closed before the file is read, so that the trace text has been written out.
    s3eDebugTraceClose();
    // The newline is part of the search, so a longer number such as 20 would not match.
    EXPECT_NE(readHost("trace.txt").find("FILE: s3eFileAddUserFileSys Version:2\n"), std::string::npos);
}

TEST_F(UserFileTest, RegistrationRules)
{
    // A table without a write callback is accepted. The same table is passed again later to remove
    // the file system.
    s3eUserFileSysCallbacks readOnly = userCallbacks(false);
    ASSERT_EQ(s3eFileAddUserFileSys(&readOnly), S3E_RESULT_SUCCESS);
    // Asking whether a file can be written prepares the write: the file is
    // copied from the drive that has it into "ram://".
    EXPECT_EQ(s3eFileGetFileInt("pack.txt", S3E_FILE_ISWRITABLE), 1);
    EXPECT_EQ(readHost("ram/pack.txt"), "from user");
    // The user's own file is untouched; only the host copy can be written to.
    EXPECT_EQ(g_UserFiles["pack.txt"], "from user");
    // A folder without entries is not a folder.
    EXPECT_EQ(s3eFileGetFileInt("empty", S3E_FILE_ISDIR), 0);

    // Files still open on a removed file system are closed with it.
    s3eFile* f = s3eFileOpen("packs/a", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s3eFileRemoveUserFileSys(&readOnly), S3E_RESULT_SUCCESS);
    // The handle was closed by the removal, so closing it again is an error.
    EXPECT_EQ(s3eFileClose(f), S3E_RESULT_ERROR);

    int markers[5];
    s3eUserFileSysCallbacks more[5];
    // The read-only file system is gone by now, so all four places are free. Each table carries
    // its own marker address.
    for (int i = 0; i < 4; ++i)
    {
        more[i] = userCallbacks(true, &markers[i]);
        EXPECT_EQ(s3eFileAddUserFileSys(&more[i]), S3E_RESULT_SUCCESS) << i;
    }
    more[4] = userCallbacks(true, &markers[4]);
    EXPECT_EQ(s3eFileAddUserFileSys(&more[4]), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_TOO_MANY);
    // Removing one from the middle frees a place, and the table refused just before is then
    // accepted.
    EXPECT_EQ(s3eFileRemoveUserFileSys(&more[1]), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eFileAddUserFileSys(&more[4]), S3E_RESULT_SUCCESS);

    s3eUserFileSysCallbacks incomplete = userCallbacks(true);
    // One missing required callback is enough for a refusal. All four places are taken again here,
    // so getting the parameter error and not the one for too many shows that the table is checked
    // before the room.
    incomplete.m_Tell = nullptr;
    EXPECT_EQ(s3eFileAddUserFileSys(&incomplete), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eFileGetError(), S3E_FILE_ERR_PARAM);
    EXPECT_EQ(s3eFileAddUserFileSys(nullptr), S3E_RESULT_ERROR);
}
