/*
 * Files on named drives.
 *
 * Paths either start with a drive ("rom://" the shipped data, read-only;
 * "ram://" the writable documents folder; "tmp://", "cache://", extra drives
 * named in the configuration) or have none. A drive-less path is read from
 * the first of "cache://", "tmp://", "ram://", "rom://" that holds it and is
 * always written to "ram://"; writing one that exists only on a read-only
 * drive first copies it into "ram://".
 *
 * Paths from data files or the network never leave their drive: ".."
 * segments, backslashes, absolute paths and "raw://" are refused by every
 * public operation. "raw://" (a host path) is open only to the configuration
 * loader, through s3eFileOpen_internal with rawPath 1.
 *
 * Letter case: unless the setting "FileUseCase" is 1, every path is folded to
 * lower case before it reaches the host, so the shipped tree and the files
 * the program writes are lower case.
 *
 * Failures answer 0 (handles), null, 1 (s3eResult) or -1 (sizes); error
 * codes are not recorded in this system, so s3eFileGetError answers 0.
 * Everything here runs on one thread at a time (the main thread).
 */
#ifndef S3E_FILE_H
#define S3E_FILE_H

#include <stdarg.h>
#include <stddef.h>

#include "s3eTypes.h"

/* An open file: the handle value is 1000 + slot; never dereferenced. */
struct s3eFile;
typedef struct s3eFile s3eFile;
/* An open directory listing. */
struct s3eFileList;
typedef struct s3eFileList s3eFileList;

#define S3E_FILE_MAX_PATH 512      /* drive paths are shorter than this */
#define S3E_FILE_MAX_HANDLES 128   /* files open at once */
#define S3E_FILE_MAX_LISTS 4       /* listings open at once */
#define S3E_FILE_FIRST_HANDLE 1000

typedef enum s3eFileSeekOrigin {
    S3E_FILESEEK_SET = 0,
    S3E_FILESEEK_CUR = 1,
    S3E_FILESEEK_END = 2
} s3eFileSeekOrigin;

/* Error codes of the file module (module 1). */
typedef enum s3eFileError {
    S3E_FILE_ERR_NONE = 0,
    S3E_FILE_ERR_PARAM = 1,            /* null pointer, invalid handle, bad property or seek */
    S3E_FILE_ERR_TOO_MANY = 2,         /* no free handle, list or file-system slot */
    S3E_FILE_ERR_NOT_FOUND = 4,
    S3E_FILE_ERR_UNINITIALISED = 5,
    S3E_FILE_ERR_DEVICE = 6,           /* the back end's open, seek, size or flush failed */
    S3E_FILE_ERR_UNSUPPORTED = 7,      /* write to a read-only file system */
    S3E_FILE_ERR_MEM = 8,
    S3E_FILE_ERR_GENERIC = 9,          /* file system removed, unmapped host error */
    S3E_FILE_ERR_NO_DRIVE = 10,        /* the drive has no host folder */
    S3E_FILE_ERR_INVALID_PATH = 11,    /* too long, empty or leaving its drive */
    S3E_FILE_ERR_DATA = 12,            /* write failed */
    S3E_FILE_ERR_INVALID_MODE = 1000,
    S3E_FILE_ERR_EXISTS = 1001,
    S3E_FILE_ERR_NOT_EMPTY = 1002,
    S3E_FILE_ERR_ACCESS = 1003,        /* read-only target, conflicting open, cross-drive rename */
    S3E_FILE_ERR_NO_MORE = 1004,       /* listing exhausted */
    S3E_FILE_ERR_EOF = 1005
} s3eFileError;

/* Properties of s3eFileGetInt. */
typedef enum s3eFileProperty {
    S3E_FILE_ROM_EXISTS = 1,           /* "rom://" has a host folder */
    S3E_FILE_RAM_TOTAL = 2,            /* bytes of the "ram://" file system, capped at 2^31-1 */
    S3E_FILE_RAM_FREE = 3              /* free bytes there, capped likewise */
} s3eFileProperty;

