// POSIX back end of the file module: questions about host paths, folder
// listings and file management, with the C library's errors mapped to the
// module's codes.
#include "s3eFile_internal.h"

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <new>

// Answers questions about host paths through stat and statvfs, and changes the disk through thin
// wrappers that pass the C status to resultOf, which records a failure as a module error. The
// questions record no error and show failure in their value alone. A listing is a heap object
// around an open DIR: s3eFileListDirectory_platform creates it, s3eFileListNext_platform yields
// one name per call, and s3eFileListClose_platform must end it, since it frees both.
struct s3eFileListSystem
{
    DIR* m_Dir;
};

namespace
{

// Records a failed host operation as the file error; answers 1.
int32 reportPosixError(int errorNumber)
{
    s3eFileError code;
    switch (errorNumber)
    {
    case EPERM:
    case EACCES:
        code = S3E_FILE_ERR_ACCESS;
        break;
    case ENOENT:
    case ENOTDIR:
        code = S3E_FILE_ERR_NOT_FOUND;
        break;
    case EEXIST:
        code = S3E_FILE_ERR_EXISTS;
        break;
    case ENOTEMPTY:
        code = S3E_FILE_ERR_NOT_EMPTY;
        break;
    // Errors such as ENOSPC or EROFS share the generic code, so the trace is what keeps their
    // number.
    default:
        IwTrace(FILE, ("unhandled posix errno: %d: %s", errorNumber, strerror(errorNumber)));
        code = S3E_FILE_ERR_GENERIC;
        break;
    }
    s3eFileSetError(code, S3E_ERROR_PRI_NORMAL);
    return 1;
}

// Reads errno, so the host call must be the last thing run before it. An rmdir failing with
// ENOTEMPTY records S3E_FILE_ERR_NOT_EMPTY and answers 1.
int32 resultOf(int status)
{
    return status == 0 ? 0 : reportPosixError(errno);
}

} // namespace

int32 s3eFileInit_platform()
{
    return 0;
}

void s3eFileReadConfig_platform(uint8 /*useCase*/)
{
}

void s3eFileFixSeperators(char* path)
{
    for (; *path; ++path)
        if (*path == '\\')
            *path = '/';
}

namespace
{

int32 copyDriveFolder(int32 drive, char* buffer, int32 size)
{
    const char* folder = s3eFileGetDrivePrefix(drive);
    if (!buffer || size <= 0)
        return 1;
    const size_t length = folder ? strlen(folder) : 0;
    // The zero needs a byte too: a folder of 10 characters needs a size of 11. One that does not
    // fit gives an empty text, never a shortened path.
    if (!folder || length >= (size_t)size)
    {
        buffer[0] = 0;
        return 1;
    }
    memcpy(buffer, folder, length + 1);
    return 0;
}

} // namespace

int32 s3eFileGetInstalledLocation(char* buffer, int32 size)
{
    return copyDriveFolder(0, buffer, size);
}

int32 s3eFileGetApplicationDataLocation(char* buffer, int32 size)
{
    return copyDriveFolder(1, buffer, size);
}

int32 s3eFileCheckExists_platform(const char* hostPath)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts, while a dangling link or a
    // device does not.
    int32 result = stat(hostPath, &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
    IwTrace(FILE_VERBOSE, ("s3eFileCheckExists_platform: %s -> %d", hostPath, result));
    return result;
}

int32 s3eFileIsDir_platform(const char* hostPath)
{
    struct stat info;
    int32 result = stat(hostPath, &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
    IwTrace(FILE_VERBOSE, ("isdir: %s %d", hostPath, result));
    return result;
}

int64 s3eFileGetSize_platform(const char* hostPath)
{
    struct stat info;
    // -1 keeps a missing path or a folder apart from an empty file, whose size is 0.
    int64 size = stat(hostPath, &info) == 0 && !S_ISDIR(info.st_mode) ? (int64)info.st_size : -1;
    IwTrace(FILE_VERBOSE, ("s3eFileGetSize_platform: %s -> %lld", hostPath, (long long)size));
    return size;
}

int64 s3eFileGetLastWriteTime_platform(const char* hostPath)
{
    struct stat info;
    if (stat(hostPath, &info) != 0)
        return -1;
    // Seconds become milliseconds, widened to 64 bits before the multiplication.
    return (int64)info.st_mtime * 1000;
}

uint64 s3eFileGetDriveSize_platform(const char* hostPath)
{
    struct statvfs info;
    if (statvfs(hostPath, &info) != 0)
    {
        IwTrace(FILE, ("statvfs failed: %s (%s)", hostPath, strerror(errno)));
        return 0;
    }
    return (uint64)info.f_blocks * info.f_frsize;
}

uint64 s3eFileGetFree_platform(const char* hostPath)
{
    struct statvfs info;
    if (statvfs(hostPath, &info) != 0)
    {
        IwTrace(FILE, ("statvfs failed: %s (%s)", hostPath, strerror(errno)));
        return 0;
    }
    // f_bavail leaves out the blocks reserved for privileged users, so this can be less than all
    // free space.
    return (uint64)info.f_bavail * info.f_frsize;
}

int32 s3eFileDelete_platform(const char* hostPath)
{
    return resultOf(remove(hostPath));
}

int32 s3eFileDeleteDirectory_platform(const char* hostPath)
{
    return resultOf(rmdir(hostPath));
}

int32 s3eFileMakeDirectory_platform(const char* hostPath)
{
    IwTrace(FILE, ("mkdir %s", hostPath));
    // The umask narrows the mode further. Parents are not created: a missing one ends as
    // S3E_FILE_ERR_NOT_FOUND.
    return resultOf(mkdir(hostPath, 0770));
}

int32 s3eFileRename_platform(const char* from, const char* to)
{
    return resultOf(rename(from, to));
}

int32 s3eFileTruncate_platform(const char* hostPath, int64 length)
{
    return resultOf(truncate(hostPath, (off_t)length));
}

s3eFileListSystem* s3eFileListDirectory_platform(const char* hostPath)
{
    DIR* dir = opendir(hostPath);
    if (!dir)
    {
        IwTrace(FILE, ("opendir '%s' failed: %s", hostPath, strerror(errno)));
        return nullptr;
    }
    s3eFileListSystem* list = new (std::nothrow) s3eFileListSystem{dir};
    // No list object will own the handle, so it is closed here.
    if (!list)
        closedir(dir);
    return list;
}

int32 s3eFileListNext_platform(s3eFileListSystem* list, char* buffer, int32 size)
{
    while (struct dirent* entry = readdir(list->m_Dir))
    {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        // Always terminated, unlike a bare strncpy of a long name.
        if (size > 0)
            s3eFileStrlcpy(buffer, entry->d_name, (size_t)size);
        return 0;
    }
    IwTrace(FILE_VERBOSE, ("readdir %p END", (void*)list));
    return 1;
}

int32 s3eFileListClose_platform(s3eFileListSystem* list)
{
    int result = closedir(list->m_Dir);
    // The list is freed even when closedir fails, so the pointer is invalid after either answer.
    delete list;
    return result == 0 ? 0 : 1;
}
