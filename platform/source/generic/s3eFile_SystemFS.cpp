// The system file system: drives served from host folders, their prefixes,
// the translation of drive paths into host paths, and extra drives.
#include "s3eFile_internal.h"

#include <stdint.h>

#include "s3eDevice_internal.h"

namespace
{

s3eFS* fsAt(int32 index)
{
    return &S3E_FILE_GLOBALS->m_FS[index];
}

bool sameNoCase(const char* a, const char* b)
{
    return strcasecmp(a, b) == 0;
}

s3eSysFile* checkedSysFile(s3eUsrFile* file)
{
    s3eSysFile* sysFile = reinterpret_cast<s3eSysFile*>(file);
    IwAssertMsg(S3E_INTERNAL, S3E_FILE_GLOBALS->g_s3eSysFileAllocator.IsValid(sysFile),
                ("((s3eFileGlobals*)&g_s3eFileGlobals)->g_s3eSysFileAllocator.IsValid((s3eSysFile*)file)"));
    return S3E_FILE_GLOBALS->g_s3eSysFileAllocator.IsValid(sysFile) ? sysFile : nullptr;
}

// Each path operation works on the host path of its drive path.
struct HostPath
{
    char text[S3E_FILE_HOST_PATH_MAX];
    bool ok;
    HostPath(s3eFS* fs, const char* path) : ok(s3eFileTranslateSysPath(fs, path, text, sizeof(text)) == 0) {}
};

s3eUsrFile* SystemFSOpen(s3eFS* fs, const char* path, const char* /*mode*/, uint32 access)
{
    HostPath host(fs, path);
    if (!host.ok)
        return nullptr;
    s3eSysFile* sysFile = S3E_FILE_GLOBALS->g_s3eSysFileAllocator.Alloc();
    IwAssertMsg(S3E_INTERNAL, sysFile, ("%s", ""));
    if (!sysFile)
        return nullptr;
    if (s3eFileOpen_platform(sysFile, host.text, access, 0) != S3E_RESULT_SUCCESS)
    {
        S3E_FILE_GLOBALS->g_s3eSysFileAllocator.Free(sysFile);
        return nullptr;
    }
    return reinterpret_cast<s3eUsrFile*>(sysFile);
}

size_t SystemFSRead(s3eFS*, void* buffer, size_t length, s3eUsrFile* file)
{
    s3eSysFile* sysFile = checkedSysFile(file);
    if (!sysFile)
        return 0;
    IwTrace(FILE_VERBOSE, ("s3eFile_SystemFSRead(%p, %p, %zu, %p)", (void*)file, buffer, length, (void*)sysFile));
    size_t got = s3eFileRead_platform(buffer, length, sysFile);
    IwTrace(FILE_VERBOSE,
            ("s3eFile_SystemFSRead(%p, %p, %zu, %p) -> %zu", (void*)file, buffer, length, (void*)sysFile, got));
    return got;
}

size_t SystemFSWrite(s3eFS*, const void* buffer, size_t length, s3eUsrFile* file)
{
    s3eSysFile* sysFile = checkedSysFile(file);
    return sysFile ? s3eFileWrite_platform(buffer, length, sysFile) : 0;
}

int64 SystemFSSeek(s3eFS*, s3eUsrFile* file, int64 offset, int32 origin)
{
    s3eSysFile* sysFile = checkedSysFile(file);
    if (!sysFile)
        return -1;
    int64 position = s3eFileSeek_platform(sysFile, offset, origin);
    return position < 0 ? -1 : (int64)(int32)position;
}

int32 SystemFSClose(s3eFS*, s3eUsrFile* file)
{
    s3eSysFile* sysFile = checkedSysFile(file);
    if (!sysFile)
        return 1;
    s3eFileClose_platform(sysFile);
    S3E_FILE_GLOBALS->g_s3eSysFileAllocator.Free(sysFile);
    return 0;
}

int32 SystemFSFlush(s3eFS*, s3eUsrFile* file)
{
    s3eSysFile* sysFile = checkedSysFile(file);
    return sysFile ? (int32)s3eFileFlush_platform(sysFile) : 1;
}

s3eUsrFileList* SystemFSListDir(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? reinterpret_cast<s3eUsrFileList*>(s3eFileListDirectory_platform(host.text)) : nullptr;
}

int32 SystemFSListNext(s3eFS*, s3eUsrFileList* list, char* buffer, int32 size)
{
    return s3eFileListNext_platform(reinterpret_cast<s3eFileListSystem*>(list), buffer, size);
}

int32 SystemFSListClose(s3eFS*, s3eUsrFileList* list)
{
    return s3eFileListClose_platform(reinterpret_cast<s3eFileListSystem*>(list));
}

int32 SystemFSDelete(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileDelete_platform(host.text) : 1;
}

int32 SystemFSMakeDir(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileMakeDirectory_platform(host.text) : 1;
}

int32 SystemFSDeleteDir(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileDeleteDirectory_platform(host.text) : 1;
}

int32 SystemFSIsDir(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileIsDir_platform(host.text) : 0;
}

int32 SystemFSTruncate(s3eFS* fs, const char* path, int64 length)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileTruncate_platform(host.text, length) : 1;
}

