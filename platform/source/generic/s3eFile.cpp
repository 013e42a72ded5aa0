// File module core: the file-system table, the choice of a file system for a
// path, the copy of a read-only file into "ram://", open and close, mode
// strings, start-up, settings and shutdown.
#include "s3eFile_internal.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>

#include "s3eDevice_internal.h"

s3eFileGlobals g_s3eFileGlobals;

const char g_Drives[S3E_FILE_NUM_BUILTIN_DRIVES][9] = {"rom://", "ram://", "rst://", "raw://", "tmp://", "cache://"};

namespace
{

// The longest mode the parser accepts has five characters, such as "rb+bU", so a text cut at nine
// still has characters left over and is refused.
const uint32 kMaxModeLength = 9;
// Both limits count the terminating zero: a path of 511 characters passes the first, one of 512
// does not.
const size_t kPathLimit = 512;
const size_t kRawPathLimit = 1024;
const char kCopySuffix[] = ".s3ecopy";

// A text shorter than the prefix fails at its own terminating zero, so nothing is read past its
// end. An empty prefix matches every text; callers that take prefixes from the table must rule
// that out.
bool startsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (tolower((unsigned char)*text) != tolower((unsigned char)*prefix))
            return false;
    return true;
}

bool isRawPath(const char* path)
{
    return startsWithNoCase(path, g_Drives[S3E_FILE_DRIVE_RAW]);
}

// Host paths ("raw://") are for the configuration loader alone: a path that
// came from data files, layouts or the network must never reach the
// player's other files through the raw drive. Every other path stays in its
// drive as it is normalised: backslashes become slashes, ".." segments fold
// into the path before them, leading slashes are dropped, and a ".." left
// over is refused when the path is translated into the drive's folder.
bool pathStaysInDrive(const char* path)
{
    return !isRawPath(path);
}

// Does no range check: the caller keeps `index` between 0 and S3E_FILE_NUM_FS - 1. The entry may
// be an unused one, so m_Valid has to be tested before it is relied on.
s3eFS* fsAt(int32 index)
{
    return &S3E_FILE_GLOBALS->m_FS[index];
}

bool usesCallbacks(const s3eFS* fs)
{
    // An unused entry is all zero and has no type; it counts as not using callbacks.
    return fs->m_Type && fs->m_Type->m_UseCallbacks;
}

// Copies `path` (normalised, drive-less) from `source` into "ram://"
// through a temporary name and a rename, so a failed copy leaves nothing.
s3eResult copyIntoRam(s3eFS* source, const char* path)
{
    s3eFS* ram = fsAt(S3E_FILE_DRIVE_RAM);
    char temporary[S3E_FILE_HOST_PATH_MAX];
    // sizeof counts the suffix's terminating zero, 9 bytes in all, so the longest path that can be
    // copied has 503 characters and its temporary name 511.
    if (strlen(path) + sizeof(kCopySuffix) > kPathLimit)
        return S3E_RESULT_ERROR;
    snprintf(temporary, sizeof(temporary), "%s%s", path, kCopySuffix);

    s3eUsrFile* in = s3eFileInvokeFn(source, &s3eFSFuncs::m_Open, nullptr, path,
                                     s3eFileGet_platformMode(S3E_FILE_ACCESS_RB), (uint32)S3E_FILE_ACCESS_RB);
    if (!in)
        return S3E_RESULT_ERROR;
    s3eUsrFile* out = s3eFileInvokeFn(ram, &s3eFSFuncs::m_Open, nullptr, (const char*)temporary,
                                      s3eFileGet_platformMode(S3E_FILE_ACCESS_WB), (uint32)S3E_FILE_ACCESS_WB);
    if (!out)
    {
        s3eFileInvokeFn(source, &s3eFSFuncs::m_Close, 0, in);
        return S3E_RESULT_ERROR;
    }

    bool ok = true;
    int64 copied = 0;
    uint8 chunk[4096];
    for (;;)
    {
        // A short read ends the loop. A file of 10000 bytes arrives as 4096, 4096 and 1808; one of
        // 8192 bytes needs a third read that yields 0, for which no write is made.
        size_t got = s3eFileInvokeFn(source, &s3eFSFuncs::m_Read, (size_t)0, (void*)chunk, sizeof(chunk), in);
        if (got > 0 && s3eFileInvokeFn(ram, &s3eFSFuncs::m_Write, (size_t)0, (const void*)chunk, got, out) != got)
        {
            ok = false;
            break;
        }
        copied += (int64)got;
        if (got < sizeof(chunk))
            break;
    }
    // A read that breaks off half-way looks the same as the end of the file, so the byte count is
    // compared with the size the source reports. A negative size means that none is known, and the
    // comparison is left out.
    int64 expected = s3eFileInvokeFn(source, &s3eFSFuncs::m_GetSize, (int64)-1, path);
    if (expected >= 0 && expected != copied)
        ok = false;
    // The close results further down are not looked at, so the flush is the last chance to notice
    // data that could not be written.
    if (s3eFileInvokeFn(ram, &s3eFSFuncs::m_Flush, 0, out) != 0)
        ok = false;
    s3eFileInvokeFn(source, &s3eFSFuncs::m_Close, 0, in);
    s3eFileInvokeFn(ram, &s3eFSFuncs::m_Close, 0, out);

    // Both files are closed by now, and the rename is what makes the copy visible under its real
    // name. If it fails, or an earlier step did, the temporary file is deleted.
    if (ok && s3eFileInvokeFn(ram, &s3eFSFuncs::m_Rename, 1, (const char*)temporary, path) == 0)
        return S3E_RESULT_SUCCESS;
    s3eFileInvokeFn(ram, &s3eFSFuncs::m_Delete, 1, (const char*)temporary);
    return S3E_RESULT_ERROR;
}

