// Path operations that do not go through an open file: directory listings,
// rename, delete, folders, truncate, and the existence, size, time and
// property queries.
#include "s3eFile_internal.h"

#include <stdlib.h>

#include "s3eDevice_internal.h"

namespace
{

const size_t kListNameMax = 512;
const uint64 kInt32Max = 2147483647;

s3eFS* fsAt(int32 index)
{
    return &S3E_FILE_GLOBALS->m_FS[index];
}

// A found file system, looked for without recording errors.
s3eFS* findQuietly(const char* path, uint32 flags)
{
    s3eInternalCallBegin();
    s3eFS* fs = s3eFileGetFS(path, flags, S3E_MODULE_FILE);
    s3eInternalCallEnd();
    return fs;
}

// The listing text under construction: sorted names, each once.
struct ListBuilder
{
    char* text;
    size_t used;      // counts the final 0
    size_t capacity;
    bool outOfMemory;
};

bool addToFileList(const char* name, void* userData)
{
    ListBuilder* builder = static_cast<ListBuilder*>(userData);
    if (!name[0])
    {
        IwTrace(FILE_VERBOSE, ("addToFileList(): empty file name obtained from OS/user!"));
        return true;
    }
    size_t needed = strlen(name) + 1;
    while (builder->used + needed > builder->capacity)
    {
        size_t capacity = builder->capacity <= 256 ? 512 : builder->capacity * 2;
        char* grown = static_cast<char*>(realloc(builder->text, capacity));
        if (!grown)
        {
            builder->outOfMemory = true;
            return false;
        }
        builder->text = grown;
        builder->capacity = capacity;
        builder->text[builder->used - 1] = '\0';
    }
    char* p = builder->text;
    while (*p)
    {
        int order = strcmp(p, name);
        if (order == 0)
        {
            IwTrace(FILE, ("addToFileList(): two identically named files('%s') found!", name));
            return true;
        }
        if (order > 0)
            break;
        p += strlen(p) + 1;
    }
    size_t rest = builder->used - (size_t)(p - builder->text);
    memmove(p + needed, p, rest);
    memcpy(p, name, needed);
    builder->used += needed;
    return true;
}

bool enumerateOne(s3eFS* fs, const char* path, s3eFileEnumCallback callback, void* userData)
{
    if (!fs->m_Valid || !fs->m_Type->m_ListDir)
        return false;
    s3eUsrFileList* list = s3eFileInvokeFn(fs, &s3eFSFuncs::m_ListDir, nullptr, path);
    if (!list)
        return false;
    char name[kListNameMax];
    while (s3eFileInvokeFn(fs, &s3eFSFuncs::m_ListNext, 1, list, (char*)name, (int32)sizeof(name)) == 0)
        if (!callback(name, userData))
            break;
    s3eFileInvokeFn(fs, &s3eFSFuncs::m_ListClose, 1, list);
    return true;
}

s3eFileListRecord* checkedList(s3eFileList* list)
{
    s3eFileListRecord* record = reinterpret_cast<s3eFileListRecord*>(list);
    return S3E_FILE_GLOBALS->g_s3eFileListAllocator.IsValid(record) ? record : nullptr;
}

uint64 capToInt32(uint64 value)
{
    return value > kInt32Max ? kInt32Max : value;
}

} // namespace

// ---- Listing ----

