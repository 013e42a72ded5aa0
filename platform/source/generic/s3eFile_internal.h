// Shared state and operations of the file module: the file-system table,
// the operation tables of the three kinds of file system, the handle
// allocators and the module globals.
#ifndef S3E_FILE_INTERNAL_H
#define S3E_FILE_INTERNAL_H

#include <stdio.h>
#include <string.h>

#include <tuple>
#include <type_traits>

#include "IwPath.h"
#include "s3eCallbacks.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#define S3E_FILE_NUM_FS 15
#define S3E_FILE_DRIVE_ROM 0
#define S3E_FILE_DRIVE_RAM 1
#define S3E_FILE_DRIVE_RST 2
#define S3E_FILE_DRIVE_RAW 3
#define S3E_FILE_DRIVE_TMP 4
#define S3E_FILE_DRIVE_CACHE 5
#define S3E_FILE_FIRST_EXTRA_DRIVE 6
#define S3E_FILE_LAST_EXTRA_DRIVE 10
#define S3E_FILE_FIRST_USER_FS 11
#define S3E_FILE_LAST_USER_FS 14
#define S3E_FILE_NUM_BUILTIN_DRIVES 6

#define S3E_FILE_BUFFER_SIZE 512
#define S3E_FILE_HOST_PATH_MAX 1024

// The globals' slot among the platform's module blocks.
#define S3E_FILE_GLOBALS_SLOT 13

// Access values (bit set) and the six in use.
enum s3eFileAccess : uint32
{
    S3E_FILE_ACCESS_MUST_EXIST = 1,
    S3E_FILE_ACCESS_CREATE_APPEND = 2,
    S3E_FILE_ACCESS_CREATE_TRUNCATE = 4,
    S3E_FILE_ACCESS_READ = 8,
    S3E_FILE_ACCESS_WRITE = 16,
    S3E_FILE_ACCESS_APPEND = 32,

    S3E_FILE_ACCESS_RB = 9,
    S3E_FILE_ACCESS_WB = 20,
    S3E_FILE_ACCESS_RPB = 25,
    S3E_FILE_ACCESS_WPB = 28,
    S3E_FILE_ACCESS_AB = 50,
    S3E_FILE_ACCESS_APB = 58
};

// Flags of s3eFileGetFS.
enum : uint32
{
    S3E_FS_FIND_WRITE = 0x001,        // must be writable; drive-less paths land on "ram://"
    S3E_FS_FIND_NO_USER = 0x002,      // skip user file systems
    S3E_FS_FIND_PARENT = 0x004,       // test the folder that would hold the path
    S3E_FS_FIND_DIR = 0x010,          // the path must be a folder
    S3E_FS_FIND_DIR_OR_FILE = 0x020,  // a folder, or else an existing file
    S3E_FS_FIND_QUIET = 0x100,        // set no error when nothing fits
    S3E_FS_FIND_NO_PREPARE = 0x200    // no folder creation or copy into "ram://"
};

// Flags of an open file record.
#define S3E_FILE_FLAG_TEXT 0x10
#define S3E_FILE_FLAG_EOF 0x20
#define S3E_FILE_FLAG_DIRECT 0x80

enum s3eFSKind : int32
{
    S3E_FS_KIND_SYSTEM = 0,
    S3E_FS_KIND_USER = 1,
    S3E_FS_KIND_MEMORY = 3
};

struct s3eFS;
struct s3eUsrFile;      // a back end's file object
struct s3eUsrFileList;  // a back end's listing object