// copyIntoRam returns from several places. Wrapping it here keeps the begin and end calls paired
// on each of those ways out; an unpaired begin would leave the error-enable level lowered for
// good.
s3eResult s3eFileCopyFromROMtoRAM(s3eFS* source, const char* path)
{
    s3eInternalCallBegin();
    s3eResult result = copyIntoRam(source, path);
    s3eInternalCallEnd();
    return result;
}

// Before a drive-less write: make the folder exist in "ram://" when another
// drive has it, and copy a file that exists only on another drive. False
// when that copy failed: a write must then not start a new file in "ram://"
// that would hide the original.
bool prepareRam(const char* path, const char* folder, const char* callerPath)
{
    s3eFS* ram = fsAt(S3E_FILE_DRIVE_RAM);
    if (!s3eFileInvokeFn(ram, &s3eFSFuncs::m_IsDir, 0, folder))
    {
        for (int32 i = S3E_FILE_NUM_FS - 1; i >= 0; --i)
        {
            s3eFS* fs = fsAt(i);
            if (!fs->m_Valid || i == S3E_FILE_DRIVE_RAW || i == S3E_FILE_DRIVE_RAM)
                continue;
            if (s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, folder) == 1)
            {
                s3eFileMakeDirectoryRecursive(folder, ram);
                break;
            }
        }
    }
    if (!ram->m_Valid || s3eFileInvokeFn(ram, &s3eFSFuncs::m_CheckExists, 0, path))
        return true;
    for (int32 i = S3E_FILE_NUM_FS - 1; i >= 0; --i)
    {
        s3eFS* fs = fsAt(i);
        if (!fs->m_Valid || i == S3E_FILE_DRIVE_RAW || i == S3E_FILE_DRIVE_RAM)
            continue;
        // The first match from the highest index down supplies the copy. The folder test keeps a
        // directory of the same name from being opened as a file.
        if (s3eFileInvokeFn(fs, &s3eFSFuncs::m_CheckExists, 0, path) == 1 &&
            s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, path) == 0)
        {
            IwTrace(FILE, ("Warning: Copying file %s from read-only filesystem to RAM filesystem to allow write "
                           "access to it",
                           callerPath));
            return s3eFileCopyFromROMtoRAM(fs, path) == S3E_RESULT_SUCCESS;
        }
    }
    // No drive has the file. That is no failure here: a creating mode may start it fresh, and for
    // the others the search reports it as not found.
    return true;
}

// One test of the search on one entry.
bool entryMatches(s3eFS* fs, uint32 flags, const char* path, const char* folder, bool* foundAsDir)
{
    *foundAsDir = false;
    // The flags are tested in order of precedence: parent, folder or file, folder, and plain
    // existence when none is set. The parent test looks at `folder` alone, so the file itself may
    // be missing, as it is when a new one is created.
    if (flags & S3E_FS_FIND_PARENT)
        return s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, folder) == 1;
    if (flags & S3E_FS_FIND_DIR_OR_FILE)
    {
        if (s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, path) == 1)
        {
            *foundAsDir = true;
            return true;
        }
        return s3eFileInvokeFn(fs, &s3eFSFuncs::m_CheckExists, 0, path) == 1;
    }
    if (flags & S3E_FS_FIND_DIR)
        return s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, path) == 1;
    return s3eFileInvokeFn(fs, &s3eFSFuncs::m_CheckExists, 0, path) == 1;
}