/* Properties of s3eFileGetFileInt and s3eFileGetFileString. */
typedef enum s3eFileStats {
    S3E_FILE_ISFILE = 0,               /* an existing file on any drive */
    S3E_FILE_ISDIR = 1,                /* a folder on any drive */
    S3E_FILE_ISUSER = 2,               /* only a user file system has it */
    S3E_FILE_ISWRITABLE = 3,           /* an existing file that can be written */
    S3E_FILE_SIZE = 4,
    S3E_FILE_MODIFIED_DATE = 5,        /* milliseconds since 1970 */
    S3E_FILE_DISK_FREE = 6,            /* free bytes of the folder's file system */
    S3E_FILE_DRIVE = 7,                /* string: the drive name, "user" for user file systems */
    S3E_FILE_DISK_SIZE = 8,            /* total bytes of the folder's file system */
    S3E_FILE_REAL_PATH = 9             /* string: the host path */
} s3eFileStats;

/* Module start and settings (start-up and shutdown call these). */
s3eResult s3eFileInit();
void s3eFileTerminate();
/* Reads "FileExtraDrive<n>ID" / "FileExtraDrive<n>Prefix" and "FileUseCase" of group "s3e". */
void s3eFileReadConfig();

/* An extra sub-folder of the host folders of "rom://" and "ram://". */
s3eResult s3eFileSetRoot(const char* path);

/*
 * Opens a file. Modes: "rb", "r+b", "wb", "w+b", "ab", "a+b" (also with the
 * 'b' after '+', and an optional trailing 'U' that skips user file systems);
 * without 'b' the file is read in text mode (CR LF reads as LF).
 * A file may be open several times for reading, never while open for writing.
 * Answers null on failure.
 */
s3eFile* s3eFileOpen(const char* path, const char* mode);
/*
 * Always null: no handle is made over caller memory, so callers read the
 * memory themselves or take a file route.
 */
s3eFile* s3eFileOpenFromMemory(void* buffer, uint32 size);
s3eResult s3eFileClose(s3eFile* file);

/* Reading and writing through one shared 512-byte buffer. */
uint32 s3eFileRead(void* buffer, uint32 elementSize, uint32 count, s3eFile* file);
/* Answers `count`, or 0 when not everything was written. */
uint32 s3eFileWrite(const void* buffer, uint32 elementSize, uint32 count, s3eFile* file);
/* Reads up to length - 1 bytes, stopping after a line feed; null at the end. */
char* s3eFileReadString(char* buffer, uint32 length, s3eFile* file);
/* 0..255, or -1 at the end. */
int32 s3eFileGetChar(s3eFile* file);
int32 s3eFilePutChar(char c, s3eFile* file);
/* Formats at most 126 characters and writes them; answers s3eFileWrite's result. */
uint32 s3eFilePrintf(s3eFile* file, const char* format, ...);
uint32 s3eFileVprintf(s3eFile* file, const char* format, va_list args);
s3eResult s3eFileSeek(s3eFile* file, int32 offset, s3eFileSeekOrigin origin);
int32 s3eFileTell(s3eFile* file);
/* 1 once a read came up short; cleared by a successful seek. */
s3eBool s3eFileEOF(s3eFile* file);
int32 s3eFileGetSize(s3eFile* file);
s3eResult s3eFileFlush(s3eFile* file);

/* Listing: names of a folder, sorted by byte order, each once (a drive-less
 * folder lists "rom://" and "ram://" together); a null path lists the drives. */
s3eFileList* s3eFileListDirectory(const char* path);
/* 0 with the next name in `buffer` (cut to size - 1 characters); 1 at the end. */
s3eResult s3eFileListNext(s3eFileList* list, char* buffer, int32 size);
s3eResult s3eFileListClose(s3eFileList* list);
/* Calls `callback(name, userData)` for every entry until it answers false.
 * 0 when at least one file system was listed. */
typedef bool (*s3eFileEnumCallback)(const char* name, void* userData);
s3eResult s3eFileEnumAllInDirectory(const char* path, s3eFileEnumCallback callback, void* userData);

/* File management. Folders are never renamed; a rename never crosses drives. */
s3eResult s3eFileRename(const char* from, const char* to);
s3eResult s3eFileDelete(const char* path);
s3eResult s3eFileMakeDirectory(const char* path);
s3eResult s3eFileDeleteDirectory(const char* path);
s3eResult s3eFileTruncate(const char* path, uint32 length);
/* Despite the name: 1 when a writable file system accepts a write under `path`. */
s3eBool s3eFileIsReadOnly(const char* path);