// The operations of one kind of file system; an empty slot means the kind
// does not offer it.
struct s3eFSFuncs
{
    int32 m_Kind;
    uint8 m_UseCallbacks;
    s3eUsrFile* (*m_Open)(s3eFS* fs, const char* path, const char* mode, uint32 access);
    size_t (*m_Read)(s3eFS* fs, void* buffer, size_t length, s3eUsrFile* file);
    int64 (*m_Seek)(s3eFS* fs, s3eUsrFile* file, int64 offset, int32 origin);
    int32 (*m_Close)(s3eFS* fs, s3eUsrFile* file);
    s3eUsrFileList* (*m_ListDir)(s3eFS* fs, const char* path);
    int32 (*m_ListNext)(s3eFS* fs, s3eUsrFileList* list, char* buffer, int32 size);
    int32 (*m_ListClose)(s3eFS* fs, s3eUsrFileList* list);
    size_t (*m_Write)(s3eFS* fs, const void* buffer, size_t length, s3eUsrFile* file);
    int32 (*m_Delete)(s3eFS* fs, const char* path);
    int32 (*m_MakeDir)(s3eFS* fs, const char* path);
    int32 (*m_DeleteDir)(s3eFS* fs, const char* path);
    int32 (*m_IsDir)(s3eFS* fs, const char* path);
    int32 (*m_Truncate)(s3eFS* fs, const char* path, int64 length);
    int64 (*m_GetWriteTime)(s3eFS* fs, const char* path);
    int32 (*m_CheckExists)(s3eFS* fs, const char* path);
    int32 (*m_Flush)(s3eFS* fs, s3eUsrFile* file);
    int32 (*m_Rename)(s3eFS* fs, const char* from, const char* to);
    int64 (*m_GetSize)(s3eFS* fs, const char* path);
    uint64 (*m_GetFree)(s3eFS* fs, const char* path);
    uint64 (*m_GetDriveSize)(s3eFS* fs, const char* path);
};

// One file-system entry. Entries are built on the stack and copied whole.
struct s3eFS
{
    uint8 m_Valid;
    uint8 m_ReadOnly;
    int32 m_DriveIndex;
    s3eFSFuncs* m_Type;
    char m_Name[16];   // as written in paths, with "://"
    char m_Root[256];  // host folder; user file systems: the registration record
};
static_assert(sizeof(s3eUserFileSysCallbacks) <= sizeof(((s3eFS*)nullptr)->m_Root),
              "a registration record must fit into an entry");

// One open file.
struct s3eFileRecord
{
    uint32 m_Flags;
    s3eUsrFile* m_UsrFile;
    s3eFS* m_FS;
    int32 m_Pushback;  // text mode: a byte held back, -1 when none
    uint8 m_Written;   // buffered writes not yet flushed
    uint32 m_PathHash;
    uint32 m_Access;
};

// One back-end file of the system and memory file systems.
struct s3eSysFile
{
    FILE* m_Stream;
    // Memory files.
    uint8* m_Memory;
    uint64 m_Size;
    uint64 m_Position;
};

// One open listing: names, each ended by 0, and one more 0 after the last.
struct s3eFileListRecord
{
    char* m_Text;
    char* m_Cursor;
};

// Fixed pool of N records. Plain data: the module globals are zeroed, never
// constructed.
template <uint32 N, typename T>
struct s3eHandleAllocator
{
    T m_Records[N];
    uint8 m_InUse[N];
    uint64 m_Counter;

    T* Alloc()
    {
        for (uint32 probe = 0; probe < N; ++probe)
        {
            uint32 index = (uint32)((m_Counter + probe) % N);
            if (!m_InUse[index])
            {
                m_InUse[index] = 1;
                m_Counter++;
                IwTrace(DEVICE_VERBOSE, ("Allocated handle: %p idx=%llu", (void*)&m_Records[index],
                                         (unsigned long long)index));
                return &m_Records[index];
            }
        }
        IwTrace(DEVICE, ("ran out of handles"));
        return nullptr;
    }

    bool IsValid(const void* p) const
    {
        const T* record = static_cast<const T*>(p);
        if (record < m_Records || record >= m_Records + N)
            return false;
        size_t offset = (size_t)((const char*)record - (const char*)m_Records);
        if (offset % sizeof(T) != 0)
            return false;
        return m_InUse[record - m_Records] == 1;
    }

    int32 IndexOf(const T* record) const { return (int32)(record - m_Records); }

    void Free(T* p)
    {
        IwAssertMsg(S3E_INTERNAL, IsValid(p), ("attempt to free invalid handle: %p", (void*)p));
        if (!IsValid(p))
            return;
        uint32 index = (uint32)(p - m_Records);
        IwTrace(DEVICE_VERBOSE, ("Free handle: %p idx=%llu", (void*)p, (unsigned long long)index));
        m_InUse[index] = 0;
        memset((void*)p, 0, sizeof(T));
    }

