// Reading, writing and positioning open files. Small transfers go through
// one 512-byte buffer shared by all files, owned by one file at a time, so
// byte-at-a-time readers cost one back-end call per 512 bytes. Large
// transfers and direct files (user and memory file systems) skip it.
#include "s3eFile_internal.h"

#include <stdarg.h>

#include "s3eDevice_internal.h"

namespace
{

s3eFileBuffer& buffer()
{
    return S3E_FILE_GLOBALS->m_Buffer;
}

bool ownsUnreadBytes(const s3eFileRecord* file)
{
    const s3eFileBuffer& b = buffer();
    return b.m_Owner == file && b.m_End - b.m_Cursor > 0;
}

// Writes back whatever another file keeps in the buffer, and data of the
// other direction kept by this one, then makes `file` the owner.
void takeBuffer(s3eFileRecord* file, bool forWriting)
{
    s3eFileBuffer& b = buffer();
    if (b.m_Owner == file)
    {
        bool holdsOtherDirection = forWriting ? b.m_Fill > 0 : b.m_Dirty != 0;
        if (!holdsOtherDirection)
            return;
    }
    if (b.m_Owner)
        s3eFileInvalidateBuffer();
    b.m_Owner = file;
}

int32 atEndOfFile(s3eFileRecord* file)
{
    if (!ownsUnreadBytes(file))
        s3eFileSetError(S3E_FILE_ERR_EOF, S3E_ERROR_PRI_MINOR);
    return -1;
}

// One text-mode character: CR LF reads as LF; a CR before another byte
// reads as CR and holds that byte back; a CR at the end reads as nothing.
int32 readTextChar(s3eFileRecord* file)
{
    uint8 c;
    if (file->m_Pushback != -1)
    {
        c = (uint8)file->m_Pushback;
        file->m_Pushback = -1;
    }
    else if (s3eFileRead_buffered(&c, 1, file) != 1)
        return -1;
    if (c != '\r')
        return c;
    uint8 next;
    if (s3eFileRead_buffered(&next, 1, file) != 1)
        return -1;
    if (next == '\n')
        return '\n';
    file->m_Pushback = next;
    return '\r';
}

} // namespace

bool s3eFileWriteBack()
{
    s3eFileBuffer& b = buffer();
    s3eFileRecord* owner = b.m_Owner;
    b.m_Owner = nullptr;
    IwTrace(FILE_VERBOSE, ("s3eFileInvalidateBuffer: %p %d", owner ? (void*)s3eFileHandleOf(owner) : nullptr,
                           (int)b.m_Dirty));
    bool ok = true;
    if (owner)
    {
        s3eFS* fs = owner->m_FS;
        s3eUsrFile* file = owner->m_UsrFile;
        if (b.m_Dirty && !fs->m_ReadOnly)
        {
            s3eFileInvokeFn(fs, &s3eFSFuncs::m_Seek, (int64)-1, file, -b.m_Fill, (int32)S3E_FILESEEK_CUR);
            size_t written = s3eFileInvokeFn(fs, &s3eFSFuncs::m_Write, (size_t)0, (const void*)b.m_Data,
                                             (size_t)b.m_End, file);
            ok = written == (size_t)b.m_End;
            // The back end now stands behind what was written.
            b.m_Fill = (int64)written;
        }
        if (b.m_Cursor != b.m_Fill)
            s3eFileInvokeFn(fs, &s3eFSFuncs::m_Seek, (int64)-1, file, b.m_Cursor - b.m_Fill, (int32)S3E_FILESEEK_CUR);
    }
    b.m_Dirty = 0;
    b.m_Cursor = 0;
    b.m_End = 0;
    b.m_Fill = 0;
    return ok;
}

void s3eFileInvalidateBuffer()
{
    s3eFileWriteBack();
}

