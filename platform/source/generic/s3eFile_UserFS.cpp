// File systems that application code registers as a record of callbacks,
// consulted after every host drive (entries 11..14). Their files are direct:
// reads and writes go to the callbacks without the shared buffer.
#include "s3eFile_internal.h"

#include "s3eDevice_internal.h"
#include "s3eDeviceGlobals_internal.h"

namespace
{

const int32 kProbeNameMax = 512;

const s3eUserFileSysCallbacks* callbacksOf(const s3eFS* fs)
{
    return reinterpret_cast<const s3eUserFileSysCallbacks*>(fs->m_Root);
}

s3eUsrFile* UserFSOpen(s3eFS* fs, const char* path, const char* mode, uint32 /*access*/)
{
    return static_cast<s3eUsrFile*>(callbacksOf(fs)->m_Open(path, mode));
}

size_t UserFSRead(s3eFS* fs, void* buffer, size_t length, s3eUsrFile* file)
{
    return callbacksOf(fs)->m_Read(buffer, 1, length, file);
}

size_t UserFSWrite(s3eFS* fs, const void* buffer, size_t length, s3eUsrFile* file)
{
    return callbacksOf(fs)->m_Write(buffer, 1, length, file);
}

int64 UserFSSeek(s3eFS* fs, s3eUsrFile* file, int64 offset, int32 origin)
{
    const s3eUserFileSysCallbacks* cb = callbacksOf(fs);
    if (cb->m_Seek(file, offset, origin) != 0)
        return -1;
    return cb->m_Tell(file);
}

int32 UserFSClose(s3eFS* fs, s3eUsrFile* file)
{
    callbacksOf(fs)->m_Close(file);
    return 0;
}

s3eUsrFileList* UserFSListDir(s3eFS* fs, const char* path)
{
    return static_cast<s3eUsrFileList*>(callbacksOf(fs)->m_ListDir(path));
}

int32 UserFSListNext(s3eFS* fs, s3eUsrFileList* list, char* buffer, int32 size)
{
    return callbacksOf(fs)->m_ListNext(list, buffer, size);
}

int32 UserFSListClose(s3eFS* fs, s3eUsrFileList* list)
{
    callbacksOf(fs)->m_ListClose(list);
    return 0;
}

int32 UserFSDelete(s3eFS* fs, const char* path)
{
    const s3eUserFileSysCallbacks* cb = callbacksOf(fs);
    return cb->m_Delete ? cb->m_Delete(path) : 1;
}

// A folder is a listing with at least one entry.
int32 UserFSIsDir(s3eFS* fs, const char* path)
{
    const s3eUserFileSysCallbacks* cb = callbacksOf(fs);
    void* list = cb->m_ListDir(path);
    if (!list)
        return 0;
    char name[kProbeNameMax];
    int32 next = cb->m_ListNext(list, name, kProbeNameMax);
    cb->m_ListClose(list);
    return next == 0 ? 1 : 0;
}

int32 UserFSCheckExists(s3eFS* fs, const char* path)
{
    const s3eUserFileSysCallbacks* cb = callbacksOf(fs);
    if (cb->m_CheckExists)
        return cb->m_CheckExists(path) ? 1 : 0;
    void* file = cb->m_Open(path, "rb");
    if (!file)
        return 0;
    cb->m_Close(file);
    return 1;
}

int64 UserFSGetSize(s3eFS* fs, const char* path)
{
    const s3eUserFileSysCallbacks* cb = callbacksOf(fs);
    void* file = cb->m_Open(path, "rb");
    if (!file)
        return -1;
    cb->m_Seek(file, 0, S3E_FILESEEK_END);
    int64 size = cb->m_Tell(file);
    cb->m_Close(file);
    return size;
}

bool hasRequiredFields(const s3eUserFileSysCallbacks* cb)
{
    return cb->m_Open && cb->m_Read && cb->m_Reserved4 && cb->m_Seek && cb->m_Tell && cb->m_Close &&
           cb->m_ListDir && cb->m_ListNext && cb->m_ListClose;
}

bool isUserEntry(const s3eFS* fs)
{
    return fs->m_Valid && fs->m_Type && fs->m_Type->m_UseCallbacks;
}

} // namespace

s3eResult s3eFile_UserFSInit()
{
    s3eFSFuncs* t = &S3E_FILE_GLOBALS->m_UserFuncs;
    memset(t, 0, sizeof(*t));
    t->m_Kind = S3E_FS_KIND_USER;
    t->m_UseCallbacks = 1;
    t->m_Open = UserFSOpen;
    t->m_Read = UserFSRead;
    t->m_Seek = UserFSSeek;
    t->m_Close = UserFSClose;
    t->m_ListDir = UserFSListDir;
    t->m_ListNext = UserFSListNext;
    t->m_ListClose = UserFSListClose;
    t->m_Write = UserFSWrite;
    t->m_Delete = UserFSDelete;
    t->m_IsDir = UserFSIsDir;
    t->m_CheckExists = UserFSCheckExists;
    t->m_GetSize = UserFSGetSize;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFileAddUserFileSys(const s3eUserFileSysCallbacks* callbacks)
{
    // The major version that s3eDeviceVersionCheck compares.
    IwTrace(FILE, ("s3eFileAddUserFileSys Version:%i", (int)g_s3eDeviceGlobals.m_AppVersionMajor));
    if (!callbacks || !hasRequiredFields(callbacks))
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    for (int32 i = S3E_FILE_FIRST_USER_FS; i <= S3E_FILE_LAST_USER_FS; ++i)
    {
        if (g->m_FS[i].m_Valid)
            continue;
        s3eFS fs;
        memset((void*)&fs, 0, sizeof(fs));
        fs.m_Type = &g->m_UserFuncs;
        fs.m_ReadOnly = callbacks->m_Write ? 0 : 1;
        memcpy(fs.m_Root, callbacks, sizeof(*callbacks));
        return s3eFileAddFileSys(&fs, i);
    }
    s3eFileSetError(S3E_FILE_ERR_TOO_MANY, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

s3eResult s3eFileRemoveUserFileSys(const s3eUserFileSysCallbacks* callbacks)
{
    if (!callbacks || !callbacks->m_Open)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    for (int32 i = 0; i < S3E_FILE_NUM_FS; ++i)
    {
        s3eFS* fs = &g->m_FS[i];
        if (isUserEntry(fs) && memcmp(fs->m_Root, callbacks, sizeof(*callbacks)) == 0)
            return s3eFileRemoveFileSys(i);
    }
    s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

void s3eFileRemoveAllCallbacks()
{
    s3eCallbacksUnRegisterDevice(S3E_MODULE_FILE, nullptr);
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    for (int32 i = 0; i < S3E_FILE_NUM_FS; ++i)
        if (isUserEntry(&g->m_FS[i]))
            s3eFileRemoveFileSys(i);
}