    // The record of slot `index`, or null when outside or not in use.
    T* Get(int64 index)
    {
        if (index < 0 || index >= (int64)N || !m_InUse[index])
            return nullptr;
        return &m_Records[index];
    }

    void Clear()
    {
        memset((void*)m_Records, 0, sizeof(m_Records));
        memset(m_InUse, 0, sizeof(m_InUse));
        m_Counter = 0;
    }
};

// The shared transfer buffer of buffered access.
struct s3eFileBuffer
{
    uint8 m_Data[S3E_FILE_BUFFER_SIZE];
    s3eFileRecord* m_Owner;
    int64 m_Cursor;
    int64 m_End;
    int64 m_Fill;
    uint8 m_Dirty;
};

struct s3eFileGlobals
{
    char m_RootFolder[512];
    s3eFS m_FS[S3E_FILE_NUM_FS];
    s3eFS m_MemoryFS;  // never searched
    s3eFSFuncs m_SystemFuncs;
    s3eFSFuncs m_UserFuncs;
    s3eFSFuncs m_MemoryFuncs;
    s3eFileBuffer m_Buffer;
    s3eHandleAllocator<S3E_FILE_MAX_HANDLES, s3eFileRecord> g_s3eFileAllocator;
    s3eHandleAllocator<S3E_FILE_MAX_HANDLES + 1, s3eSysFile> g_s3eSysFileAllocator;
    s3eHandleAllocator<S3E_FILE_MAX_LISTS, s3eFileListRecord> g_s3eFileListAllocator;
    uint8 m_UseCase;  // 1 keep letter case, 0 fold to lower case
};

extern s3eFileGlobals g_s3eFileGlobals;
#define S3E_FILE_GLOBALS (&g_s3eFileGlobals)

extern const char g_Drives[S3E_FILE_NUM_BUILTIN_DRIVES][9];

// ---- Text helpers (the C library here has no strlcpy / strlcat) ----
size_t s3eFileStrlcpy(char* destination, const char* source, size_t size);
size_t s3eFileStrlcat(char* destination, const char* source, size_t size);
// h = h * 33 + c from 5381, 'A'..'Z' taken as lower case.
uint32 s3eFileHashPath(const char* path);

// ---- Errors ----
void s3eFileSetError(s3eFileError code, s3eErrorPriority priority, uint32 deviceId = S3E_MODULE_FILE);

// ---- Core (file system table, search, open / close) ----
s3eResult s3eFileCheckPath(char* destination, const char* path, uint32 deviceId);
s3eFS* s3eFileGetFS(const char* path, uint32 flags, uint32 deviceId);
s3eResult s3eFileAddFileSys(const s3eFS* fs, int32 index);
s3eResult s3eFileRemoveFileSys(int32 index);
void s3eFSDump();
int32 s3eFileReadDriveIndex(const char* path);
s3eFileRecord* s3eFileHandleCheck(s3eFile* handle);
s3eFile* s3eFileHandleOf(s3eFileRecord* record);
s3eResult s3eFileClose_internal(s3eFileRecord* file);
const char* s3eFileGet_platformMode(uint32 access);
s3eResult s3eFilePathInterpretMode(const char* mode, uint32* access, uint8* translation, uint8* noUser);
s3eResult s3eFileMakeDirectoryRecursive(const char* path, s3eFS* fs);

