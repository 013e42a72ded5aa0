// The C-library streams behind the system file system. Streams are
// unbuffered: the module's shared buffer is the only one.
#include "s3eFile_internal.h"

#include <errno.h>

namespace
{

// After a read or seek: map the stream's error, if any, to a file error.
void reportStreamError(FILE* stream)
{
    if (feof(stream) || !ferror(stream))
        return;
    s3eFileSetError(s3eFileConvertErrorno(errno), S3E_ERROR_PRI_NORMAL);
}

} // namespace

FILE* s3eFopen(const char* path, const char* mode)
{
    return fopen(path, mode);
}

s3eFileError s3eFileConvertErrorno(int errorNumber)
{
    switch (errorNumber)
    {
    case ENOENT:
    case ENOTDIR:
        return S3E_FILE_ERR_NOT_FOUND;
    case EACCES:
        return S3E_FILE_ERR_ACCESS;
    case EEXIST:
        return S3E_FILE_ERR_EXISTS;
    case ENOTEMPTY:
        return S3E_FILE_ERR_NOT_EMPTY;
    default:
        IwTrace(FILE, ("unhandled stdio errno: %d: %s", errorNumber, strerror(errorNumber)));
        return S3E_FILE_ERR_GENERIC;
    }
}

s3eResult s3eFileOpen_platform(s3eSysFile* sysFile, const char* hostPath, uint32 access, uint32 /*permissions*/)
{
    IwTrace(FILE_VERBOSE, ("s3eFileOpen_platform: %s", hostPath));
    FILE* stream = s3eFopen(hostPath, s3eFileGet_platformMode(access));
    if (!stream)
        return S3E_RESULT_ERROR;
    setbuf(stream, nullptr);
    sysFile->m_Stream = stream;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFileClose_platform(s3eSysFile* sysFile)
{
    if (!sysFile->m_Stream)
        return S3E_RESULT_ERROR;
    int result = fclose(sysFile->m_Stream);
    sysFile->m_Stream = nullptr;
    return result == 0 ? S3E_RESULT_SUCCESS : S3E_RESULT_ERROR;
}

size_t s3eFileRead_platform(void* buffer, size_t length, s3eSysFile* sysFile)
{
    size_t got = fread(buffer, 1, length, sysFile->m_Stream);
    reportStreamError(sysFile->m_Stream);
    return got;
}

size_t s3eFileWrite_platform(const void* buffer, size_t length, s3eSysFile* sysFile)
{
    IwTrace(FILE_VERBOSE, ("s3eFileWrite_platform"));
    return fwrite(buffer, 1, length, sysFile->m_Stream);
}

int64 s3eFileSeek_platform(s3eSysFile* sysFile, int64 offset, int32 origin)
{
    if (offset == 0 && origin == SEEK_CUR)
        return ftello(sysFile->m_Stream);
    if (fseeko(sysFile->m_Stream, (off_t)offset, origin) != 0)
    {
        reportStreamError(sysFile->m_Stream);
        return -1;
    }
    return ftello(sysFile->m_Stream);
}

s3eResult s3eFileFlush_platform(s3eSysFile* sysFile)
{
    IwTrace(FILE_VERBOSE, ("s3eFileFlush_platform"));
    if (fflush(sysFile->m_Stream) != 0)
    {
        s3eFileSetError(S3E_FILE_ERR_DEVICE, S3E_ERROR_PRI_NORMAL);
        IwTrace(FILE, ("s3eFileFlush_platform error"));
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}