size_t s3eFileRead_buffered(void* out, size_t length, s3eFileRecord* file)
{
    s3eFileBuffer& b = buffer();
    uint8* dest = static_cast<uint8*>(out);
    size_t delivered = 0;

    if (b.m_Owner == file && !b.m_Dirty)
    {
        int64 available = b.m_End - b.m_Cursor;
        if (available >= (int64)length)
        {
            memcpy(dest, b.m_Data + b.m_Cursor, length);
            b.m_Cursor += (int64)length;
            return length;
        }
        if (available > 0)
        {
            memcpy(dest, b.m_Data + b.m_Cursor, (size_t)available);
            delivered = (size_t)available;
            b.m_Cursor = b.m_End = b.m_Fill = 0;
        }
    }
    size_t remaining = length - delivered;
    if (remaining >= S3E_FILE_BUFFER_SIZE || (file->m_Flags & S3E_FILE_FLAG_DIRECT))
    {
        // Straight into the caller's memory: the buffer must not hold any
        // of this file's data meanwhile.
        if (b.m_Owner == file)
            s3eFileInvalidateBuffer();
        delivered += s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Read, (size_t)0, (void*)(dest + delivered),
                                     remaining, file->m_UsrFile);
    }
    else
    {
        takeBuffer(file, false);
        if (b.m_End - b.m_Cursor <= 0)
        {
            // A fully read buffer: the back end stands at its end.
            b.m_Cursor = b.m_End = b.m_Fill = 0;
        }
        size_t got = s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Read, (size_t)0, (void*)b.m_Data,
                                     (size_t)S3E_FILE_BUFFER_SIZE, file->m_UsrFile);
        if (got > 0)
        {
            IwTrace(FILE_VERBOSE, ("filled buffer with %d bytes (file=%p pos=%d)", (int)got,
                                   (void*)s3eFileHandleOf(file),
                                   (int)s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Seek, (int64)-1, file->m_UsrFile,
                                                        (int64)0, (int32)S3E_FILESEEK_CUR)));
            b.m_Cursor = 0;
            b.m_End = b.m_Fill = (int64)got;
            size_t take = got < remaining ? got : remaining;
            memcpy(dest + delivered, b.m_Data, take);
            b.m_Cursor = (int64)take;
            delivered += take;
        }
    }
    if (delivered < length)
    {
        IwTrace(FILE_VERBOSE, ("setting EOF in file read"));
        file->m_Flags |= S3E_FILE_FLAG_EOF;
    }
    return delivered;
}

size_t s3eFileWrite_buffered(const void* data, size_t length, s3eFileRecord* file)
{
    s3eFileBuffer& b = buffer();
    file->m_Written = 1;
    if (length > S3E_FILE_BUFFER_SIZE || (file->m_Flags & S3E_FILE_FLAG_DIRECT))
    {
        if (b.m_Owner == file && !s3eFileWriteBack())
            return 0;
        if (file->m_FS->m_ReadOnly)
            return 0;
        size_t written =
            s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Write, (size_t)0, data, length, file->m_UsrFile);
        return (size_t)(uint32)written;
    }
    takeBuffer(file, true);
    if (b.m_Cursor + (int64)length > S3E_FILE_BUFFER_SIZE)
    {
        if (!s3eFileWriteBack())
            return 0;
        b.m_Owner = file;
    }
    memcpy(b.m_Data + b.m_Cursor, data, length);
    b.m_Dirty = 1;
    b.m_Cursor += (int64)length;
    if (b.m_Cursor > b.m_End)
        b.m_End = b.m_Cursor;
    return length;
}

uint32 s3eFileRead(void* out, uint32 elementSize, uint32 count, s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return 0;
    if (!out)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
        return 0;
    }
    uint64 product = (uint64)elementSize * count;
    if (product == 0)
    {
        IwTrace(FILE_VERBOSE, ("s3eFileRead: %s is 0", elementSize == 0 ? "size" : "count"));
        return 0;
    }

    uint64 got = 0;
    if (file->m_Flags & S3E_FILE_FLAG_TEXT)
    {
        uint8* dest = static_cast<uint8*>(out);
        while (got < product)
        {
            int32 c = readTextChar(file);
            if (c < 0)
                break;
            dest[got++] = (uint8)c;
        }
    }
    else if (file->m_Flags & S3E_FILE_FLAG_DIRECT)
        got = s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Read, (size_t)0, out, (size_t)product, file->m_UsrFile);
    else
        got = s3eFileRead_buffered(out, (size_t)product, file);

    if (got < product)
    {
        file->m_Flags |= S3E_FILE_FLAG_EOF;
        if (!ownsUnreadBytes(file))
            s3eFileSetError(S3E_FILE_ERR_EOF, S3E_ERROR_PRI_MINOR);
    }
    uint32 result = (uint32)(got / elementSize);
    IwTrace(FILE_VERBOSE, ("s3eFileRead: %lu %lu -> %lu", (unsigned long)elementSize, (unsigned long)count,
                           (unsigned long)result));
    return result;
}