s3eFS* searchPass(bool userPass, uint32 flags, bool hasDrive, const char* path, const char* folder)
{
    for (int32 i = S3E_FILE_NUM_FS - 1; i >= 0; --i)
    {
        s3eFS* fs = fsAt(i);
        if (!fs->m_Valid || i == S3E_FILE_DRIVE_RAW || usesCallbacks(fs) != userPass)
            continue;
        if (!hasDrive && (flags & S3E_FS_FIND_WRITE) && i != S3E_FILE_DRIVE_RAM)
            continue;
        bool foundAsDir;
        if (entryMatches(fs, flags, path, folder, &foundAsDir))
            return fs;
    }
    return nullptr;
}

// Mode text of an open that failed, for the trace only.
void hostPathForTrace(const char* path, bool raw, char* out, size_t size)
{
    // Looking up the host path may fail too. The bracket keeps that from being recorded over the
    // error of the open that is being traced.
    s3eInternalCallBegin();
    if (raw)
        s3eFileStrlcpy(out, isRawPath(path) ? path + 6 : path, size);
    else if (s3eFileGetSystemPathManual(out, path, S3E_FILE_DRIVE_ROM, (uint32)size, S3E_MODULE_FILE) != 0)
        s3eFileGetSystemPathManual(out, path, S3E_FILE_DRIVE_RAM, (uint32)size, S3E_MODULE_FILE);
    s3eInternalCallEnd();
}

// Allows many readers or a single writer per path: a clash needs the same path hash and at least
// one side with write access. Two "rb" opens of one file pass, while "rb" followed by "wb" is
// refused. Records on the memory file system do not take part.
bool hasConflictingOpen(uint32 hash, uint32 access)
{
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    for (int32 i = 0; i < S3E_FILE_MAX_HANDLES; ++i)
    {
        s3eFileRecord* other = g->g_s3eFileAllocator.Get(i);
        if (!other || !other->m_FS || other->m_FS == &g->m_MemoryFS || other->m_PathHash != hash)
            continue;
        if ((other->m_Access | access) & S3E_FILE_ACCESS_WRITE)
            return true;
    }
    return false;
}

} // namespace

// ---- Helpers ----

size_t s3eFileStrlcpy(char* destination, const char* source, size_t size)
{
    // Returns the full length of the source, so a result of `size` or more tells the caller that
    // the text was cut. Copying "abcdef" with size 4 stores "abc" and returns 6. A size of 0
    // writes nothing.
    size_t length = strlen(source);
    if (size > 0)
    {
        size_t n = length < size - 1 ? length : size - 1;
        memmove(destination, source, n);
        destination[n] = '\0';
    }
    return length;
}

size_t s3eFileStrlcat(char* destination, const char* source, size_t size)
{
    size_t used = strnlen(destination, size);
    // No terminating zero was found within `size`, so the destination is left as it is and the
    // result again reports a cut text.
    if (used == size)
        return size + strlen(source);
    return used + s3eFileStrlcpy(destination + used, source, size - used);
}

uint32 s3eFileHashPath(const char* path)
{
    // Letters are folded to lower case first, so names that differ only in case get the same hash
    // and clash as one file: "A" and "a" both give 5381 * 33 + 97 = 177670. Longer paths wrap
    // around at 32 bits.
    uint32 hash = 5381;
    for (const unsigned char* p = (const unsigned char*)path; *p; ++p)
    {
        unsigned char c = *p;
        if (c >= 'A' && c <= 'Z')
            c = (unsigned char)(c - 'A' + 'a');
        hash = hash * 33 + c;
    }
    return hash;
}

void s3eFileSetError(s3eFileError code, s3eErrorPriority priority, uint32 deviceId)
{
    s3eErrorSet_internal(deviceId, code, priority);
}

s3eFileError s3eFileGetError()
{
    // Reading the error also clears it, so a second call without a new failure returns 0.
    return (s3eFileError)s3eErrorGet(S3E_MODULE_FILE);
}

const char* s3eFileGetErrorString()
{
    return s3eErrorGetString(S3E_MODULE_FILE);
}

s3eResult s3eFileSetInt(s3eFileProperty, int32)
{
    s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
    return S3E_RESULT_ERROR;
}

// ---- Paths and the search ----