int64 SystemFSGetWriteTime(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileGetLastWriteTime_platform(host.text) : -1;
}

int32 SystemFSCheckExists(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileCheckExists_platform(host.text) : 0;
}

int32 SystemFSRename(s3eFS* fs, const char* from, const char* to)
{
    HostPath hostFrom(fs, from);
    HostPath hostTo(fs, to);
    if (!hostFrom.ok || !hostTo.ok)
        return 1;
    return s3eFileRename_platform(hostFrom.text, hostTo.text);
}

int64 SystemFSGetSize(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileGetSize_platform(host.text) : 0;
}

uint64 SystemFSGetFree(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    if (!host.ok || s3eFileReadDriveIndex(path) == S3E_FILE_DRIVE_ROM)
        return 0;
    uint64 free = s3eFileGetFree_platform(host.text);
    return free > (uint64)INT64_MAX ? (uint64)INT64_MAX : free;
}

uint64 SystemFSGetDriveSize(s3eFS* fs, const char* path)
{
    HostPath host(fs, path);
    return host.ok ? s3eFileGetDriveSize_platform(host.text) : 0;
}

} // namespace

s3eResult s3eFile_SystemFSInit()
{
    s3eFSFuncs* t = &S3E_FILE_GLOBALS->m_SystemFuncs;
    memset(t, 0, sizeof(*t));
    t->m_Kind = S3E_FS_KIND_SYSTEM;
    t->m_UseCallbacks = 0;
    t->m_Open = SystemFSOpen;
    t->m_Read = SystemFSRead;
    t->m_Seek = SystemFSSeek;
    t->m_Close = SystemFSClose;
    t->m_ListDir = SystemFSListDir;
    t->m_ListNext = SystemFSListNext;
    t->m_ListClose = SystemFSListClose;
    t->m_Write = SystemFSWrite;
    t->m_Delete = SystemFSDelete;
    t->m_MakeDir = SystemFSMakeDir;
    t->m_DeleteDir = SystemFSDeleteDir;
    t->m_IsDir = SystemFSIsDir;
    t->m_Truncate = SystemFSTruncate;
    t->m_GetWriteTime = SystemFSGetWriteTime;
    t->m_CheckExists = SystemFSCheckExists;
    t->m_Flush = SystemFSFlush;
    t->m_Rename = SystemFSRename;
    t->m_GetSize = SystemFSGetSize;
    t->m_GetFree = SystemFSGetFree;
    t->m_GetDriveSize = SystemFSGetDriveSize;
    for (int32 i = 0; i < S3E_FILE_NUM_BUILTIN_DRIVES; ++i)
        s3eFileStrlcpy(fsAt(i)->m_Name, g_Drives[i], sizeof(fsAt(i)->m_Name));
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFile_SystemFSAdd(int32 driveIndex, bool writable)
{
    s3eFS fs;
    memset((void*)&fs, 0, sizeof(fs));
    fs.m_Type = &S3E_FILE_GLOBALS->m_SystemFuncs;
    fs.m_ReadOnly = writable ? 0 : 1;
    memcpy(fs.m_Root, fsAt(driveIndex)->m_Root, sizeof(fs.m_Root));
    memcpy(fs.m_Name, fsAt(driveIndex)->m_Name, sizeof(fs.m_Name));
    // Removing a drive zeroes its entry; a built-in drive mounted again
    // must still answer to its own name.
    if (driveIndex < S3E_FILE_NUM_BUILTIN_DRIVES)
        s3eFileStrlcpy(fs.m_Name, g_Drives[driveIndex], sizeof(fs.m_Name));
    return s3eFileAddFileSys(&fs, driveIndex);
}

s3eResult s3eFile_SystemFSRemove(int32 driveIndex)
{
    return s3eFileRemoveFileSys(driveIndex);
}

s3eResult s3eFileSetDrivePrefix(const char* driveName, const char* hostFolder)
{
    int32 index = -1;
    for (int32 i = 0; driveName && i < S3E_FILE_NUM_BUILTIN_DRIVES; ++i)
        if (sameNoCase(driveName, g_Drives[i]))
            index = i;
    if (index < 0)
        return S3E_RESULT_ERROR;
    IwTrace(FILE, ("Setting %s to %s", driveName, hostFolder ? hostFolder : "(null)"));
    if (!hostFolder)
        return s3eFileRemoveFileSys(index);

    s3eFS* entry = fsAt(index);
    // A folder cut to fit would name another folder.
    if (strlen(hostFolder) >= sizeof(entry->m_Root))
        return S3E_RESULT_ERROR;
    s3eFileStrlcpy(entry->m_Root, hostFolder, sizeof(entry->m_Root));
    // Setting a mounted drive again moves it: the entry's folder is all that
    // changes, and that is a success. Reporting the refused second mount
    // would tell the caller the move failed while later opens already use
    // the new folder.
    if (entry->m_Valid)
    {
        s3eFSDump();
        return S3E_RESULT_SUCCESS;
    }
    return s3eFile_SystemFSAdd(index, index != S3E_FILE_DRIVE_ROM);
}

const char* s3eFileGetDrivePrefix(int32 driveIndex)
{
    IwAssertMsgUID(S3E, driveIndex >= 0, 63, ("Invalid drive"));
    if (driveIndex < 0 || driveIndex >= S3E_FILE_NUM_FS)
        return nullptr;
    if (driveIndex == S3E_FILE_DRIVE_RAW)
        return "";
    const s3eFS* fs = fsAt(driveIndex);
    if (fs->m_Valid && fs->m_Type && fs->m_Type->m_Kind == S3E_FS_KIND_SYSTEM)
    {
        IwTrace(FILE_VERBOSE, ("s3eFileGetDrivePrefix: %d -> %s", driveIndex, fs->m_Root));
        return fs->m_Root;
    }
    IwTrace(FILE_VERBOSE, ("s3eFileGetDrivePrefix failed: %d", driveIndex));
    return nullptr;
}

s3eResult s3eFileGetSystemPathManual(char* destination, const char* path, int32 driveIndex, uint32 size,
                                     uint32 deviceId)
{
    IwTrace(FILE_VERBOSE, ("s3eFileGetSystemPathManual: %s index: %i", path ? path : "(null)", driveIndex));
    if (!path || !path[0] || !destination || size == 0)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR, deviceId);
        return S3E_RESULT_ERROR;
    }
    if (strlen(path) >= S3E_FILE_MAX_PATH)
    {
        s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_MAJOR, deviceId);
        return S3E_RESULT_ERROR;
    }
    char relative[S3E_FILE_HOST_PATH_MAX];
    s3eFileStrlcpy(relative, path, sizeof(relative));
    destination[0] = '\0';
    IwPathStripDrive(relative);
    IwPathNorm(relative, S3E_FILE_GLOBALS->m_UseCase != 0);
    if (strcmp(relative, ".") == 0 || strcmp(relative, "/") == 0)
        relative[0] = '\0';

    // Normalisation keeps leading ".." segments: such a path, or one naming a
    // host drive letter, would leave the drive's folder.
    bool leaves = strcmp(relative, "..") == 0 || strncmp(relative, "../", 3) == 0;
    if (leaves || (relative[0] && relative[1] == ':'))
    {
        s3eFileStrlcat(destination, " <invalid path>", size);
        s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_NORMAL, deviceId);
        return S3E_RESULT_ERROR;
    }
    const char* prefix = s3eFileGetDrivePrefix(driveIndex);
    if (!prefix)
    {
        s3eFileSetError(S3E_FILE_ERR_NO_DRIVE, S3E_ERROR_PRI_NORMAL, deviceId);
        return S3E_RESULT_ERROR;
    }
    s3eFileStrlcpy(destination, prefix, size);
    const char* root = S3E_FILE_GLOBALS->m_RootFolder;
    if ((driveIndex == S3E_FILE_DRIVE_ROM || driveIndex == S3E_FILE_DRIVE_RAM) && root[0])
        IwPathJoin(destination, root, size);
    IwPathJoin(destination, relative, size);
    s3eFileFixSeperators(destination);
    IwTrace(FILE_VERBOSE, ("s3eFileGetSystemPathManual result: %s", destination));
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFileTranslateSysPath(s3eFS* fs, const char* path, char* destination, size_t size)
{
    int32 index = fs->m_DriveIndex;
    bool hasDrive = IwPathHasDrive(path) != 0;
    if (index == S3E_FILE_DRIVE_RAW)
    {
        s3eFileStrlcpy(destination, hasDrive ? path + 6 : path, size);
        return S3E_RESULT_SUCCESS;
    }
    if (index < S3E_FILE_NUM_BUILTIN_DRIVES && !hasDrive)
        return s3eFileGetSystemPathManual(destination, path, index, (uint32)size, S3E_MODULE_FILE);
    if (s3eFileReadDriveIndex(path) != index)
        return S3E_RESULT_ERROR;
    return s3eFileGetSystemPathManual(destination, path, index, (uint32)size, S3E_MODULE_FILE);
}