uint32 s3eFileWrite(const void* data, uint32 elementSize, uint32 count, s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return 0;
    if (!data)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return 0;
    }
    if (elementSize == 0 || count == 0)
    {
        IwTrace(FILE_VERBOSE, ("not writing to file as %s is 0", elementSize == 0 ? "size" : "count"));
        return 0;
    }
    if (file->m_Flags & S3E_FILE_FLAG_TEXT)
        file->m_Pushback = -1;
    if (file->m_FS->m_ReadOnly)
    {
        s3eFileSetError(S3E_FILE_ERR_UNSUPPORTED, S3E_ERROR_PRI_NORMAL);
        return 0;
    }
    uint64 product = (uint64)elementSize * count;
    size_t written = s3eFileWrite_buffered(data, (size_t)product, file);
    if (written == product)
        return count;
    s3eFileSetError(S3E_FILE_ERR_DATA, S3E_ERROR_PRI_MAJOR);
    IwTrace(FILE, ("Error writing to file (data=%p, size=%lu, count=%zu, p=%p), wrote %lu", data,
                   (unsigned long)elementSize, (size_t)count, (void*)handle, (unsigned long)written));
    return 0;
}

int64 s3eFileTell_internal(s3eFileRecord* file)
{
    int64 position = s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Seek, (int64)-1, file->m_UsrFile, (int64)0,
                                     (int32)S3E_FILESEEK_CUR);
    const s3eFileBuffer& b = buffer();
    if (position >= 0 && b.m_Owner == file)
        position += b.m_Cursor - b.m_Fill;
    IwTrace(FILE_VERBOSE, ("s3eFileTell %p -> %lld", (void*)s3eFileHandleOf(file), (long long)position));
    return (int64)(int32)position;
}

int64 s3eFileGetSize_internal(s3eFileRecord* file)
{
    s3eInternalCallBegin();
    int64 size = -1;
    int64 position = s3eFileTell_internal(file);
    if (position >= 0)
    {
        if (buffer().m_Owner == file)
            s3eFileInvalidateBuffer();
        // A byte held back by text-mode reading stays held back: asking for
        // the size must not lose it.
        int64 end = s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Seek, (int64)-1, file->m_UsrFile, (int64)0,
                                    (int32)S3E_FILESEEK_END);
        if (end >= 0 && s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Seek, (int64)-1, file->m_UsrFile, position,
                                        (int32)S3E_FILESEEK_SET) >= 0)
        {
            size = end;
            IwTrace(FILE_VERBOSE, ("s3eFileGetSize: %ld", (long)size));
        }
    }
    s3eInternalCallEnd();
    if (size < 0)
        s3eFileSetError(S3E_FILE_ERR_DEVICE, S3E_ERROR_PRI_NORMAL);
    return size;
}