s3eResult s3eFileCheckPath(char* destination, const char* path, uint32 deviceId)
{
    if (!path)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR, deviceId);
        return S3E_RESULT_ERROR;
    }
    size_t limit = strncmp(path, "raw://", 6) == 0 ? kRawPathLimit : kPathLimit;
    if (strlen(path) >= limit)
    {
        s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_NORMAL, deviceId);
        return S3E_RESULT_ERROR;
    }
    if (!pathStaysInDrive(path))
    {
        IwTrace(FILE, ("refusing path that leaves its drive: '%s'", path));
        s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_NORMAL, deviceId);
        return S3E_RESULT_ERROR;
    }
    if (!destination)
        return S3E_RESULT_SUCCESS;

    s3eFileStrlcpy(destination, path, S3E_FILE_HOST_PATH_MAX);
    IwPathNorm(destination, S3E_FILE_GLOBALS->m_UseCase != 0);
    // Drops leading slashes, so "/data/a.txt" and "data/a.txt" name the same file. A lone "/"
    // stays, because it stands for the root folder and would otherwise become an empty text.
    if (strcmp(destination, "/") != 0)
    {
        size_t leading = strspn(destination, "/");
        memmove(destination, destination + leading, strlen(destination + leading) + 1);
    }
    return S3E_RESULT_SUCCESS;
}

int32 s3eFileReadDriveIndex(const char* path)
{
    if (!path)
        return -1;
    for (int32 i = 0; i <= S3E_FILE_LAST_EXTRA_DRIVE; ++i)
    {
        const s3eFS* fs = fsAt(i);
        // An entry without a name has to be skipped: its empty prefix would match every path.
        if (fs->m_Valid && fs->m_Name[0] && startsWithNoCase(path, fs->m_Name))
            return i;
    }
    return -1;
}

s3eFS* s3eFileGetFS(const char* path, uint32 flags, uint32 deviceId)
{
    // Host paths are only for the configuration loader, which opens them
    // without a search: a path from data or the network never reaches the
    // host's files through the raw drive.
    if (path && isRawPath(path))
    {
        s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_NORMAL, deviceId);
        return nullptr;
    }
    char normalised[S3E_FILE_HOST_PATH_MAX];
    // A null path gets past the raw test above and is refused here, which also records the
    // parameter error.
    if (s3eFileCheckPath(normalised, path, deviceId) != S3E_RESULT_SUCCESS)
        return nullptr;
    bool hasDrive = IwPathHasDrive(path) != 0;

    char folder[S3E_FILE_HOST_PATH_MAX] = "";
    if (flags & (S3E_FS_FIND_WRITE | S3E_FS_FIND_PARENT))
    {
        IwPathGetDirname(normalised, folder);
        size_t length = strlen(folder);
        if (length == 0)
            s3eFileStrlcpy(folder, "/", sizeof(folder));
        else if (folder[length - 1] == ':')
            s3eFileStrlcat(folder, "//", sizeof(folder));
    }

    if ((flags & (S3E_FS_FIND_NO_PREPARE | S3E_FS_FIND_WRITE)) == S3E_FS_FIND_WRITE && !hasDrive &&
        fsAt(S3E_FILE_DRIVE_RAM)->m_Valid && !prepareRam(normalised, folder, path))
    {
        IwTrace(FILE, ("copy of %s into the RAM filesystem failed; not writing it", path));
        s3eFileSetError(S3E_FILE_ERR_DATA, S3E_ERROR_PRI_NORMAL, deviceId);
        return nullptr;
    }

    // File systems without callbacks are searched first, so one built on callbacks supplies a file
    // only when none of the others has it. S3E_FS_FIND_NO_USER leaves out the second pass.
    s3eFS* found = searchPass(false, flags, hasDrive, normalised, folder);
    if (!found && !(flags & S3E_FS_FIND_NO_USER))
        found = searchPass(true, flags, hasDrive, normalised, folder);
    if (!found)
    {
        if (!(flags & S3E_FS_FIND_QUIET))
            s3eFileSetError(S3E_FILE_ERR_NOT_FOUND, S3E_ERROR_PRI_NORMAL, deviceId);
        return nullptr;
    }
    if ((flags & S3E_FS_FIND_WRITE) && found->m_ReadOnly)
    {
        if (!(flags & S3E_FS_FIND_QUIET))
            s3eFileSetError(S3E_FILE_ERR_ACCESS, S3E_ERROR_PRI_NORMAL, deviceId);
        return nullptr;
    }
    return found;
}