s3eResult s3eFileEnumAllInDirectory(const char* path, s3eFileEnumCallback callback, void* userData)
{
    IwTrace(FILE_VERBOSE, ("s3eFileEnumAllInDirectory: %s", path ? path : "(null)"));
    if (!callback)
        return S3E_RESULT_ERROR;
    if (!path)
    {
        for (int32 i = 0; i <= S3E_FILE_LAST_EXTRA_DRIVE; ++i)
        {
            if (i == S3E_FILE_DRIVE_RAW || !fsAt(i)->m_Valid)
                continue;
            IwTrace(FILE, ("Enum all drives %s", fsAt(i)->m_Name));
            callback(fsAt(i)->m_Name, userData);
        }
        return S3E_RESULT_SUCCESS;
    }
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;

    bool any = false;
    if (IwPathHasDrive(normalised))
    {
        IwTrace(FILE_VERBOSE, ("s3eFileEnumAllInDirectory with specified drive"));
        int32 index = s3eFileReadDriveIndex(normalised);
        if (index >= 0 && index <= S3E_FILE_LAST_EXTRA_DRIVE && index != S3E_FILE_DRIVE_RAW)
            any = enumerateOne(fsAt(index), normalised, callback, userData);
    }
    else
    {
        IwTrace(FILE_VERBOSE, ("s3eFileEnumAllInDirectory list ROM and RAM folders"));
        any = enumerateOne(fsAt(S3E_FILE_DRIVE_ROM), normalised, callback, userData);
        any = enumerateOne(fsAt(S3E_FILE_DRIVE_RAM), normalised, callback, userData) || any;
    }
    for (int32 i = S3E_FILE_FIRST_USER_FS; i <= S3E_FILE_LAST_USER_FS; ++i)
    {
        s3eFS* fs = fsAt(i);
        if (fs->m_Valid && fs->m_Type->m_UseCallbacks)
            any = enumerateOne(fs, normalised, callback, userData) || any;
    }
    return any ? S3E_RESULT_SUCCESS : S3E_RESULT_ERROR;
}

s3eFileList* s3eFileListDirectory(const char* path)
{
    IwTrace(FILE_VERBOSE, ("s3eFileListDirectory('%s')", path ? path : "(null)"));
    if (path)
    {
        char normalised[S3E_FILE_HOST_PATH_MAX];
        if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
            return nullptr;
        if (!normalised[0])
        {
            s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_NORMAL);
            return nullptr;
        }
    }
    ListBuilder builder{nullptr, 1, 0, false};
    s3eResult enumerated = s3eFileEnumAllInDirectory(path, addToFileList, &builder);
    if (enumerated != S3E_RESULT_SUCCESS || builder.outOfMemory)
    {
        s3eFileSetError(builder.outOfMemory ? S3E_FILE_ERR_MEM : S3E_FILE_ERR_NOT_FOUND,
                        builder.outOfMemory ? S3E_ERROR_PRI_MAJOR : S3E_ERROR_PRI_NORMAL);
        free(builder.text);
        return nullptr;
    }
    if (!builder.text)
    {
        builder.text = static_cast<char*>(calloc(1, 1));
        if (!builder.text)
        {
            s3eFileSetError(S3E_FILE_ERR_MEM, S3E_ERROR_PRI_MAJOR);
            return nullptr;
        }
    }
    s3eFileListRecord* record = S3E_FILE_GLOBALS->g_s3eFileListAllocator.Alloc();
    if (!record)
    {
        s3eFileSetError(S3E_FILE_ERR_TOO_MANY, S3E_ERROR_PRI_MAJOR);
        IwAssertReportUID(S3E, "false", 0, ("Too many open directory list handles"));
        free(builder.text);
        return nullptr;
    }
    record->m_Text = builder.text;
    record->m_Cursor = builder.text;
    s3eFileList* list = reinterpret_cast<s3eFileList*>(record);
    IwTrace(FILE_VERBOSE, ("s3eFileListDirectory('%s') -> %p", path ? path : "(null)", (void*)list));
    return list;
}