// Calls one slot of `fs`'s table; `def` when the entry is gone or the slot
// empty. Tables of user file systems are called through the callback module.
template <typename R, typename... P>
R s3eFileInvokeFn(s3eFS* fs, R (*s3eFSFuncs::*slot)(s3eFS*, P...), std::type_identity_t<R> def,
                  std::type_identity_t<P>... args)
{
    IwAssertMsg(S3E_INTERNAL, fs->m_Valid, ("File system function invoked on deleted file system"));
    if (!fs->m_Valid)
    {
        s3eFileSetError(S3E_FILE_ERR_GENERIC, S3E_ERROR_PRI_MAJOR);
        return def;
    }
    R (*fn)(s3eFS*, P...) = fs->m_Type->*slot;
    if (!fn)
        return def;
    if (!fs->m_Type->m_UseCallbacks)
        return fn(fs, args...);

    struct Call
    {
        R (*fn)(s3eFS*, P...);
        s3eFS* fs;
        std::tuple<P...> args;
        R result;
    };
    Call call{fn, fs, std::tuple<P...>(args...), def};
    s3eCallbacksInvoke(
        [](void* a, void*, void*, void*, void*) -> int32 {
            Call* c = static_cast<Call*>(a);
            c->result = std::apply([c](P... p) { return c->fn(c->fs, p...); }, c->args);
            return 0;
        },
        &call, nullptr, nullptr, nullptr, nullptr);
    return call.result;
}

// ---- Buffered access ----
size_t s3eFileRead_buffered(void* buffer, size_t length, s3eFileRecord* file);
size_t s3eFileWrite_buffered(const void* buffer, size_t length, s3eFileRecord* file);
void s3eFileInvalidateBuffer();
// The same, answering false when buffered data could not be written.
bool s3eFileWriteBack();
s3eResult s3eFileSeek_internal(s3eFileRecord* file, int64 offset, int32 origin);
int64 s3eFileTell_internal(s3eFileRecord* file);
int64 s3eFileGetSize_internal(s3eFileRecord* file);
int32 s3eFileGetChar_internal(s3eFileRecord* file);
void s3eFileFlushAll();
void s3eFileListCloseAll();

// ---- System file system and drives ----
s3eResult s3eFile_SystemFSInit();
s3eResult s3eFile_SystemFSAdd(int32 driveIndex, bool writable);
s3eResult s3eFile_SystemFSRemove(int32 driveIndex);
s3eResult s3eFileTranslateSysPath(s3eFS* fs, const char* path, char* destination, size_t size);

// ---- C-library layer ----
s3eResult s3eFileOpen_platform(s3eSysFile* sysFile, const char* hostPath, uint32 access, uint32 permissions);
s3eResult s3eFileClose_platform(s3eSysFile* sysFile);
size_t s3eFileRead_platform(void* buffer, size_t length, s3eSysFile* sysFile);
size_t s3eFileWrite_platform(const void* buffer, size_t length, s3eSysFile* sysFile);
int64 s3eFileSeek_platform(s3eSysFile* sysFile, int64 offset, int32 origin);
s3eResult s3eFileFlush_platform(s3eSysFile* sysFile);
s3eFileError s3eFileConvertErrorno(int errorNumber);
FILE* s3eFopen(const char* path, const char* mode);

// ---- User and memory file systems ----
s3eResult s3eFile_UserFSInit();
s3eResult s3eFile_MemoryFSInit();
uint64 s3eFile_MemoryFSTell(s3eFS* fs, s3eUsrFile* file);
void s3eFileRemoveAllCallbacks();

// ---- Device back end (host paths) ----
int32 s3eFileInit_platform();
void s3eFileReadConfig_platform(uint8 useCase);
void s3eFileFixSeperators(char* path);
int32 s3eFileCheckExists_platform(const char* hostPath);
int32 s3eFileIsDir_platform(const char* hostPath);
int64 s3eFileGetSize_platform(const char* hostPath);
int64 s3eFileGetLastWriteTime_platform(const char* hostPath);
uint64 s3eFileGetDriveSize_platform(const char* hostPath);
uint64 s3eFileGetFree_platform(const char* hostPath);
int32 s3eFileDelete_platform(const char* hostPath);
int32 s3eFileDeleteDirectory_platform(const char* hostPath);
int32 s3eFileMakeDirectory_platform(const char* hostPath);
int32 s3eFileRename_platform(const char* from, const char* to);
int32 s3eFileTruncate_platform(const char* hostPath, int64 length);
struct s3eFileListSystem;
s3eFileListSystem* s3eFileListDirectory_platform(const char* hostPath);
int32 s3eFileListNext_platform(s3eFileListSystem* list, char* buffer, int32 size);
int32 s3eFileListClose_platform(s3eFileListSystem* list);

#endif