s3eResult s3eFileMakeDirectoryRecursive(const char* path, s3eFS* fs)
{
    if (s3eFileInvokeFn(fs, &s3eFSFuncs::m_IsDir, 0, path) == 1)
        return S3E_RESULT_SUCCESS;

    s3eInternalCallBegin();
    char folder[S3E_FILE_HOST_PATH_MAX];
    s3eFileStrlcpy(folder, path, sizeof(folder));
    IwPathNorm(folder, S3E_FILE_GLOBALS->m_UseCase != 0);
    if (strcmp(folder, "/") != 0)
    {
        size_t leading = strspn(folder, "/");
        memmove(folder, folder + leading, strlen(folder + leading) + 1);
    }
    char* marker = strstr(folder, "://");
    char* p = marker ? marker + 3 : (folder[0] ? folder + 1 : folder);
    for (; *p; ++p)
    {
        if (*p != '/')
            continue;
        *p = '\0';
        // The result is ignored because a parent may already exist. If one could not be made, the
        // creation of the last folder fails and tells the caller.
        s3eFileInvokeFn(fs, &s3eFSFuncs::m_MakeDir, 1, (const char*)folder);
        *p = '/';
    }
    int32 result = s3eFileInvokeFn(fs, &s3eFSFuncs::m_MakeDir, 1, (const char*)folder);
    s3eInternalCallEnd();
    return result == 0 ? S3E_RESULT_SUCCESS : S3E_RESULT_ERROR;
}

// ---- File-system table ----