s3eResult s3eFileListNext(s3eFileList* list, char* out, int32 size)
{
    s3eFileListRecord* record = checkedList(list);
    if (!record || !out)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    IwTrace(FILE_VERBOSE, ("s3eFileListNext: %p %s", (void*)list, record->m_Cursor));
    if (!*record->m_Cursor)
    {
        s3eFileSetError(S3E_FILE_ERR_NO_MORE, S3E_ERROR_PRI_MINOR);
        return S3E_RESULT_ERROR;
    }
    // A negative size, taken as an unsigned one, would let the copy run past
    // the buffer: nothing is copied then (nor for a size of 0).
    if (size > 0)
        s3eFileStrlcpy(out, record->m_Cursor, (size_t)size);
    record->m_Cursor += strlen(record->m_Cursor) + 1;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFileListClose(s3eFileList* list)
{
    s3eFileListRecord* record = checkedList(list);
    if (!record)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    free(record->m_Text);
    S3E_FILE_GLOBALS->g_s3eFileListAllocator.Free(record);
    return S3E_RESULT_SUCCESS;
}

void s3eFileListCloseAll()
{
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    for (int32 i = 0; i < S3E_FILE_MAX_LISTS; ++i)
    {
        s3eFileListRecord* record = g->g_s3eFileListAllocator.Get(i);
        if (!record)
            continue;
        free(record->m_Text);
        g->g_s3eFileListAllocator.Free(record);
    }
}

// ---- File management ----

s3eResult s3eFileRename(const char* from, const char* to)
{
    IwTrace(FILE_VERBOSE, ("s3eFileRename: %s -> %s", from ? from : "(null)", to ? to : "(null)"));
    char normalisedFrom[S3E_FILE_HOST_PATH_MAX];
    char normalisedTo[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalisedFrom, from, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS ||
        s3eFileCheckPath(normalisedTo, to, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    if (strcmp(normalisedFrom, normalisedTo) == 0)
        return S3E_RESULT_SUCCESS;

    s3eFileFlushAll();
    if (findQuietly(to, S3E_FS_FIND_QUIET | S3E_FS_FIND_DIR) || findQuietly(to, S3E_FS_FIND_QUIET))
    {
        s3eFileSetError(S3E_FILE_ERR_EXISTS, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eFileFlushAll();
    // A folder is never moved.
    if (findQuietly(from, S3E_FS_FIND_QUIET | S3E_FS_FIND_DIR) || !findQuietly(from, S3E_FS_FIND_QUIET))
    {
        s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eFS* toFS =
        s3eFileGetFS(to, S3E_FS_FIND_WRITE | S3E_FS_FIND_PARENT | S3E_FS_FIND_NO_PREPARE, S3E_MODULE_FILE);
    if (!toFS)
    {
        s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eFS* fromFS = s3eFileGetFS(from, 0, S3E_MODULE_FILE);
    if (!fromFS)
        return S3E_RESULT_ERROR;
    if (fromFS != toFS)
    {
        s3eFileSetError(S3E_FILE_ERR_ACCESS, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    return s3eFileInvokeFn(fromFS, &s3eFSFuncs::m_Rename, 1, (const char*)normalisedFrom,
                           (const char*)normalisedTo) == 0
               ? S3E_RESULT_SUCCESS
               : S3E_RESULT_ERROR;
}

s3eResult s3eFileDelete(const char* path)
{
    IwTrace(FILE_VERBOSE, ("s3eFileDelete: %s", path ? path : "(null)"));
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    s3eFS* fs = s3eFileGetFS(path, S3E_FS_FIND_WRITE | S3E_FS_FIND_NO_PREPARE, S3E_MODULE_FILE);
    if (!fs || fs->m_ReadOnly)
        return S3E_RESULT_ERROR;
    return s3eFileInvokeFn(fs, &s3eFSFuncs::m_Delete, 1, (const char*)normalised) == 0 ? S3E_RESULT_SUCCESS
                                                                                        : S3E_RESULT_ERROR;
}

s3eResult s3eFileMakeDirectory(const char* path)
{
    IwTrace(FILE_VERBOSE, ("s3eFileMakeDirectory: %s", path ? path : "(null)"));
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    s3eFS* fs = s3eFileGetFS(path, S3E_FS_FIND_WRITE | S3E_FS_FIND_PARENT, S3E_MODULE_FILE);
    if (!fs)
        return S3E_RESULT_ERROR;
    if (findQuietly(path, S3E_FS_FIND_QUIET) || s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, (const char*)normalised))
    {
        s3eFileSetError(S3E_FILE_ERR_EXISTS, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    return s3eFileInvokeFn(fs, &s3eFSFuncs::m_MakeDir, 1, (const char*)normalised) == 0 ? S3E_RESULT_SUCCESS
                                                                                         : S3E_RESULT_ERROR;
}

s3eResult s3eFileDeleteDirectory(const char* path)
{
    IwTrace(FILE_VERBOSE, ("s3eFileDeleteDirectory: %s", path ? path : "(null)"));
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    s3eFS* fs =
        s3eFileGetFS(path, S3E_FS_FIND_WRITE | S3E_FS_FIND_DIR | S3E_FS_FIND_NO_PREPARE, S3E_MODULE_FILE);
    if (!fs)
        return S3E_RESULT_ERROR;
    return s3eFileInvokeFn(fs, &s3eFSFuncs::m_DeleteDir, 1, (const char*)normalised) == 0 ? S3E_RESULT_SUCCESS
                                                                                           : S3E_RESULT_ERROR;
}

s3eResult s3eFileTruncate(const char* path, uint32 length)
{
    IwTrace(FILE_VERBOSE, ("s3eFileTruncate: %s - %zu", path ? path : "(null)", (size_t)length));
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    s3eFS* fs = s3eFileGetFS(path, S3E_FS_FIND_WRITE, S3E_MODULE_FILE);
    if (!fs)
        return S3E_RESULT_ERROR;
    return s3eFileInvokeFn(fs, &s3eFSFuncs::m_Truncate, 1, (const char*)normalised, (int64)length) == 0
               ? S3E_RESULT_SUCCESS
               : S3E_RESULT_ERROR;
}

s3eBool s3eFileIsReadOnly(const char* path)
{
    return s3eFileGetFS(path, S3E_FS_FIND_WRITE | S3E_FS_FIND_PARENT, S3E_MODULE_FILE) ? 1 : 0;
}

// ---- Queries ----

s3eBool s3eFileCheckExists(const char* path)
{
    IwTrace(FILE_VERBOSE, ("s3eFileCheckExists: %s", path ? path : "(null)"));
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return 0;
    s3eFS* fs = s3eFileGetFS(path, S3E_FS_FIND_QUIET, S3E_MODULE_FILE);
    s3eBool exists = fs && s3eFileInvokeFn(fs, &s3eFSFuncs::m_CheckExists, 0, (const char*)normalised) == 1;
    IwTrace(FILE_VERBOSE, ("s3eFileCheckExists '%s': %d", path, (int)exists));
    return exists;
}

int64 s3eFileGetFileSize(const char* path, s3eBool rawPath)
{
    char normalised[S3E_FILE_HOST_PATH_MAX];
    s3eFS* fs;
    if (rawPath)
    {
        if (!path || strlen(path) >= sizeof(normalised))
            return -1;
        s3eFileStrlcpy(normalised, path, sizeof(normalised));
        fs = fsAt(S3E_FILE_DRIVE_RAW);
    }
    else
    {
        if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
            return -1;
        fs = s3eFileGetFS(path, 0, S3E_MODULE_FILE);
    }
    if (!fs || !fs->m_Valid)
        return -1;
    if (fs->m_Type->m_GetSize)
    {
        int64 size = s3eFileInvokeFn(fs, &s3eFSFuncs::m_GetSize, (int64)0, (const char*)normalised);
        if (size == -1)
            s3eFileSetError(S3E_FILE_ERR_DEVICE, S3E_ERROR_PRI_NORMAL);
        return size;
    }
    s3eFile* file = s3eFileOpen_internal(path, "rb", rawPath);
    if (!file)
        return -1;
    int64 size = -1;
    if (s3eFileSeek(file, 0, S3E_FILESEEK_END) == S3E_RESULT_SUCCESS)
        size = s3eFileTell(file);
    s3eFileClose(file);
    return size;
}

int64 s3eFileGetLastWriteTime(const char* path)
{
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return -1;
    s3eFS* fs = s3eFileGetFS(path, S3E_FS_FIND_DIR_OR_FILE, S3E_MODULE_FILE);
    return fs ? s3eFileInvokeFn(fs, &s3eFSFuncs::m_GetWriteTime, (int64)0, (const char*)normalised) : -1;
}

uint64 s3eFileGetFree(int32 driveIndex)
{
    const char* prefix = s3eFileGetDrivePrefix(driveIndex);
    if (!prefix || !prefix[0])
        return 0;
    return s3eFileGetFree_platform(prefix);
}

int32 s3eFileGetInt(s3eFileProperty property)
{
    switch (property)
    {
    case S3E_FILE_ROM_EXISTS:
    {
        bool exists = fsAt(S3E_FILE_DRIVE_ROM)->m_Valid != 0;
        if (exists)
            IwTrace(FILE, ("ROM Drive exists"));
        else
            IwTrace(FILE, ("ROM Drive doesn't exist"));
        return exists ? 1 : 0;
    }
    case S3E_FILE_RAM_TOTAL:
    case S3E_FILE_RAM_FREE:
    {
        s3eFileFlushAll();
        const char* ram = g_Drives[S3E_FILE_DRIVE_RAM];
        s3eFS* fs = s3eFileGetFS(ram, S3E_FS_FIND_DIR, S3E_MODULE_FILE);
        if (!fs)
            return 0;
        uint64 bytes = property == S3E_FILE_RAM_TOTAL
                           ? s3eFileInvokeFn(fs, &s3eFSFuncs::m_GetDriveSize, (uint64)0, ram)
                           : s3eFileInvokeFn(fs, &s3eFSFuncs::m_GetFree, (uint64)0, ram);
        return (int32)capToInt32(bytes);
    }
    default:
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}

int64 s3eFileGetFileInt(const char* path, s3eFileStats property)
{
    if (!path)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return -1;
    s3eFileFlushAll();
    switch (property)
    {
    case S3E_FILE_ISFILE:
        return findQuietly(path, S3E_FS_FIND_QUIET) ? 1 : 0;
    case S3E_FILE_ISDIR:
        return findQuietly(path, S3E_FS_FIND_QUIET | S3E_FS_FIND_DIR) ? 1 : 0;
    case S3E_FILE_ISUSER:
        if (findQuietly(path, S3E_FS_FIND_QUIET | S3E_FS_FIND_NO_USER))
            return 0;
        return findQuietly(path, S3E_FS_FIND_QUIET) || findQuietly(path, S3E_FS_FIND_QUIET | S3E_FS_FIND_DIR) ? 1
                                                                                                          : 0;
    case S3E_FILE_ISWRITABLE:
        if (!findQuietly(path, S3E_FS_FIND_QUIET))
        {
            s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
            return -1;
        }
        return findQuietly(path, S3E_FS_FIND_QUIET | S3E_FS_FIND_WRITE) ? 1 : 0;
    case S3E_FILE_SIZE:
    {
        IwTrace(FILE_VERBOSE, ("s3eFileGetFileInt(S3E_FILE_SIZE) (%s)", path));
        int64 size = s3eFileGetFileSize(path, S3E_FALSE);
        if (size == -1)
            s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
        return size;
    }
    case S3E_FILE_MODIFIED_DATE:
        return s3eFileGetLastWriteTime(path);
    case S3E_FILE_DISK_FREE:
    case S3E_FILE_DISK_SIZE:
    {
        s3eFS* fs = s3eFileGetFS(path, S3E_FS_FIND_DIR, S3E_MODULE_FILE);
        if (!fs)
            return 0;
        return property == S3E_FILE_DISK_FREE
                   ? (int64)s3eFileInvokeFn(fs, &s3eFSFuncs::m_GetFree, (uint64)0, (const char*)normalised)
                   : (int64)s3eFileInvokeFn(fs, &s3eFSFuncs::m_GetDriveSize, (uint64)0, (const char*)normalised);
    }
    default:
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}

char* s3eFileGetFileString(const char* path, s3eFileStats property, char* out, int32 size)
{
    // A size of 0 leaves no room even for the terminator, and a negative one
    // taken as a buffer length would write past the caller's buffer.
    if (!path || !out || size <= 0)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
        return nullptr;
    }
    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return nullptr;
    switch (property)
    {
    case S3E_FILE_DRIVE:
    {
        s3eFS* fs = s3eFileGetFS(path, 0, S3E_MODULE_FILE);
        if (!fs)
            return nullptr;
        if (fs->m_Type->m_UseCallbacks)
            s3eFileStrlcpy(out, "user", (size_t)size - 1);
        else
            s3eFileStrlcpy(out, fs->m_Name, (size_t)size);
        return out;
    }
    case S3E_FILE_REAL_PATH:
    {
        s3eFS* fs = findQuietly(path, S3E_FS_FIND_QUIET);
        if (!fs)
        {
            s3eFileFlushAll();
            fs = findQuietly(path, S3E_FS_FIND_QUIET | S3E_FS_FIND_DIR);
        }
        if (!fs)
        {
            s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
            return nullptr;
        }
        if (fs->m_Type->m_UseCallbacks || s3eFileTranslateSysPath(fs, normalised, out, (size_t)size) != 0)
        {
            s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
            return nullptr;
        }
        return out;
    }
    default:
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return nullptr;
    }
}
