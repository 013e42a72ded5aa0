// The memory file system: files that are windows onto caller memory. It is
// never searched, and no public call opens its files (s3eFileOpenFromMemory
// makes no handle); it is reached through its operation table.
#include "s3eFile_internal.h"

#include <stdint.h>

namespace
{

s3eSysFile* checkedMemoryFile(s3eUsrFile* file)
{
    s3eSysFile* record = reinterpret_cast<s3eSysFile*>(file);
    bool valid = S3E_FILE_GLOBALS->g_s3eSysFileAllocator.IsValid(record);
    IwAssertMsg(S3E_INTERNAL, valid,
                ("((s3eFileGlobals*)&g_s3eFileGlobals)->g_s3eSysFileAllocator.IsValid(file)"));
    return valid ? record : nullptr;
}

// The address arrives in the path argument and the size in the mode argument.
s3eUsrFile* MemoryFSOpen(s3eFS*, const char* address, const char* size, uint32 /*access*/)
{
    s3eSysFile* record = S3E_FILE_GLOBALS->g_s3eSysFileAllocator.Alloc();
    IwAssertMsg(S3E_INTERNAL, record, ("ret"));
    if (!record)
        return nullptr;
    record->m_Stream = nullptr;
    record->m_Memory = reinterpret_cast<uint8*>(const_cast<char*>(address));
    record->m_Size = (uint64)reinterpret_cast<uintptr_t>(size);
    record->m_Position = 0;
    return reinterpret_cast<s3eUsrFile*>(record);
}

size_t MemoryFSRead(s3eFS*, void* buffer, size_t length, s3eUsrFile* file)
{
    s3eSysFile* record = checkedMemoryFile(file);
    if (!record)
        return 0;
    uint64 left = record->m_Size - record->m_Position;
    size_t n = length < left ? length : (size_t)left;
    memcpy(buffer, record->m_Memory + record->m_Position, n);
    record->m_Position += n;
    return n;
}

// A memory file never grows: a write past its end writes nothing.
size_t MemoryFSWrite(s3eFS*, const void* buffer, size_t length, s3eUsrFile* file)
{
    s3eSysFile* record = checkedMemoryFile(file);
    if (!record || record->m_Position + length > record->m_Size)
        return 0;
    memcpy(record->m_Memory + record->m_Position, buffer, length);
    record->m_Position += length;
    return length;
}

int64 MemoryFSSeek(s3eFS*, s3eUsrFile* file, int64 offset, int32 origin)
{
    s3eSysFile* record = checkedMemoryFile(file);
    if (!record)
        return -1;
    int64 target = (int64)record->m_Position;
    switch (origin)
    {
    case S3E_FILESEEK_SET:
        target = (int64)(uint32)offset;
        break;
    case S3E_FILESEEK_CUR:
        target = (int64)record->m_Position + offset;
        break;
    case S3E_FILESEEK_END:
        target = (int64)record->m_Size + offset;
        break;
    default:
        break;
    }
    // Positions are clamped to the window; a negative one (which the file
    // module refuses before it gets here) stays at the start.
    if (target < 0)
        target = 0;
    record->m_Position = (uint64)target > record->m_Size ? record->m_Size : (uint64)target;
    return (int64)record->m_Position;
}

int32 MemoryFSClose(s3eFS*, s3eUsrFile* file)
{
    s3eSysFile* record = checkedMemoryFile(file);
    if (record)
        S3E_FILE_GLOBALS->g_s3eSysFileAllocator.Free(record);
    return 0;
}

} // namespace

uint64 s3eFile_MemoryFSTell(s3eFS*, s3eUsrFile* file)
{
    s3eSysFile* record = checkedMemoryFile(file);
    return record ? record->m_Position : 0;
}

s3eResult s3eFile_MemoryFSInit()
{
    s3eFileGlobals* g = S3E_FILE_GLOBALS;
    s3eFSFuncs* t = &g->m_MemoryFuncs;
    memset(t, 0, sizeof(*t));
    t->m_Kind = S3E_FS_KIND_MEMORY;
    t->m_Open = MemoryFSOpen;
    t->m_Read = MemoryFSRead;
    t->m_Seek = MemoryFSSeek;
    t->m_Close = MemoryFSClose;
    t->m_Write = MemoryFSWrite;
    memset((void*)&g->m_MemoryFS, 0, sizeof(g->m_MemoryFS));
    g->m_MemoryFS.m_Type = t;
    g->m_MemoryFS.m_Valid = 1;
    g->m_MemoryFS.m_DriveIndex = -1;
    return S3E_RESULT_SUCCESS;
}