s3eResult s3eFileSeek_internal(s3eFileRecord* file, int64 offset, int32 origin)
{
    if (origin < 0 || origin > S3E_FILESEEK_END)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    if (offset < 0)
    {
        bool refused = origin == S3E_FILESEEK_SET;
        if (origin == S3E_FILESEEK_END)
        {
            s3eInternalCallBegin();
            int64 size = s3eFileGetSize_internal(file);
            s3eInternalCallEnd();
            refused = size + offset < 0;
        }
        else if (origin == S3E_FILESEEK_CUR)
        {
            s3eInternalCallBegin();
            int64 position = s3eFileTell_internal(file);
            s3eInternalCallEnd();
            refused = position + offset < 0;
        }
        if (refused)
        {
            s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
            return S3E_RESULT_ERROR;
        }
    }
    if (buffer().m_Owner == file)
        s3eFileInvalidateBuffer();
    if (file->m_Flags & S3E_FILE_FLAG_TEXT)
        file->m_Pushback = -1;
    int64 result =
        s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Seek, (int64)-1, file->m_UsrFile, offset, origin);
    if (result == -1)
    {
        s3eFileSetError(S3E_FILE_ERR_DEVICE, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eFileSeek(s3eFile* handle, int32 offset, s3eFileSeekOrigin origin)
{
    IwTrace(FILE_VERBOSE, ("s3eFileSeek: %p %ld %d", (void*)handle, (long)offset, (int)origin));
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return S3E_RESULT_ERROR;
    if (s3eFileSeek_internal(file, offset, origin) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    file->m_Flags &= ~(uint32)S3E_FILE_FLAG_EOF;
    return S3E_RESULT_SUCCESS;
}

int32 s3eFileTell(s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    return file ? (int32)s3eFileTell_internal(file) : -1;
}

int32 s3eFileGetSize(s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    return file ? (int32)s3eFileGetSize_internal(file) : -1;
}

s3eBool s3eFileEOF(s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return 1;
    if (ownsUnreadBytes(file))
        return 0;
    return (file->m_Flags & S3E_FILE_FLAG_EOF) ? 1 : 0;
}

int32 s3eFileGetChar_internal(s3eFileRecord* file)
{
    uint8 c;
    return s3eFileRead_buffered(&c, 1, file) == 1 ? c : -1;
}

int32 s3eFileGetChar(s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return -1;
    int32 c = (file->m_Flags & S3E_FILE_FLAG_TEXT) ? readTextChar(file) : s3eFileGetChar_internal(file);
    return c < 0 ? atEndOfFile(file) : c;
}

int32 s3eFilePutChar(char c, s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return -1;
    if (file->m_FS->m_ReadOnly)
    {
        s3eFileSetError(S3E_FILE_ERR_UNSUPPORTED, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
    if (s3eFileWrite_buffered(&c, 1, file) != 1)
    {
        s3eFileSetError(S3E_FILE_ERR_DATA, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
    return (uint8)c;
}

char* s3eFileReadString(char* out, uint32 length, s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return nullptr;
    if (!out)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_MAJOR);
        return nullptr;
    }
    if (length == 0)
    {
        s3eFileSetError(S3E_FILE_ERR_PARAM, S3E_ERROR_PRI_NORMAL);
        return nullptr;
    }
    uint32 stored = 0;
    while (stored + 1 < length)
    {
        uint8 c;
        if (s3eFileRead_buffered(&c, 1, file) != 1)
        {
            if (stored == 0)
                return nullptr;
            break;
        }
        out[stored++] = (char)c;
        if (c == '\n')
            break;
    }
    out[stored] = '\0';
    return out;
}

s3eResult s3eFileFlush(s3eFile* handle)
{
    s3eFileRecord* file = s3eFileHandleCheck(handle);
    if (!file)
        return S3E_RESULT_ERROR;
    bool ok = true;
    if (buffer().m_Owner == file)
        ok = s3eFileWriteBack();
    if (file->m_Written)
    {
        if (s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Flush, 0, file->m_UsrFile) == 0)
            file->m_Written = 0;
        else
            ok = false;
    }
    // Data that never reached the file is a failure the caller must hear of.
    return ok ? S3E_RESULT_SUCCESS : S3E_RESULT_ERROR;
}

void s3eFileFlushAll()
{
    s3eFileInvalidateBuffer();
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    for (int32 i = 0; i < S3E_FILE_MAX_HANDLES; ++i)
    {
        s3eFileRecord* file = g->g_s3eFileAllocator.Get(i);
        if (file && file->m_Written && s3eFileInvokeFn(file->m_FS, &s3eFSFuncs::m_Flush, 0, file->m_UsrFile) == 0)
            file->m_Written = 0;
    }
}

uint32 s3eFileVprintf(s3eFile* file, const char* format, va_list args)
{
    char text[128];
    vsnprintf(text, 127, format, args);
    return s3eFileWrite(text, 1, (uint32)strlen(text), file);
}

uint32 s3eFilePrintf(s3eFile* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    uint32 result = s3eFileVprintf(file, format, args);
    va_end(args);
    return result;
}