s3eResult s3eFileAddFileSys(const s3eFS* fs, int32 index)
{
    IwTrace(FILE, ("new filesystem: drive=%d type=%d ro=%d name=%s", index, fs->m_Type ? fs->m_Type->m_Kind : -1,
                   fs->m_ReadOnly, fs->m_Name));
    IwAssertMsg(S3E_INTERNAL, fs->m_Type, ("fs->m_Type"));
    // A taken index is refused rather than replaced, since open handles may point at its entry.
    // The caller's structure is copied, and the validity mark and drive index are set here
    // whatever it held.
    if (index < 0 || index >= S3E_FILE_NUM_FS || !fs->m_Type)
        return S3E_RESULT_ERROR;
    s3eFS* entry = fsAt(index);
    if (entry->m_Valid)
    {
        s3eFileSetError(S3E_FILE_ERR_TOO_MANY, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    *entry = *fs;
    entry->m_Valid = 1;
    entry->m_DriveIndex = index;
    s3eFSDump();
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFileRemoveFileSys(int32 index)
{
    IwTrace(FILE, ("remove fs: %d", index));
    if (index < 0 || index >= S3E_FILE_NUM_FS || !fsAt(index)->m_Valid)
    {
        IwAssertReportUID(S3E_INTERNAL, "fs->m_Valid", 0, ("Attempt to remove include filesystem."));
        return S3E_RESULT_ERROR;
    }
    s3eFS* fs = fsAt(index);
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    // Open files go first: closing one calls the close operation through its file system's entry,
    // which the memset below wipes. Afterwards the index is free for another file system.
    for (int32 i = 0; i < S3E_FILE_MAX_HANDLES; ++i)
    {
        s3eFileRecord* file = g->g_s3eFileAllocator.Get(i);
        if (file && file->m_FS == fs)
        {
            IwTrace(FILE, ("Warning: Closing file handle %p as its file system is being removed",
                           (void*)s3eFileHandleOf(file)));
            s3eFileClose_internal(file);
        }
    }
    memset((void*)fs, 0, sizeof(*fs));
    return S3E_RESULT_SUCCESS;
}

void s3eFSDump()
{
    int32 count = 0;
    for (int32 i = 0; i < S3E_FILE_NUM_FS; ++i)
    {
        const s3eFS* fs = fsAt(i);
        if (!fs->m_Valid)
            continue;
        count++;
        switch (fs->m_Type ? fs->m_Type->m_Kind : -1)
        {
        case S3E_FS_KIND_SYSTEM:
            IwTrace(FILE, ("fs[%02i]: system[%s] '%s'", i, fs->m_Name, fs->m_Root));
            break;
        case S3E_FS_KIND_USER:
            IwTrace(FILE, ("fs[%02i]: user", i));
            break;
        case S3E_FS_KIND_MEMORY:
            IwTrace(FILE, ("fs[%02i]: memory", i));
            break;
        default:
            IwTrace(FILE, ("fs[%02i]: unknown", i));
            break;
        }
    }
    IwTrace(FILE, ("listed %d active filesystems", count));
}

const char* s3eFileGetDriveName(int32 driveIndex)
{
    IwAssertMsgUID(S3E, driveIndex >= 0, 64, ("Invalid drive"));
    if (driveIndex < 0 || driveIndex >= S3E_FILE_NUM_FS)
        return nullptr;
    // Host paths are given an empty prefix here. Null is kept for an index out of range or an
    // unused entry.
    if (driveIndex == S3E_FILE_DRIVE_RAW)
        return "";
    const s3eFS* fs = fsAt(driveIndex);
    return fs->m_Valid ? fs->m_Name : nullptr;
}

// ---- Handles ----

s3eFile* s3eFileHandleOf(s3eFileRecord* record)
{
    // The handle is a number dressed as a pointer, the record's index plus S3E_FILE_FIRST_HANDLE,
    // and must not be dereferenced. s3eFileHandleCheck undoes the sum.
    int32 index = S3E_FILE_GLOBALS->g_s3eFileAllocator.IndexOf(record);
    return reinterpret_cast<s3eFile*>((uintptr_t)(S3E_FILE_FIRST_HANDLE + index));
}

s3eFileRecord* s3eFileHandleCheck(s3eFile* handle)
{
    // The subtraction is signed, so a null handle turns into a negative index instead of a huge
    // one.
    int64 index = (int64)reinterpret_cast<uintptr_t>(handle) - S3E_FILE_FIRST_HANDLE;
    s3eFileRecord* record = S3E_FILE_GLOBALS->g_s3eFileAllocator.Get(index);
    if (!record)
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
    return record;
}

// ---- Modes ----

const char* s3eFileGet_platformMode(uint32 access)
{
    // The text is binary for each access. Whether the caller asked for text is kept apart from it,
    // as S3E_FILE_FLAG_TEXT on the record.
    switch (access)
    {
    case S3E_FILE_ACCESS_RB:
        return "rb";
    case S3E_FILE_ACCESS_WB:
        return "wb";
    case S3E_FILE_ACCESS_RPB:
        return "r+b";
    case S3E_FILE_ACCESS_WPB:
        return "w+b";
    case S3E_FILE_ACCESS_AB:
        return "ab";
    case S3E_FILE_ACCESS_APB:
        return "a+b";
    default:
        IwAssertReportUID(S3E_INTERNAL, "false", 66, ("Invalid file access mode %i", (int)access));
        return "";
    }
}

// Splits a mode text into its access, the binary mark and the 'U' mark, which keeps callback file
// systems out of the search. Despite its name, `translation` is 1 for binary and 0 for text, so a
// plain "r" means text. On failure the outputs may be partly set and must not be used.
s3eResult s3eFilePathInterpretMode(const char* mode, uint32* access, uint8* translation, uint8* noUser)
{
    char copy[kMaxModeLength + 1];
    s3eFileStrlcpy(copy, mode, sizeof(copy));
    if (strpbrk(copy, "CMRV"))
    {
        IwAssertReportUID(S3E, "false", 65, ("Use of filepath mode chars (M,V,C,R) with s3eFileOpen is deprecated"));
        s3eFileSetError(S3E_FILE_ERR_INVALID_MODE, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    *translation = 0;
    *noUser = 0;
    // Takes a 't', 'b' or 'U' out of second place so that the table below sees the plus sign next
    // to the letter: "rb+" is noted as binary and becomes "r+".
    if (copy[0] && (copy[1] == 'U' || copy[1] == 't' || copy[1] == 'b'))
    {
        if (copy[1] == 'U')
            *noUser = 1;
        else if (copy[1] == 'b')
            *translation = 1;
        memmove(copy + 1, copy + 2, strlen(copy + 2) + 1);
    }

    // The forms with a plus sign must stand before the single letters. The first match wins, and
    // "r" ahead of "r+" would leave the plus over and have the mode refused.
    static const struct
    {
        const char* prefix;
        uint32 access;
    } kPrefixes[] = {{"r+", S3E_FILE_ACCESS_RPB}, {"w+", S3E_FILE_ACCESS_WPB}, {"a+", S3E_FILE_ACCESS_APB},
                     {"a", S3E_FILE_ACCESS_AB},   {"r", S3E_FILE_ACCESS_RB},   {"w", S3E_FILE_ACCESS_WB}};
    const char* rest = nullptr;
    for (const auto& entry : kPrefixes)
    {
        size_t length = strlen(entry.prefix);
        if (strncmp(copy, entry.prefix, length) == 0)
        {
            *access = entry.access;
            rest = copy + length;
            break;
        }
    }
    if (rest && (*rest == 't' || *rest == 'b'))
    {
        if (*rest == 'b')
            *translation = 1;
        rest++;
    }
    if (rest && *rest == 'U')
    {
        *noUser = 1;
        rest++;
    }
    // `rest` is null when the first letter is unknown, as in "x"; anything left behind the parsed
    // part, as in "rbx", is refused too.
    if (!rest || *rest != '\0')
    {
        s3eFileSetError(S3E_FILE_ERR_INVALID_MODE, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}

// ---- Open and close ----

s3eFile* s3eFileOpen_internal(const char* path, const char* mode, s3eBool rawPath)
{
    IwTrace(FILE_VERBOSE, ("s3eFileOpen: start: '%s' [%s]", path ? path : "(null)", mode ? mode : "(null)"));
    if (!s3eDeviceIsInitialised(S3E_DEVICE_INIT_FILE))
    {
        s3eFileSetError(S3E_FILE_ERR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return nullptr;
    }
    if (!mode || !path)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
        return nullptr;
    }

    char normalised[S3E_FILE_HOST_PATH_MAX];
    if (rawPath)
    {
        if (strlen(path) >= kRawPathLimit)
        {
            s3eFileSetError(S3E_FILE_ERR_INVALID_PATH, S3E_ERROR_PRI_NORMAL);
            return nullptr;
        }
        s3eFileStrlcpy(normalised, path, sizeof(normalised));
    }
    else if (s3eFileCheckPath(normalised, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return nullptr;

    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    // From here on each failing exit has to free the record, or its slot stays taken until
    // shutdown.
    s3eFileRecord* file = g->g_s3eFileAllocator.Alloc();
    if (!file)
    {
        IwTrace(FILE, ("s3eFileOpen handle alloc FAILED: (\"%s\",\"%s\")", path, mode));
        s3eFileSetError(S3E_FILE_ERR_TOO_MANY, S3E_ERROR_PRI_MAJOR);
        return nullptr;
    }
    file->m_UsrFile = nullptr;
    file->m_Pushback = -1;

    uint32 access = 0;
    uint8 translation = 0;
    uint8 noUser = 0;
    if (s3eFilePathInterpretMode(mode, &access, &translation, &noUser) != S3E_RESULT_SUCCESS)
    {
        IwTrace(FILE, ("s3eFileOpen s3eFilePathInterpretMode failed"));
        g->g_s3eFileAllocator.Free(file);
        return nullptr;
    }
    if (!translation)
        file->m_Flags |= S3E_FILE_FLAG_TEXT;

    s3eFS* fs;
    if (rawPath)
        fs = fsAt(S3E_FILE_DRIVE_RAW);
    else
    {
        // Access other than plain reading searches for a writable place. If the file need not
        // exist yet, the search tests its parent folder instead of the file.
        uint32 flags = access == S3E_FILE_ACCESS_RB ? 0u : (uint32)S3E_FS_FIND_WRITE;
        if (!(access & S3E_FILE_ACCESS_MUST_EXIST))
            flags |= S3E_FS_FIND_PARENT;
        if (noUser)
            flags |= S3E_FS_FIND_NO_USER;
        fs = s3eFileGetFS(path, flags, S3E_MODULE_FILE);
    }
    // The raw entry is taken straight from the table without a search, so its validity is tested
    // here.
    if (!fs || !fs->m_Valid)
    {
        IwTrace(FILE, ("s3eFileOpen failed: ('%s', '%s') (root = %s)", path, mode, g->m_RootFolder));
        g->g_s3eFileAllocator.Free(file);
        return nullptr;
    }
    file->m_FS = fs;
    if (usesCallbacks(fs))
        file->m_Flags |= S3E_FILE_FLAG_DIRECT;

    uint32 hash = s3eFileHashPath(normalised);
    // Must come before the open operation, because a "wb" open may empty the file while another
    // handle is using it. The new record is already in the table, so its hash is stored only
    // afterwards; stored earlier, a writing open would clash with itself.
    if (hasConflictingOpen(hash, access))
    {
        s3eFileSetError(S3E_FILE_ERR_ACCESS, S3E_ERROR_PRI_NORMAL);
        g->g_s3eFileAllocator.Free(file);
        return nullptr;
    }
    file->m_PathHash = hash;
    file->m_Access = access;
    file->m_UsrFile = s3eFileInvokeFn(fs, &s3eFSFuncs::m_Open, nullptr, (const char*)normalised,
                                      s3eFileGet_platformMode(access), access);
    if (!file->m_UsrFile)
    {
        s3eFileSetError(S3E_FILE_ERR_DEVICE, S3E_ERROR_PRI_NORMAL);
        char host[S3E_FILE_HOST_PATH_MAX] = "";
        hostPathForTrace(normalised, rawPath != 0, host, sizeof(host));
        IwTrace(FILE, ("s3eFileOpen FAILED: ('%s', '%s') [%s]", path, mode, host));
        g->g_s3eFileAllocator.Free(file);
        return nullptr;
    }
    s3eFile* handle = s3eFileHandleOf(file);
    IwTrace(FILE, ("s3eFileOpen('%s', '%s') succeeded, id=%llu p=%p", path, mode,
                   (unsigned long long)g->g_s3eFileAllocator.IndexOf(file), (void*)handle));
    return handle;
}

s3eFile* s3eFileOpen(const char* path, const char* mode)
{
    return s3eFileOpen_internal(path, mode, S3E_FALSE);
}

// No handle is made over caller memory: callers take their other routes
// (the memory file system stays reachable through its operation table).
s3eFile* s3eFileOpenFromMemory(void*, uint32)
{
    IwTrace(FILE_VERBOSE, ("s3eFileOpenFromMemory"));
    return nullptr;
}

s3eResult s3eFileClose_internal(s3eFileRecord* file)
{
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    IwTrace(FILE, ("s3eFileClose h=%p", (void*)s3eFileHandleOf(file)));
    // Buffered data that never reached the file makes the close fail.
    bool ok = g->m_Buffer.m_Owner != file || s3eFileWriteBack();
    // Comes after the write-back, which still needs the open file. The file is closed and its
    // record freed even if the write-back failed, so the handle is spent either way and the close
    // cannot be repeated.
    s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Close, 1, file->m_UsrFile);
    g->g_s3eFileAllocator.Free(file);
    return ok ? S3E_RESULT_SUCCESS : S3E_RESULT_ERROR;
}

s3eResult s3eFileClose(s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return S3E_RESULT_ERROR;
    return s3eFileClose_internal(file);
}

// ---- Start, settings, shutdown ----

s3eResult s3eFileInit()
{
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    // Zeroes the block, so it has to run before anything is entered in the file-system table.
    s3eInitGlobals(S3E_GLOBALS_FILE, g, sizeof(*g));
    s3eFile_SystemFSInit();
    s3eFile_SystemFSAdd(S3E_FILE_DRIVE_RAW, true);
    s3eFile_MemoryFSInit();
    s3eFile_UserFSInit();
    return (s3eResult)s3eFileInit_platform();
}

void s3eFileTerminate()
{
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    s3eFileRemoveAllCallbacks();
    // Closing through s3eFileClose_internal writes back buffered data. It has to happen while the
    // table is intact, before the allocators are cleared and the block is zeroed.
    for (int32 i = 0; i < S3E_FILE_MAX_HANDLES; ++i)
        if (s3eFileRecord* file = g->g_s3eFileAllocator.Get(i))
            s3eFileClose_internal(file);
    g->g_s3eFileAllocator.Clear();
    s3eFileListCloseAll();
    g->g_s3eFileListAllocator.Clear();
    s3eFreeGlobals(S3E_GLOBALS_FILE, g, sizeof(*g));
}

void s3eFileReadConfig()
{
    // Drives are numbered from 0 without gaps. With "FileExtraDrive0ID" and "FileExtraDrive2ID"
    // set but no number 1, the loop ends at 1 and the last is not mounted. A drive that fails to
    // mount is reported and the next one is still tried.
    for (int32 n = 0;; ++n)
    {
        char key[64];
        char id[S3E_CONFIG_STRING_MAX];
        char prefix[S3E_CONFIG_STRING_MAX];
        snprintf(key, sizeof(key), "FileExtraDrive%dID", n);
        if (s3eConfigGetStringS3E(key, id) != S3E_RESULT_SUCCESS)
            break;
        snprintf(key, sizeof(key), "FileExtraDrive%dPrefix", n);
        if (s3eConfigGetStringS3E(key, prefix) != S3E_RESULT_SUCCESS)
        {
            // The rest of the file settings, the case rule among them, are
            // not read: names stay folded to lower case.
            IwAssertReportUID(S3E, "false", 57, ("Extra drive specified without specifying prefix"));
            return;
        }
        if (s3eFileMountDrive(prefix, id) != S3E_RESULT_SUCCESS)
            IwAssertReportUID(S3E, "false", 0, ("Error adding extra drive: %s -> %s", id, prefix));
    }
    S3E_FILE_GLOBALS->m_UseCase = s3eConfigGetBool("FileUseCase", 1) ? 1 : 0;
    s3eFileReadConfig_platform(S3E_FILE_GLOBALS->m_UseCase);
}

s3eResult s3eFileSetRoot(const char* path)
{
    IwTrace(FILE, ("setting s3eFile root: %s", path ? path : "(null)"));
    char root[S3E_FILE_HOST_PATH_MAX];
    if (s3eFileCheckPath(root, path, S3E_MODULE_FILE) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    // Refuses a root that would not fit instead of cutting it, since a cut path could name another
    // folder. On failure the previous root stays in place.
    if (strlen(root) >= sizeof(S3E_FILE_GLOBALS->m_RootFolder))
        return S3E_RESULT_ERROR;
    s3eFileStrlcpy(S3E_FILE_GLOBALS->m_RootFolder, root, sizeof(S3E_FILE_GLOBALS->m_RootFolder));
    return S3E_RESULT_SUCCESS;
}