s3eResult s3eFileGetSystemPath(char* destination, const char* path, uint32 access, uint32 size, uint32 deviceId)
{
    uint32 flags = access == S3E_FILE_ACCESS_RB ? S3E_FS_FIND_NO_USER
                                                : S3E_FS_FIND_WRITE | S3E_FS_FIND_NO_USER | S3E_FS_FIND_PARENT;
    s3eFS* fs = s3eFileGetFS(path, flags, deviceId);
    if (!fs)
        return S3E_RESULT_ERROR;
    return s3eFileGetSystemPathManual(destination, path, fs->m_DriveIndex, size, deviceId);
}

s3eResult s3eFileMountDrive(const char* hostFolder, const char* driveName)
{
    if (!hostFolder || !driveName)
        return S3E_RESULT_ERROR;
    int32 index = -1;
    for (int32 i = S3E_FILE_FIRST_EXTRA_DRIVE; i <= S3E_FILE_LAST_EXTRA_DRIVE && index < 0; ++i)
        if (!fsAt(i)->m_Valid)
            index = i;
    if (index < 0)
    {
        IwTrace(FILE, ("max number of extra drives reached"));
        return S3E_RESULT_ERROR;
    }
    s3eFS* entry = fsAt(index);
    if (strlen(driveName) >= sizeof(entry->m_Name) || strlen(hostFolder) >= sizeof(entry->m_Root))
    {
        IwTrace(FILE, ("extra drive name or folder too long: %s at %s", hostFolder, driveName));
        return S3E_RESULT_ERROR;
    }
    s3eFileStrlcpy(entry->m_Name, driveName, sizeof(entry->m_Name));
    s3eFileStrlcpy(entry->m_Root, hostFolder, sizeof(entry->m_Root));
    IwTrace(FILE, ("mount [%d]: %s at %s", index, hostFolder, driveName));
    if (!s3eFileIsDir_platform(hostFolder))
    {
        IwTrace(FILE, ("attempt to mount non-directory: %s", hostFolder));
        return S3E_RESULT_ERROR;
    }
    return s3eFile_SystemFSAdd(index, true);
}

s3eResult s3eFileUnmountDrive(const char* driveName)
{
    for (int32 i = S3E_FILE_FIRST_EXTRA_DRIVE; driveName && i <= S3E_FILE_LAST_EXTRA_DRIVE; ++i)
    {
        s3eFS* entry = fsAt(i);
        if (entry->m_Valid && strcmp(entry->m_Name, driveName) == 0)
        {
            s3eFileRemoveFileSys(i);
            entry->m_Name[0] = '\0';
            IwTrace(FILE, ("unmount [%d]: %s", i, driveName));
            return S3E_RESULT_SUCCESS;
        }
    }
    IwTrace(FILE, ("failed to find drive to unmount: %s", driveName ? driveName : "(null)"));
    return S3E_RESULT_SUCCESS;
}