/* Queries. Folders are not existing files. */
s3eBool s3eFileCheckExists(const char* path);
/* rawPath is for the configuration loader only (a host path). */
int64 s3eFileGetFileSize(const char* path, s3eBool rawPath = S3E_FALSE);
int64 s3eFileGetLastWriteTime(const char* path);
uint64 s3eFileGetFree(int32 driveIndex);
int32 s3eFileGetInt(s3eFileProperty property);
s3eResult s3eFileSetInt(s3eFileProperty property, int32 value);
int64 s3eFileGetFileInt(const char* path, s3eFileStats property);
char* s3eFileGetFileString(const char* path, s3eFileStats property, char* buffer, int32 size);

s3eFileError s3eFileGetError();
const char* s3eFileGetErrorString();

/* Drives. The device back end sets the host folders of the built-in drives
 * ("rom://", "ram://", "tmp://", "cache://"); setting one again moves it.
 * A null folder unmounts the drive. */
s3eResult s3eFileSetDrivePrefix(const char* driveName, const char* hostFolder);
/* The host folder of drive 0..14, "" for "raw://", null when not mounted. */
const char* s3eFileGetDrivePrefix(int32 driveIndex);
/* The folders of "rom://" (the installed data) and "ram://" (the user's
 * data) copied into `buffer`: 0 when they fit with their zero, else 1. */
int32 s3eFileGetInstalledLocation(char* buffer, int32 size);
int32 s3eFileGetApplicationDataLocation(char* buffer, int32 size);
/* Extra drives: `driveName` with its "://" (at most 15 characters). */
s3eResult s3eFileMountDrive(const char* hostFolder, const char* driveName);
s3eResult s3eFileUnmountDrive(const char* driveName);
/* The drive name of entry `driveIndex` ("" for "raw://"), or null. */
const char* s3eFileGetDriveName(int32 driveIndex);
/* The host path of `path` on drive `driveIndex` (0 "rom://", 1 "ram://", ...). */
s3eResult s3eFileGetSystemPathManual(char* destination, const char* path, int32 driveIndex,
                                     uint32 size, uint32 deviceId);
/* The host path of `path` on the drive a read ("rb") or write would use. */
s3eResult s3eFileGetSystemPath(char* destination, const char* path, uint32 access, uint32 size,
                               uint32 deviceId);

/*
 * The configuration loader's open: with rawPath 1 the path is a host path
 * ("raw://" followed by it, or the host path alone), taken unchanged; with 0
 * it is s3eFileOpen.
 */
s3eFile* s3eFileOpen_internal(const char* path, const char* mode, s3eBool rawPath);

/*
 * User file systems: a record of callbacks consulted after all host drives.
 * Without m_Write the file system is read-only. The record is copied.
 */
typedef struct s3eUserFileSysCallbacks {
    int32 (*m_CheckExists)(const char* path);
    void* (*m_Open)(const char* path, const char* mode);
    size_t (*m_Read)(void* buffer, size_t elementSize, size_t count, void* file);
    void* m_Reserved4;                 /* stored and compared only */
    int32 (*m_Seek)(void* file, int64 offset, int32 origin);
    int64 (*m_Tell)(void* file);
    int32 (*m_Close)(void* file);
    void* (*m_ListDir)(const char* path);
    int32 (*m_ListNext)(void* list, char* buffer, int32 size);
    int32 (*m_ListClose)(void* list);
    size_t (*m_Write)(const void* buffer, size_t elementSize, size_t count, void* file);
    int32 (*m_Delete)(const char* path);
    void* m_Reserved13;                /* 13..17: stored and compared only */
    void* m_Reserved14;
    void* m_Reserved15;
    void* m_Reserved16;
    void* m_Reserved17;
} s3eUserFileSysCallbacks;

s3eResult s3eFileAddUserFileSys(const s3eUserFileSysCallbacks* callbacks);
s3eResult s3eFileRemoveUserFileSys(const s3eUserFileSysCallbacks* callbacks);

#endif
